#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"
#include "PatternMatch.h"

#include <QString>

// A pattern match as a ladder graph: side A on a vertical axis at the left, side B on one at the right, each
// cluster a line from its mean on A to its mean on B in its colour (ClusterPalette.h: by its number), its
// name at both ends, the sides' names over the axes and Pearson's r in the title. Drawn by the shared
// renderer (ChartModel::ladder), so the window, the pictures and tessaro-cli show the same graph. A cluster
// without a mean on both sides is not drawn: PatternMatch::leftOut names them for the caller to list.

// The two series: the clusters' ends on A, then on B, point for point.
inline constexpr int kLadderLeftSeries = 0;
inline constexpr int kLadderRightSeries = 1;

struct LadderChartOptions {
    // Both axes on one scale, so that a line's slope is the difference itself; otherwise each axis spans
    // its own side's means, and the slopes show how the clusters rank on each.
    bool sameScale = true;
};

// The graph's look before anything is drawn in it: the title « Correspondance des profils », the ends as
// small flat circles, the names in the bar chart's type.
ChartModel InitialLadderChart();

// Replaces the graph's lines, axes' titles and title with `match` between the sides named `leftName` and
// `rightName`, its clusters those of `clusters` in the same order (their colours). The look is kept.
void ShowLadder(ChartModel& chart, const PatternMatch& match, const ClusterSummaryList& clusters,
                const QString& leftName, const QString& rightName, const LadderChartOptions& options = {});

// InitialLadderChart with `match` shown in it.
ChartModel LadderChart(const PatternMatch& match, const ClusterSummaryList& clusters, const QString& leftName,
                       const QString& rightName, const LadderChartOptions& options = {});
