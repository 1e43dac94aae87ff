#include "QualityReportCharts.h"

#include "ComparisonCharts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// As wide as a portrait page's text, so that the report shows them at their own size.
constexpr int kChartWidth = 640;
constexpr int kSilhouetteHeight = 300;
// The bar chart: room for the title and the value axis, then a row per sorter, no taller than a page
// leaves for it under its heading. Beyond that the rows get thinner and the axis names every n-th.
constexpr int kAgreementFrame = 90;
constexpr int kAgreementRow = 16;
constexpr int kAgreementLeast = 160;
constexpr int kAgreementMost = 860;

constexpr double kSilhouetteRoom = 0.02;

const QColor kBarColor(0x1f, 0x6f, 0xb4);
const QColor kThresholdColor(0xb0, 0x1c, 0x1c);

void SetLook(ChartModel& chart, const QString& title) {
    chart.view3D.enabled = false;
    chart.antialias = true;
    chart.title.text = title;
    chart.title.font = ComparisonChartFont(15, false);
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->title.font = ComparisonChartFont(12, true);
        axis->labelFont = ComparisonChartFont(11, false);
        axis->minorTicks = false;
    }
}

ChartLine Line(QPointF from, QPointF to, const QColor& color, double width, Qt::PenStyle style) {
    ChartLine line;
    line.from = from;
    line.to = to;
    line.color = color;
    line.width = width;
    line.style = style;
    return line;
}

} // namespace

ReportChart SorterAgreementChart(const SorterAgreements& agreement) {
    ReportChart report;
    report.name = QStringLiteral("accord.png");
    report.description = QCoreApplication::translate(
        "QualityReportCharts", "r de chaque trieur avec l'ensemble, le seuil en pointillé");
    ChartModel& chart = report.model;
    SetLook(chart,
            QCoreApplication::translate("QualityReportCharts", "Accord de chaque trieur avec l'ensemble"));
    // The names read down the side as in the table, the first sort at the top.
    chart.left.pointLabels = true;
    chart.left.inverted = true;
    chart.left.automatic = true;
    chart.bottom.title.text = QStringLiteral("r");
    chart.bottom.grid = true;

    ChartSeries bars;
    bars.kind = SeriesKind::HorizontalBar;
    bars.colorEachPoint = false;
    bars.color = kBarColor;
    bars.pointer.dark3D = false;
    bars.pointer.gradient = false;
    // The threshold is drawn under the bars: a little transparency lets it show through them.
    bars.transparency = 25;
    // The values are in the table beside the chart; at the end of a bar near 1 they would leave the chart.
    bars.marks.visible = false;
    double lowest = 0.0;
    for (std::size_t row = 0; row < agreement.sorters.size(); ++row) {
        const SorterAgreement& sorter = agreement.sorters[row];
        ChartPoint point;
        point.y = static_cast<double>(row);
        point.label = sorter.participant;
        point.null = !sorter.r || !std::isfinite(*sorter.r);
        point.x = point.null ? 0.0 : *sorter.r;
        if (sorter.flagged)
            point.color = kReportFlagColor;
        if (!point.null)
            lowest = std::min(lowest, point.x);
        bars.points.push_back(point);
    }
    chart.series.push_back(std::move(bars));

    const bool hasThreshold = agreement.threshold && std::isfinite(*agreement.threshold);
    if (hasThreshold) {
        lowest = std::min(lowest, *agreement.threshold);
        chart.lines.push_back(Line(QPointF(*agreement.threshold, -kInfinity),
                                   QPointF(*agreement.threshold, kInfinity), kThresholdColor, 1.5,
                                   Qt::DashLine));
    }
    // r lies in −1..1: the axis starts at the step of 0.2 at or below the lowest r and threshold (the
    // tolerance keeps −0.2, a hair off in binary, on its step), at 0 while nothing is negative, where the
    // bars grow from.
    chart.bottom.automatic = false;
    chart.bottom.minimum = lowest >= 0.0 ? 0.0 : std::max(-1.0, std::floor(lowest * 5.0 + 1e-9) / 5.0);
    chart.bottom.maximum = 1.0;
    chart.bottom.increment = 0.2;

    const int rows = static_cast<int>(agreement.sorters.size());
    report.size = QSize(kChartWidth,
                        std::clamp(kAgreementFrame + kAgreementRow * rows, kAgreementLeast, kAgreementMost));
    return report;
}

