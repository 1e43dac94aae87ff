#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct MapPoint;

// How well the statement map shows the sorts: Pearson's r between T (per pair of statements, how many
// sorters put both in one pile; the flat upper triangle of CoSortedPairs) and the two statements' distance
// on the map. Statements sorted together should lie close, so a good map gives a strongly NEGATIVE r; the
// sign is kept, so that a reader sees which way the map leans. None when the map does not place the pairs'
// statements, or either side is constant.
std::optional<double> MapDistanceCorrelation(const std::vector<std::int32_t>& total,
                                             const std::vector<MapPoint>& coordinates);
