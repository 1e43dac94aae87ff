#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class JsonWriter;
struct AnalysisState;
struct ComparisonResults;
struct StatementMapResult;
struct Study;
struct StudyQuality;

// How long each step took, in milliseconds, in the order they ran.
using StepTimings = std::vector<std::pair<QString, double>>;

// The results of an analysis as one JSON object: statements, participants, cooccurrence, similarity,
// merge_schedule, merge_levels, leaf_order, cluster_table, adjusted_table, clusters, map_clusters, map2d,
// map3d, point_map and bridging (null when `pointMap` holds no map), subgroups, pattern_match and go_zone
// (ComparisonJson.h), quality (QualityJson.h), timings_ms. The study must have been clustered, initialised
// and shown on both maps in this run.
// Written into `json` as it goes: given a sink, the JSON of the largest study is never held whole.
void WriteAnalysisJson(JsonWriter& json, const Study& study, const AnalysisState& analysis,
                       const StatementMapResult& pointMap, const ComparisonResults& comparisons,
                       const StudyQuality& quality, const StepTimings& timings);
