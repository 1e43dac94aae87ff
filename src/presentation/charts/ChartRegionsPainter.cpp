/*
 * Draws regions of the 2-D chart, each as the convex hull of padded discs around its points,
 * filled translucently in its cluster colour with a solid outline, and places and paints their
 * names. PlaceRegionNames anchors each named region's label at the top of its visible outline and
 * has PlaceLabels keep it clear of the given obstacles and taken rectangles. PaintRegionNames then
 * draws those placed marks, with leader lines, in a dark shade of each region's colour. 3-D charts
 * show neither regions nor names.
 */
#include "ChartRegionsPainter.h"

#include "ChartPointers.h"
#include "ChartRenderer.h"
#include "ClusterPalette.h"
#include "ConvexHull.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A disc drawn as this many corners is round to a tenth of a pixel at the sizes bubbles have.
constexpr int kDiscCorners = 32;
// The fill lets the points and the grid read through; the outline says where the region ends.
constexpr int kFillAlpha = 46; // 18 %
// The names are a dark shade of the region's colour: a yellow name would not read on white.
constexpr double kNameShade = 0.4;

// What of the region shows: its outline cut at the plot's edge.
QPolygonF ShownOutline(const ChartRegion& region, const ChartLayout& layout) {
    // The outline is in device pixels, so cutting it with the plot rectangle drops whatever lies
    // outside the plot.
    const QPolygonF outline = RegionOutline(region, layout);
    if (outline.isEmpty())
        return outline;
    return outline.intersected(QPolygonF(layout.PlotRect()));
}

} // namespace

// A cluster of zero or below has no palette colour and takes kNoClusterColor.
QColor RegionColor(const ChartRegion& region) {
    return region.cluster > 0 ? ClusterColor(region.cluster) : kNoClusterColor;
}

QPolygonF RegionOutline(const ChartRegion& region, const ChartLayout& layout) {
    // Each disc's radius is the padding plus the point's size in vertical units, so a bubble's
    // region wraps the whole bubble.
    const double padding = kRegionPadding * layout.PixelScale();
    const double unit = layout.VerticalScale();
    std::vector<QPointF> corners;
    for (std::size_t i = 0; i < region.points.size(); ++i) {
        const QPointF& p = region.points[i];
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            continue;
        const QPointF centre = layout.ToPixel(p.x(), p.y());
        // A point without a size, or with a non-finite size or scale, still gets a disc of the
        // padding alone.
        const double size = i < region.radii.size() ? region.radii[i] : 0.0;
        const double radius =
            padding + (std::isfinite(size) && std::isfinite(unit) ? std::fabs(size) * unit : 0.0);
        if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
            continue;
        for (int k = 0; k < kDiscCorners; ++k) {
            // With 32 corners the corners are 11.25° apart.
            const double angle = 2 * std::numbers::pi * k / kDiscCorners;
            corners.emplace_back(centre.x() + radius * std::cos(angle),
                                 centre.y() + radius * std::sin(angle));
        }
    }
    // One point gives a 32-cornered disc; several give one convex shape wrapping all their discs.
    return ConvexHull(std::move(corners));
}

std::vector<PlacedMark> PlaceRegionNames(const ChartModel& model, const ChartLayout& layout,
                                         const QPaintDevice* device,
                                         const std::vector<LabelBubble>& obstacles,
                                         const std::vector<QRectF>& taken) {
    std::vector<PlacedMark> names;
    if (layout.Is3D() || model.regions.empty())
        return names;
    const double pixel = layout.PixelScale();
    const QFontMetricsF metrics(model.regionFont, device);
    std::vector<LabelBubble> bubbles;
    std::vector<int> regions; // the region of each named bubble
    // Unnamed or hidden regions are skipped, so `regions` maps each bubble's index back to its
    // region's index.
    for (int r = 0; r < static_cast<int>(model.regions.size()); ++r) {
        const ChartRegion& region = model.regions[static_cast<std::size_t>(r)];
        if (region.name.isEmpty())
            continue;
        const QPolygonF shown = ShownOutline(region, layout);
        if (shown.isEmpty())
            continue;
        // The name sits over the region's top, where it reads as the region's heading.
        const QPointF top =
            *std::min_element(shown.begin(), shown.end(), [](const QPointF& a, const QPointF& b) {
                // The smallest y is the topmost corner; ties go to the leftmost, so the anchor
                // does not depend on the corners' order.
                return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
            });
        bubbles.push_back({top, 0.0, MarkBoxSize(metrics, region.name, pixel)});
        regions.push_back(r);
    }
    if (bubbles.empty())
        return names;
    // The obstacles go after the names, so PlaceLabels's first `named` results are the names and
    // the rest are ignored.
    const std::size_t named = bubbles.size();
    bubbles.insert(bubbles.end(), obstacles.begin(), obstacles.end());
    QRectF area = layout.Bounds();
    // Names may not rise into the title.
    if (!layout.TitleRect().isEmpty())
        area.setTop(std::max(area.top(), layout.TitleRect().bottom()));
    const LabelPlacementOptions options{2 * pixel, 2 * pixel};
    const std::vector<PlacedLabel> labels = PlaceLabels(area, bubbles, options, taken);
    for (std::size_t i = 0; i < named; ++i) {
        if (!labels[i].shown)
            continue;
        const int r = regions[i];
        // The mark's point holds the region's index, from which PaintRegionNames takes the colour.
        names.push_back({kRegionNameMarks, r, model.regions[static_cast<std::size_t>(r)].name, labels[i].rect,
                         labels[i].leader, labels[i].leaderLine});
    }
    return names;
}

void PaintRegions(QPainter& painter, const ChartModel& model, const ChartLayout& layout) {
    if (layout.Is3D() || model.regions.empty())
        return;
    const double pixel = layout.PixelScale();
    painter.save();
    // RegionOutline, not the cut outline, is drawn here: the clip does the cutting and keeps the
    // outline's edge off the plot's border.
    painter.setClipRect(layout.PlotRect().intersected(layout.Bounds()), Qt::IntersectClip);
    for (const ChartRegion& region : model.regions) {
        const QPolygonF outline = RegionOutline(region, layout);
        if (outline.isEmpty())
            continue;
        const QColor color = RegionColor(region);
        QColor fill = color;
        fill.setAlpha(kFillAlpha);
        painter.setBrush(fill);
        painter.setPen(QPen(color, pixel));
        painter.drawPolygon(outline);
    }
    painter.restore();
}

void PaintRegionNames(QPainter& painter, const ChartModel& model, const std::vector<PlacedMark>& names,
                      double pixel) {
    if (names.empty())
        return;
    painter.save();
    painter.setFont(model.regionFont);
    for (const PlacedMark& name : names) {
        // An index outside model.regions is skipped rather than read.
        if (name.point < 0 || name.point >= static_cast<int>(model.regions.size()))
            continue;
        const QColor color =
            MixColor(RegionColor(model.regions[static_cast<std::size_t>(name.point)]), Qt::black, kNameShade);
        // The leader goes first so the name is drawn over it.
        if (name.leader) {
            painter.setPen(QPen(color, pixel));
            painter.drawLine(name.leaderLine);
        }
        painter.setPen(color);
        painter.drawText(name.box, Qt::AlignCenter, name.text);
    }
    painter.restore();
}
