/*
 * Builds the go-zone chart: statements as points placed by their two ratings and coloured by
 * cluster, four shaded quadrants split at the two means, and two dashed split lines.
 * InitialGoZoneChart sets fonts, axes and the point style. ShowGoZone replaces the points, shades,
 * lines, titles and axis ranges in a given chart, leaving its other settings as they are.
 * GoZoneChart runs the two in that order.
 */
#include "GoZoneChart.h"

#include "ChartRegionsPainter.h"
#include "ClusterPalette.h"
#include "ComparisonCharts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Across, in 96-dpi pixels: as on the statement map, small enough for a few hundred statements.
constexpr int kPointSize = 7;
// Quadrant sides and line ends at ±infinity are placed on the plot's edge, so they reach it
// whatever the axis range.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

const QColor kSplitLineColor(0x50, 0x50, 0x50);
const QColor kGoNameColor(0x2e, 0x6b, 0x30);
const QColor kQuadrantNameColor(0x66, 0x66, 0x66);

// The cluster number of each statement 1..n (index s − 1), 0 for none.
std::vector<int> ClusterNumbers(const ClusterSummaryList& clusters, std::size_t n) {
    // A statement in no cluster keeps 0; one listed in two clusters takes the later one; members
    // outside 1..n are skipped.
    std::vector<int> numbers(n, 0);
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        for (const std::int32_t member : clusters[c].second.Members) {
            if (member >= 1 && static_cast<std::size_t>(member) <= n)
                numbers[static_cast<std::size_t>(member - 1)] = ClusterNumberOf(clusters[c].second, c);
        }
    }
    return numbers;
}

ChartShade Quadrant(GoZoneQuadrant quadrant, const GoZone& zone, const QString& xName, const QString& yName) {
    // Example: HighX with xMean 3.2 and yMean 3.5 spans x from 3.2 to +∞ and y from −∞ to 3.5.
    const bool highX = quadrant == GoZoneQuadrant::Go || quadrant == GoZoneQuadrant::HighX;
    const bool highY = quadrant == GoZoneQuadrant::Go || quadrant == GoZoneQuadrant::HighY;
    ChartShade shade;
    shade.left = highX ? zone.xMean : -kInfinity;
    shade.right = highX ? kInfinity : zone.xMean;
    shade.bottom = highY ? zone.yMean : -kInfinity;
    shade.top = highY ? kInfinity : zone.yMean;
    shade.color = GoZoneShadeColor(quadrant);
    shade.name = GoZoneQuadrantName(quadrant, xName, yName);
    // Each name in the quadrant's outer corner, away from the split lines' crossing where points crowd.
    shade.corner = (highX ? Qt::AlignRight : Qt::AlignLeft) | (highY ? Qt::AlignTop : Qt::AlignBottom);
    shade.nameColor = quadrant == GoZoneQuadrant::Go ? kGoNameColor : kQuadrantNameColor;
    return shade;
}

ChartLine SplitLine(QPointF from, QPointF to) {
    ChartLine line;
    line.from = from;
    line.to = to;
    line.color = kSplitLineColor;
    line.width = 1.0;
    line.style = Qt::DashLine;
    return line;
}

// Beyond the outermost statements, a share of the values' range each way, and at least this much of a
// rating.
constexpr double kRangeRoom = 0.06;
// Example: ratings from 2.0 to 4.5 give 2.5 × 0.06 = 0.15 of room, so the axis runs 1.85 to 4.65;
// all at 3.0 give the least room, 0.05, so the range never collapses.
constexpr double kLeastRoom = 0.05;

} // namespace

QColor GoZoneShadeColor(GoZoneQuadrant quadrant) {
    switch (quadrant) {
    case GoZoneQuadrant::Go:
        return QColor(0xcf, 0xec, 0xc9);
    case GoZoneQuadrant::HighX:
    case GoZoneQuadrant::HighY:
        return QColor(0xf5, 0xf1, 0xe2);
    case GoZoneQuadrant::Neither:
        break;
    }
    return QColor(0xf4, 0xf4, 0xf4);
}

