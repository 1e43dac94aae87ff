/*
 * Places and paints the horizontal bars of 2-D charts. BandsOf gives each active bar series its
 * own band within every row. PlaceBar turns one point into its rectangle and the anchor of its
 * value mark. PaintBarSeries calls PlaceBar twice per row: first it fills the bars, clipped to the
 * plot, then in a second pass it draws the marks. A series' marks therefore lie over all of its
 * bars. Each call saves and restores the painter, so clip, pen and brush do not leak to the series
 * drawn next.
 */
#include "ChartData.h"
#include "ChartMarkLabels.h"
#include "ChartPointers.h"
#include "ChartRenderer.h"
#include "ChartSeriesPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The bars of a row take this part of its height; the rest separates the rows.
constexpr double kBarShare = 0.7;

QBrush BarFill(const QColor& color, const QRectF& bar, const ChartPointer& look) {
    // Shading as a lit rod takes precedence over a gradient when both are set.
    if (look.dark3D) {
        // A rod lit from above: light along the top edge, shaded along the bottom.
        QLinearGradient lit(bar.topLeft(), bar.bottomLeft());
        lit.setColorAt(0.0, MixColor(color, Qt::white, 0.45));
        lit.setColorAt(0.45, color);
        lit.setColorAt(1.0, MixColor(color, Qt::black, 0.25));
        return QBrush(lit);
    }
    if (look.gradient) {
        QLinearGradient along(bar.topLeft(), bar.bottomRight());
        along.setColorAt(0.0, color);
        along.setColorAt(1.0, MixColor(color, Qt::white, 0.7));
        return QBrush(along);
    }
    return QBrush(color);
}

} // namespace

BarBands BandsOf(const ChartModel& model) {
    BarBands bands;
    for (const ChartSeries& series : model.series)
        bands.band.push_back(series.active && IsBar(series) ? bands.count++ : -1);
    return bands;
}

BarPlace PlaceBar(const ChartSeries& series, int row, const ChartLayout& layout, int band, int bands) {
    BarPlace place;
    const ChartPoint& p = series.points[static_cast<std::size_t>(row)];
    // An empty place means no bar and no mark.
    if (layout.Is3D() || bands <= 0 || p.null || !std::isfinite(p.x))
        return place;
    const QRectF plot = layout.PlotRect().intersected(layout.Bounds());
    const double rowHeight = layout.VerticalScale();
    // For rows 30 high and 2 bands, each bar is 10.5 thick and the pair fills the middle 21 of the
    // row.
    const double thickness = rowHeight * kBarShare / bands;
    const QPointF from = layout.ToPixel(layout.BarBase(), row);
    QPointF end = layout.ToPixel(p.x, row);
    const double top = from.y() - rowHeight * kBarShare / 2 + band * thickness;
    end.setY(top + thickness / 2);
    // Taking the minimum and maximum keeps the rectangle valid for bars that run left of their
    // base. Intersecting with the plot cuts bars that pass the axis range.
    place.rect = QRectF(QPointF(std::min(from.x(), end.x()), top),
                        QPointF(std::max(from.x(), end.x()), top + thickness))
                     .intersected(plot);
    // A zero-length bar still gets its mark while its end lies inside the plot.
    if (series.marks.visible && (!place.rect.isEmpty() || plot.contains(end))) {
        const bool rightward = end.x() >= from.x();
        // The mark sits beyond the bar's end, on the side the bar grows toward, with 2 pixels more
        // than the series' own gap.
        const double gap = (series.marks.gap + 2) * layout.PixelScale();
        place.marked = true;
        place.markAnchor = end + QPointF(rightward ? gap : -gap, 0);
        place.markSide = rightward ? MarkSide::RightOf : MarkSide::LeftOf;
    }
    return place;
}

void PaintBarSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout, int band,
                    int bands) {
    if (layout.Is3D() || bands <= 0)
        return;
    const QRectF plot = layout.PlotRect().intersected(layout.Bounds());
    const int count = static_cast<int>(series.points.size());

    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < count; ++row) {
        const QRectF bar = PlaceBar(series, row, layout, band, bands).rect;
        if (bar.isEmpty())
            continue;
        painter.setBrush(BarFill(PointColor(series, row), bar, series.pointer));
        painter.drawRect(bar);
    }
    painter.restore();

    if (!series.marks.visible)
        return;
    painter.save();
    // Unclipped marks may run past the plot into the rest of the chart.
    painter.setClipRect(series.marks.clipped ? plot : layout.Bounds(), Qt::IntersectClip);
    MarkPainter marks(painter, series.marks, layout.PixelScale());
    for (int row = 0; row < count; ++row) {
        const BarPlace place = PlaceBar(series, row, layout, band, bands);
        if (place.marked)
            marks.Draw(MarkText(series, series.points[static_cast<std::size_t>(row)]), place.markAnchor,
                       place.markSide);
    }
    painter.restore();
}
