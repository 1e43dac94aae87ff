/*
 * Draws a whole chart into a rectangle of a painter, lists the marks it places, and finds the
 * point under a pixel. RenderChart builds one ChartLayout per drawing and sets the painter's state
 * inside a save/restore pair. It then takes one of three paths: a ladder graph, a 3-D box with
 * walls and point series, or a 2-D plot painted back to front from shades to axes. Marks are
 * placed once for every series, and each painter then takes only its own slice by series index.
 * PlacedMarks repeats the same layout and placement without painting.
 */
#include "ChartRenderer.h"

#include "ChartAxesPainter.h"
#include "ChartData.h"
#include "ChartLadderPainter.h"
#include "ChartPointers.h"
#include "ChartRegionsPainter.h"
#include "ChartSeriesPainter.h"
#include "ChartShadesPainter.h"
#include "ChartSizeLegend.h"
#include "ChartText.h"
#include "ChartWallsPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const QColor kFrameColor(0xa0, 0xa0, 0xa0);

// The marks of series `index`, in their order.
std::vector<PlacedMark> MarksOf(const std::vector<PlacedMark>& marks, int index) {
    std::vector<PlacedMark> of;
    // Negative indices select marks that belong to no series, such as the regions' names under
    // kRegionNameMarks.
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(of),
                 [index](const PlacedMark& mark) { return mark.series == index; });
    return of;
}

void PaintSeries2D(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
                   const std::vector<PlacedMark>& marks) {
    // The bands are worked out once for all series, and each bar series is given its own band by
    // its index i together with the shared count.
    const BarBands bands = BandsOf(model);
    for (int i = 0; i < static_cast<int>(model.series.size()); ++i) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(i)];
        // An inactive series is skipped but keeps its index, so band[i] and the marks' series
        // numbers stay matched to model.series.
        if (!series.active)
            continue;
        if (IsBar(series))
            PaintBarSeries(painter, series, layout, bands.band[static_cast<std::size_t>(i)], bands.count);
        else
            PaintPointSeries(painter, series, layout, MarksOf(marks, i));
    }
}

void PaintSeries3D(QPainter& painter, const ChartModel& model, const ChartLayout& layout,
                   const std::vector<PlacedMark>& marks) {
    for (int i = 0; i < static_cast<int>(model.series.size()); ++i) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(i)];
        // Bar series are passed over here, so a 3-D chart shows none.
        if (series.active && !IsBar(series))
            PaintPointSeries(painter, series, layout, MarksOf(marks, i));
    }
}

} // namespace

void RenderChart(const ChartModel& model, QPainter& painter, const QRectF& bounds) {
    // Flips a rectangle with negative width or height; the !(x > 0) form also returns early on NaN
    // sizes.
    const QRectF area = bounds.normalized();
    if (!painter.isActive() || !(area.width() > 0) || !(area.height() > 0))
        return;
    const ChartLayout layout(model, area, painter.device());
    const double pixel = layout.PixelScale();

    painter.save();
    // Intersecting keeps the chart inside any clip the caller already set; without one, the
    // chart's own area becomes the clip.
    painter.setClipRect(area, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // Composition and opacity are reset so the caller's painter state cannot blend the chart
    // differently; restore puts them back.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1.0);
    // The flag is for the shapes: text without smoothing reads badly at any size.
    painter.setRenderHint(QPainter::Antialiasing, model.antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    if (model.background.isValid())
        painter.fillRect(area, model.background);
    if (model.frameVisible) {
        painter.setPen(QPen(kFrameColor, pixel));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the pen width so the whole stroke lies inside the clip: with pixel 2 the
        // rectangle shrinks by 1 on each side.
        painter.drawRect(area.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2));
    }
    DrawTextBlock(painter, model.title, MeasureText(model.title, painter.device()), layout.TitleRect());
    // A ladder graph has axes of its own and no plot of points.
    if (DrawsLadder(model)) {
        PaintLadder(painter, model, PlaceLadder(model, layout, painter.device()), pixel);
        // Restored before the early return so this path also gives the painter back unchanged.
        painter.restore();
        return;
    }

    // All marks are placed before any is drawn: each keeps clear of every series' pointers and marks.
    const std::vector<PlacedMark> marks = PlaceMarks(model, layout, painter.device());
    // Placed once and painted on both paths; PlaceMarks places it again itself to keep marks off
    // it.
    const SizeLegendPlace legend = PlaceSizeLegend(model, layout, painter.device());
    if (layout.Is3D()) {
        PaintWalls(painter, model.walls, layout);
        PaintSeries3D(painter, model, layout, marks);
        PaintSizeLegend(painter, model, legend, pixel);
    } else {
        // Later calls paint over earlier ones: regions sit above the grid and below lines and
        // points, the names above the series, the axes over everything.
        PaintShades(painter, model, layout);
        PaintGrid(painter, model, layout);
        PaintRegions(painter, model, layout);
        PaintLines(painter, model, layout);
        PaintSeries2D(painter, model, layout, marks);
        PaintRegionNames(painter, model, MarksOf(marks, kRegionNameMarks), pixel);
        PaintShadeNames(painter, model, MarksOf(marks, kShadeNameMarks));
        PaintSizeLegend(painter, model, legend, pixel);
        PaintAxes(painter, model, layout);
    }
    painter.restore();
}

std::vector<PlacedMark> PlacedMarks(const ChartModel& model, const QRectF& bounds,
                                    const QPaintDevice* device) {
    // Same checks and layout as RenderChart, but with no painter, so nothing is drawn.
    const QRectF area = bounds.normalized();
    if (!(area.width() > 0) || !(area.height() > 0))
        return {};
    const ChartLayout layout(model, area, device);
    if (DrawsLadder(model))
        return PlaceLadder(model, layout, device).marks;
    return PlaceMarks(model, layout, device);
}

std::optional<int> PointAt(const ChartModel& model, const ChartLayout& layout, int seriesIndex,
                           const QPointF& pixel) {
    // Only visible pointers of active non-bar series on a 2-D, non-ladder chart can be hit; every
    // other case gives no point.
    if (layout.Is3D() || DrawsLadder(model) || seriesIndex < 0 ||
        seriesIndex >= static_cast<int>(model.series.size()))
        return std::nullopt;
    const ChartSeries& series = model.series[static_cast<std::size_t>(seriesIndex)];
    if (!series.active || IsBar(series) || !series.pointer.visible)
        return std::nullopt;
    // Pointers are cut at the plot's edge: nothing outside it can be hit.
    if (!layout.PlotRect().contains(pixel))
        return std::nullopt;
    const PointerStyle style = series.pointer.style;
    // Walks backwards because later points are drawn on top: if points 2 and 5 both cover the
    // pixel, 5 is tested first and returned.
    for (int i = static_cast<int>(series.points.size()) - 1; i >= 0; --i) {
        const ChartPoint& p = series.points[static_cast<std::size_t>(i)];
        // Skips the same points that drawing skips, so a point that is never drawn can never be
        // hit.
        if (p.null || !std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        if (PointerCovers(style, PlacePointer(series, p, layout).box, pixel, layout.PixelScale()))
            return i;
    }
    return std::nullopt;
}
