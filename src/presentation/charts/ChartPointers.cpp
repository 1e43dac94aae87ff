#include "ChartPointers.h"

#include "ConvexHull.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Below this size (device pixels) a pointer has no outline: the line would be all there is to see.
constexpr double kSmallestOutlined = 5.0;
constexpr double kSmallDotSize = 2.0;

QBrush FillFor(const QColor& color, const QRectF& box, const ChartPointer& pointer) {
    if (pointer.dark3D) {
        // A sphere lit from the upper left: a light spot off the centre, the colour, a shaded rim.
        const double radius = std::max(box.width(), box.height()) / 2;
        const QPointF focal = box.center() - QPointF(box.width() * 0.3, box.height() * 0.3);
        QRadialGradient lit(box.center(), radius, focal);
        lit.setColorAt(0.0, MixColor(color, Qt::white, 0.65));
        lit.setColorAt(0.55, color);
        lit.setColorAt(1.0, MixColor(color, Qt::black, 0.35));
        return QBrush(lit);
    }
    if (pointer.gradient) {
        QLinearGradient diagonal(box.topLeft(), box.bottomRight());
        diagonal.setColorAt(0.0, color);
        diagonal.setColorAt(1.0, MixColor(color, Qt::white, 0.7));
        return QBrush(diagonal);
    }
    return QBrush(color);
}

// Qt's raster engine hands a fill of more than about a hundred spans (an antialiased shape some twenty
// pixels high) to its thread pool and waits for it; on a machine with few cores the hand-over costs more than
// the fill, and a map of a few hundred bubbles takes twice as long. On a raster device a large shape is
// therefore drawn in bands of a few pixel rows, each cut by a clip: the same pixels from smaller fills.
constexpr int kBandRows = 8;
constexpr double kBandedAbove = 12.0; // device pixels high

template <typename Draw> void DrawInBands(QPainter& painter, const QRectF& extent, Draw draw) {
    const QTransform& toDevice = painter.deviceTransform();
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    // Without antialiasing a shape has one or two spans a row: there is nothing to gain.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    const double scale = toDevice.m22(); // device rows per unit down (a high-resolution screen's ratio)
    if (!raster || !smooth || toDevice.type() > QTransform::TxScale || !(scale > 0) ||
        extent.height() * scale <= kBandedAbove) {
        draw();
        return;
    }
    // Band edges on whole device rows, so that the bands neither overlap nor leave a row out.
    const double shift = toDevice.dy();
    const double first = std::floor(extent.top() * scale + shift);
    const double last = std::ceil(extent.bottom() * scale + shift);
    for (double row = first; row < last; row += kBandRows) {
        painter.save();
        painter.setClipRect(
            QRectF(extent.left() - 1, (row - shift) / scale, extent.width() + 2, kBandRows / scale),
            Qt::IntersectClip);
        draw();
        painter.restore();
    }
}

QPolygonF Corners(std::initializer_list<QPointF> points) {
    return QPolygonF(QList<QPointF>(points));
}

QPolygonF ShapeOf(PointerStyle style, const QRectF& b) {
    const double cx = b.center().x();
    const double cy = b.center().y();
    switch (style) {
    case PointerStyle::Triangle:
        return Corners({{cx, b.top()}, b.bottomRight(), b.bottomLeft()});
    case PointerStyle::DownTriangle:
        return Corners({b.topLeft(), b.topRight(), {cx, b.bottom()}});
    case PointerStyle::Hexagon: {
        const double quarter = b.width() / 4;
        return Corners({{b.left(), cy},
                        {b.left() + quarter, b.top()},
                        {b.right() - quarter, b.top()},
                        {b.right(), cy},
                        {b.right() - quarter, b.bottom()},
                        {b.left() + quarter, b.bottom()}});
    }
    case PointerStyle::Arrow: {
        // A shaft a third as wide down to the middle, then the head down to the point.
        const double shaft = b.width() / 6;
        return Corners({{cx - shaft, b.top()},
                        {cx + shaft, b.top()},
                        {cx + shaft, cy},
                        {b.right(), cy},
                        {cx, b.bottom()},
                        {b.left(), cy},
                        {cx - shaft, cy}});
    }
    default:
        return QPolygonF();
    }
}

} // namespace

QColor MixColor(const QColor& color, const QColor& target, double share) {
    const auto mix = [share](int from, int to) { return static_cast<int>(from + (to - from) * share + 0.5); };
    return QColor(mix(color.red(), target.red()), mix(color.green(), target.green()),
                  mix(color.blue(), target.blue()), color.alpha());
}

void DrawPointer(QPainter& painter, PointerStyle style, const QRectF& box, const QColor& color,
                 const ChartPointer& pointer, double pixel) {
    if (style == PointerStyle::SmallDot) {
        const double size = kSmallDotSize * pixel;
        painter.fillRect(QRectF(box.center() - QPointF(size / 2, size / 2), QSizeF(size, size)), color);
        return;
    }
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (std::min(box.width(), box.height()) >= kSmallestOutlined * pixel)
        painter.setPen(QPen(MixColor(color, Qt::black, 0.35), pixel));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(FillFor(color, box, pointer));
    QPainterPath ring;
    if (style == PointerStyle::Donut) {
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(box);
        ring.addEllipse(box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4));
    }
    const QPolygonF polygon = ShapeOf(style, box);
    DrawInBands(painter, box.adjusted(-pixel, -pixel, pixel, pixel), [&] {
        switch (style) {
        case PointerStyle::Rectangle:
            painter.drawRect(box);
            break;
        case PointerStyle::Circle:
            painter.drawEllipse(box);
            break;
        case PointerStyle::Donut:
            painter.drawPath(ring);
            break;
        default:
            painter.drawPolygon(polygon);
            break;
        }
    });
}

void DrawPointerWithDepth(QPainter& painter, PointerStyle style, const QRectF& box,
                          const QPointF& depthOffset, const QColor& color, const ChartPointer& pointer,
                          double pixel) {
    const bool round =
        style == PointerStyle::Circle || style == PointerStyle::Donut || style == PointerStyle::SmallDot;
    if (!round && std::hypot(depthOffset.x(), depthOffset.y()) >= 0.5 * pixel && !box.isEmpty()) {
        const QPolygonF front = style == PointerStyle::Rectangle ? QPolygonF(box) : ShapeOf(style, box);
        std::vector<QPointF> corners(front.begin(), front.end());
        for (const QPointF& p : front)
            corners.push_back(p + depthOffset);
        painter.setPen(Qt::NoPen);
        painter.setBrush(MixColor(color, Qt::black, 0.35));
        const QPolygonF body = ConvexHull(std::move(corners));
        DrawInBands(painter, body.boundingRect(), [&] { painter.drawPolygon(body); });
    }
    DrawPointer(painter, style, box, color, pointer, pixel);
}

bool PointerCovers(PointerStyle style, const QRectF& box, const QPointF& at, double pixel) {
    if (style == PointerStyle::SmallDot) {
        // Two pixels are too small to aim at: a few pixels around the dot count.
        const QPointF d = at - box.center();
        return d.x() * d.x() + d.y() * d.y() <= 9 * pixel * pixel;
    }
    if (!box.contains(at))
        return false;
    if (style != PointerStyle::Circle && style != PointerStyle::Donut)
        return true;
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (at.x() - box.center().x()) / rx;
    const double dy = (at.y() - box.center().y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}
