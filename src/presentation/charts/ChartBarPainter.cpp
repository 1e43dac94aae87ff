#include "ChartData.h"
#include "ChartMarkLabels.h"
#include "ChartPointers.h"
#include "ChartRenderer.h"
#include "ChartSeriesPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// The bars of a row take this part of its height; the rest separates the rows.
constexpr double kBarShare = 0.7;

QBrush BarFill(const QColor& color, const QRectF& bar, const ChartPointer& look) {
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

void PaintBarSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout, int band,
                    int bands) {
    if (layout.Is3D() || bands <= 0)
        return;
    const QRectF plot = layout.PlotRect().intersected(layout.Bounds());
    const double rowHeight = layout.VerticalScale();
    const double thickness = rowHeight * kBarShare / bands;
    const double base = layout.BarBase();
    const int count = static_cast<int>(series.points.size());

    // A bar's rectangle on the chart (cut to the plot), where it starts and where its value ends.
    const auto barOf = [&](int row, const ChartPoint& p, QPointF& from, QPointF& end) {
        from = layout.ToPixel(base, row);
        end = layout.ToPixel(p.x, row);
        const double top = from.y() - rowHeight * kBarShare / 2 + band * thickness;
        end.setY(top + thickness / 2);
        return QRectF(QPointF(std::min(from.x(), end.x()), top),
                      QPointF(std::max(from.x(), end.x()), top + thickness))
            .intersected(plot);
    };

    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < count; ++row) {
        const ChartPoint& p = series.points[static_cast<std::size_t>(row)];
        if (p.null || !std::isfinite(p.x))
            continue;
        QPointF from, end;
        const QRectF bar = barOf(row, p, from, end);
        if (bar.isEmpty())
            continue;
        painter.setBrush(BarFill(PointColor(series, row), bar, series.pointer));
        painter.drawRect(bar);
    }
    painter.restore();

    if (!series.marks.visible)
        return;
    painter.save();
    painter.setClipRect(series.marks.clipped ? plot : layout.Bounds(), Qt::IntersectClip);
    MarkPainter marks(painter, series.marks, layout.PixelScale());
    for (int row = 0; row < count; ++row) {
        const ChartPoint& p = series.points[static_cast<std::size_t>(row)];
        if (p.null || !std::isfinite(p.x))
            continue;
        QPointF from, end;
        if (barOf(row, p, from, end).isEmpty() && !plot.contains(end))
            continue;
        const bool rightward = end.x() >= from.x();
        const double gap = marks.Gap() + 2 * layout.PixelScale();
        marks.Draw(MarkText(series, p), end + QPointF(rightward ? gap : -gap, 0),
                   rightward ? MarkSide::RightOf : MarkSide::LeftOf);
    }
    painter.restore();
}
