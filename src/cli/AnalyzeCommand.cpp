/*
 * Runs the "analyze" command: reads the options, loads the project, runs the clustering steps,
 * draws the bar chart and both cluster maps, computes the statement map and the comparisons, and
 * computes quality figures only when JSON is asked for. The lap function records each step's
 * duration into StepTimings, which the JSON carries. A failed clustering step or a failed save
 * throws InputError with the last message caught by CliDialogs::Holding. The outputs are ordered
 * so that a JSON file is complete in a PendingFile before the project is saved and is committed
 * only after the save succeeds; JSON to standard output is written last and replaces the printed
 * summary.
 */
#include "AnalysisJson.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliComparisons.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliQuality.h"
#include "CliStatementMap.h"
#include "ClusterSummary.h"
#include "ClusteringSteps.h"
#include "JsonWriter.h"
#include "PendingFile.h"
#include "ProjectFile.h"
#include "StudyQuality.h"
#include "VisualiserCharts.h"

#include <QElapsedTimer>

#include <algorithm>
#include <optional>

// The text printed for a help request; it names every option and every JSON key.
QString AnalyzeHelp() {
    return QStringLiteral(
        "usage: tessaro-cli analyze FILE.tsp [--clusters K] [--save OUT.tsp] [--json OUT|-] [--locale NAME]\n"
        "                           [--side NAME=VARIABLE[:GROUPVAR=VALUE[,VALUE...][;GROUPVAR=...]]]...\n"
        "                           [--pattern A,B]... [--gozone X,Y]...\n"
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
        "  --side S        a side to compare: NAME=VARIABLE, a rating variable as rated by everyone, or\n"
        "                  NAME=VARIABLE:GROUPVAR=VALUE[,VALUE...][;GROUPVAR=...], as rated by the "
        "participants\n"
        "                  whose grouping variables take one of the values named for each "
        "(\"Soins=Importance:\n"
        "                  Service=Soins\"); NAME alone takes the project's side of that name. Repeatable\n"
        "  --pattern A,B   a pattern match between the sides A and B: each cluster's mean on both, and r\n"
        "  --gozone X,Y    a go-zone of side X against side Y: each statement at (mean on X, mean on Y), "
        "split\n"
        "                  at the means, and r. Both repeatable\n"
        "Without --side, the project's sides are used; without --pattern and --gozone, the project's pairs\n"
        "(none when --side is given).\n"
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
        "statements, no valid sort); a warning then says why. subgroups names the participants (by name) of\n"
        "\"Tous\" and of each side's subgroup; pattern_match holds one entry per pair asked (left, right,\n"
        "clusters: name, left, right, n_left, n_right; r) and go_zone one per pair asked (x, y, x_mean, "
        "y_mean,\n"
        "statements: no, x, y, zone \"go\", \"x\", \"y\" or \"none\"; r); a mean or r that does not exist is "
        "null.\n"
        "quality holds the study's quality figures: sort_checks (only the participants whose sort carries a\n"
        "warning: participant, warnings), individual_to_total (participant, r, flagged), split_half_sorts\n"
        "(mean_r, spearman_brown, splits, seed), split_half_ratings (variable -> the same), map_stress, "
        "map_r\n"
        "(negative when statements sorted together lie close), silhouette (\"K\" -> mean width) and replay "
        "(k,\n"
        "merged: the statement numbers of the two clusters the merge from k to k - 1 joins); the splits use "
        "the\n"
        "seed and count of the project's [Quality] options (Seed, Splits). A figure that does not exist is "
        "null.\n"
        "A side that names an unknown variable, or a pair that names an unknown side, is a usage error.\n"
        "Without --json - a summary is printed.\n");
}

namespace {

// The names under which the clustering steps appear in timings_ms; a value outside the three cases
// gives an empty name.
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

// Stress with four decimals, then the iteration count.
QString mapLine(const QString& title, const TMDS& engine) {
    return QStringLiteral("%1: stress %2 after %3 iterations")
        .arg(title, QString::number(engine.Stress(), 'f', 4))
        .arg(engine.Iterations());
}

// An r that does not exist prints as "none", not as a number.
QString rText(const std::optional<double>& r) {
    return r ? QString::number(*r, 'f', 3) : QStringLiteral("none");
}

void printSummary(Console& console, const QString& path, const Study& study, const AnalysisState& analysis,
                  const StatementMapResult& pointMap, const ComparisonResults& comparisons) {
    // Clusters are rebuilt from the adjusted table, as the JSON builds them.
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
    for (const PatternMatchResult& result : comparisons.patternMatches)
        console.PrintLine(QStringLiteral("pattern match %1 / %2: r %3, %4 of %5 clusters")
                              .arg(result.sides.first, result.sides.second, rText(result.match.r))
                              .arg(result.match.clusters.size() - result.match.leftOut.size())
                              .arg(result.match.clusters.size()));
    for (const GoZoneResult& result : comparisons.goZones) {
        // Counts only the statements in the Go quadrant.
        const auto go =
            std::count_if(result.zone.statements.begin(), result.zone.statements.end(),
                          [](const GoZoneStatement& s) { return s.quadrant == GoZoneQuadrant::Go; });
        console.PrintLine(QStringLiteral("go-zone %1 / %2: r %3, %4 of %5 statements in Go")
                              .arg(result.sides.first, result.sides.second, rText(result.zone.r))
                              .arg(go)
                              .arg(result.zone.statements.size()));
    }
}

} // namespace

