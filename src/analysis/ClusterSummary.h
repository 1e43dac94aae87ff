#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

class Grid;

// One cluster of the adjusted table as the charts and the maps see it.
struct ClusterInfo {
    // The cluster mean of each rating variable, then its statement count. A mean nobody's rating went into
    // is NoValue(): the charts leave it out rather than show it as 0.
    std::vector<double> Values;
    std::vector<std::int32_t> Members; // its statement numbers in row order
    // Its number in the adjusted table, 1 for the top cluster ("Grappe #1" until renamed): the charts colour
    // a cluster by it, whatever order they draw in. 0 in a list not read off a table.
    std::int32_t Number = 0;
    bool operator==(const ClusterInfo&) const = default;
};

// (name, cluster) per cluster, in table order.
using ClusterSummaryList = std::vector<std::pair<QString, ClusterInfo>>;

// Reads the clusters off the adjusted table. The number of rating variables is the table's own (visible
// columns less number, name and text): the ratings table may have changed variables since, and its count
// would read the hidden columns as means.
ClusterSummaryList BuildClusterSummaryList(const Grid& CGrid2);

// The mean of rating variable `variable` (0 for the first) of each statement 1..`statements`, as the adjusted
// table shows it on the statement's row: index s − 1 for statement s, NoValue() where the table shows none.
std::vector<double> AdjustedStatementMeans(const Grid& CGrid2, int variable, int statements);

// The mark of a mean that has no value, and the test for it.
double NoValue();
bool HasValue(double value);
