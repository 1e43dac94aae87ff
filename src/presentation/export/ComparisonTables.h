#pragma once

#include "ClusterSummary.h"
#include "GoZone.h"
#include "PatternMatch.h"
#include "SideMeans.h"
#include "TableContent.h"

#include <QString>
#include <QStringList>

// The comparisons as tables, for every export format and for printing. Means with two decimals in the
// user's locale, halves away from zero, as the cluster tables write them; an empty cell where there is no
// value; every column but the texts and names centred.

// The statements' means on a side, one row per statement in statement order: « No », « Énoncé » (its whole
// text from `statements`), « N » (the ratings the mean rests on), « Moyenne », « Écart type ».
TableContent SideStatementsTable(const SideMeans& means, const QStringList& statements);

// The clusters' means on a side, one row per cluster of `clusters`, in their order: « Grappe », « N énoncés »
// (the statements with a mean it rests on), « Moyenne ».
TableContent SideClustersTable(const SideMeans& means, const ClusterSummaryList& clusters);

// A pattern match between the sides named `leftName` (A) and `rightName` (B), one row per cluster in its
// order: « Grappe », A's mean, B's mean, B − A (headed by the sides' names), then a last row « r » with
// Pearson's r (« — » when there is none).
TableContent PatternMatchTable(const PatternMatch& match, const QString& leftName, const QString& rightName);

// A go-zone of the side named `xName` against `yName`: its statements quadrant by quadrant, « Go » first,
// then X only, Y only and neither, each in statement order: « Zone » (the quadrant's name, on its shade),
// « No », « Énoncé » (from `statements`), the mean on X, the mean on Y (headed by the sides' names). A line
// above the first row of each quadrant after the first.
TableContent GoZoneTable(const GoZone& zone, const QStringList& statements, const QString& xName,
                         const QString& yName);

// The columns of the tables.
namespace SideStatementsColumn {
constexpr int kNumber = 0;
constexpr int kText = 1;
constexpr int kCount = 2;
constexpr int kMean = 3;
constexpr int kDeviation = 4;
} // namespace SideStatementsColumn

namespace GoZoneColumn {
constexpr int kZone = 0;
constexpr int kNumber = 1;
constexpr int kText = 2;
constexpr int kX = 3;
constexpr int kY = 4;
} // namespace GoZoneColumn
