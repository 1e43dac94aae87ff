#include "AdjustedTableStyle.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliStatementMap.h"
#include "ClusterTableStyle.h"
#include "ClusteringSteps.h"
#include "Ratings.h"
#include "StatementMapTable.h"
#include "TableExport.h"

#include <QDir>

QString ExportHelp() {
    return QStringLiteral(
        "usage: tessaro-cli export FILE.tsp --table TABLE --output OUT [--clusters K] [--locale NAME]\n"
        "\n"
        "Writes one table of the project, as the window's export does:\n"
        "  statements, participants, sorts, ratings  the tables of the data-entry pages\n"
        "  clusters   the cluster table of \"Grouper\" (bands and bold mean rows where the format shows "
        "them)\n"
        "  adjusted   the adjusted cluster table of \"Ajuster\"\n"
        "  pointmap   the statement map, one row per statement: No, Énoncé, x, y (its place on the map),\n"
        "             Grappe (its cluster in the adjusted table) and Pont (its bridging value, 0 to 1), "
        "with\n"
        "             the options the project keeps; a project without an adjusted table is analysed first\n"
        "             with the default number of clusters, as analyze does (the file is not changed)\n"
        "\n"
        "The extension of OUT chooses the format: .txt (aligned text), .tab, .csv, .xls (Excel 97-2003),\n"
        ".xlsx, .doc (Word), .htm, .xml; the file takes the format's own extension, as in the window\n"
        "(out.txt is written as out.TXT). The file written is printed.\n"
        "\n"
        "  --clusters K   for clusters, adjusted and pointmap: run the analysis first, as analyze does, cut\n"
        "                 into K clusters; without it the file's own table is written, and a file without\n"
        "                 one is an error (pointmap: analysed with the default count)\n"
        "  --locale NAME  the locale of the numbers in the cluster tables and the statement map; the\n"
        "                 environment's by default\n");
}

namespace {

enum class Table { Statements, Participants, Sorts, Ratings, Clusters, Adjusted, PointMap };

Table tableNamed(const QString& name) {
    static const std::pair<const char*, Table> tables[] = {
        {"statements", Table::Statements}, {"participants", Table::Participants},
        {"sorts", Table::Sorts},           {"ratings", Table::Ratings},
        {"clusters", Table::Clusters},     {"adjusted", Table::Adjusted},
        {"pointmap", Table::PointMap}};
    for (const auto& [text, table] : tables)
        if (name == QLatin1String(text))
            return table;
    throw InputError(QStringLiteral("--table: unknown table \"%1\"; one of statements, participants, sorts, "
                                    "ratings, clusters, adjusted, pointmap")
                         .arg(name));
}

// The cluster tables of the file, or computed into K clusters when asked. The statement map's table names
// the clusters of the adjusted table: a file without one is analysed with the default count, as for a chart.
void prepareClusterTables(CliProject& project, Table table, const std::optional<QString>& clusterOption,
                          const QString& path, CliDialogs& dialogs) {
    Study& study = project.study;
    std::optional<int> clusters;
    if (clusterOption) {
        clusters = ParseIntegerOption(QStringLiteral("clusters"), *clusterOption, Study::kNbClusterMin,
                                      ClusterCountMaximum(study));
    } else {
        const bool present =
            table == Table::Clusters ? study.ClusterTablePresent : study.AdjustedTablePresent;
        if (present)
            return;
        if (table != Table::PointMap)
            throw InputError(QStringLiteral("%1 holds no %2 table; give --clusters K to compute one")
                                 .arg(path, table == Table::Clusters ? QStringLiteral("cluster")
                                                                     : QStringLiteral("adjusted cluster")));
    }
    CliDialogs::Holding holding(dialogs);
    if (!RunClusteringSteps(study, *project.analysis, clusters, dialogs))
        throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
}

} // namespace

int ExportCommand(const QStringList& args, Console& console) {
    const CliArguments arguments = CliArguments::Parse(args,
                                                       {{QStringLiteral("table")},
                                                        {QStringLiteral("output")},
                                                        {QStringLiteral("clusters")},
                                                        {QStringLiteral("locale")}},
                                                       1, 1);
    if (arguments.HelpRequested()) {
        console.Print(ExportHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const QString tableName = arguments.Required(QStringLiteral("table"));
    const QString output = arguments.Required(QStringLiteral("output"));
    const Table table = tableNamed(tableName);
    const std::optional<QString> clusterOption = arguments.Value(QStringLiteral("clusters"));
    if (clusterOption && table != Table::Clusters && table != Table::Adjusted && table != Table::PointMap)
        throw UsageError(
            QStringLiteral("--clusters applies to the clusters, adjusted and pointmap tables only"));
    const std::optional<ExportFormat> format = TypedExportFormat(output);
    if (!format)
        throw InputError(
            QStringLiteral("--output: %1 has no table extension; one of .txt .tab .csv .xls .xlsx "
                           ".doc .htm .xml")
                .arg(output));
    UseLocale(arguments.Value(QStringLiteral("locale")));

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    TableContent content;
    switch (table) {
    case Table::Statements:
        content = TableContent::FromGrid(study.SGrid);
        break;
    case Table::Participants:
        content = TableContent::FromGrid(study.UGrid);
        break;
    case Table::Sorts:
        content = TableContent::FromGrid(study.PGrid);
        break;
    case Table::Ratings:
        // The ratings page builds its table from the store when it is entered.
        {
            CliDialogs::Holding holding(dialogs);
            if (!BuildRatingTable(study, dialogs))
                throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
        }
        content = TableContent::FromGrid(study.ZGrid);
        break;
    case Table::Clusters:
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        content = TableContent::FromGrid(study.CGrid, ClusterTableStyler(study));
        break;
    case Table::Adjusted:
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        content = TableContent::FromGrid(study.CGrid2, AdjustedTableStyler(study));
        break;
    case Table::PointMap: {
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        const StatementMapResult result = ComputeProjectStatementMap(study);
        if (!result.map)
            throw InputError(QStringLiteral("%1: %2").arg(path, OneLine(result.message)));
        content =
            StatementMapTable(*result.map, StatementTexts(study), BuildClusterSummaryList(study.CGrid2));
        break;
    }
    }
    const ExportTarget target = ResolveExportName(output, *format);
    ExportTable(content, target);
    console.PrintLine(QStringLiteral("written: %1").arg(QDir::toNativeSeparators(target.path)));
    return kExitSuccess;
}
