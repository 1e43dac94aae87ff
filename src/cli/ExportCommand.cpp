/*
 * Runs the export command, which writes one project table to a file whose extension chooses the
 * format. ExportCommand checks the table name, the options that apply to it, the output extension
 * and the locale before it opens the project, so these mistakes fail without reading the file.
 * Data-entry tables are taken from their grids as they stand. The cluster tables and the statement
 * map first go through prepareClusterTables, which may analyse in memory. The comparison tables go
 * through comparisonTable, which cuts the request down to its first side or pair. Nothing here
 * saves the project file.
 */
#include "AdjustedTableStyle.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliComparisons.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliStatementMap.h"
#include "ClusterTableStyle.h"
#include "ClusteringSteps.h"
#include "ComparisonTables.h"
#include "Ratings.h"
#include "StatementMapTable.h"
#include "TableExport.h"

#include <QDir>

QString ExportHelp() {
    return QStringLiteral(
        "usage: tessaro-cli export FILE.tsp --table TABLE --output OUT [--clusters K] [--locale NAME]\n"
        "                          [--side S]... [--pattern A,B] [--gozone X,Y]\n"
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
        "  sidemeans     the statements' means on the first side: No, Énoncé, N (its ratings), Moyenne,\n"
        "                Écart type\n"
        "  sideclusters  the clusters' means on the first side: Grappe, N énoncés, Moyenne\n"
        "  patternmatch  the first pattern match: Grappe, the mean on A, on B, B − A, then a row r\n"
        "  gozone        the first go-zone, quadrant by quadrant (\"Go\" first): Zone, No, Énoncé, the\n"
        "                mean on X, on Y\n"
        "The sides and pairs come from --side, --pattern and --gozone as for analyze (see tessaro-cli\n"
        "analyze --help), else from the project; their clusters are the adjusted table's, analysed first as\n"
        "for pointmap when the file has none (sidemeans needs none). --side NAME alone picks a side the\n"
        "project keeps.\n"
        "\n"
        "The extension of OUT chooses the format: .txt (aligned text), .tab, .csv, .xls (Excel 97-2003),\n"
        ".xlsx, .doc (Word), .htm, .xml; the file takes the format's own extension, as in the window\n"
        "(out.txt is written as out.TXT). The file written is printed.\n"
        "\n"
        "  --clusters K   for clusters, adjusted, pointmap and the comparisons: run the analysis first, as\n"
        "                 analyze does, cut into K clusters; without it the file's own table is written,\n"
        "                 and a file without one is an error (pointmap and the comparisons: analysed with\n"
        "                 the default count)\n"
        "  --locale NAME  the locale of the numbers in the cluster tables, the statement map and the\n"
        "                 comparisons; the environment's by default\n"
        "  --side S, --pattern A,B, --gozone X,Y   the sides and pairs of the comparison tables\n");
}

