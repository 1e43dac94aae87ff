#include "ChartSeriesPainter.h"

#include "ChartData.h"
#include "ChartMarkLabels.h"
#include "ChartPointers.h"
#include "ChartRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shapes beyond this size (device pixels) are not drawn: a value far outside a manual range would only
// make the rasteriser work for nothing.
constexpr double kLargestShape = 1e5;

// Marks whose anchor is farther than this (96-dpi pixels) outside the area cannot reach into it.
constexpr double kMarkReach = 1000.0;

bool NearArea(const QPointF& p, const QRectF& area, double reach) {
    return std::isfinite(p.x()) && std::isfinite(p.y()) &&
           area.adjusted(-reach, -reach, reach, reach).contains(p);
}

bool Placeable(const ChartPoint& p, bool view3D) {
    return !p.null && std::isfinite(p.x) && std::isfinite(p.y) && (!view3D || std::isfinite(p.z));
}

bool WorthDrawing(const QRectF& box, const QRectF& visible) {
    return std::isfinite(box.left()) && std::isfinite(box.top()) && box.width() < kLargestShape &&
           box.height() < kLargestShape && box.intersects(visible);
}

// The top of what the pointer shows, where its mark sits.
double PointerTop(const ChartSeries& series, const PointerPlace& place, double pixel) {
    if (!series.pointer.visible)
        return place.centre.y();
    if (series.pointer.style == PointerStyle::SmallDot)
        return place.centre.y() - pixel;
    return place.box.top();
}

} // namespace

PointerPlace PlacePointer(const ChartSeries& series, const ChartPoint& point, const ChartLayout& layout) {
    PointerPlace place;
    double scale = 1.0;
    if (layout.Is3D()) {
        place.centre = layout.Project(point.x, point.y, point.z);
        scale = layout.DepthScale(point.z);
    } else {
        place.centre = layout.ToPixel(point.x, point.y);
    }
    QSizeF size;
    if (IsBubble(series)) {
        const double radius =
            std::isfinite(point.size) ? std::fabs(point.size) * layout.VerticalScale() * scale : 0.0;
        size = QSizeF(2 * radius, 2 * radius);
    } else {
        const double pixel = layout.PixelScale() * scale;
        size = QSizeF(std::max(0, series.pointer.width) * pixel, std::max(0, series.pointer.height) * pixel);
    }
    place.box = QRectF(place.centre - QPointF(size.width() / 2, size.height() / 2), size);
    return place;
}

void PaintPointSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout) {
    const bool view3D = layout.Is3D();
    const double pixel = layout.PixelScale();
    const QRectF pointerArea = view3D ? layout.Bounds() : layout.PlotRect().intersected(layout.Bounds());
    const int count = static_cast<int>(series.points.size());

    painter.save();
    painter.setClipRect(pointerArea, Qt::IntersectClip);
    const QPen baseLine(series.baseLineColor, pixel);
    const bool baseLines = view3D && series.baseLines;
    // A 3-D pointer's thickness in units of the depth axis.
    const double thickness =
        view3D && series.depth > 0 && layout.BoxDepth() > 0
            ? series.depth * pixel * (layout.Depth().maximum - layout.Depth().minimum) / layout.BoxDepth()
            : 0.0;
    if (series.pointer.visible || baseLines) {
        for (int i = 0; i < count; ++i) {
            const ChartPoint& p = series.points[static_cast<std::size_t>(i)];
            if (!Placeable(p, view3D))
                continue;
            const PointerPlace place = PlacePointer(series, p, layout);
            if (baseLines) {
                painter.setPen(baseLine);
                painter.drawLine(place.centre, layout.Project(p.x, layout.Left().minimum, p.z));
            }
            if (!series.pointer.visible ||
                !WorthDrawing(place.box.adjusted(-pixel, -pixel, pixel, pixel), pointerArea))
                continue;
            if (thickness > 0) {
                const QPointF body = layout.Project(p.x, p.y, p.z + thickness) - place.centre;
                DrawPointerWithDepth(painter, series.pointer.style, place.box, body, PointColor(series, i),
                                     series.pointer, pixel);
            } else {
                DrawPointer(painter, series.pointer.style, place.box, PointColor(series, i), series.pointer,
                            pixel);
            }
        }
    }
    painter.restore();

    if (!series.marks.visible)
        return;
    const QRectF marksArea = !series.marks.clipped ? layout.Bounds()
                             : view3D              ? layout.BoxScreenRect().intersected(layout.Bounds())
                                                   : pointerArea;
    painter.save();
    painter.setClipRect(marksArea, Qt::IntersectClip);
    MarkPainter marks(painter, series.marks, pixel);
    for (const ChartPoint& p : series.points) {
        if (!Placeable(p, view3D) || p.label.isEmpty())
            continue;
        const PointerPlace place = PlacePointer(series, p, layout);
        const QPointF anchor(place.centre.x(), PointerTop(series, place, pixel) - marks.Gap());
        if (NearArea(anchor, marksArea, kMarkReach * pixel))
            marks.Draw(MarkText(series, p), anchor, MarkSide::Above);
    }
    painter.restore();
}
