/*
 * Turns a scaled statement map into the shared chart model. InitialStatementMapChart sets the look
 * and the two series, ShowStatementMap fills them, and StatementMapChart chains the two.
 * ShowStatementMap finds the farthest finite statement, derives the axes' reach and the largest
 * bubble from it, picks the values that size the points, and maps each statement to a cluster
 * through the clusters' 1-based members. Every statement becomes a point, and also a bubble when
 * sizes apply, in which case only the bubble series is active. Regions, when asked for, gather
 * each cluster's statements with their radii, and the axes are fitted last.
 */
#include "StatementMapChart.h"

#include "ChartRegionsPainter.h"
#include "ClusterPalette.h"
#include "StatementMap.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Across, in 96-dpi pixels: large enough to see its colour, small enough for a few hundred statements.
constexpr int kPointSize = 7;
// As on the 2-D cluster map: where bubbles overlap, both outlines show.
constexpr int kBubbleTransparency = 20;

QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

// A value list shorter than the statements leaves the rest without a value (NaN) instead of
// reading past its end.
double ValueAt(const std::vector<double>& values, std::size_t i) {
    return i < values.size() ? values[i] : std::numeric_limits<double>::quiet_NaN();
}

// The value each statement's area carries, in statement order; none when the points are not sized.
std::vector<double> SizeValues(const StatementMap& map, const StatementMapChartOptions& options,
                               std::size_t n) {
    // With StatementMapSize::None the source stays null, so an empty vector comes back and the
    // caller treats the map as unsized.
    const std::vector<double>* source = nullptr;
    if (options.size == StatementMapSize::Bridging)
        source = &map.bridging;
    else if (options.size == StatementMapSize::Variable)
        source = &options.values;
    if (!source)
        return {};
    // Always n values, whatever the source's length, so values and radii index like the
    // coordinates.
    std::vector<double> values(n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = ValueAt(*source, i);
    return values;
}

QString SizeTitle(const StatementMapChartOptions& options) {
    // Only Bridging falls back to a fixed title; Variable with an empty name keeps the empty
    // title.
    if (options.size == StatementMapSize::Bridging && options.valueName.isEmpty())
        return QCoreApplication::translate("StatementMapChart", "Pont");
    return options.valueName;
}

// The cluster of each statement (its index in `clusters`; -1 for none), from the members, numbered from 1.
std::vector<int> ClusterOfStatements(const ClusterSummaryList& clusters, std::size_t n) {
    std::vector<int> of(n, -1);
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        for (const std::int32_t member : clusters[c].second.Members) {
            // Members outside 1..n are skipped, and a statement listed under two clusters ends
            // with the later one. For example, member 3 with n = 5 sets entry 2.
            if (member >= 1 && static_cast<std::size_t>(member) <= n)
                of[static_cast<std::size_t>(member - 1)] = static_cast<int>(c);
        }
    }
    return of;
}

} // namespace

ChartModel InitialStatementMapChart() {
    ChartModel chart;
    chart.view3D.enabled = false;
    chart.axesVisible = false;
    chart.title.text = QCoreApplication::translate("StatementMapChart", "Carte des énoncés");
    chart.title.visible = false;
    chart.frameVisible = false;
    chart.marginLeft = 1;
    chart.marginTop = 1;
    chart.marginRight = 1;
    chart.marginBottom = 1;
    // The regions' edges are slanting lines: smoothed, they read as outlines rather than steps.
    chart.antialias = true;
    chart.equalScale = true;
    chart.regionFont = BoldFont();

    ChartSeries points;
    points.kind = SeriesKind::Point;
    points.title = QCoreApplication::translate("StatementMapChart", "Points des énoncés");
    points.active = true;
    points.colorEachPoint = true;
    points.pointer.style = PointerStyle::Circle;
    points.pointer.width = kPointSize;
    points.pointer.height = kPointSize;
    points.pointer.dark3D = false;
    points.pointer.gradient = false;
    points.marks.visible = true;
    points.marks.transparent = true;

    // Copying the point series keeps the pointer, marks and per-point colouring, so switching
    // between points and bubbles changes only kind, size and transparency.
    ChartSeries bubbles = points;
    bubbles.kind = SeriesKind::Bubble;
    bubbles.title = QCoreApplication::translate("StatementMapChart", "Bulles des énoncés");
    bubbles.active = false;
    bubbles.transparency = kBubbleTransparency;

    chart.series = {points, bubbles};
    return chart;
}

