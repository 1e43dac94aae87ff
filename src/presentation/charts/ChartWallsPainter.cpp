#include "ChartWallsPainter.h"

#include "ChartPointers.h"
#include "ChartRenderer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QColor kBackWallPen(0x8c, 0x8c, 0x8c);
const QColor kClearWallPen(0xa0, 0xa0, 0xa0);

// Box coordinates: x rightward, y upward, z away from the front face.
struct Point3 {
    double x, y, z;
};

// A block from `low` to `high`; `inside` is the side of the face that looks into the chart's box.
struct Slab {
    Point3 low, high;
    int insideAxis; // 0 x, 1 y, 2 z
    bool insideHigh;
    QColor color;
    bool outlined;
    QColor outline;
};

// A face: its axis and side, and its corners in the order that projects counter-clockwise on the device
// when the face looks toward the viewer (checked against the front face of the plain front view).
struct Face {
    int axis;
    bool high;
    std::array<int, 4> corners; // bits of the corner index: 1 x high, 2 y high, 4 z high
};
constexpr std::array<Face, 6> kFaces{{
    {2, false, {0, 2, 3, 1}}, // front
    {2, true, {4, 5, 7, 6}},  // back
    {0, false, {0, 4, 6, 2}}, // left
    {0, true, {1, 3, 7, 5}},  // right
    {1, false, {0, 1, 5, 4}}, // bottom
    {1, true, {2, 6, 7, 3}},  // top
}};

QPointF Corner(const ChartLayout& layout, const Slab& s, int bits) {
    return layout.ProjectBox(bits & 1 ? s.high.x : s.low.x, bits & 2 ? s.high.y : s.low.y,
                             bits & 4 ? s.high.z : s.low.z);
}

double SignedArea(const QPolygonF& polygon) {
    double twice = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2;
}

QPolygonF FacePolygon(const ChartLayout& layout, const Slab& s, const Face& face) {
    QPolygonF polygon;
    for (const int bits : face.corners)
        polygon << Corner(layout, s, bits);
    return polygon;
}

// Whether the viewer sees the slab's inner face, the one toward the chart.
bool SeenFromInside(const ChartLayout& layout, const Slab& s) {
    for (const Face& face : kFaces) {
        if (face.axis == s.insideAxis && face.high == s.insideHigh)
            return SignedArea(FacePolygon(layout, s, face)) > 0;
    }
    return false;
}

void PaintSlab(QPainter& painter, const ChartLayout& layout, const Slab& s, const ChartWalls& walls) {
    const double pixel = layout.PixelScale();
    const bool flat = s.low.x == s.high.x || s.low.y == s.high.y || s.low.z == s.high.z;
    QPen pen = s.outlined ? QPen(s.outline, pixel) : QPen(Qt::NoPen);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    for (const Face& face : kFaces) {
        const bool inner = face.axis == s.insideAxis && face.high == s.insideHigh;
        if (flat && !inner)
            continue;
        const QPolygonF polygon = FacePolygon(layout, s, face);
        // A pane shows the same from both sides; a block only its faces toward the viewer.
        if (!flat && SignedArea(polygon) <= 0)
            continue;
        if (walls.clear) {
            painter.setBrush(Qt::NoBrush);
        } else {
            const bool shaded = walls.dark3D && !inner;
            painter.setBrush(shaded ? MixColor(s.color, Qt::black, face.axis == 1 ? 0.12 : 0.22) : s.color);
        }
        painter.drawPolygon(polygon);
    }
}

} // namespace

void PaintWalls(QPainter& painter, const ChartWalls& walls, const ChartLayout& layout) {
    if (!walls.visible || !layout.Is3D())
        return;
    const double w = layout.BoxWidth();
    const double h = layout.BoxHeight();
    const double d = layout.BoxDepth();
    const double t = std::max(0, walls.size) * layout.PixelScale();
    const auto edge = [&](const QColor& color) {
        return walls.clear ? kClearWallPen : MixColor(color, Qt::black, 0.2);
    };

    // The floor runs under both walls; the back wall covers the left wall's far end.
    Slab floor{{-t, -t, 0}, {w, 0, d + t}, 1, true, walls.bottom, true, edge(walls.bottom)};
    Slab back{{-t, 0, d},
              {w, h, d + t},
              2,
              false,
              walls.back,
              walls.backPen || walls.clear,
              walls.backPen ? kBackWallPen : kClearWallPen};
    Slab left{{-t, 0, 0}, {0, h, d}, 0, true, walls.left, true, edge(walls.left)};
    if (t == 0) {
        floor = {{0, 0, 0}, {w, 0, d}, 1, true, walls.bottom, true, edge(walls.bottom)};
        back.low = {0, 0, d};
        back.high = {w, h, d};
        left.low = {0, 0, 0};
    }

    std::vector<const Slab*> behind, before;
    for (const Slab* s : {&floor, &back, &left})
        (SeenFromInside(layout, *s) ? behind : before).push_back(s);
    painter.save();
    for (const auto* group : {&behind, &before}) {
        for (const Slab* s : *group)
            PaintSlab(painter, layout, *s, walls);
    }
    painter.restore();
}