namespace {

enum class Table {
    Statements,
    Participants,
    Sorts,
    Ratings,
    Clusters,
    Adjusted,
    PointMap,
    SideMeans,
    SideClusters,
    PatternMatch,
    GoZone
};

// These four are built by ComputeComparisons and are the only tables that accept --side, --pattern
// and --gozone.
bool IsComparison(Table table) {
    return table == Table::SideMeans || table == Table::SideClusters || table == Table::PatternMatch ||
           table == Table::GoZone;
}

// The match is exact and case-sensitive. An unknown name is an InputError, so it gives exit status
// 1 rather than 2.
Table tableNamed(const QString& name) {
    static const std::pair<const char*, Table> tables[] = {{"statements", Table::Statements},
                                                           {"participants", Table::Participants},
                                                           {"sorts", Table::Sorts},
                                                           {"ratings", Table::Ratings},
                                                           {"clusters", Table::Clusters},
                                                           {"adjusted", Table::Adjusted},
                                                           {"pointmap", Table::PointMap},
                                                           {"sidemeans", Table::SideMeans},
                                                           {"sideclusters", Table::SideClusters},
                                                           {"patternmatch", Table::PatternMatch},
                                                           {"gozone", Table::GoZone}};
    for (const auto& [text, table] : tables)
        if (name == QLatin1String(text))
            return table;
    throw InputError(QStringLiteral("--table: unknown table \"%1\"; one of statements, participants, sorts, "
                                    "ratings, clusters, adjusted, pointmap, sidemeans, sideclusters, "
                                    "patternmatch, gozone")
                         .arg(name));
}

// The cluster tables of the file, or computed into K clusters when asked. The statement map's table names
// the clusters of the adjusted table: a file without one is analysed with the default count, as for a chart.
void prepareClusterTables(CliProject& project, Table table, const std::optional<QString>& clusterOption,
                          const QString& path, CliDialogs& dialogs) {
    Study& study = project.study;
    std::optional<int> clusters;
    if (clusterOption) {
        // K must lie between Study::kNbClusterMin and ClusterCountMaximum(study), checked by
        // ParseIntegerOption.
        clusters = ParseIntegerOption(QStringLiteral("clusters"), *clusterOption, Study::kNbClusterMin,
                                      ClusterCountMaximum(study));
    } else {
        // The clusters table depends on the cluster table. Every other caller (adjusted, pointmap,
        // the comparisons) depends on the adjusted table. A table that is already present returns
        // here with nothing recomputed.
        const bool present =
            table == Table::Clusters ? study.ClusterTablePresent : study.AdjustedTablePresent;
        if (present)
            return;
        // Only clusters and adjusted need a table or K. Pointmap and the comparisons go on with an
        // empty count, which the help calls the default number of clusters.
        if (table != Table::PointMap && !IsComparison(table))
            throw InputError(QStringLiteral("%1 holds no %2 table; give --clusters K to compute one")
                                 .arg(path, table == Table::Clusters ? QStringLiteral("cluster")
                                                                     : QStringLiteral("adjusted cluster")));
    }
    // The steps' notices are held back. On failure the last one becomes the error, and on success
    // the destructor lets them all out as warnings.
    CliDialogs::Holding holding(dialogs);
    if (!RunClusteringSteps(study, *project.analysis, clusters, dialogs))
        throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
}

// The first side or pair of the kind `table` shows, alone in the request; a usage error when there is none.
ComparisonRequest firstOfKind(ComparisonRequest request, Table table) {
    // The request is taken by value and trimmed. Sidemeans and sideclusters keep the first side
    // and drop every pair. The pair tables keep the first pair of their kind, drop the other kind,
    // and keep all the sides, since a pair may name any of them. With two --pattern options, only
    // the first is computed.
    if (table == Table::SideMeans || table == Table::SideClusters) {
        if (request.sides.empty())
            throw UsageError(
                QStringLiteral("--table %1 shows a side: give --side NAME=VARIABLE, or keep one in "
                               "the project")
                    .arg(table == Table::SideMeans ? QStringLiteral("sidemeans")
                                                   : QStringLiteral("sideclusters")));
        request.sides.resize(1);
        request.patternMatches.clear();
        request.goZones.clear();
        return request;
    }
    const bool pattern = table == Table::PatternMatch;
    std::vector<SidePair>& pairs = pattern ? request.patternMatches : request.goZones;
    if (pairs.empty())
        throw UsageError(pattern
                             ? QStringLiteral("--table patternmatch shows a pattern match: give --side and "
                                              "--pattern A,B, or keep one in the project")
                             : QStringLiteral("--table gozone shows a go-zone: give --side and --gozone X,Y, "
                                              "or keep one in the project"));
    pairs.resize(1);
    (pattern ? request.goZones : request.patternMatches).clear();
    return request;
}

TableContent comparisonTable(CliProject& project, Table table, const std::optional<QString>& clusterOption,
                             const QString& path, CliDialogs& dialogs, Console& console,
                             const CliArguments& arguments) {
    Study& study = project.study;
    // A wrong side or pair is told before the analysis runs.
    const ComparisonRequest request = firstOfKind(ReadComparisons(arguments, study, console), table);
    // The statements' means need no cluster.
    if (table != Table::SideMeans || clusterOption)
        prepareClusterTables(project, table, clusterOption, path, dialogs);
    // The clusters are those of the adjusted table. When there is no adjusted table the list is
    // empty, which is the case of sidemeans on a file without one.
    const ClusterSummaryList clusters =
        study.AdjustedTablePresent ? BuildClusterSummaryList(study.CGrid2) : ClusterSummaryList();
    const ComparisonResults results = ComputeComparisons(study, request, clusters);
    switch (table) {
    case Table::SideMeans:
        // firstOfKind made sure a side exists, and ComputeComparisons stored its means under its
        // name, so at() finds it.
        return SideStatementsTable(results.means.at(request.sides.front().name), StatementTexts(study));
    case Table::SideClusters:
        return SideClustersTable(results.means.at(request.sides.front().name), clusters);
    case Table::PatternMatch: {
        const PatternMatchResult& match = results.patternMatches.front();
        return PatternMatchTable(match.match, match.sides.first, match.sides.second);
    }
    default:
        break;
    }
    // Only GoZone gets here, since comparisonTable is called for the four comparison tables alone.
    const GoZoneResult& zone = results.goZones.front();
    return GoZoneTable(zone.zone, StatementTexts(study), zone.sides.first, zone.sides.second);
}

} // namespace

