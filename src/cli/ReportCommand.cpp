/*
 * Implements the report command: it parses one project path with the required --output and the
 * optional --locale, and refuses an output name that is not .html, .htm or .pdf before any project
 * is opened. It then loads the project. When the study has no adjusted cluster table, it runs the
 * clustering steps on the loaded study, holding back the dialogs' messages so that a failure
 * becomes the error text. Next it computes the statement map, whose failure is only a warning. The
 * map feeds the quality figures, which go with the study and the summary of CGrid2 to
 * WriteQualityReport; an error string from that call is rethrown as an InputError.
 */
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliQuality.h"
#include "CliStatementMap.h"
#include "ClusterSummary.h"
#include "ClusteringSteps.h"
#include "QualityReport.h"

#include <QDir>
#include <QFileInfo>

QString ReportHelp() {
    return QStringLiteral(
        "usage: tessaro-cli report FILE.tsp --output REPORT.html|REPORT.pdf [--locale NAME]\n"
        "\n"
        "Writes the study's quality report, \"Qualité de l'étude\": the sorts that look careless,\n"
        "each sorter's agreement with the group (r, a bar chart, and the threshold mean - 2 SD below\n"
        "which a sorter is to be checked), the split-half reliability of the sorts and of each rating\n"
        "variable, the statement map's stress beside the published range and r between the totals\n"
        "and its distances, and for each number of clusters K the mean silhouette width (a line\n"
        "chart) and the merge that takes K to K - 1, each cluster by its statements' numbers and by\n"
        "its name where the adjusted table has a cluster of exactly those statements.\n"
        "The figures are those of analyze --json (its key quality). The clusters are those of the\n"
        "project's adjusted table; a project without one is analysed first with the default number\n"
        "of clusters, as analyze does (the file is not changed).\n"
        "\n"
        "  --output FILE  the report: .html or .htm, one HTML file with its charts inside; .pdf, A4\n"
        "                 pages\n"
        "  --locale NAME  the locale of the numbers (\"fr_FR\"); the environment's by default\n");
}

namespace {

// The report is HTML or PDF, as its name says: any other name is a mistake of the command line, told before
// the project is read.
void checkReportName(const QString& output) {
    // The suffix is lower-cased, so "Report.PDF" passes; only the last suffix counts, and a name
    // without a dot has an empty suffix and is refused.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("html") && suffix != QLatin1String("htm") && suffix != QLatin1String("pdf"))
        throw UsageError(
            QStringLiteral("--output: %1 names no report; its extension is one of .html .htm .pdf")
                .arg(output));
}

} // namespace

int ReportCommand(const QStringList& args, Console& console) {
    const CliArguments arguments =
        CliArguments::Parse(args, {{QStringLiteral("output")}, {QStringLiteral("locale")}}, 1, 1);
    // Help returns before --output is demanded or its name checked.
    if (arguments.HelpRequested()) {
        console.Print(ReportHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const QString output = arguments.Required(QStringLiteral("output"));
    // Checked before CliProject is built, so a wrong name is reported without reading the project.
    checkReportName(output);
    // Set before any figure is formatted, so every number in the report follows this locale.
    UseLocale(arguments.Value(QStringLiteral("locale")));

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    // The clusters the user adjusted and named are the ones the report names.
    if (!study.AdjustedTablePresent) {
        // While holding lives, the dialogs' messages are kept back; TakeLast supplies the one put
        // after the path in the error.
        CliDialogs::Holding holding(dialogs);
        // std::nullopt leaves the number of clusters to the default, as the help text says.
        if (!RunClusteringSteps(study, *project.analysis, std::nullopt, dialogs))
            throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
    }
    // A study without a statement map still has its other figures: the reason is a warning.
    const StatementMapResult pointMap = ComputeProjectStatementMap(study);
    // The map's message may span lines; OneLine keeps the warning to one line.
    if (!pointMap.map)
        console.Warn(OneLine(pointMap.message));
    const StudyQuality quality = ComputeProjectQuality(study, pointMap);
    // The clusters listed in the report are built from study.CGrid2, after any clustering run
    // above.
    const QualityReportInput input{study, quality, BuildClusterSummaryList(study.CGrid2)};
    QString error;
    if (!WriteQualityReport(input, output, &error))
        throw InputError(error);
    // The path is printed with the platform's own separators.
    console.PrintLine(QStringLiteral("written: %1").arg(QDir::toNativeSeparators(output)));
    return kExitSuccess;
}
