#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class CoSortedPairs;
struct MapPoint;

// How well the statement map shows the sorts: Pearson's r between T (per pair of statements, how many
// sorters put both in one pile) and the two statements' distance on the map. Statements sorted together
// should lie close, so a good map gives a strongly NEGATIVE r; the sign is kept, so that a reader sees which
// way the map leans. None when the map does not place the pairs' statements, or either side is constant.
//
// The r is SideMeans' Pearson over the pairs in the triangle's order, step for step, hence the same to the
// bit; but the pairs are read twice, a row of the triangle at a time, instead of being copied: T and the
// distances of the largest study would take 450 MB. The sorts' T of each row is counted again for the
// second reading, which costs what counting T once costs.
std::optional<double> MapDistanceCorrelation(const CoSortedPairs& pairs,
                                             const std::vector<MapPoint>& coordinates);

// The same with T given whole, in the flat upper triangle of CoSortedPairs (PairCount).
std::optional<double> MapDistanceCorrelation(const std::vector<std::int32_t>& total,
                                             const std::vector<MapPoint>& coordinates);
