#pragma once

class JsonWriter;
struct StudyQuality;

// The study's quality figures as the member "quality" of the JSON object being written:
//   sort_checks         the participants whose sort carries a warning (only those), in table order:
//                       participant (the name the sort is stored under) and warnings (their texts)
//   individual_to_total every valid sorter: participant, r (null when it has none) and flagged
//   split_half_sorts    mean_r, spearman_brown, splits and seed; null below 4 sorters or 3 statements
//   split_half_ratings  each rating variable's name → the same over its raters, or null
//   map_stress, map_r   the statement map's stress and r between the totals and its distances (negative for
//                       a map that places statements sorted together close); null without a map
//   silhouette          "K" → the mean silhouette width of the cut into K clusters, K from 20 (or N − 1) to 2
//   replay              per K, in the same order: k (the count before the merge) and merged (the statement
//                       numbers of the two clusters it joins, the kept one first)
// A figure that does not exist (« — ») is null.
void WriteQualityJson(JsonWriter& json, const StudyQuality& quality);
