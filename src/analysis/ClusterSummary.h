#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class Grid;

// One cluster of the adjusted table as the charts and the maps see it.
struct ClusterInfo {
    std::vector<double> Values;        // the cluster mean of each rating variable, then its statement count
    std::vector<std::int32_t> Members; // its statement numbers in row order
    bool operator==(const ClusterInfo&) const = default;
};

// (name, cluster) per cluster, in table order.
using ClusterSummaryList = std::vector<std::pair<QString, ClusterInfo>>;

// Reads the clusters off the adjusted table. The number of rating variables is the table's own (visible
// columns less number, name and text): the ratings table may have changed variables since, and its count
// would read the hidden columns as means. A mean cell left empty (nobody rated the cluster) counts as 0.
ClusterSummaryList BuildClusterSummaryList(const Grid& CGrid2);
