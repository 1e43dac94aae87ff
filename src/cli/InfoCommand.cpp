/*
 * Runs the info command on the one project named on the command line. It prints the file's section
 * headers, its counts, its grouping and rating variables, the rating range, the ratings that are
 * unreadable or out of range, and the sorts that the page "Trier" would refuse. The project is
 * loaded through CliProject and then read again as plain text, only to list its section headers.
 * BuildRatingTable runs on the loaded study before anything is counted or checked. For each kind
 * of rating fault, printRatingFaults prints the full count but at most kRatingFaultsListed
 * entries, then a tally of the rest.
 */
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliProject.h"
#include "ProjectFile.h"
#include "ProjectReader.h"
#include "Ratings.h"
#include "StatementRatings.h"
#include "StudyOverview.h"
#include "TableColumns.h"
#include "TextRoutines.h"

QString InfoHelp() {
    return QStringLiteral(
        "usage: tessaro-cli info FILE.tsp\n"
        "\n"
        "Describes a project: which sections the file holds, the number of statements, participants, sorts\n"
        "and rating lines, the grouping and rating variables, the rating range, and every sort that the "
        "page\n"
        "\"Trier\" would refuse, with its participant and the page's message. Ratings that are not whole "
        "numbers\n"
        "and whole numbers outside the rating range are listed with their participant, statement and "
        "variable.\n");
}

namespace {

// More would only scroll past: a file that has so many has one fault repeated.
constexpr std::size_t kRatingFaultsListed = 100;

// Prints the kind's total, then each listed fault as participant name, statement, variable and raw
// value, then how many faults were counted but not listed.
void printRatingFaults(Console& console, const Study& study, const QString& what,
                       const RatingFaults::Kind& kind) {
    console.PrintLine(QStringLiteral("%1: %2").arg(what).arg(kind.count));
    // The variable's name is field fault.variable + 1 of the first RatingList line, so index 0 is
    // read from field 1. For example, variable 2 is read from field 3. value(0) gives an empty
    // line when the list is empty.
    for (const RatingFault& fault : kind.first)
        console.PrintLine(
            QStringLiteral("  %1, statement %2, %3: %4")
                .arg(study.UGrid.Cells(ParticipantColumn::kName, fault.participant))
                .arg(fault.statement)
                .arg(FieldView(study.RatingList.value(0), fault.variable + 1).toString(), fault.value));
    // The casts compare the int count with the size_t list size. For example, a count of 130 with
    // 100 listed prints "... and 30 more"; a count equal to the listed size prints nothing.
    if (kind.count > static_cast<int>(kind.first.size()))
        console.PrintLine(
            QStringLiteral("  ... and %1 more").arg(kind.count - static_cast<int>(kind.first.size())));
}

} // namespace

int InfoCommand(const QStringList& args, Console& console) {
    // Takes no named options; the project path is the first positional argument.
    const CliArguments arguments = CliArguments::Parse(args, {}, 1, 1);
    if (arguments.HelpRequested()) {
        console.Print(InfoHelp());
        return 0;
    }
    const QString path = arguments.Positional().first();
    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    // The file has just been read whole; reading it again only looks for its section headers.
    const std::optional<QString> text = ReadProjectText(path, dialogs);
    BuildRatingTable(study, dialogs);

    const StudyCounts counts = CountStudy(study);
    console.PrintLine(QStringLiteral("file: %1").arg(path));
    console.PrintLine(QStringLiteral("sections: %1")
                          .arg(text ? ProjectReader::SectionHeaders(*text).join(u' ') : QString()));
    console.PrintLine(QStringLiteral("statements: %1").arg(counts.statements));
    console.PrintLine(QStringLiteral("participants: %1").arg(counts.participants));
    console.PrintLine(QStringLiteral("sorts: %1").arg(counts.sorts));
    console.PrintLine(QStringLiteral("rating lines: %1").arg(counts.ratingLines));
    console.PrintLine(
        QStringLiteral("grouping variables: %1").arg(GroupingVariables(study).join(QStringLiteral(", "))));
    console.PrintLine(
        QStringLiteral("rating variables: %1").arg(RatingVariables(study).join(QStringLiteral(", "))));
    console.PrintLine(
        QStringLiteral("rating range: %1..%2").arg(study.RatingMinimum).arg(study.RatingMaximum));
    // The limit caps only the listed entries of each kind; the count still covers every fault.
    const RatingFaults faults = FindRatingFaults(study, kRatingFaultsListed);
    printRatingFaults(console, study, QStringLiteral("ratings not whole numbers"), faults.unreadable);
    printRatingFaults(console, study, QStringLiteral("ratings out of range"), faults.outOfRange);
    const std::vector<SortProblem> problems = InvalidSorts(study);
    // The number of refused sorts comes first, then one line per sort with its participant and the
    // page's message flattened to one line.
    console.PrintLine(QStringLiteral("invalid sorts: %1").arg(problems.size()));
    for (const SortProblem& problem : problems)
        console.PrintLine(QStringLiteral("  %1: %2").arg(problem.participant, OneLine(problem.message)));
    return 0;
}
