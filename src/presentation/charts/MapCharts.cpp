/*
 * Fills the charts of the multidimensional-scaling map. InitialChart2 and InitialChart3 set the
 * 2-D and 3-D looks, each with a point series and a bubble series, of which ShowBubbles keeps
 * exactly one active. DisplayMDS2 and DisplayMDS3 rescale the engine's configuration, turn each
 * row by the knob's degrees and pass the resulting places to FillMapSeries. FillMapSeries writes
 * both series, sizes the bubbles by area and rebuilds the size legend. The fit radius is measured
 * on the unturned coordinates, so the reach that FitMap2D gives the axes stays the same however
 * the knob is turned.
 */
#include "MapCharts.h"

#include "ClusterPalette.h"
#include "MDS.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// 180 / π.
constexpr double kDegreesPerRadian = 57.295779513082320877;

QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

// An item index outside the cluster's values reads as a missing value rather than indexing past
// the end.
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
    // Flat circles: their area is what is read, and where they overlap both outlines show.
    bubbles.pointer.style = PointerStyle::Circle;
    bubbles.pointer.dark3D = false;
    bubbles.pointer.gradient = false;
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
    // Lit spheres: round from every side the box is turned to, and shaded so that they read as solids.
    bubbles.pointer.style = PointerStyle::Circle;
    bubbles.pointer.dark3D = true;
    bubbles.transparency = 11;
    bubbles.marks.visible = true;
    bubbles.marks.transparent = true;
    bubbles.marks.font = BoldFont();

    chart.series = {points, bubbles};
    return chart;
}

// One eighth of room beyond the farthest cluster: a fit of 4 gives a reach of 4.5.
double MapReach(double fitRadius) {
    return fitRadius + fitRadius / 8.0;
}

double LargestBubbleRadius(double reach, double scale) {
    // Across, the largest bubble is the share of the plot's height (2 × reach) at the default factor.
    return kLargestBubbleShare * reach * scale / kDefaultBubbleScale;
}

std::vector<double> BubbleRadii(const ClusterSummaryList& clusters, int item, double largest) {
    std::vector<double> values;
    values.reserve(clusters.size());
    for (const auto& entry : clusters)
        values.push_back(ValueOf(entry.second, item));
    return AreaRadii(values, largest);
}

// The radius grows as the square root of the value, so a bubble's area is in proportion to its
// value: values {4, 1} with `largest` 10 give radii 10 and 5. Missing, non-finite, zero or
// negative values get 0. When no value is positive, every radius is `largest`.
std::vector<double> AreaRadii(const std::vector<double>& values, double largest) {
    double vmax = 0.0;
    for (const double v : values) {
        if (HasValue(v) && std::isfinite(v))
            vmax = std::max(vmax, v);
    }
    std::vector<double> radii(values.size(), largest);
    if (!(vmax > 0.0))
        return radii; // no size to compare: all alike
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        radii[i] = HasValue(v) && std::isfinite(v) && v > 0.0 ? largest * std::sqrt(v / vmax) : 0.0;
    }
    return radii;
}

// Each entry's radius follows the same square-root rule as AreaRadii, so the key matches the
// bubbles. A vmax of 0 gives no values and therefore no division, and the legend is then hidden.
void SetSizeLegend(ChartModel& chart, int series, const QString& title, double vmax, double largest) {
    ChartSizeLegend& legend = chart.sizeLegend;
    legend.series = series;
    legend.title = title;
    legend.entries.clear();
    const QLocale locale;
    for (const double value : SizeLegendValues(vmax))
        legend.entries.push_back({value, largest * std::sqrt(value / vmax), locale.toString(value, 'g', 6)});
    legend.visible = !legend.entries.empty();
}

std::vector<double> SizeLegendValues(double largest) {
    if (!(largest > 0.0) || !std::isfinite(largest))
        return {};
    // A round step of about a quarter of the largest value; steps of 1, 2, 2.5 and 5 never more than double
    // it, so at least two multiples fit under the largest.
    const double rough = largest / 4.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * magnitude;
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        // The slight tolerance lets a step equal to the rough value be taken despite rounding. For
        // 100: rough 25, magnitude 10, factor 2.5 gives step 25, and the values are 50, 75, 100.
        // For 37: rough 9.25, no factor is large enough, so the step is 10 and the values are 10,
        // 20, 30.
        if (factor * magnitude >= rough * (1.0 - 1e-9)) {
            step = factor * magnitude;
            break;
        }
    }
    const int multiples = static_cast<int>(std::floor(largest / step + 1e-9));
    std::vector<double> values;
    // At most the three largest multiples, starting no lower than the first.
    for (int k = std::max(1, multiples - 2); k <= multiples; ++k)
        values.push_back(k * step);
    return values;
}

// Turns by `degrees` with y pointing up: (1, 0) turned by 90 becomes (0, -1).
TurnedPoint TurnClockwise(double x, double y, int degrees) {
    const double a = degrees / kDegreesPerRadian;
    return {x * std::cos(a) + y * std::sin(a), y * std::cos(a) - x * std::sin(a)};
}

