#include "BarChart.h"

#include "ClusterPalette.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

QFont VerdanaPixels(int pixels, bool bold) {
    QFont font;
    // Verdana where it is installed, else the nearest sans face.
    font.setFamilies(
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

double ValueOf(const ClusterInfo& cluster, int item) {
    return item >= 0 && item < static_cast<int>(cluster.Values.size()) ? cluster.Values[item] : NoValue();
}

} // namespace

ChartModel InitialBarChart() {
    ChartModel chart;
    chart.view3D.enabled = false;
    chart.title.font = VerdanaPixels(21, false);
    chart.title.color = Qt::black;
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->title.font = VerdanaPixels(15, true);
        axis->grid = false;
        axis->minorTicks = false;
        axis->labelFont = VerdanaPixels(11, false);
    }
    // Light lines at the value labels let a bar's end be read against the axis.
    chart.bottom.grid = true;
    chart.left.pointLabels = true;
    chart.left.inverted = true;
    chart.bottom.automatic = false;
    chart.bottom.minimum = 0.0;
    chart.bottom.maximum = BarAxisMaximum(0.0);
    chart.bottom.increment = BarAxisIncrement(0.0);
    return chart;
}

ChartSeries InitialBarSeries() {
    ChartSeries bars;
    bars.kind = SeriesKind::HorizontalBar;
    bars.colorEachPoint = true;
    // The colour of every bar when the user turns "one colour per point" off.
    bars.color = ClusterColor(1);
    // A flat fill shows exactly the cluster's colour, the one its bubbles have on the maps.
    bars.pointer.dark3D = false;
    bars.pointer.gradient = false;
    bars.marks.visible = true;
    bars.marks.transparent = true;
    bars.marks.font = VerdanaPixels(11, false);
    bars.marks.color = Qt::black;
    return bars;
}

void SortClusterSummary(ClusterSummaryList& summary, int item) {
    std::stable_sort(summary.begin(), summary.end(), [&](const auto& a, const auto& b) {
        const double va = ValueOf(a.second, item);
        const double vb = ValueOf(b.second, item);
        if (HasValue(va) != HasValue(vb))
            return HasValue(va);
        if (HasValue(va) && va != vb)
            return va > vb;
        // QString's operator< compares UTF-16 code units: plain character codes, case first.
        return a.first < b.first;
    });
}

double BarAxisMaximum(double bmax) {
    if (bmax > 10.0)
        return std::nearbyint(bmax * 1.1);
    if (bmax > 4.0)
        return bmax + 1.0;
    return bmax + 0.5;
}

double BarAxisIncrement(double bmax) {
    if (bmax < 2.0)
        return 0.2;
    if (bmax < 5.0)
        return 0.5;
    return std::nearbyint(bmax * 1.1 / 10.0);
}

double BarAxisMinimum(const BarChartChoice& choice, double lowest, double increment) {
    if (!choice.ratingVariable || !HasValue(lowest) || !(increment > 0))
        return 0.0;
    const double from = std::min(choice.ratingMinimum, lowest);
    if (!std::isfinite(from))
        return 0.0;
    // The multiple of the step at or below `from`, then one step further; the tolerance keeps a value that
    // is a multiple (1 for a step of 0.2) on its multiple.
    const double steps = std::floor(from / increment + 1e-9) - 1.0;
    // Rounded to millionths: 3 × 0.2 is 0.6000000000000001 in binary, and the axis should start at 0.6.
    return std::round(steps * increment * 1e6) / 1e6;
}

void ShowBarchart(ChartModel& chart, ClusterSummaryList& summary, const BarChartChoice& choice) {
    double bmax = 0.0;
    double lowest = NoValue();
    for (const auto& [name, cluster] : summary) {
        const double v = ValueOf(cluster, choice.item);
        if (!HasValue(v))
            continue;
        bmax = std::max(bmax, v);
        lowest = HasValue(lowest) ? std::min(lowest, v) : v;
    }

    chart.left.title.text = QCoreApplication::translate("BarChart", "Concepts");
    chart.bottom.title.text = choice.itemText;
    chart.title.text = QCoreApplication::translate("BarChart", "%1 des concepts").arg(choice.itemText);
    chart.title.visible = true;

    // The series keeps what the user made of it in the chart editor; only its points are new.
    ChartSeries bars = !chart.series.empty() && chart.series.front().kind == SeriesKind::HorizontalBar
                           ? chart.series.front()
                           : InitialBarSeries();
    bars.points.clear();
    chart.series.clear();
    chart.view3D.enabled = false;
    chart.left.automatic = true;

    for (std::size_t i = 0; i < summary.size(); ++i)
        summary[i].second.Number = ClusterNumberOf(summary[i].second, i);
    SortClusterSummary(summary, choice.item);
    int row = 0;
    for (const auto& [name, cluster] : summary) {
        ChartPoint point;
        point.y = row++;
        point.label = name;
        const double v = ValueOf(cluster, choice.item);
        point.null = !HasValue(v);
        point.x = point.null ? 0.0 : v;
        // The cluster's colour, not the row's: sorting by another variable moves a bar, not its colour.
        point.cluster = cluster.Number;
        bars.points.push_back(point);
    }
    chart.series.push_back(std::move(bars));

    chart.bottom.automatic = false;
    chart.bottom.maximum = BarAxisMaximum(bmax);
    chart.bottom.increment = BarAxisIncrement(bmax);
    chart.bottom.minimum = BarAxisMinimum(choice, lowest, chart.bottom.increment);
    chart.left.inverted = true;
}