void ShowStatementMap(ChartModel& chart, const StatementMap& map, const QStringList& statements,
                      const ClusterSummaryList& clusters, const StatementMapChartOptions& options) {
    // The indexing below needs both series; a chart with fewer gets the initial series back and
    // keeps its other settings.
    if (chart.series.size() < 2)
        chart.series = InitialStatementMapChart().series;
    ChartSeries& points = chart.series[kPointSeries];
    ChartSeries& bubbles = chart.series[kBubbleSeries];
    // Everything the previous map added is cleared first, so a smaller or unsized map leaves
    // nothing of it behind.
    points.points.clear();
    bubbles.points.clear();
    chart.regions.clear();
    chart.sizeLegend.visible = false;
    chart.sizeLegend.entries.clear();
    // These stay in force when FitMap2D does nothing, that is, when no statement lies off the
    // origin at a finite position.
    chart.left.automatic = true;
    chart.bottom.automatic = true;

    const std::size_t n = map.coordinates.size();
    double fit = 0.0;
    // A point with a non-finite coordinate does not count toward the fit. For example, statements
    // at (3, 4) and (NaN, 1) give fit 5.
    for (const MapPoint& p : map.coordinates) {
        if (std::isfinite(p.x) && std::isfinite(p.y))
            fit = std::max(fit, std::hypot(p.x, p.y));
    }
    const double reach = MapReach(fit);
    // A map whose statements all sit on the origin still gets bubbles of a size that shows.
    const double largest = LargestBubbleRadius(reach > 0.0 ? reach : 1.0, options.bubbleScale);
    const std::vector<double> values = SizeValues(map, options, n);
    const bool sized = !values.empty();
    const std::vector<double> radii = AreaRadii(values, largest);
    const std::vector<int> clusterOf = ClusterOfStatements(clusters, n);

    double vmax = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        ChartPoint point;
        point.x = map.coordinates[i].x;
        point.y = map.coordinates[i].y;
        // Text labels need the statement's text; a statement beyond the list gets its 1-based
        // number instead.
        point.label =
            options.labels == StatementMapLabels::Texts && i < static_cast<std::size_t>(statements.size())
                ? ShortStatementText(statements[static_cast<qsizetype>(i)])
                : QString::number(i + 1);
        // A clustered statement takes its cluster's colour through the cluster's number; one in no
        // cluster gets the fixed no-cluster colour.
        const int c = clusterOf[i];
        if (c >= 0)
            point.cluster =
                ClusterNumberOf(clusters[static_cast<std::size_t>(c)].second, static_cast<std::size_t>(c));
        else
            point.color = kNoClusterColor;
        points.points.push_back(point);
        if (!sized)
            continue;
        ChartPoint bubble = point;
        bubble.size = radii[i];
        // Only a value that HasValue accepts and that is finite is carried on the bubble and can
        // raise vmax.
        if (HasValue(values[i]) && std::isfinite(values[i])) {
            bubble.value = values[i];
            vmax = std::max(vmax, values[i]);
        }
        bubbles.points.push_back(bubble);
    }
    // Exactly one series is drawn: the bubbles when sized, the points otherwise.
    points.active = !sized;
    bubbles.active = sized;
    // vmax starts at 0, so when no value is above 0 the legend stays hidden.
    if (sized)
        SetSizeLegend(chart, kBubbleSeries, SizeTitle(options), vmax, largest);

    if (options.regions) {
        for (std::size_t c = 0; c < clusters.size(); ++c) {
            ChartRegion region;
            region.cluster = ClusterNumberOf(clusters[c].second, c);
            region.name = clusters[c].first;
            for (std::size_t i = 0; i < n; ++i) {
                if (clusterOf[i] != static_cast<int>(c))
                    continue;
                region.points.emplace_back(map.coordinates[i].x, map.coordinates[i].y);
                // Around the bubbles drawn, not only their centres.
                region.radii.push_back(sized ? radii[i] : 0.0);
            }
            // A cluster none of whose members falls within 1..n produces no region.
            if (!region.points.empty())
                chart.regions.push_back(std::move(region));
        }
    }
    // The fit radius is passed, not the reach, because FitMap2D adds its own margin.
    FitMap2D(chart, fit);
}

ChartModel StatementMapChart(const StatementMap& map, const QStringList& statements,
                             const ClusterSummaryList& clusters, const StatementMapChartOptions& options) {
    ChartModel chart = InitialStatementMapChart();
    ShowStatementMap(chart, map, statements, clusters, options);
    return chart;
}

QString ShortStatementText(const QString& text) {
    // simplified() collapses runs of whitespace into single spaces, so splitting on one space
    // yields whole words.
    const QString line = text.simplified();
    if (line.size() <= kShortStatementLength)
        return line;
    // With the limit at 24, words are added while their total with spaces stays at or below 23,
    // and the ellipsis brings it to at most 24.
    const qsizetype room = kShortStatementLength - 1; // the ellipsis takes one
    QString shortened;
    for (const QString& word : line.split(u' ')) {
        const qsizetype extra = shortened.isEmpty() ? word.size() : word.size() + 1;
        if (shortened.size() + extra > room)
            break;
        if (!shortened.isEmpty())
            shortened += u' ';
        shortened += word;
    }
    // A first word longer than 23 characters leaves nothing, so the line is cut at 23, dropping a
    // trailing high surrogate so that no half character remains.
    if (shortened.isEmpty()) {
        shortened = line.left(room);
        if (shortened.back().isHighSurrogate())
            shortened.chop(1);
    }
    // A comma or a colon before the ellipsis would read as if the text went on elsewhere.
    while (!shortened.isEmpty() && QStringLiteral(",;:.-\u2013").contains(shortened.back()))
        shortened.chop(1);
    // If the loop above chopped everything, only the ellipsis is returned.
    return shortened + QChar(0x2026);
}
