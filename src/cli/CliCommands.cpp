/*
 * Dispatches the command-line tool. RunCli picks a command from the table in CliCommands by the
 * first argument, passes it the remaining arguments, and turns what it throws into one error line
 * and an exit status. The same table, in the same order, lists the commands and their summaries in
 * the tool's help.
 */
#include "CliCommands.h"

#include "CliDialogs.h"
#include "CliErrors.h"

#include <algorithm>

namespace {

QString toolHelp() {
    QString text = QStringLiteral(
        "usage: tessaro-cli COMMAND [ARGUMENTS...]\n"
        "\n"
        "Runs Tessaro's analysis, exports, charts and statement cards on a project file, without a window.\n"
        "\n"
        "commands:\n");
    // Names are padded to nine columns so the summaries line up; leftJustified does not truncate,
    // so a longer name would push its summary to the right.
    for (const CliCommand& command : CliCommands())
        text += QStringLiteral("  %1%2\n").arg(command.name.leftJustified(9), command.summary);
    text += QStringLiteral(
        "\n"
        "tessaro-cli COMMAND --help describes a command. The exit status is 0 on success, 1 when the input\n"
        "cannot be used (a project that cannot be read, a bad value, a file that cannot be written: one "
        "line\n"
        "on the error stream says which and where) and 2 when the command line is wrong. Nothing is written\n"
        "when a command fails. Notices of the program appear as warnings on the error stream; questions it\n"
        "would ask in the window are answered yes.\n");
    return text;
}

} // namespace

const std::vector<CliCommand>& CliCommands() {
    // Built once on the first call and shared afterwards. Each entry pairs a name and a summary
    // with its help and run functions, and this order is the order of the help list.
    static const std::vector<CliCommand> commands{
        {QStringLiteral("info"), QStringLiteral("what a project holds, and the sorts that do not validate"),
         InfoHelp, InfoCommand},
        {QStringLiteral("analyze"),
         QStringLiteral("cluster, cut, initialise and map a project; JSON results"), AnalyzeHelp,
         AnalyzeCommand},
        {QStringLiteral("export"), QStringLiteral("one table to a file, in the format its extension names"),
         ExportHelp, ExportCommand},
        {QStringLiteral("chart"),
         QStringLiteral("the bar chart, a map, a ladder graph or a go-zone as a picture"), ChartHelp,
         ChartCommand},
        {QStringLiteral("cards"), QStringLiteral("the statement cards as a PDF file"), CardsHelp,
         CardsCommand},
        {QStringLiteral("import"), QStringLiteral("a new project from CSV files"), ImportHelp, ImportCommand},
        {QStringLiteral("report"), QStringLiteral("the study's quality report as an HTML or PDF file"),
         ReportHelp, ReportCommand},
    };
    return commands;
}

int RunCli(const QStringList& args, Console& console) {
    if (args.isEmpty()) {
        // A missing command is written out directly as a usage error, since no command has run
        // that could throw one.
        console.err.write("tessaro-cli: missing command; see tessaro-cli --help\n");
        return kExitUsageError;
    }
    const QString& name = args.first();
    // Only the first argument is tested for the tool's help; a "--help" after a command name goes
    // to that command's parser.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        console.Print(toolHelp());
        return kExitSuccess;
    }
    const auto& commands = CliCommands();
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&name](const CliCommand& c) { return c.name == name; });
    if (command == commands.end()) {
        console.err.write(QStringLiteral("tessaro-cli: unknown command \"%1\"; see tessaro-cli --help\n")
                              .arg(name)
                              .toUtf8());
        return kExitUsageError;
    }
    try {
        // The command receives its arguments without its own name.
        return command->run(args.mid(1), console);
    } catch (const UsageError& e) {
        console.err.write(QStringLiteral("tessaro-cli %1: %2; see tessaro-cli %1 --help\n")
                              .arg(name, OneLine(QString::fromUtf8(e.what())))
                              .toUtf8());
        return kExitUsageError;
    } catch (const std::exception& e) {
        // Any other std::exception ends with the input status, its message reduced by OneLine to
        // the single error line.
        console.err.write(QStringLiteral("error: %1\n").arg(OneLine(QString::fromUtf8(e.what()))).toUtf8());
        return kExitInputError;
    }
}
