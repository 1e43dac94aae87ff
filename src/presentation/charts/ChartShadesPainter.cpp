/*
 * Maps a 2-D chart's shades (rectangles in axis values) and straight lines onto the plot in
 * pixels, places each shade's name inside its shade, and paints all three. An infinite coordinate
 * stands for the end of its axis, and any point that still maps to a non-finite pixel drops its
 * shade or line. PlaceShadeNames must run before PaintShadeNames, which only draws the boxes it
 * was given and finds each shade's colour through the mark's point index. On a 3-D chart every
 * function here does nothing or returns nothing.
 */
#include "ChartShadesPainter.h"

#include "ChartRenderer.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Between a shade's edge and its name, in 96-dpi pixels: the name reads as inside the shade.
constexpr double kNameInset = 3.0;

// A value of the axis `range`, ±infinity standing for its ends.
double WithinReach(double value, const AxisRange& range) {
    // For example, a shade whose left is -infinity starts at the bottom axis minimum.
    if (std::isinf(value))
        return value < 0 ? range.minimum : range.maximum;
    return value;
}

QPointF PixelOf(double x, double y, const ChartLayout& layout) {
    return layout.ToPixel(WithinReach(x, layout.Bottom()), WithinReach(y, layout.Left()));
}

bool Finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The corner of `rect` that `corner` names (its middle along a side it names neither end of).
QPointF CornerOf(const QRectF& rect, Qt::Alignment corner) {
    // Flags pick the corner: AlignLeft|AlignTop gives the top-left corner, AlignTop alone gives
    // the middle of the top side, and no flags give the centre.
    const double x = corner.testFlag(Qt::AlignLeft)    ? rect.left()
                     : corner.testFlag(Qt::AlignRight) ? rect.right()
                                                       : rect.center().x();
    const double y = corner.testFlag(Qt::AlignTop)      ? rect.top()
                     : corner.testFlag(Qt::AlignBottom) ? rect.bottom()
                                                        : rect.center().y();
    return QPointF(x, y);
}

} // namespace

QRectF ShadeRect(const ChartShade& shade, const ChartLayout& layout) {
    const QPointF a = PixelOf(shade.left, shade.top, layout);
    const QPointF b = PixelOf(shade.right, shade.bottom, layout);
    if (!Finite(a) || !Finite(b))
        return QRectF();
    // normalized() lets the edges be given in either order. A shade wholly outside the plot comes
    // back as an empty QRectF.
    const QRectF rect = QRectF(a, b).normalized().intersected(layout.PlotRect());
    return rect.width() > 0 && rect.height() > 0 ? rect : QRectF();
}

std::optional<QLineF> LinePlace(const ChartLine& line, const ChartLayout& layout) {
    const QPointF from = PixelOf(line.from.x(), line.from.y(), layout);
    const QPointF to = PixelOf(line.to.x(), line.to.y(), layout);
    if (!Finite(from) || !Finite(to))
        return std::nullopt;
    return QLineF(from, to);
}

std::vector<PlacedMark> PlaceShadeNames(const ChartModel& model, const ChartLayout& layout,
                                        const QPaintDevice* device, const std::vector<LabelBubble>& obstacles,
                                        const std::vector<QRectF>& taken) {
    std::vector<PlacedMark> names;
    if (layout.Is3D() || model.shades.empty())
        return names;
    const double pixel = layout.PixelScale();
    const QFontMetricsF metrics(model.shadeFont, device);
    const LabelPlacementOptions options{0.0, 2 * pixel};
    // A copy of `taken` that grows with each placed name, so later names also stay clear of
    // earlier ones.
    std::vector<QRectF> used = taken;
    for (int s = 0; s < static_cast<int>(model.shades.size()); ++s) {
        const ChartShade& shade = model.shades[static_cast<std::size_t>(s)];
        if (shade.name.isEmpty())
            continue;
        const QRectF inside =
            ShadeRect(shade, layout)
                .adjusted(kNameInset * pixel, kNameInset * pixel, -kNameInset * pixel, -kNameInset * pixel);
        // Written as negated tests so that NaN sizes are rejected too. A shade narrower or shorter
        // than twice the inset gets no name.
        if (!(inside.width() > 0) || !(inside.height() > 0))
            continue;
        // The name is a label of a bare point in the corner: placed there first, moved off the points when
        // one is in the way, and always kept inside its shade.
        std::vector<LabelBubble> bubbles{
            {CornerOf(inside, shade.corner), 0.0, MarkBoxSize(metrics, shade.name, pixel)}};
        bubbles.insert(bubbles.end(), obstacles.begin(), obstacles.end());
        // The name's bubble is first in the list, so front() is its result.
        const PlacedLabel label = PlaceLabels(inside, bubbles, options, used).front();
        if (!label.shown)
            continue;
        // The shade's index goes in the point slot, which PaintShadeNames uses to look up
        // nameColor.
        names.push_back({kShadeNameMarks, s, shade.name, label.rect, false, QLineF()});
        used.push_back(label.rect);
    }
    return names;
}

void PaintShades(QPainter& painter, const ChartModel& model, const ChartLayout& layout) {
    if (layout.Is3D() || model.shades.empty())
        return;
    painter.save();
    // IntersectClip narrows any clip the caller already set. save and restore keep the new clip
    // from leaking. Shades are filled in model order, so later ones cover earlier ones.
    painter.setClipRect(layout.PlotRect().intersected(layout.Bounds()), Qt::IntersectClip);
    for (const ChartShade& shade : model.shades) {
        const QRectF rect = ShadeRect(shade, layout);
        if (!rect.isEmpty())
            painter.fillRect(rect, shade.color);
    }
    painter.restore();
}

void PaintShadeNames(QPainter& painter, const ChartModel& model, const std::vector<PlacedMark>& names) {
    if (names.empty())
        return;
    painter.save();
    painter.setFont(model.shadeFont);
    for (const PlacedMark& name : names) {
        // Skips marks whose index has no shade in this model.
        if (name.point < 0 || name.point >= static_cast<int>(model.shades.size()))
            continue;
        painter.setPen(model.shades[static_cast<std::size_t>(name.point)].nameColor);
        painter.drawText(name.box, Qt::AlignCenter, name.text);
    }
    painter.restore();
}

void PaintLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout) {
    if (layout.Is3D() || model.lines.empty())
        return;
    const double pixel = layout.PixelScale();
    painter.save();
    painter.setClipRect(layout.PlotRect().intersected(layout.Bounds()), Qt::IntersectClip);
    for (const ChartLine& line : model.lines) {
        const std::optional<QLineF> place = LinePlace(line, layout);
        if (!place)
            continue;
        // The width is clamped to at least 0 and scaled to device pixels; a Qt pen of width 0
        // draws a one-pixel cosmetic line. FlatCap ends each line exactly at its end points. A
        // line is only clipped to the plot, never cut to it geometrically.
        painter.setPen(QPen(line.color, std::max(0.0, line.width) * pixel, line.style, Qt::FlatCap));
        painter.drawLine(*place);
    }
    painter.restore();
}