// Both series and the legend are cleared first, so a drawing without clusters leaves an empty
// chart. A place whose cluster index is out of range is skipped. Each place adds a point and, when
// its size is finite, a bubble at the same coordinates.
void FillMapSeries(ChartModel& chart, const std::vector<MapPlace>& places, const MapDrawing& drawing,
                   double reach) {
    ChartSeries& points = chart.series[kPointSeries];
    ChartSeries& bubbles = chart.series[kBubbleSeries];
    points.points.clear();
    bubbles.points.clear();
    chart.sizeLegend.visible = false;
    chart.sizeLegend.entries.clear();
    if (!drawing.clusters)
        return;
    const ClusterSummaryList& clusters = *drawing.clusters;
    // A map whose clusters all sit on the origin still gets bubbles of a size that shows.
    const double largest = LargestBubbleRadius(reach > 0.0 ? reach : 1.0, drawing.scale);
    // Radii are indexed by cluster and computed over every cluster in the list. A bubble's size is
    // therefore relative to the largest value of all the clusters, not only of those placed.
    const std::vector<double> radii = BubbleRadii(clusters, drawing.item, largest);
    double vmax = 0.0;
    for (const MapPlace& place : places) {
        if (place.cluster < 0 || place.cluster >= static_cast<int>(clusters.size()))
            continue;
        const auto& [name, cluster] = clusters[static_cast<std::size_t>(place.cluster)];
        // The colour follows the cluster, not the drawing order, which changes with every flip.
        const int number = ClusterNumberOf(cluster, static_cast<std::size_t>(place.cluster));
        ChartPoint point = MapPoint(place.x, place.y, place.z, name);
        point.cluster = number;
        points.points.push_back(point);
        ChartPoint bubble = MapPoint(place.x, place.y, place.z, name);
        bubble.cluster = number;
        bubble.size = radii[static_cast<std::size_t>(place.cluster)];
        const double value = ValueOf(cluster, drawing.item);
        if (HasValue(value) && std::isfinite(value)) {
            bubble.value = value;
            vmax = std::max(vmax, value);
        }
        if (std::isfinite(bubble.size))
            bubbles.points.push_back(bubble);
    }
    // The key: round values up to the largest, each at the size its bubble would have.
    SetSizeLegend(chart, kBubbleSeries, drawing.valueName, vmax, largest);
}

// Configuration rows and columns count from 1, and only as many rows as there are clusters are
// read. Turning does not change a point's distance from the origin, so `fit` is also the farthest
// turned point. The returned value is meant for FitMap2D.
double DisplayMDS2(ChartModel& chart, TMDS& engine, const MapDrawing& drawing) {
    engine.RescaleConfiguration();
    chart.left.automatic = true;
    chart.bottom.automatic = true;
    const T2dMatrix* configuration = engine.Configuration();
    std::vector<MapPlace> places;
    double fit = 0.0;
    if (configuration && drawing.clusters) {
        const int rows = std::min<int>(static_cast<int>(drawing.clusters->size()), configuration->Rows());
        for (int i = 1; i <= rows; ++i) {
            const double x = configuration->Row(i)[1];
            const double y = configuration->Row(i)[2];
            const TurnedPoint turned = TurnClockwise(x, y, drawing.knob);
            fit = std::max(fit, std::sqrt(x * x + y * y));
            places.push_back({i - 1, turned.x, turned.y, 0.0});
        }
    }
    FillMapSeries(chart, places, drawing, MapReach(fit));
    return fit;
}

void FitMap2D(ChartModel& chart, double fitRadius) {
    if (!(fitRadius > 0.0))
        return;
    const double reach = MapReach(fitRadius);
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

// Without a third column there is no depth, and the series are left empty. The places follow
// DrawingOrder3D, so the first has the greatest depth and the last the least.
void DisplayMDS3(ChartModel& chart, TMDS& engine, const MapDrawing& drawing) {
    chart.left.automatic = true;
    chart.bottom.automatic = true;
    chart.depth.automatic = true;
    engine.RescaleConfiguration();
    const T2dMatrix* configuration = engine.Configuration();
    if (!configuration || configuration->Cols() < 3 || !drawing.clusters) {
        FillMapSeries(chart, {}, drawing, 0.0);
        return;
    }
    const int clusters = static_cast<int>(drawing.clusters->size());
    std::vector<MapPlace> places;
    double fit = 0.0;
    for (const int i : DrawingOrder3D(*configuration)) {
        if (i >= clusters)
            continue;
        const double* row = configuration->Row(i + 1);
        const TurnedPoint turned = TurnClockwise(row[1], row[2], drawing.knob);
        fit = std::max(fit, std::hypot(row[1], row[2]));
        places.push_back({i, turned.x, turned.y, row[3]});
    }
    FillMapSeries(chart, places, drawing, MapReach(fit));
    if (places.empty())
        return;
    // Across and up the box reaches as far as the 2-D map, whatever the knob's turn: the bubbles keep their
    // share of its height, and turning the knob moves the clusters without rescaling the box.
    FitMap2D(chart, fit);
    const double zfirst = places.front().z;
    const double zlast = places.back().z;
    chart.depth.automatic = false;
    // The depth axis runs from the last depth to a fifth of the span beyond the first: depths from
    // 3 to -2 give an axis from -2 to 4.
    chart.depth.minimum = zlast;
    chart.depth.maximum = zfirst + (zfirst - zlast) / 5.0;
}

// Exactly one of the two series is active. Both indexes must exist, as they do in the charts built
// by InitialChart2 and InitialChart3.
void ShowBubbles(ChartModel& chart, bool bubbles) {
    chart.series[kBubbleSeries].active = bubbles;
    chart.series[kPointSeries].active = !bubbles;
}
