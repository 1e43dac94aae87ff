#include "ChartSeriesPainter.h"

#include "ChartData.h"
#include "ChartMarkLabels.h"
#include "ChartPointers.h"
#include "ChartRegionsPainter.h"
#include "ChartRenderer.h"
#include "ChartShadesPainter.h"
#include "ChartSizeLegend.h"
#include "LabelPlacement.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shapes beyond this size (device pixels) are not drawn: a value far outside a manual range would only
// make the rasteriser work for nothing.
constexpr double kLargestShape = 1e5;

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

// Where pointers are drawn: a 2-D chart cuts them at the plot's edge.
QRectF PointerArea(const ChartLayout& layout) {
    return layout.Is3D() ? layout.Bounds() : layout.PlotRect().intersected(layout.Bounds());
}

// Where a series' marks are drawn: the whole chart, or what holds its pointers when they are clipped.
QRectF MarksArea(const ChartSeries& series, const ChartLayout& layout) {
    if (!series.marks.clipped)
        return layout.Bounds();
    return layout.Is3D() ? layout.BoxScreenRect().intersected(layout.Bounds()) : PointerArea(layout);
}

// Whether the pointer at `place` is drawn: a shape of sensible size that reaches into the pointers' area.
bool PointerShows(const PointerPlace& place, const ChartLayout& layout) {
    const double pixel = layout.PixelScale();
    return WorthDrawing(place.box.adjusted(-pixel, -pixel, pixel, pixel), PointerArea(layout));
}

bool DrawsPointers(const ChartSeries& series) {
    return series.active && !IsBar(series);
}

// A point as its mark sees it: a circle around the pointer's centre reaching up to where the mark would sit
// above it. A pointer that does not show (off the plot, or no number) has none.
struct PointCircle {
    int point;
    LabelBubble circle;
};

std::vector<PointCircle> PointCircles(const ChartSeries& series, const ChartLayout& layout) {
    std::vector<PointCircle> circles;
    const bool view3D = layout.Is3D();
    const double pixel = layout.PixelScale();
    const QRectF area = PointerArea(layout);
    for (int i = 0; i < static_cast<int>(series.points.size()); ++i) {
        const ChartPoint& p = series.points[static_cast<std::size_t>(i)];
        if (!Placeable(p, view3D))
            continue;
        const PointerPlace place = PlacePointer(series, p, layout);
        const double radius = place.centre.y() - PointerTop(series, place, pixel);
        if (!std::isfinite(place.centre.x()) || !std::isfinite(place.centre.y()) || !std::isfinite(radius) ||
            radius < 0.0 || radius > kLargestShape)
            continue;
        const QPointF nearest(std::clamp(place.centre.x(), area.left(), area.right()),
                              std::clamp(place.centre.y(), area.top(), area.bottom()));
        const QPointF off = nearest - place.centre;
        if (off.x() * off.x() + off.y() * off.y() > radius * radius)
            continue;
        circles.push_back({i, LabelBubble{place.centre, radius, QSizeF()}});
    }
    return circles;
}

} // namespace