int AnalyzeCommand(const QStringList& args, Console& console) {
    std::vector<OptionRule> options{{QStringLiteral("clusters")},
                                    {QStringLiteral("save")},
                                    {QStringLiteral("json")},
                                    {QStringLiteral("locale")}};
    // The comparison options (--side, --pattern, --gozone) join the command's own four.
    for (const OptionRule& rule : ComparisonOptions())
        options.push_back(rule);
    const CliArguments arguments = CliArguments::Parse(args, options, 1, 1);
    if (arguments.HelpRequested()) {
        console.Print(AnalyzeHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const std::optional<QString> savePath = arguments.Value(QStringLiteral("save"));
    const std::optional<QString> jsonPath = arguments.Value(QStringLiteral("json"));
    // Set before the project loads, so the numbers written into its tables use this locale.
    UseLocale(arguments.Value(QStringLiteral("locale")));

    StepTimings timings;
    QElapsedTimer clock;
    clock.start();
    // Each call records the time since the previous restart, converted from nanoseconds (2,500,000
    // ns is 2.5 ms), then restarts the clock, so every entry times one step alone.
    auto lap = [&timings, &clock](const QString& step) {
        timings.emplace_back(step, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.restart();
    };

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    AnalysisState& analysis = *project.analysis;
    lap(QStringLiteral("load"));
    // A wrong side or pair is told before the analysis runs.
    const ComparisonRequest request = ReadComparisons(arguments, study, console);

    std::optional<int> clusters;
    if (const std::optional<QString> value = arguments.Value(QStringLiteral("clusters")))
        clusters = ParseIntegerOption(QStringLiteral("clusters"), *value, Study::kNbClusterMin,
                                      ClusterCountMaximum(study));
    // Restarted so reading the comparisons and the cluster count is not counted in the first
    // clustering step.
    clock.restart();
    {
        // Holding keeps the dialogs' messages within this block, so a failed step reports the last
        // one in the error.
        CliDialogs::Holding holding(dialogs);
        if (!RunClusteringSteps(study, analysis, clusters, dialogs,
                                [&lap](ClusteringStep step) { lap(stepName(step)); }))
            throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
    }
    VisualiserCharts charts;
    ApplyOptionsFile(charts, study);
    // Restarted again so applying the options file is not counted in bar_chart.
    clock.restart();
    // Variable 0 is the bar chart's first variable, which orders the clusters before the maps are
    // drawn.
    ShowClusterBarchart(study, analysis, charts.bar, 0);
    lap(QStringLiteral("bar_chart"));
    ShowMap2D(study, analysis, charts.map2d, 0);
    lap(QStringLiteral("map2d"));
    ShowMap3D(study, analysis, charts.map3d, 0);
    lap(QStringLiteral("map3d"));
    // A study with no statement map still has its clusters and cluster maps: the reason is a warning.
    const StatementMapResult pointMap = ComputeProjectStatementMap(study);
    lap(QStringLiteral("point_map"));
    // The command goes on without a statement map; only the reason is warned, on one line.
    if (!pointMap.map)
        console.Warn(OneLine(pointMap.message));
    const ComparisonResults comparisons =
        ComputeComparisons(study, request, BuildClusterSummaryList(study.CGrid2));
    lap(QStringLiteral("comparisons"));

    // Only the JSON shows the quality figures: a summary does not wait for them.
    std::optional<StudyQuality> quality;
    if (jsonPath) {
        // Quality receives the statement map just computed.
        quality = ComputeProjectQuality(study, pointMap);
        lap(QStringLiteral("quality"));
    }

    // Every output is complete before the first one takes its place. The JSON is written as it is made,
    // into its temporary file or, after the project is saved, to the standard output.
    const bool jsonToConsole = jsonPath && *jsonPath == QLatin1String("-");
    auto writeJson = [&](JsonWriter::Sink sink) {
        JsonWriter json(std::move(sink));
        // quality is set whenever jsonPath is, and writeJson is only called with a jsonPath, so
        // this dereference always has a value.
        WriteAnalysisJson(json, study, analysis, pointMap, comparisons, *quality, timings);
        json.Flush();
    };
    std::optional<PendingFile> jsonFile;
    if (jsonPath && !jsonToConsole) {
        // The JSON goes into the pending file chunk by chunk, as the writer produces it.
        jsonFile.emplace(*jsonPath);
        writeJson([&jsonFile](const char* data, qint64 size) { jsonFile->Write(data, size); });
    }
    if (savePath) {
        CliDialogs::Holding holding(dialogs);
        // A failed save throws before the JSON file is committed.
        if (!SaveProject(study, *savePath, dialogs))
            throw InputError(holding.TakeLast());
    }
    if (jsonFile)
        jsonFile->Commit();

    if (jsonToConsole) {
        // Written only after the save, and the command returns here, so standard output holds the
        // JSON alone, with no summary.
        writeJson([&console](const char* data, qint64 size) { console.out.write(data, size); });
        return kExitSuccess;
    }
    // Without JSON on standard output, the summary is printed, followed by the paths of what was
    // written.
    printSummary(console, path, study, analysis, pointMap, comparisons);
    if (savePath)
        console.PrintLine(QStringLiteral("saved: %1").arg(*savePath));
    if (jsonPath)
        console.PrintLine(QStringLiteral("json: %1").arg(*jsonPath));
    return kExitSuccess;
}
