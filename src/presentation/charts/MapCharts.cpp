#include "MapCharts.h"

#include "ClusterPalette.h"
#include "MDS.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.295779513082320877;

QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

double ValueOf(const ClusterInfo& cluster, int item) {
    return item >= 0 && item < static_cast<int>(cluster.Values.size()) ? cluster.Values[item] : NoValue();
}

ChartPoint MapPoint(double x, double y, double z, const QString& name) {
    ChartPoint point;
    point.x = x;
    point.y = y;
    point.z = z;
    point.label = name;
    return point;
}

} // namespace

ChartModel InitialChart2() {
    ChartModel chart;
    chart.view3D.enabled = false;
    chart.axesVisible = false;
    chart.title.text = QCoreApplication::translate("MapCharts", "Positionnement multidimensionnel 2D");
    chart.title.visible = false;
    chart.frameVisible = false;
    chart.marginLeft = 1;
    chart.marginTop = 0;
    chart.marginRight = 1;
    chart.marginBottom = 1;
    chart.antialias = false;

    ChartSeries points;
    points.kind = SeriesKind::Point;
    points.title = QCoreApplication::translate("MapCharts", "Points 2D");
    points.active = false;
    points.colorEachPoint = true;
    points.pointer.style = PointerStyle::DownTriangle;
    points.pointer.width = 6;
    points.pointer.height = 6;
    points.marks.visible = true;
    points.marks.transparent = true;

    ChartSeries bubbles;
    bubbles.kind = SeriesKind::Bubble;
    bubbles.title = QCoreApplication::translate("MapCharts", "Bulles 2D");
    bubbles.active = true;
    bubbles.colorEachPoint = true;
    bubbles.pointer.style = PointerStyle::Donut;
    bubbles.pointer.gradient = true;
    bubbles.transparency = 20;
    bubbles.marks.visible = true;
    bubbles.marks.font = BoldFont();

    chart.series = {points, bubbles};
    return chart;
}

ChartModel InitialChart3() {
    ChartModel chart;
    chart.view3D.enabled = true;
    chart.view3D.depthPercent = 100;
    chart.view3D.rotation = 336;
    chart.view3D.elevation = 343;
    chart.view3D.perspective = 7;
    chart.view3D.zoom = 73;
    chart.view3D.verticalOffset = 9;
    chart.view3D.orthogonal = false;
    chart.axesVisible = false;
    chart.title.text = QCoreApplication::translate("MapCharts", "Positionnement multidimensionnel 3D");
    chart.title.visible = false;
    chart.walls.visible = true;
    chart.walls.size = 10;
    chart.walls.back = Qt::white;
    chart.walls.left = QColor(0xe6, 0xe6, 0xe6);
    chart.walls.bottom = QColor(0xc0, 0xc0, 0xc0);

    ChartSeries points;
    points.kind = SeriesKind::Point3D;
    points.active = false;
    points.colorEachPoint = true;
    points.pointer.style = PointerStyle::Triangle;
    points.pointer.width = 10;
    points.pointer.height = 10;
    points.depth = 10;
    points.baseLineColor = QColor(0x00, 0x00, 0xa0);
    points.marks.visible = true;
    points.marks.transparent = true;
    points.marks.font = BoldFont();

    ChartSeries bubbles;
    bubbles.kind = SeriesKind::Bubble3D;
    bubbles.active = true;
    bubbles.colorEachPoint = true;
    bubbles.pointer.style = PointerStyle::Triangle;
    bubbles.transparency = 11;
    bubbles.marks.visible = true;
    bubbles.marks.transparent = true;
    bubbles.marks.font = BoldFont();

    chart.series = {points, bubbles};
    return chart;
}

std::vector<double> BubbleRadii(const ClusterSummaryList& clusters, int item, double scale) {
    double vmax = 0.0;
    double vmin = 1e9;
    bool any = false;
    for (const auto& entry : clusters) {
        const double v = ValueOf(entry.second, item);
        if (!HasValue(v))
            continue;
        any = true;
        vmax = std::max(vmax, v);
        vmin = std::min(vmin, v);
    }
    std::vector<double> radii(clusters.size(), scale);
    if (!any || vmax <= 0.0)
        return radii; // no size to compare: all alike
    const double smallest = vmin;
    if (vmin / vmax <= 0.3) {
        vmin = -1.0;
    } else {
        vmax = vmax - vmin + 1.0;
        vmin = 0.0;
    }
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        double v = ValueOf(clusters[i].second, item);
        if (!HasValue(v))
            v = smallest;
        radii[i] = (v - vmin) / vmax * scale;
    }
    return radii;
}

TurnedPoint TurnClockwise(double x, double y, int degrees) {
    const double a = degrees / kDegreesPerRadian;
    return {x * std::cos(a) + y * std::sin(a), y * std::cos(a) - x * std::sin(a)};
}