ChartModel InitialGoZoneChart() {
    ChartModel chart;
    chart.view3D.enabled = false;
    chart.title.text = QCoreApplication::translate("GoZoneChart", "Go-zone");
    chart.title.font = ComparisonChartFont(17, false);
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->title.font = ComparisonChartFont(13, true);
        axis->labelFont = ComparisonChartFont(11, false);
        axis->grid = false;
        axis->minorTicks = false;
    }
    chart.shadeFont = ComparisonChartFont(12, true);
    chart.antialias = true;

    ChartSeries points;
    points.kind = SeriesKind::Point;
    points.title = QCoreApplication::translate("GoZoneChart", "Énoncés");
    // Each point carries its own cluster or colour, set by ShowGoZone.
    points.colorEachPoint = true;
    points.color = ClusterColor(1);
    points.pointer.style = PointerStyle::Circle;
    points.pointer.width = kPointSize;
    points.pointer.height = kPointSize;
    points.pointer.dark3D = false;
    points.pointer.gradient = false;
    points.marks.visible = true;
    points.marks.transparent = true;
    points.marks.font = ComparisonChartFont(10, false);
    points.marks.color = Qt::black;
    chart.series = {points};
    return chart;
}

void ShowGoZone(ChartModel& chart, const GoZone& zone, const ClusterSummaryList& clusters,
                const QString& xName, const QString& yName) {
    // An emptied chart gets the initial series back before kGoZoneSeries indexes it.
    if (chart.series.empty())
        chart.series = InitialGoZoneChart().series;
    ChartSeries& points = chart.series[kGoZoneSeries];
    points.points.clear();
    chart.shades.clear();
    chart.lines.clear();
    chart.ladder.enabled = false;
    // Axes go back to automatic first and stay so when the padding below is skipped.
    chart.left.automatic = true;
    chart.bottom.automatic = true;
    chart.bottom.title.text = xName;
    chart.left.title.text = yName;
    chart.title.text =
        QCoreApplication::translate("GoZoneChart", "Go-zone (%1)").arg(CorrelationText(zone.r));

    // The largest statement number sizes the cluster lookup; negative numbers count as 0.
    std::size_t statements = 0;
    for (const GoZoneStatement& s : zone.statements)
        statements = std::max(statements, static_cast<std::size_t>(std::max(s.statement, 0)));
    const std::vector<int> numbers = ClusterNumbers(clusters, statements);
    for (const GoZoneStatement& s : zone.statements) {
        ChartPoint point;
        point.x = s.x;
        point.y = s.y;
        point.label = QString::number(s.statement);
        // Every statement number from 1 up is within numbers, whose size is the largest of them.
        const int number = s.statement >= 1 ? numbers[static_cast<std::size_t>(s.statement - 1)] : 0;
        if (number > 0)
            point.cluster = number;
        else
            point.color = kNoClusterColor;
        points.points.push_back(point);
    }
    // The points are kept even then: without statements or with a non-finite mean, there are no
    // quadrants or split lines.
    if (zone.statements.empty() || !std::isfinite(zone.xMean) || !std::isfinite(zone.yMean))
        return;
    // A little room beyond the outermost statements: a point on the range's end would be cut in half at the
    // plot's edge, and its number pushed outside.
    const auto [xLow, xHigh] =
        std::minmax_element(zone.statements.begin(), zone.statements.end(),
                            [](const GoZoneStatement& a, const GoZoneStatement& b) { return a.x < b.x; });
    const auto [yLow, yHigh] =
        std::minmax_element(zone.statements.begin(), zone.statements.end(),
                            [](const GoZoneStatement& a, const GoZoneStatement& b) { return a.y < b.y; });
    const auto pad = [](ChartAxis& axis, double low, double high) {
        const double room = std::max((high - low) * kRangeRoom, kLeastRoom);
        axis.automatic = false;
        axis.minimum = low - room;
        axis.maximum = high + room;
    };
    pad(chart.bottom, xLow->x, xHigh->x);
    pad(chart.left, yLow->y, yHigh->y);
    // PaintShades fills and PlaceShadeNames names the shades in this order.
    for (const GoZoneQuadrant quadrant :
         {GoZoneQuadrant::Go, GoZoneQuadrant::HighX, GoZoneQuadrant::HighY, GoZoneQuadrant::Neither})
        chart.shades.push_back(Quadrant(quadrant, zone, xName, yName));
    // A vertical line at the x mean and a horizontal one at the y mean, both reaching the plot's
    // edges through their infinite ends.
    chart.lines.push_back(SplitLine(QPointF(zone.xMean, -kInfinity), QPointF(zone.xMean, kInfinity)));
    chart.lines.push_back(SplitLine(QPointF(-kInfinity, zone.yMean), QPointF(kInfinity, zone.yMean)));
}

ChartModel GoZoneChart(const GoZone& zone, const ClusterSummaryList& clusters, const QString& xName,
                       const QString& yName) {
    ChartModel chart = InitialGoZoneChart();
    ShowGoZone(chart, zone, clusters, xName, yName);
    return chart;
}
