/*
 * Prepares floating-point shapes for records that hold only whole logical units. Points are
 * rounded, boxes are normalised and rounded, open lines are clipped segment by segment to a
 * rectangle, and fillable paths are cut to it as closed outlines. The engine clips to its safe
 * area first and rounds afterwards.
 */
#include "MetafileGeometry.h"

#include <cmath>

QPolygon RoundPolygon(const QPolygonF& polygon, bool dropClosingPoint) {
    QPolygon rounded;
    rounded.reserve(polygon.size());
    for (const QPointF& p : polygon) {
        // std::lround rounds halves away from zero, so 2.5 becomes 3 and -0.5 becomes -1.
        // Neighbouring points that meet after rounding collapse into one.
        const QPoint q(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
        if (rounded.isEmpty() || rounded.last() != q)
            rounded << q;
    }
    // The size check keeps a lone point intact. For example, (0,0),(5,0),(5,5),(0,0) becomes three
    // points.
    if (dropClosingPoint && rounded.size() > 1 && rounded.first() == rounded.last())
        rounded.removeLast();
    return rounded;
}

LogicalBox RoundBox(const QRectF& rect) {
    // normalized() swaps the edges of a rectangle with negative width or height, so left never
    // exceeds right and top never exceeds bottom.
    const QRectF r = rect.normalized();
    return {static_cast<int>(std::lround(r.left())), static_cast<int>(std::lround(r.top())),
            static_cast<int>(std::lround(r.right())), static_cast<int>(std::lround(r.bottom()))};
}

std::vector<QPolygonF> ClipPolyline(const QPolygonF& line, const QRectF& area) {
    std::vector<QPolygonF> pieces;
    QPolygonF current;
    const auto finish = [&] {
        if (current.size() > 1)
            pieces.push_back(current);
        current.clear();
    };
    // Each segment is clipped on its own. Visible pieces are joined only when one begins exactly
    // where the previous one ended.
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF d = line[i + 1] - a;
        double t0 = 0.0, t1 = 1.0;
        bool visible = true;
        // p and q hold the left, right, top and bottom edges. A zero p means the segment runs
        // parallel to that edge and is visible only if its start lies inside. Example: a=(-10,0),
        // d=(20,0) against area 0..10 gives t0=0.5 from the left edge and t1=1 from the right
        // edge, so (0,0)-(10,0) is kept.
        const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
        const double q[4] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                             area.bottom() - a.y()};
        for (int k = 0; k < 4 && visible; ++k) {
            if (p[k] == 0) {
                visible = q[k] >= 0;
            } else {
                const double t = q[k] / p[k];
                // Negative p is an entering edge and raises t0; positive p is a leaving edge and
                // lowers t1. The segment vanishes once t0 passes t1.
                if (p[k] < 0)
                    t0 = std::max(t0, t);
                else
                    t1 = std::min(t1, t);
                visible = t0 <= t1;
            }
        }
        if (!visible) {
            finish();
            continue;
        }
        const QPointF from = a + t0 * d;
        const QPointF to = a + t1 * d;
        // A segment that re-enters after leaving starts at a point other than the last one kept,
        // so the earlier piece is closed first. The comparison is exact.
        if (current.isEmpty() || current.last() != from) {
            finish();
            current << from;
        }
        current << to;
        // t1 below 1 means the segment left the area, so whatever comes next starts a new piece.
        if (t1 < 1.0)
            finish();
    }
    finish();
    return pieces;
}

std::vector<QPolygonF> FillOutlines(const QPainterPath& path, const QRectF& area) {
    QPainterPath shape = path;
    // The control-point rectangle encloses every curve, so when it lies inside the area the costly
    // intersection is skipped.
    if (!area.contains(path.controlPointRect())) {
        QPainterPath bounds;
        bounds.addRect(area);
        shape = path.intersected(bounds);
        shape.setFillRule(path.fillRule());
    }
    // Curves are flattened into straight segments here, one polygon per subpath.
    const QList<QPolygonF> polygons = shape.toSubpathPolygons();
    return std::vector<QPolygonF>(polygons.begin(), polygons.end());
}
