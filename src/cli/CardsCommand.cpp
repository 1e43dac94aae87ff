/*
 * Implements the cards command: it reads the command line into a CardPrintOptions, opens the
 * project, collects the statement texts and passes them with a printer to PrintCardsToPdf, then
 * reports how many cards and pages it wrote. Every option is checked before the project file is
 * opened, so a bad command line fails without reading the project. CardsHelp holds the usage text,
 * and the command table in CliCommands lists it beside CardsCommand.
 */
#include "CardPdf.h"
#include "CardTexts.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

QString CardsHelp() {
    return QStringLiteral(
        "usage: tessaro-cli cards FILE.tsp --output CARDS.pdf [--grid CxR | --avery] [--copies N]\n"
        "                         [--no-cut-marks]\n"
        "\n"
        "Prints the statement cards to a PDF file as the window's \"Impression des énoncés\" does: one card\n"
        "per statement, its number and text in the largest size that fits, copies collated.\n"
        "\n"
        "  --grid CxR      C columns (1 to 10) by R rows (1 to 20) over the whole page; 2x5 by default\n"
        "  --avery         the business-card sheet (AVERY 3040) on Letter paper\n"
        "  --copies N      the number of copies, 1 to 99; 1 by default\n"
        "  --no-cut-marks  no cut lines between the cards\n");
}

namespace {

// "CxR", as in "3x4".
std::pair<int, int> parseGrid(const QString& text) {
    // Spaces are allowed around both numbers and the x may be either case, so " 3 X 4 " gives
    // columns 3 and rows 4. ParseIntegerOption then bounds each number, so "0x5" matches the
    // pattern but fails on its range, and both errors name the option "grid".
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        throw InputError(QStringLiteral("--grid: \"%1\" is not columns x rows, as in 2x5").arg(text));
    return {ParseIntegerOption(QStringLiteral("grid"), match.captured(1), 1, kCardColumnsMaximum),
            ParseIntegerOption(QStringLiteral("grid"), match.captured(2), 1, kCardRowsMaximum)};
}

} // namespace

int CardsCommand(const QStringList& args, Console& console) {
    const CliArguments arguments = CliArguments::Parse(args,
                                                       {{QStringLiteral("output")},
                                                        {QStringLiteral("grid")},
                                                        {QStringLiteral("avery"), false},
                                                        {QStringLiteral("copies")},
                                                        {QStringLiteral("no-cut-marks"), false}},
                                                       1, 1);
    if (arguments.HelpRequested()) {
        console.Print(CardsHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const QString output = arguments.Required(QStringLiteral("output"));
    // Both options choose the layout, so naming both is a usage error rather than letting one
    // silently win; only their presence is tested.
    if (arguments.Has(QStringLiteral("grid")) && arguments.Has(QStringLiteral("avery")))
        throw UsageError(QStringLiteral("--grid and --avery exclude each other"));

    // The dialog's choices, in its ranges.
    CardPrintOptions options;
    // Options that are not given leave the fields of CardPrintOptions at their defaults.
    if (const std::optional<QString> grid = arguments.Value(QStringLiteral("grid")))
        std::tie(options.columns, options.rows) = parseGrid(*grid);
    if (arguments.Has(QStringLiteral("avery")))
        options.layout = CardLayout::BusinessCards;
    if (const std::optional<QString> copies = arguments.Value(QStringLiteral("copies")))
        options.copies = ParseIntegerOption(QStringLiteral("copies"), *copies, 1, kCardCopiesMaximum);
    // cutMarks is always assigned: on unless the flag is present.
    options.cutMarks = !arguments.Has(QStringLiteral("no-cut-marks"));

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    const QStringList texts = CardTexts(project.study.SGrid);
    // A project with no statements fails here, before any printer or output file is made.
    if (texts.isEmpty())
        throw InputError(QStringLiteral("%1 holds no statement").arg(path));

    QPrinter printer(QPrinter::HighResolution);
    // The business-card sheet is a Letter sheet; a grid takes the printer's own paper.
    if (options.layout == CardLayout::BusinessCards)
        printer.setPageSize(QPageSize(QPageSize::Letter));
    // The page count comes from PrintCardsToPdf, but the card count is texts.size(), so 10
    // statements with --copies 3 still report 10 cards.
    const int pages = PrintCardsToPdf(printer, texts, options, output);
    console.PrintLine(QStringLiteral("written: %1 (%2 cards, %3 pages)")
                          .arg(QDir::toNativeSeparators(output))
                          .arg(texts.size())
                          .arg(pages));
    return kExitSuccess;
}