int ExportCommand(const QStringList& args, Console& console) {
    // The comparison options are added after export's own four, so one parse reads them all.
    std::vector<OptionRule> options{{QStringLiteral("table")},
                                    {QStringLiteral("output")},
                                    {QStringLiteral("clusters")},
                                    {QStringLiteral("locale")}};
    for (const OptionRule& rule : ComparisonOptions())
        options.push_back(rule);
    const CliArguments arguments = CliArguments::Parse(args, options, 1, 1);
    // Help is checked before Required, so --help works without --table or --output.
    if (arguments.HelpRequested()) {
        console.Print(ExportHelp());
        return kExitSuccess;
    }
    // The project path is the first positional argument.
    const QString path = arguments.Positional().first();
    const QString tableName = arguments.Required(QStringLiteral("table"));
    const QString output = arguments.Required(QStringLiteral("output"));
    const Table table = tableNamed(tableName);
    const std::optional<QString> clusterOption = arguments.Value(QStringLiteral("clusters"));
    // --clusters is rejected for the four data-entry tables, which never analyse.
    if (clusterOption && table != Table::Clusters && table != Table::Adjusted && table != Table::PointMap &&
        !IsComparison(table))
        throw UsageError(
            QStringLiteral("--clusters applies to the clusters, adjusted, pointmap and comparison "
                           "tables only"));
    if (NamesComparisons(arguments) && !IsComparison(table))
        throw UsageError(
            QStringLiteral("--side, --pattern and --gozone apply to the comparison tables only"));
    // The format comes from the output's extension, checked before the project is opened.
    const std::optional<ExportFormat> format = TypedExportFormat(output);
    if (!format)
        throw InputError(
            QStringLiteral("--output: %1 has no table extension; one of .txt .tab .csv .xls .xlsx "
                           ".doc .htm .xml")
                .arg(output));
    // The locale is set before any table is built, so every number written follows it.
    UseLocale(arguments.Value(QStringLiteral("locale")));

    CliDialogs dialogs(console);
    // Throws InputError with the reader's message when the project cannot be opened.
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
            // The braces end the hold before the grid is read. On failure the last notice becomes
            // the error, otherwise the held notices come out as warnings.
            CliDialogs::Holding holding(dialogs);
            if (!BuildRatingTable(study, dialogs))
                throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
        }
        content = TableContent::FromGrid(study.ZGrid);
        break;
    case Table::Clusters:
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        // The styler gives the bands and bold mean rows in the formats that show them.
        content = TableContent::FromGrid(study.CGrid, ClusterTableStyler(study));
        break;
    case Table::Adjusted:
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        content = TableContent::FromGrid(study.CGrid2, AdjustedTableStyler(study));
        break;
    case Table::PointMap: {
        // This runs first so that CGrid2 holds the adjusted clusters that fill the map's Grappe
        // column.
        prepareClusterTables(project, table, clusterOption, path, dialogs);
        const StatementMapResult result = ComputeProjectStatementMap(study);
        // With no map, the map's own message, flattened to one line, becomes the error.
        if (!result.map)
            throw InputError(QStringLiteral("%1: %2").arg(path, OneLine(result.message)));
        content =
            StatementMapTable(*result.map, StatementTexts(study), BuildClusterSummaryList(study.CGrid2));
        break;
    }
    case Table::SideMeans:
    case Table::SideClusters:
    case Table::PatternMatch:
    case Table::GoZone:
        content = comparisonTable(project, table, clusterOption, path, dialogs, console, arguments);
        break;
    }
    // ResolveExportName may change the extension (out.txt becomes out.TXT), so the path printed is
    // target.path, not the --output text.
    const ExportTarget target = ResolveExportName(output, *format);
    ExportTable(content, target);
    console.PrintLine(QStringLiteral("written: %1").arg(QDir::toNativeSeparators(target.path)));
    return kExitSuccess;
}
