/*
 * Builds and refills the ladder graph's chart model. InitialLadderChart sets the look and two
 * point series: the ends on side A, drawn at x = 0, and the ends on side B, drawn at x = 1.
 * ShowLadder clears both series and refills them from a pattern match, and LadderChart runs the
 * two in that order. ShowLadder skips a cluster in both series or adds it to both, so the n-th
 * point of one series and the n-th of the other always belong to the same cluster.
 */
#include "LadderChart.h"

#include "ClusterPalette.h"
#include "ComparisonCharts.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Across, in 96-dpi pixels: an end that shows its colour without hiding where the line starts.
constexpr int kEndSize = 8;

// One end of a cluster's line: `cluster` carries the cluster's number, which the renderer colours
// the point by.
ChartPoint End(double x, double y, const QString& name, int cluster) {
    ChartPoint point;
    point.x = x;
    point.y = y;
    point.label = name;
    point.cluster = cluster;
    return point;
}

} // namespace

ChartModel InitialLadderChart() {
    ChartModel chart;
    chart.view3D.enabled = false;
    chart.ladder.enabled = true;
    chart.ladder.sameScale = true;
    chart.title.text = QCoreApplication::translate("LadderChart", "Correspondance des profils");
    chart.title.font = ComparisonChartFont(17, false);
    for (ChartText* title : {&chart.ladder.leftTitle, &chart.ladder.rightTitle})
        title->font = ComparisonChartFont(13, true);
    chart.left.labelFont = ComparisonChartFont(11, false);
    chart.antialias = true; // slanting lines read as lines only when smoothed

    ChartSeries ends;
    ends.kind = SeriesKind::Point;
    ends.colorEachPoint = true;
    ends.color = ClusterColor(1);
    ends.pointer.style = PointerStyle::Circle;
    ends.pointer.width = kEndSize;
    ends.pointer.height = kEndSize;
    ends.pointer.dark3D = false;
    ends.pointer.gradient = false;
    ends.marks.visible = true;
    ends.marks.transparent = true;
    ends.marks.font = ComparisonChartFont(11, false);
    ends.marks.color = Qt::black;
    ends.title = QCoreApplication::translate("LadderChart", "Côté A");
    // A copy, so both sides share every setting of the look; only the title differs.
    ChartSeries right = ends;
    right.title = QCoreApplication::translate("LadderChart", "Côté B");
    chart.series = {ends, right};
    return chart;
}

void ShowLadder(ChartModel& chart, const PatternMatch& match, const ClusterSummaryList& clusters,
                const QString& leftName, const QString& rightName, const LadderChartOptions& options) {
    // A chart with fewer than two series gets the initial ones, so the two indexes below stay in
    // range.
    if (chart.series.size() < 2)
        chart.series = InitialLadderChart().series;
    ChartSeries& left = chart.series[kLadderLeftSeries];
    ChartSeries& right = chart.series[kLadderRightSeries];
    left.points.clear();
    right.points.clear();
    chart.ladder.enabled = true;
    chart.ladder.sameScale = options.sameScale;
    chart.ladder.leftTitle.text = leftName;
    chart.ladder.rightTitle.text = rightName;
    left.title = leftName;
    right.title = rightName;
    chart.left.automatic = true;
    for (std::size_t c = 0; c < match.clusters.size(); ++c) {
        const PatternMatchCluster& cluster = match.clusters[c];
        // Skipped on both sides at once, so that the two series stay paired point for point.
        if (!std::isfinite(cluster.left) || !std::isfinite(cluster.right))
            continue;
        // The number comes from the summary at the same index when there is one. Past the list's
        // end it counts from 1: the fourth cluster (c = 3) gets number 4.
        const int number =
            c < clusters.size() ? ClusterNumberOf(clusters[c].second, c) : static_cast<int>(c) + 1;
        left.points.push_back(End(0.0, cluster.left, cluster.name, number));
        right.points.push_back(End(1.0, cluster.right, cluster.name, number));
    }
    chart.title.text = QCoreApplication::translate("LadderChart", "Correspondance des profils (%1)")
                           .arg(CorrelationText(match.r));
}

ChartModel LadderChart(const PatternMatch& match, const ClusterSummaryList& clusters, const QString& leftName,
                       const QString& rightName, const LadderChartOptions& options) {
    ChartModel chart = InitialLadderChart();
    ShowLadder(chart, match, clusters, leftName, rightName, options);
    return chart;
}
