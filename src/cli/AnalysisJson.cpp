/*
 * Writes an analysis into a JsonWriter as a stream of nested Begin and End calls, so each Begin is
 * closed in order before its parent closes. The helpers in the anonymous namespace each write the
 * single value of a key that WriteAnalysisJson has just written; the top-level function writes its
 * keys in a fixed order and leaves subgroups, pattern_match, go_zone and quality to
 * WriteComparisonsJson and WriteQualityJson. Sources are indexed differently: Grid cells and the
 * cooccurrence matrix from 0, T2dMatrix values from 1.
 */
#include "AnalysisJson.h"

#include "AnalysisState.h"
#include "CliStatementMap.h"
#include "ComparisonJson.h"
#include "JsonWriter.h"
#include "QualityJson.h"
#include "StudyOverview.h"

namespace {

// One array per row, each holding every cell of that row as a string; Cells takes the column
// first.
void writeTable(JsonWriter& json, const Grid& grid) {
    json.BeginArray();
    for (int r = 0; r < grid.RowCount(); ++r) {
        json.BeginArray();
        for (int c = 0; c < grid.ColCount(); ++c)
            json.String(grid.Cells(c, r));
        json.EndArray();
    }
    json.EndArray();
}

// An engine with no configuration writes an empty configuration array but still writes its stress
// and iteration count.
void writeMap(JsonWriter& json, const TMDS& engine) {
    json.BeginObject();
    json.Key("configuration");
    json.BeginArray();
    if (const T2dMatrix* configuration = engine.Configuration()) {
        for (int r = 1; r <= configuration->Rows(); ++r) {
            json.BeginArray();
            for (int c = 1; c <= configuration->Cols(); ++c)
                json.Double(configuration->GetValue(r, c));
            json.EndArray();
        }
    }
    json.EndArray();
    json.Key("stress");
    json.Double(engine.Stress());
    json.Key("iterations");
    json.Integer(engine.Iterations());
    json.EndObject();
}

// Each cluster writes its name, its values and its member numbers; a value without HasValue
// becomes null rather than a number.
void writeClusters(JsonWriter& json, const ClusterSummaryList& clusters) {
    json.BeginArray();
    for (const auto& [name, info] : clusters) {
        json.BeginObject();
        json.Key("name");
        json.String(name);
        json.Key("values");
        json.BeginArray();
        for (const double value : info.Values)
            HasValue(value) ? json.Double(value) : json.Null();
        json.EndArray();
        json.Key("members");
        json.BeginArray();
        for (const std::int32_t member : info.Members)
            json.Integer(member);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

// The method is written by its name; the seed and start count come from the map itself.
void writePointMap(JsonWriter& json, const StatementMap& map) {
    json.BeginObject();
    json.Key("method");
    json.String(StatementMapMethodName(map.options.method));
    json.Key("coordinates");
    json.BeginArray();
    for (const MapPoint& point : map.coordinates) {
        json.BeginArray();
        json.Double(point.x);
        json.Double(point.y);
        json.EndArray();
    }
    json.EndArray();
    json.Key("stress");
    json.Double(map.stress);
    json.Key("iterations");
    json.Integer(map.iterations);
    json.Key("starts");
    json.Integer(map.starts);
    json.Key("seed");
    json.Integer(map.options.seed);
    json.EndObject();
}

// Per statement, then per cluster in the order of "clusters" (null for a cluster with no statement on the
// map).
void writeBridging(JsonWriter& json, const StatementMap& map, const ClusterSummaryList& clusters) {
    json.BeginObject();
    json.Key("statements");
    json.BeginArray();
    // One value per statement, in map order.
    for (const double value : map.bridging)
        json.Double(value);
    json.EndArray();
    json.Key("clusters");
    json.BeginArray();
    const std::vector<double> values = ClusterBridging(map.bridging, clusters);
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        json.BeginObject();
        json.Key("name");
        json.String(clusters[c].first);
        json.Key("value");
        // Clusters beyond the length of the computed values get NoValue().
        json.Double(c < values.size() ? values[c] : NoValue());
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

void WriteAnalysisJson(JsonWriter& json, const Study& study, const AnalysisState& analysis,
                       const StatementMapResult& pointMap, const ComparisonResults& comparisons,
                       const StudyQuality& quality, const StepTimings& timings) {
    const SimilarityTables& tables = analysis.similarity;
    // The statement count comes from the clustering tree, and it bounds merge_levels and
    // leaf_order below.
    const int n = analysis.tree.n;
    json.BeginObject();
    json.Key("statements");
    json.Integer(n);
    json.Key("participants");
    json.Integer(CountStudy(study).participants);

    json.Key("cooccurrence");
    json.BeginArray();
    // A square matrix read from index 0, written row by row.
    for (int i = 0; i < tables.CooccurrenceMatrix.Size(); ++i) {
        json.BeginArray();
        for (int j = 0; j < tables.CooccurrenceMatrix.Size(); ++j)
            json.Integer(tables.CooccurrenceMatrix(i, j));
        json.EndArray();
    }
    json.EndArray();

    // The matrix the maps read: the clustering merges its own copy in place.
    json.Key("similarity");
    json.BeginArray();
    // Without a similarity matrix the key holds an empty array.
    if (const T2dMatrix* similarity = tables.SimilarityMatrix.get()) {
        for (int i = 1; i <= similarity->Rows(); ++i) {
            json.BeginArray();
            for (int j = 1; j <= similarity->Cols(); ++j)
                json.Double(similarity->GetValue(i, j));
            json.EndArray();
        }
    }
    json.EndArray();

    json.Key("merge_schedule");
    json.BeginArray();
    // Each merge becomes a pair [Kept, Absorbed].
    for (const ScheduleInfo& merge : study.MergeSchedule) {
        json.BeginArray();
        json.Integer(merge.Kept);
        json.Integer(merge.Absorbed);
        json.EndArray();
    }
    json.EndArray();

    // The schedule's last entry carries no merge.
    json.Key("merge_levels");
    json.BeginArray();
    // At most n - 1 levels, and never more than the schedule holds: with 5 statements, entries 0
    // to 3.
    for (int k = 0; k + 1 < n && k < static_cast<int>(study.MergeSchedule.size()); ++k)
        json.Double(study.MergeSchedule[static_cast<std::size_t>(k)].Level);
    json.EndArray();

    json.Key("leaf_order");
    json.BeginArray();
    for (int row = 0; row < n && row < static_cast<int>(analysis.tree.LeafOrder.size()); ++row)
        json.Integer(analysis.tree.LeafOrder[static_cast<std::size_t>(row)] + 1);
    json.EndArray();

    json.Key("cluster_table");
    writeTable(json, study.CGrid);
    json.Key("adjusted_table");
    writeTable(json, study.CGrid2);
    // Built once, so "clusters" and the bridging per cluster list the clusters in the same order.
    const ClusterSummaryList clusters = BuildClusterSummaryList(study.CGrid2);
    json.Key("clusters");
    writeClusters(json, clusters);

    json.Key("map_clusters");
    json.BeginArray();
    // Only the cluster names, in the order of the map rows.
    for (const auto& cluster : analysis.maps.Map2DClusters)
        json.String(cluster.first);
    json.EndArray();
    json.Key("map2d");
    writeMap(json, analysis.maps.Map2DEngine);
    json.Key("map3d");
    writeMap(json, analysis.maps.Map3DEngine);

    json.Key("point_map");
    // A study without a statement map writes null for both point_map and bridging.
    pointMap.map ? writePointMap(json, *pointMap.map) : json.Null();
    json.Key("bridging");
    pointMap.map ? writeBridging(json, *pointMap.map, clusters) : json.Null();
    WriteComparisonsJson(json, study, comparisons);
    WriteQualityJson(json, quality);

    json.Key("timings_ms");
    json.BeginObject();
    // Steps are written in the order they were recorded, each as its time in milliseconds.
    for (const auto& [step, milliseconds] : timings) {
        json.Key(step.toStdString());
        json.Double(milliseconds);
    }
    json.EndObject();
    json.EndObject();
}
