#pragma once

#include "ClusterSummary.h"
#include "TableContent.h"

#include <QStringList>

struct StatementMap;

// The statement map as a table, for every export format and for printing: one row per statement in
// statement order, « No », « Énoncé » (its whole text), « x » and « y » (its place on the map), « Grappe »
// (the name of its cluster in `clusters`, members numbered from 1; empty when it is in none) and « Pont »
// (its bridging value). Numbers with two decimals in the user's locale, as the cluster tables write them;
// every column but the texts centred, as they are.
TableContent StatementMapTable(const StatementMap& map, const QStringList& statements,
                               const ClusterSummaryList& clusters);

// The table's columns.
namespace StatementMapColumn {
constexpr int kNumber = 0;
constexpr int kText = 1;
constexpr int kX = 2;
constexpr int kY = 3;
constexpr int kCluster = 4;
constexpr int kBridging = 5;
constexpr int kCount = 6;
} // namespace StatementMapColumn
