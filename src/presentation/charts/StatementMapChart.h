#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"
#include "MapCharts.h"

#include <QString>
#include <QStringList>

#include <vector>

struct StatementMap;

// The statement map as a chart: every statement a point where the scaling placed it, in its cluster's
// colour (grey when it is in none), labelled with its number or the first words of its text, optionally
// sized by a value, and each cluster a light region around its statements. Drawn by the shared renderer, so
// the window, the pictures and tessaro-cli show the same map.

// Like the cluster maps, a point series first and a bubble series second (kPointSeries, kBubbleSeries): the
// points unsized, the bubbles sized; one of them is drawn.

enum class StatementMapSize {
    None,     // small points, all alike
    Bridging, // the area of each point its bridging value
    Variable, // the area its mean on a rating variable (StatementMapChartOptions::values)
};

enum class StatementMapLabels {
    Numbers, // the statement's number
    Texts,   // the first words of its text (ShortStatementText)
};

struct StatementMapChartOptions {
    StatementMapSize size = StatementMapSize::None;
    // For Variable: one value per statement, in statement order (NaN: nobody rated it).
    std::vector<double> values;
    // The size legend's title: the variable's name; for Bridging, « Pont » when empty.
    QString valueName;
    StatementMapLabels labels = StatementMapLabels::Numbers;
    bool regions = true;
    double bubbleScale = kDefaultBubbleScale; // the largest bubble's size, as on the cluster maps
};

// The chart's look before anything is drawn in it: axes and title hidden (its text « Carte des énoncés »),
// one unit as long across as up, small flat circles, flat bubbles.
ChartModel InitialStatementMapChart();

// Replaces the chart's points, regions, size legend and axis ranges with the map of `statements` (their
// texts in statement order) grouped into `clusters` (the adjusted table's, members numbered from 1), and
// shows the point or the bubble series as `options` size them. The axes reach MapReach of the farthest
// statement each way. The look is kept.
void ShowStatementMap(ChartModel& chart, const StatementMap& map, const QStringList& statements,
                      const ClusterSummaryList& clusters, const StatementMapChartOptions& options);

// InitialStatementMapChart with the map shown in it.
ChartModel StatementMapChart(const StatementMap& map, const QStringList& statements,
                             const ClusterSummaryList& clusters,
                             const StatementMapChartOptions& options = {});

// The first words of a statement, on one line, up to about kShortStatementLength characters: whole words
// while they fit, then an ellipsis; a first word too long alone is cut.
inline constexpr int kShortStatementLength = 24;
QString ShortStatementText(const QString& text);