ReportChart SilhouetteChart(const std::vector<ClusterCountStep>& guide) {
    ReportChart report;
    report.name = QStringLiteral("silhouette.png");
    report.description = QCoreApplication::translate(
        "QualityReportCharts", "Largeur moyenne de silhouette selon le nombre de grappes");
    report.size = QSize(kChartWidth, kSilhouetteHeight);
    ChartModel& chart = report.model;
    SetLook(chart, QCoreApplication::translate("QualityReportCharts", "Largeur moyenne de silhouette"));
    chart.bottom.title.text = QCoreApplication::translate("QualityReportCharts", "Nombre de grappes (K)");
    chart.left.title.text = QCoreApplication::translate("QualityReportCharts", "Silhouette");
    chart.left.grid = true;

    ChartSeries points;
    points.kind = SeriesKind::Point;
    points.colorEachPoint = false;
    points.color = kBarColor;
    points.pointer.style = PointerStyle::Circle;
    points.pointer.width = 7;
    points.pointer.height = 7;
    points.pointer.dark3D = false;
    points.pointer.gradient = false;
    points.marks.visible = false;
    const ClusterCountStep* widest = WidestSilhouette(guide);
    int fewest = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < guide.size(); ++i) {
        const ClusterCountStep& step = guide[i];
        ChartPoint point;
        point.x = step.clusters;
        point.y = step.silhouette;
        point.label = QString::number(step.clusters);
        if (&step == widest)
            point.color = kReportBestColor;
        points.points.push_back(point);
        fewest = std::min(fewest, step.clusters);
        most = std::max(most, step.clusters);
        if (i > 0)
            chart.lines.push_back(Line(QPointF(guide[i - 1].clusters, guide[i - 1].silhouette),
                                       QPointF(step.clusters, step.silhouette), kBarColor, 1.5,
                                       Qt::SolidLine));
    }
    chart.series.push_back(std::move(points));
    if (guide.empty())
        return report;
    // Whole numbers of clusters, with half a step of room at each end for the points.
    chart.bottom.automatic = false;
    chart.bottom.minimum = fewest - 0.5;
    chart.bottom.maximum = most + 0.5;
    chart.bottom.increment = 1.0;
    // Widths on tenths, a little beyond the lowest and the highest so that no point sits on the frame,
    // within the width's range of −1 to 1.
    const auto [low, high] = std::minmax_element(
        guide.begin(), guide.end(),
        [](const ClusterCountStep& a, const ClusterCountStep& b) { return a.silhouette < b.silhouette; });
    if (std::isfinite(low->silhouette) && std::isfinite(high->silhouette)) {
        chart.left.automatic = false;
        chart.left.minimum = std::max(-1.0, std::floor((low->silhouette - kSilhouetteRoom) * 10.0) / 10.0);
        chart.left.maximum = std::min(1.0, std::ceil((high->silhouette + kSilhouetteRoom) * 10.0) / 10.0);
        if (!(chart.left.maximum > chart.left.minimum))
            chart.left.automatic = true;
    }
    return report;
}

const ClusterCountStep* WidestSilhouette(const std::vector<ClusterCountStep>& guide) {
    const ClusterCountStep* widest = nullptr;
    for (const ClusterCountStep& step : guide) {
        if (!std::isfinite(step.silhouette))
            continue;
        if (!widest || step.silhouette > widest->silhouette ||
            (step.silhouette == widest->silhouette && step.clusters < widest->clusters))
            widest = &step;
    }
    return widest;
}
