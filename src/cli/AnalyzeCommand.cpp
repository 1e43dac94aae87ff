#include "AnalysisJson.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliStatementMap.h"
#include "ClusterSummary.h"
#include "ClusteringSteps.h"
#include "PendingFile.h"
#include "ProjectFile.h"
#include "VisualiserCharts.h"

#include <QElapsedTimer>

#include <optional>

QString AnalyzeHelp() {
    return QStringLiteral(
        "usage: tessaro-cli analyze FILE.tsp [--clusters K] [--save OUT.tsp] [--json OUT|-] [--locale NAME]\n"
        "\n"
        "Does what a user does in the window: \"Exécuter\" on \"Grouper\" (similarities, clustering, the "
        "cluster\n"
        "table), the cut into K clusters (the default count for the number of statements without "
        "--clusters),\n"
        "\" Initialiser\" on \"Ajuster\", then enters \"Visualiser\" (the bar chart on its first variable "
        "orders\n"
        "the clusters) and computes the 2-D and 3-D maps and the statement map (with the options the "
        "project\n"
        "keeps). The analysis always runs again: a cluster table or adjustments the file holds are "
        "replaced\n"
        "(the window's question is answered yes).\n"
        "\n"
        "  --clusters K    the number of clusters, 1 to the number of statements (at most 300)\n"
        "  --save OUT.tsp  the project as the window saves it after these steps\n"
        "  --json OUT|-    the results as one JSON object, to a file or to standard output (-)\n"
        "  --locale NAME   the locale of the numbers in the tables (\"fr_FR\"); the environment's by "
        "default\n"
        "\n"
        "The JSON object has the keys statements, participants, cooccurrence (n x n), similarity (n x n,\n"
        "17 significant digits), merge_schedule (the pairs of [ORDER]), merge_levels (the n - 1 "
        "similarities\n"
        "of the merges), leaf_order (statement numbers in table order), cluster_table and adjusted_table\n"
        "(every cell, hidden columns included), clusters (name, values with null for a mean without value,\n"
        "members), map_clusters (the clusters in the order of the map rows), map2d and map3d\n"
        "(configuration, stress, iterations), point_map (the statement map: method \"ordinal\" or "
        "\"ratio\",\n"
        "coordinates [x, y] per statement, stress, iterations, starts, seed), bridging (statements: one "
        "value\n"
        "0..1 per statement; clusters: name and value, in the order of clusters) and timings_ms (one "
        "figure\n"
        "per step). point_map and bridging are null when the study has no statement map (fewer than 3\n"
        "statements, no valid sort); a warning then says why.\n"
        "Without --json - a summary is printed.\n");
}

namespace {

QString stepName(ClusteringStep step) {
    switch (step) {
    case ClusteringStep::Run:
        return QStringLiteral("run");
    case ClusteringStep::Cut:
        return QStringLiteral("cut");
    case ClusteringStep::Initialise:
        return QStringLiteral("initialise");
    }
    return {};
}

QString mapLine(const QString& title, const TMDS& engine) {
    return QStringLiteral("%1: stress %2 after %3 iterations")
        .arg(title, QString::number(engine.Stress(), 'f', 4))
        .arg(engine.Iterations());
}

void printSummary(Console& console, const QString& path, const Study& study, const AnalysisState& analysis,
                  const StatementMapResult& pointMap) {
    const ClusterSummaryList clusters = BuildClusterSummaryList(study.CGrid2);
    console.PrintLine(QStringLiteral("file: %1").arg(path));
    console.PrintLine(QStringLiteral("statements: %1").arg(analysis.tree.n));
    console.PrintLine(QStringLiteral("clusters: %1").arg(clusters.size()));
    for (const auto& [name, info] : clusters) {
        QStringList members;
        for (const std::int32_t member : info.Members)
            members.append(QString::number(member));
        console.PrintLine(
            QStringLiteral("  %1 (%2): %3").arg(name).arg(info.Members.size()).arg(members.join(u' ')));
    }
    console.PrintLine(mapLine(QStringLiteral("map 2-D"), analysis.maps.Map2DEngine));
    console.PrintLine(mapLine(QStringLiteral("map 3-D"), analysis.maps.Map3DEngine));
    if (pointMap.map)
        console.PrintLine(QStringLiteral("statement map: stress %1 after %2 iterations, %3 starts")
                              .arg(QString::number(pointMap.map->stress, 'f', 4))
                              .arg(pointMap.map->iterations)
                              .arg(pointMap.map->starts));
}

} // namespace

int AnalyzeCommand(const QStringList& args, Console& console) {
    const CliArguments arguments = CliArguments::Parse(args,
                                                       {{QStringLiteral("clusters")},
                                                        {QStringLiteral("save")},
                                                        {QStringLiteral("json")},
                                                        {QStringLiteral("locale")}},
                                                       1, 1);
    if (arguments.HelpRequested()) {
        console.Print(AnalyzeHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const std::optional<QString> savePath = arguments.Value(QStringLiteral("save"));
    const std::optional<QString> jsonPath = arguments.Value(QStringLiteral("json"));
    UseLocale(arguments.Value(QStringLiteral("locale")));

    StepTimings timings;
    QElapsedTimer clock;
    clock.start();
    auto lap = [&timings, &clock](const QString& step) {
        timings.emplace_back(step, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
    };

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    AnalysisState& analysis = *project.analysis;
    lap(QStringLiteral("load"));

    std::optional<int> clusters;
    if (const std::optional<QString> value = arguments.Value(QStringLiteral("clusters")))
        clusters = ParseIntegerOption(QStringLiteral("clusters"), *value, Study::kNbClusterMin,
                                      ClusterCountMaximum(study));
    clock.restart();
    {
        CliDialogs::Holding holding(dialogs);
        if (!RunClusteringSteps(study, analysis, clusters, dialogs,
                                [&lap](ClusteringStep step) { lap(stepName(step)); }))
            throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
    }
    VisualiserCharts charts;
    ApplyOptionsFile(charts, study);
    clock.restart();
    ShowClusterBarchart(study, analysis, charts.bar, 0);
    lap(QStringLiteral("bar_chart"));
    ShowMap2D(study, analysis, charts.map2d, 0);
    lap(QStringLiteral("map2d"));
    ShowMap3D(study, analysis, charts.map3d, 0);
    lap(QStringLiteral("map3d"));
    // A study with no statement map still has its clusters and cluster maps: the reason is a warning.
    const StatementMapResult pointMap = ComputeProjectStatementMap(study);
    lap(QStringLiteral("point_map"));
    if (!pointMap.map)
        console.Warn(OneLine(pointMap.message));

    // Every output is complete before the first one takes its place.
    const bool jsonToConsole = jsonPath && *jsonPath == QLatin1String("-");
    const QByteArray json = jsonPath ? AnalysisJson(study, analysis, pointMap, timings) : QByteArray();
    std::optional<PendingFile> jsonFile;
    if (jsonPath && !jsonToConsole)
        jsonFile.emplace(*jsonPath, json);
    if (savePath) {
        CliDialogs::Holding holding(dialogs);
        if (!SaveProject(study, *savePath, dialogs))
            throw InputError(holding.TakeLast());
    }
    if (jsonFile)
        jsonFile->Commit();

    if (jsonToConsole) {
        console.out.write(json);
        return kExitSuccess;
    }
    printSummary(console, path, study, analysis, pointMap);
    if (savePath)
        console.PrintLine(QStringLiteral("saved: %1").arg(*savePath));
    if (jsonPath)
        console.PrintLine(QStringLiteral("json: %1").arg(*jsonPath));
    return kExitSuccess;
}
