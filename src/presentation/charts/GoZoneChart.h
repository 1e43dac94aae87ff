#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"
#include "GoZone.h"

#include <QColor>
#include <QString>

// A go-zone as a chart: each statement plotted a point at (its mean on X, its mean on Y) in its cluster's
// colour (grey when it is in none), labelled with its number; the split lines at the means dashed across the
// plot; the four quadrants lightly shaded and named, « Go » (both above) the most visible; the axes titled
// by the sides' names and Pearson's r in the title. Drawn by the shared renderer, so the window, the pictures
// and tessaro-cli show the same chart.

// Its one series: the statements' points.
inline constexpr int kGoZoneSeries = 0;

// The chart's look before anything is drawn in it: the title « Go-zone », small flat circles, numbers beside
// them.
ChartModel InitialGoZoneChart();

// Replaces the chart's points, split lines, quadrants, axes' titles and title with `zone` of the side named
// `xName` against the one named `yName`; the statements' clusters are those of `clusters` (members numbered
// from 1). Without a statement plotted there are no lines and no quadrants. The look is kept.
void ShowGoZone(ChartModel& chart, const GoZone& zone, const ClusterSummaryList& clusters,
                const QString& xName, const QString& yName);

// InitialGoZoneChart with `zone` shown in it.
ChartModel GoZoneChart(const GoZone& zone, const ClusterSummaryList& clusters, const QString& xName,
                       const QString& yName);

// The light colour a quadrant is shaded in: a green for « Go », which the eye finds first.
QColor GoZoneShadeColor(GoZoneQuadrant quadrant);
