/*
 * Lays out and draws the reference-bubble key of a bubble chart. PlaceSizeLegend sizes each
 * entry's bubble from its radius in vertical axis units and its value text in the legend's font.
 * It gives up when the key would crowd the area, then tries four corners and keeps the one that
 * overlaps the drawn pointers least. The returned SizeLegendPlace holds every rectangle in device
 * pixels, so PaintSizeLegend only draws it, taking the series from the same model.
 */
#include "ChartSizeLegend.h"

#include "ChartData.h"
#include "ChartPointers.h"
#include "ChartRenderer.h"
#include "ChartSeriesPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// In 96-dpi pixels.
constexpr double kInset = 4.0;   // from the plot's edge
// Each of these is multiplied by the layout's PixelScale before use, so the legend keeps its
// proportions on a denser device.
constexpr double kPadding = 5.0; // inside the box
constexpr double kKeyGap = 8.0;  // between two reference bubbles' columns
constexpr double kTextGap = 2.0; // between a bubble and its value, and under the title

const QColor kFrame(0xa0, 0xa0, 0xa0);
constexpr int kBoxAlpha = 225; // the box lets a bubble under it show through a little

// Where the legend may go: the plot of a 2-D chart, the chart below its title for a 3-D one.
QRectF LegendArea(const ChartLayout& layout) {
    // A 2-D legend stays in the plot cut to the chart's bounds, while a 3-D one may use the whole
    // chart; either way its top is pushed below a shown title.
    QRectF area = layout.Is3D() ? layout.Bounds() : layout.PlotRect().intersected(layout.Bounds());
    if (!layout.TitleRect().isEmpty())
        area.setTop(std::max(area.top(), layout.TitleRect().bottom()));
    return area;
}

// How much of the drawn pointers `box` covers, in square pixels.
double Covered(const QRectF& box, const std::vector<QRectF>& pointers) {
    // Overlaps are summed pointer by pointer, so an area under two overlapping pointers counts
    // twice; the sum is only compared between corners.
    double covered = 0.0;
    for (const QRectF& pointer : pointers) {
        const QRectF both = box.intersected(pointer);
        covered += both.width() * both.height();
    }
    return covered;
}

} // namespace

