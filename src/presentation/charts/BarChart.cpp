#include "BarChart.h"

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
    chart.left.pointLabels = true;
    chart.left.inverted = true;
    chart.bottom.automatic = false;
    chart.bottom.minimum = 0.0;
    chart.bottom.maximum = BarAxisMaximum(0.0);
    chart.bottom.increment = BarAxisIncrement(0.0);
    return chart;
}

void SortClusterSummary(ClusterSummaryList& summary, int item) {
    auto value = [item](const ClusterInfo& cluster) {
        return item >= 0 && item < static_cast<int>(cluster.Values.size()) ? cluster.Values[item] : NoValue();
    };
    std::stable_sort(summary.begin(), summary.end(), [&](const auto& a, const auto& b) {
        const double va = value(a.second);
        const double vb = value(b.second);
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

void ShowBarchart(ChartModel& chart, ClusterSummaryList& summary, const BarChartChoice& choice) {
    double bmax = 0.0;
    for (const auto& [name, cluster] : summary)
        if (choice.item >= 0 && choice.item < static_cast<int>(cluster.Values.size()) &&
            HasValue(cluster.Values[choice.item]))
            bmax = std::max(bmax, cluster.Values[choice.item]);

    chart.left.title.text = QCoreApplication::translate("BarChart", "Concepts");
    chart.bottom.title.text = choice.itemText;
    chart.title.text = QCoreApplication::translate("BarChart", "%1 des concepts").arg(choice.itemText);
    chart.title.visible = true;

    // A new series each time, in the chart's first automatic colour, its marks hidden.
    ChartSeries bars;
    bars.kind = SeriesKind::HorizontalBar;
    bars.color = PaletteColor(0);
    bars.marks.visible = false;
    chart.series.clear();
    chart.view3D.enabled = false;
    chart.left.automatic = true;

    SortClusterSummary(summary, choice.item);
    int row = 0;
    for (const auto& [name, cluster] : summary) {
        ChartPoint point;
        point.y = row++;
        point.label = name;
        const double v = choice.item >= 0 && choice.item < static_cast<int>(cluster.Values.size())
                             ? cluster.Values[choice.item]
                             : NoValue();
        point.null = !HasValue(v);
        point.x = point.null ? 0.0 : v;
        bars.points.push_back(point);
    }
    chart.series.push_back(std::move(bars));

    chart.bottom.automatic = false;
    chart.bottom.minimum = 0.0;
    chart.bottom.maximum = BarAxisMaximum(bmax);
    chart.bottom.increment = BarAxisIncrement(bmax);
    chart.left.inverted = true;
    // A rating axis starts at the scale's minimum, unless that would leave the axis no length.
    if (choice.ratingVariable && choice.ratingMinimum < chart.bottom.maximum)
        chart.bottom.minimum = choice.ratingMinimum;
}