std::vector<PlacedMark> PlaceMarks(const ChartModel& model, const ChartLayout& layout,
                                   const QPaintDevice* device) {
    std::vector<PlacedMark> placed;
    const double pixel = layout.PixelScale();
    const int seriesCount = static_cast<int>(model.series.size());
    // Every pointer that shows keeps every series' marks off it.
    std::vector<std::vector<PointCircle>> circles(static_cast<std::size_t>(seriesCount));
    for (int s = 0; s < seriesCount; ++s) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(s)];
        if (DrawsPointers(series))
            circles[static_cast<std::size_t>(s)] = PointCircles(series, layout);
    }
    // No mark goes under the size legend.
    std::vector<QRectF> taken;
    const SizeLegendPlace legend = PlaceSizeLegend(model, layout, device);
    if (!legend.box.isEmpty())
        taken.push_back(legend.box);
    std::vector<LabelBubble> pointers;
    for (const std::vector<PointCircle>& own : circles)
        for (const PointCircle& c : own)
            pointers.push_back(c.circle);
    // The shades' names first: each names a part of the plot, and every label keeps clear of it.
    for (const PlacedMark& name : PlaceShadeNames(model, layout, device, pointers, taken)) {
        placed.push_back(name);
        taken.push_back(name.box);
    }
    // The regions' names next: each stands for a whole group of points, and their labels keep clear of it.
    if (!model.regions.empty()) {
        for (const PlacedMark& name : PlaceRegionNames(model, layout, device, pointers, taken)) {
            placed.push_back(name);
            taken.push_back(name.box);
        }
    }
    for (int s = 0; s < seriesCount; ++s) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(s)];
        if (!DrawsPointers(series) || !series.marks.visible)
            continue;
        const QFontMetricsF metrics(series.marks.font, device);
        std::vector<LabelBubble> bubbles;
        std::vector<int> points; // the point of each labelled bubble
        std::vector<PointCircle> own = circles[static_cast<std::size_t>(s)];
        // In 3-D the points come farthest first: the ones drawn on top choose their places first.
        if (layout.Is3D())
            std::reverse(own.begin(), own.end());
        for (const PointCircle& c : own) {
            const QSizeF size = MarkBoxSize(
                metrics, MarkText(series, series.points[static_cast<std::size_t>(c.point)]), pixel);
            if (size.isEmpty())
                continue;
            bubbles.push_back(c.circle);
            bubbles.back().label = size;
            points.push_back(c.point);
        }
        if (bubbles.empty())
            continue;
        const std::size_t labelled = bubbles.size();
        for (int t = 0; t < seriesCount; ++t) {
            for (const PointCircle& c : circles[static_cast<std::size_t>(t)]) {
                if (t != s || MarkText(series, series.points[static_cast<std::size_t>(c.point)]).isEmpty())
                    bubbles.push_back(c.circle);
            }
        }
        QRectF area = MarksArea(series, layout);
        if (!layout.TitleRect().isEmpty())
            area.setTop(std::max(area.top(), layout.TitleRect().bottom()));
        // A pixel inside the edge: the whole frame shows, however the device rounds a line.
        if (series.marks.frameVisible)
            area.adjust(pixel, pixel, -pixel, -pixel);
        const LabelPlacementOptions options{std::max(0, series.marks.gap) * pixel, 2 * pixel};
        const std::vector<PlacedLabel> labels = PlaceLabels(area, bubbles, options, taken);
        for (std::size_t i = 0; i < labelled; ++i) {
            const PlacedLabel& label = labels[i];
            if (!label.shown)
                continue;
            const int point = points[i];
            placed.push_back({s, point, MarkText(series, series.points[static_cast<std::size_t>(point)]),
                              label.rect, label.leader, label.leaderLine});
            taken.push_back(label.rect);
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedMark& a, const PlacedMark& b) {
        return a.series != b.series ? a.series < b.series : a.point < b.point;
    });
    return placed;
}

std::vector<DrawnPointer> DrawnPointers(const ChartSeries& series, const ChartLayout& layout) {
    std::vector<DrawnPointer> drawn;
    if (!series.pointer.visible)
        return drawn;
    for (int i = 0; i < static_cast<int>(series.points.size()); ++i) {
        const ChartPoint& p = series.points[static_cast<std::size_t>(i)];
        if (!Placeable(p, layout.Is3D()))
            continue;
        const PointerPlace place = PlacePointer(series, p, layout);
        if (PointerShows(place, layout))
            drawn.push_back({i, place});
    }
    return drawn;
}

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
        // A bubble's area carries its value: it keeps its size at every depth of a 3-D box.
        const double radius =
            std::isfinite(point.size) ? std::fabs(point.size) * layout.VerticalScale() : 0.0;
        size = QSizeF(2 * radius, 2 * radius);
    } else {
        const double pixel = layout.PixelScale() * scale;
        size = QSizeF(std::max(0, series.pointer.width) * pixel, std::max(0, series.pointer.height) * pixel);
    }
    place.box = QRectF(place.centre - QPointF(size.width() / 2, size.height() / 2), size);
    return place;
}

void PaintPointSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout,
                      const std::vector<PlacedMark>& marks) {
    const bool view3D = layout.Is3D();
    const double pixel = layout.PixelScale();
    const QRectF pointerArea = PointerArea(layout);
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
            if (!series.pointer.visible || !PointerShows(place, layout))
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

    if (!series.marks.visible || marks.empty())
        return;
    painter.save();
    painter.setClipRect(MarksArea(series, layout), Qt::IntersectClip);
    MarkPainter painterOfMarks(painter, series.marks, pixel);
    // The lines first: a mark's box covers the end of its own.
    for (const PlacedMark& mark : marks) {
        if (mark.leader)
            painterOfMarks.DrawLeader(mark.leaderLine);
    }
    for (const PlacedMark& mark : marks)
        painterOfMarks.DrawInBox(mark.text, mark.box);
    painter.restore();
}
