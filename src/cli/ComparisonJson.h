#pragma once

class JsonWriter;
struct ComparisonResults;
struct Study;

// The comparisons as members of the JSON object being written: "subgroups" (each subgroup's name → the names
// of its participants, in table order), "pattern_match" (one per pair asked: left, right, clusters [name,
// left, right, n_left, n_right], r) and "go_zone" (one per pair asked: x, y, x_mean, y_mean, statements [no,
// x, y, zone], r), a mean or an r that does not exist written null.
void WriteComparisonsJson(JsonWriter& json, const Study& study, const ComparisonResults& results);
