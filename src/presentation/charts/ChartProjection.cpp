#include "ChartData.h"
#include "ChartRenderer.h"
#include "ChartScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The 3-D box. It is a W × H × D block (W × H is the front face, D its depth, depthPercent % of the smaller
// of W and H), turned about its vertical centre line by the rotation and tilted about its horizontal centre
// line by the elevation. A negative rotation (336 = −24°) brings the right side toward the viewer, who
// then sees the inside of the left wall; a negative elevation (343 = −17°) brings the top toward the
// viewer, who sees the floor from above. With perspective the viewer stands at a distance from the box's
// centre of its half-diagonal × (1 + 100 / perspective); sizes are 1 at the front face's centre.

namespace {

// The orthogonal view draws depth slanting up to the right at 45°, at half its length.
constexpr double kObliqueSlant = 0.5 * 0.70710678118654752;

std::array<std::array<double, 3>, 8> BoxCorners(double w, double h, double d) {
    return {{{0, 0, 0}, {w, 0, 0}, {0, h, 0}, {w, h, 0}, {0, 0, d}, {w, 0, d}, {0, h, d}, {w, h, d}}};
}

double Radians(int degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace

ChartLayout::Turned ChartLayout::turn(double bx, double by, double bz) const {
    const double px = bx - plot_.width() / 2;
    const double py = by - plot_.height() / 2;
    const double pz = bz - boxDepth_ / 2;
    if (oblique_)
        return {px + pz * kObliqueSlant, py + pz * kObliqueSlant, pz};
    const double x1 = px * cosRotation_ - pz * sinRotation_;
    const double z1 = px * sinRotation_ + pz * cosRotation_;
    return {x1, py * cosElevation_ - z1 * sinElevation_, py * sinElevation_ + z1 * cosElevation_};
}

double ChartLayout::perspectiveAt(double depth) const {
    if (viewDistance_ <= 0)
        return 1.0;
    return (viewDistance_ + frontDepth_) / (viewDistance_ + depth);
}

QPointF ChartLayout::ProjectBox(double bx, double by, double bz) const {
    const Turned t = turn(bx, by, bz);
    const double f = perspectiveAt(t.depth);
    return centre_ + QPointF(f * t.x, -f * t.y);
}

double ChartLayout::toBoxX(double x) const {
    return RangeFraction(x, bottom_, bottomInverted_) * plot_.width();
}

double ChartLayout::toBoxY(double y) const {
    return RangeFraction(y, left_, leftInverted_) * plot_.height();
}

double ChartLayout::toBoxZ(double z) const {
    return RangeFraction(z, depth_, depthInverted_) * boxDepth_;
}

QPointF ChartLayout::Project(double x, double y, double z) const {
    return ProjectBox(toBoxX(x), toBoxY(y), toBoxZ(z));
}

double ChartLayout::DepthScale(double z) const {
    return perspectiveAt(turn(plot_.width() / 2, plot_.height() / 2, toBoxZ(z)).depth);
}

void ChartLayout::placeBox(const ChartModel& model, const DataSpans& spans, const QRectF& area) {
    const ChartView3D& view = model.view3D;
    // The walls stand outside the box: keep room for them.
    const double wall = model.walls.visible ? std::max(0, model.walls.size) * pixel_ : 0.0;
    QRectF room = area.adjusted(wall, wall, -wall, -wall);
    if (room.width() < 0 || room.height() < 0)
        room = QRectF(area.center(), QSizeF(0, 0));
    const double width = room.width();
    const double height = room.height();
    const double depth = std::clamp(view.depthPercent, 0, 1000) / 100.0 * std::min(width, height);

    oblique_ = view.orthogonal;
    cosRotation_ = std::cos(Radians(view.rotation));
    sinRotation_ = std::sin(Radians(view.rotation));
    cosElevation_ = std::cos(Radians(view.elevation));
    sinElevation_ = std::sin(Radians(view.elevation));
    const int perspective = oblique_ ? 0 : std::clamp(view.perspective, 0, 1000);

    // The box at the room's size around the origin, turned: the size of its picture tells the scale at
    // which it fits the room; the projection is proportional to the box's size.
    plot_ = QRectF(-width / 2, -height / 2, width, height);
    boxDepth_ = depth;
    centre_ = QPointF(0, 0);
    viewDistance_ =
        perspective > 0 ? 0.5 * std::hypot(width, height, depth) * (1.0 + 100.0 / perspective) : 0.0;
    frontDepth_ = 0.0;
    frontDepth_ = turn(width / 2, height / 2, 0).depth;
    const auto pictureOfBox = [&] {
        ValueSpan across, down;
        for (const auto& c : BoxCorners(plot_.width(), plot_.height(), boxDepth_)) {
            const QPointF p = ProjectBox(c[0], c[1], c[2]);
            across.Include(p.x());
            down.Include(p.y());
        }
        return QRectF(QPointF(across.minimum, down.minimum), QPointF(across.maximum, down.maximum));
    };
    const QRectF unitPicture = pictureOfBox();
    double fit = 1.0;
    if (unitPicture.width() > 0 && unitPicture.height() > 0)
        fit = std::min(width / unitPicture.width(), height / unitPicture.height());
    const double scale = fit * std::clamp(view.zoom, 1, 1000) / 100.0;

    centre_ = room.center() - scale * unitPicture.center() +
              QPointF(view.horizontalOffset, view.verticalOffset) * pixel_;
    plot_ = QRectF(centre_.x() - scale * width / 2, centre_.y() - scale * height / 2, scale * width,
                   scale * height);
    boxDepth_ = scale * depth;
    viewDistance_ *= scale;
    frontDepth_ *= scale;
    boxScreen_ = pictureOfBox();

    // Automatic ranges keep the bubbles and pointers inside the box.
    if (plot_.height() > 0 && model.left.automatic && !spans.pointY.empty()) {
        std::vector<double> pixels(spans.pointPixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = spans.pointPixels[i] * pixel_;
        left_ = ResolveRange(model.left,
                             SpanWithMargins(spans.pointY, spans.pointRadius, pixels, plot_.height()), left_);
    }
    if (model.bottom.automatic && !spans.pointX.empty()) {
        ValueSpan x = marginedSpan(spans, false, plot_.width());
        if (spans.hasBars)
            x.Include(spans.barX.minimum, spans.barX.maximum);
        bottom_ = ResolveRange(model.bottom, x, bottom_);
    }
    if (model.depth.automatic && !spans.pointZ.empty())
        depth_ = ResolveRange(model.depth, marginedSpan(spans, true, boxDepth_), depth_);
}