SizeLegendPlace PlaceSizeLegend(const ChartModel& model, const ChartLayout& layout,
                                const QPaintDevice* device) {
    SizeLegendPlace place;
    const ChartSizeLegend& legend = model.sizeLegend;
    // This index check is what lets PaintSizeLegend index model.series without one, since it draws
    // nothing unless a box was placed here.
    if (!legend.visible || legend.entries.empty() || legend.series < 0 ||
        legend.series >= static_cast<int>(model.series.size()))
        return place;
    const ChartSeries& series = model.series[static_cast<std::size_t>(legend.series)];
    if (!series.active || !series.pointer.visible || IsBar(series))
        return place;
    const double pixel = layout.PixelScale();
    // An entry's radius is in vertical axis units, so it is scaled like a data bubble of that
    // value; a zero, negative or non-finite scale gives no usable size.
    const double unit = layout.VerticalScale();
    const QRectF area = LegendArea(layout);
    if (!std::isfinite(unit) || !(unit > 0.0) || area.isEmpty())
        return place;

    const QFontMetricsF metrics(legend.font, device);
    const double padding = kPadding * pixel;
    const double textGap = kTextGap * pixel;
    double keysWidth = 0.0;
    double tallest = 0.0;
    std::vector<double> radii;
    std::vector<double> columns;
    for (const SizeLegendEntry& entry : legend.entries) {
        // A non-finite radius becomes 0 and a negative one counts by its magnitude. Example:
        // radius 0.5 at 40 pixels per unit gives a 20-pixel radius and a 40-pixel column, unless
        // the text is wider.
        const double radius = std::isfinite(entry.radius) ? std::fabs(entry.radius) * unit : 0.0;
        radii.push_back(radius);
        columns.push_back(std::max(2 * radius, metrics.horizontalAdvance(entry.text)));
        keysWidth += columns.back();
        tallest = std::max(tallest, 2 * radius);
    }
    // Entries are not empty here, so size() - 1 cannot wrap: three columns get two gaps.
    keysWidth += kKeyGap * pixel * static_cast<double>(columns.size() - 1);
    // A legend larger than a quarter of the plot would hide what it explains.
    const double widest = area.width() / 2 - kInset * pixel - 2 * padding;
    // Example at pixel scale 1: a 600-pixel-wide area allows 300 − 4 − 10 = 286 pixels of keys.
    if (keysWidth > widest)
        return place;
    const bool titled = !legend.title.isEmpty();
    // A long title does not refuse the legend: its width is capped and the text elided to the box
    // below.
    const double titleWidth = titled ? std::min(metrics.horizontalAdvance(legend.title), widest) : 0.0;
    const double titleHeight = titled ? metrics.height() + textGap : 0.0;
    const QSizeF size(std::max(keysWidth, titleWidth) + 2 * padding,
                      titleHeight + tallest + textGap + metrics.height() + 2 * padding);
    if (size.height() > area.height() / 2)
        return place;

    // The corner that hides the least of the bubbles and points.
    std::vector<QRectF> pointers;
    for (const ChartSeries& s : model.series) {
        if (!s.active || IsBar(s))
            continue;
        for (const DrawnPointer& drawn : DrawnPointers(s, layout))
            pointers.push_back(drawn.place.box);
    }
    // Corners are tried bottom right, bottom left, top right, top left.
    const QRectF inner = area.adjusted(kInset * pixel, kInset * pixel, -kInset * pixel, -kInset * pixel);
    const std::array<QPointF, 4> corners = {
        QPointF(inner.right() - size.width(), inner.bottom() - size.height()),
        QPointF(inner.left(), inner.bottom() - size.height()),
        QPointF(inner.right() - size.width(), inner.top()), inner.topLeft()};
    QRectF best;
    double least = 0.0;
    for (const QPointF& corner : corners) {
        // Whole pixels: the frame's line falls on a pixel rather than between two.
        const QRectF box(QPointF(std::round(corner.x()), std::round(corner.y())), size);
        const double covered = Covered(box, pointers);
        // The first corner is always taken; a later one replaces it only when it covers strictly
        // less, so a tie keeps the earlier corner.
        if (best.isEmpty() || covered < least) {
            best = box;
            least = covered;
        }
    }
    place.box = best;
    const double left = best.left() + padding;
    double top = best.top() + padding;
    if (titled) {
        place.title = metrics.elidedText(legend.title, Qt::ElideRight, best.width() - 2 * padding);
        place.titleRect = QRectF(left, top, best.width() - 2 * padding, metrics.height());
        top += titleHeight;
    }
    const double base = top + tallest; // the bubbles stand on one line
    // The row of keys is centred, off the left edge only when the title is wider than the keys.
    double x = left + (best.width() - 2 * padding - keysWidth) / 2;
    for (std::size_t i = 0; i < legend.entries.size(); ++i) {
        // Each bubble's bottom sits on base, so bubbles of all sizes share one line. Example: a
        // 40-pixel column starting at x 100 centres its bubble and text at 120.
        const double centre = x + columns[i] / 2;
        const double r = radii[i];
        const QString& text = legend.entries[i].text;
        const double textWidth = metrics.horizontalAdvance(text);
        place.keys.push_back({QRectF(centre - r, base - 2 * r, 2 * r, 2 * r),
                              QRectF(centre - textWidth / 2, base + textGap, textWidth, metrics.height()),
                              text});
        x += columns[i] + kKeyGap * pixel;
    }
    return place;
}

void PaintSizeLegend(QPainter& painter, const ChartModel& model, const SizeLegendPlace& place, double pixel) {
    if (place.box.isEmpty())
        return;
    const ChartSizeLegend& legend = model.sizeLegend;
    const ChartSeries& series = model.series[static_cast<std::size_t>(legend.series)];
    painter.save();
    QColor background = model.background.isValid() ? model.background : QColor(Qt::white);
    background.setAlpha(kBoxAlpha);
    painter.setPen(QPen(kFrame, pixel));
    painter.setBrush(background);
    // Inset by half a pen width so the frame's line, centred on the edge, falls inside the box.
    painter.drawRect(place.box.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2));
    painter.setFont(legend.font);
    painter.setPen(Qt::black);
    if (!place.titleRect.isEmpty())
        painter.drawText(place.titleRect, Qt::AlignLeft | Qt::AlignVCenter, place.title);
    for (const SizeLegendPlace::Key& key : place.keys) {
        DrawPointer(painter, series.pointer.style, key.bubble, legend.color, series.pointer, pixel);
        // DrawPointer may leave another pen set, so black is set again before each value.
        painter.setPen(Qt::black);
        painter.drawText(key.textRect, Qt::AlignCenter, key.text);
    }
    painter.restore();
}
