/*
 * Works out, without drawing, where a chart's plot, title, bars, bubbles, marks and size legend
 * land in a picture of a given size and scale. PlaceChart lays the chart out over its bounds in
 * unscaled pixels and measures text against a 1×1 RGB32 image. It then maps every rectangle and
 * point through one uniform scaling. A ladder graph goes to PlaceLadderChart and returns early, so
 * it reports no bars, no size legend and none of PlacedMarks' labels. Otherwise each active series
 * adds bars with their marks or bubbles, and the size legend and the placed marks come last.
 */
#include "ChartLayoutReport.h"

#include "ChartData.h"
#include "ChartLadderPainter.h"
#include "ChartMarkLabels.h"
#include "ChartRenderer.h"
#include "ChartSeriesPainter.h"
#include "ChartSizeLegend.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// The colour a point is filled with, its transparency left out: a picture's pixel shows it blended.
QColor Opaque(QColor colour) {
    colour.setAlpha(255);
    return colour;
}

// A ladder graph: its plot between its axes, its lines' ends as bubbles (the first series' ends, then the
// second's) and its labels.
void PlaceLadderChart(ChartPlacement& placement, const ChartModel& model, const ChartLayout& layout,
                      const QPaintDevice* device, const QTransform& toPicture, double scale) {
    const LadderPlace ladder = PlaceLadder(model, layout, device);
    placement.plot = toPicture.mapRect(ladder.plot);
    // Only the first two series are read, the left end's bubbles before the right end's.
    for (int s = 0; s < 2; ++s) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(s)];
        const double radius = s == 0 ? ladder.leftRadius : ladder.rightRadius;
        for (const LadderRungPlace& rung : ladder.rungs) {
            // The same rung index picks the point in both series, and the bubble's value is that
            // point's y.
            const ChartPoint& p = series.points[static_cast<std::size_t>(rung.point)];
            placement.bubbles.push_back({p.label, toPicture.map(s == 0 ? rung.left : rung.right),
                                         radius * scale, p.y, Opaque(PointColor(series, rung.point))});
        }
    }
    // These are the ladder's only labels: the early return in PlaceChart skips the legend and
    // PlacedMarks.
    for (const PlacedMark& mark : ladder.marks)
        placement.labels.push_back({mark.text, toPicture.mapRect(mark.box)});
}

} // namespace

ChartPlacement PlaceChart(const ChartModel& model, QSize size, double scale) {
    ChartPlacement placement;
    // A zero or negative side becomes 1, so the layout never gets empty bounds. For example, 0×300
    // becomes 1×300, giving a 2×600 canvas at scale 2.
    const QSize chart = size.expandedTo(QSize(1, 1));
    // The canvas is rounded. For example, 301×200 at scale 1.5 gives 451.5×300, which becomes
    // 452×300.
    placement.canvas = QSize(qRound(chart.width() * scale), qRound(chart.height() * scale));
    // Text is measured as for the picture: an image at the screen's resolution.
    const QImage device(1, 1, QImage::Format_RGB32);
    const QRectF bounds(QPointF(0, 0), chart);
    const ChartLayout layout(model, bounds, &device);
    // The layout stays at scale 1, so text metrics match the window's. Only the reported geometry
    // is magnified.
    const QTransform toPicture = QTransform::fromScale(scale, scale);
    const auto picture = [&](const QRectF& rect) { return toPicture.mapRect(rect); };

    // A 3-D chart reports the projected box's screen rectangle instead of the plot rectangle.
    placement.plot = picture(layout.Is3D() ? layout.BoxScreenRect() : layout.PlotRect());
    // An empty title rectangle leaves the optional unset.
    if (!layout.TitleRect().isEmpty())
        placement.title = picture(layout.TitleRect());
    if (DrawsLadder(model)) {
        PlaceLadderChart(placement, model, layout, &device, toPicture, scale);
        return placement;
    }

    // The bands are computed once over all series. Bar series s takes band[s] of bands.count
    // side-by-side bands.
    const BarBands bands = BandsOf(model);
    for (std::size_t s = 0; s < model.series.size(); ++s) {
        const ChartSeries& series = model.series[s];
        if (!series.active)
            continue;
        if (IsBar(series)) {
            // Bars of a 3-D chart are not reported.
            if (layout.Is3D())
                continue;
            // The mark boxes are measured on the same 1×1 device the layout used, so they match
            // the drawn ones.
            const QFontMetricsF metrics(series.marks.font, &device);
            for (int row = 0; row < static_cast<int>(series.points.size()); ++row) {
                const ChartPoint& p = series.points[static_cast<std::size_t>(row)];
                const BarPlace place = PlaceBar(series, row, layout, bands.band[s], bands.count);
                // A bar with an empty rectangle is left out, yet its mark can still be reported
                // below.
                if (!place.rect.isEmpty())
                    placement.bars.push_back(
                        {p.label, picture(place.rect), p.x, Opaque(PointColor(series, row))});
                const QString text = MarkText(series, p);
                if (place.marked && !text.isEmpty()) {
                    // The box is sized and placed in unscaled pixels, then mapped like everything
                    // else.
                    const QSizeF box = MarkBoxSize(metrics, text, layout.PixelScale());
                    placement.labels.push_back(
                        {text, picture(MarkBoxBeside(box, place.markAnchor, place.markSide))});
                }
            }
            continue;
        }
        for (const DrawnPointer& drawn : DrawnPointers(series, layout)) {
            const ChartPoint& p = series.points[static_cast<std::size_t>(drawn.point)];
            // A pointer's box may be wider than tall; the larger side sets the reported radius.
            const double radius = std::max(drawn.place.box.width(), drawn.place.box.height()) / 2;
            // A bubble that stands for a value reports it; any other its size as the model holds it.
            const double value = std::isfinite(p.value) ? p.value : p.size;
            placement.bubbles.push_back({p.label, toPicture.map(drawn.place.centre), radius * scale, value,
                                         Opaque(PointColor(series, drawn.point))});
        }
    }
    const SizeLegendPlace legend = PlaceSizeLegend(model, layout, &device);
    if (!legend.box.isEmpty())
        placement.legend = picture(legend.box);
    // These labels come after the bars' marks, computed afresh from the model and the unscaled
    // bounds.
    for (const PlacedMark& mark : PlacedMarks(model, bounds, &device))
        placement.labels.push_back({mark.text, picture(mark.box)});
    return placement;
}