double DisplayMDS2(ChartModel& chart, TMDS& engine, const MapDrawing& drawing) {
    engine.RescaleConfiguration();
    chart.left.automatic = true;
    chart.bottom.automatic = true;
    ChartSeries& points = chart.series[kPointSeries];
    ChartSeries& bubbles = chart.series[kBubbleSeries];
    points.points.clear();
    bubbles.points.clear();
    const T2dMatrix* configuration = engine.Configuration();
    if (!configuration || !drawing.clusters)
        return 0.0;
    const ClusterSummaryList& clusters = *drawing.clusters;
    const std::vector<double> radii = BubbleRadii(clusters, drawing.item, drawing.scale);
    const int rows = std::min<int>(static_cast<int>(clusters.size()), configuration->Rows());
    double fit = 0.0;
    for (int i = 1; i <= rows; ++i) {
        const double x = configuration->Row(i)[1];
        const double y = configuration->Row(i)[2];
        const TurnedPoint turned = TurnClockwise(x, y, drawing.knob);
        fit = std::max(fit, std::sqrt(x * x + y * y));
        const QString& name = clusters[i - 1].first;
        const int number = ClusterNumberOf(clusters[i - 1].second, static_cast<std::size_t>(i - 1));
        ChartPoint point = MapPoint(turned.x, turned.y, 0.0, name);
        point.color = ClusterPointColor(points, number);
        points.points.push_back(point);
        ChartPoint bubble = MapPoint(turned.x, turned.y, 0.0, name);
        bubble.color = ClusterPointColor(bubbles, number);
        bubble.size = radii[i - 1];
        if (std::isfinite(bubble.size))
            bubbles.points.push_back(bubble);
    }
    return fit;
}

void FitMap2D(ChartModel& chart, double fitRadius) {
    if (!(fitRadius > 0.0))
        return;
    const double reach = fitRadius + fitRadius / 8.0;
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->automatic = false;
        axis->minimum = -reach;
        axis->maximum = reach;
    }
}

std::vector<int> DrawingOrder3D(const T2dMatrix& configuration) {
    const int n = configuration.Rows();
    std::vector<std::pair<long long, int>> keys;
    keys.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double z = configuration.Cols() >= 3 ? configuration.Row(i + 1)[3] : 0.0;
        // Depths lie within ±10: every key has eight digits, so their text order is their numeric order.
        keys.emplace_back(99900000LL + static_cast<long long>(std::nearbyint(-100.0 * z)), i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    order.reserve(n);
    for (const auto& key : keys)
        order.push_back(key.second);
    return order;
}

void DisplayMDS3(ChartModel& chart, TMDS& engine, const MapDrawing& drawing) {
    chart.left.automatic = true;
    chart.bottom.automatic = true;
    chart.depth.automatic = true;
    ChartSeries& points = chart.series[kPointSeries];
    ChartSeries& bubbles = chart.series[kBubbleSeries];
    points.points.clear();
    bubbles.points.clear();
    engine.RescaleConfiguration();
    const T2dMatrix* configuration = engine.Configuration();
    if (!configuration || configuration->Cols() < 3 || !drawing.clusters)
        return;
    const ClusterSummaryList& clusters = *drawing.clusters;
    const std::vector<double> radii = BubbleRadii(clusters, drawing.item, drawing.scale);
    double zfirst = 0.0;
    double zlast = 0.0;
    bool first = true;
    for (const int i : DrawingOrder3D(*configuration)) {
        if (i >= static_cast<int>(clusters.size()))
            continue;
        const double* row = configuration->Row(i + 1);
        const double z = row[3];
        if (first)
            zfirst = z;
        first = false;
        zlast = z;
        const TurnedPoint turned = TurnClockwise(row[1], row[2], drawing.knob);
        // The colour follows the cluster, not the drawing order, which changes with every flip.
        const int number = ClusterNumberOf(clusters[i].second, static_cast<std::size_t>(i));
        ChartPoint point = MapPoint(turned.x, turned.y, z, clusters[i].first);
        point.color = ClusterPointColor(points, number);
        points.points.push_back(point);
        ChartPoint bubble = MapPoint(turned.x, turned.y, z, clusters[i].first);
        bubble.color = ClusterPointColor(bubbles, number);
        bubble.size = radii[i];
        if (std::isfinite(bubble.size))
            bubbles.points.push_back(bubble);
    }
    if (first)
        return;
    chart.depth.automatic = false;
    chart.depth.minimum = zlast;
    chart.depth.maximum = zfirst + (zfirst - zlast) / 5.0;
}

void ShowBubbles(ChartModel& chart, bool bubbles) {
    chart.series[kBubbleSeries].active = bubbles;
    chart.series[kPointSeries].active = !bubbles;
}
