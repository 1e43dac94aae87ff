#include "LabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

// Below this, in pixels, two edges count as meeting rather than overlapping: positions computed along a
// ring differ from their neighbours by rounding only.
constexpr double kTolerance = 1e-6;

// The directions of a ring, in the order they are tried.
enum Direction { Above, Below, Right, Left, UpperRight, UpperLeft, LowerRight, LowerLeft, kDirections };

// A search that runs on past the near rings stops after this many, whatever the area's size.
constexpr int kMostRings = 2000;

bool Finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool Usable(const LabelBubble& b) {
    return Finite(b.centre) && std::isfinite(b.radius) && b.radius >= 0.0;
}

bool HasLabel(const LabelBubble& b) {
    return std::isfinite(b.label.width()) && std::isfinite(b.label.height()) && b.label.width() > 0.0 &&
           b.label.height() > 0.0;
}

QPointF NearestPoint(const QRectF& rect, const QPointF& p) {
    return QPointF(std::clamp(p.x(), rect.left(), rect.right()),
                   std::clamp(p.y(), rect.top(), rect.bottom()));
}

// Some of the bubble shows inside the area: a label beside a bubble nobody sees would name nothing.
bool Reaches(const QRectF& area, const LabelBubble& b) {
    const QPointF d = NearestPoint(area, b.centre) - b.centre;
    return d.x() * d.x() + d.y() * d.y() <= b.radius * b.radius;
}

// The label `distance` pixels from the bubble's edge in direction `direction`: its nearest point to the
// bubble is that far from the circle.
QRectF Candidate(const LabelBubble& b, int direction, double distance) {
    const double w = b.label.width();
    const double h = b.label.height();
    const double cx = b.centre.x();
    const double cy = b.centre.y();
    const double reach = b.radius + distance;
    const double slant = reach / std::numbers::sqrt2;
    QPointF topLeft;
    switch (direction) {
    case Above:
        topLeft = QPointF(cx - w / 2, cy - reach - h);
        break;
    case Below:
        topLeft = QPointF(cx - w / 2, cy + reach);
        break;
    case Right:
        topLeft = QPointF(cx + reach, cy - h / 2);
        break;
    case Left:
        topLeft = QPointF(cx - reach - w, cy - h / 2);
        break;
    case UpperRight:
        topLeft = QPointF(cx + slant, cy - slant - h);
        break;
    case UpperLeft:
        topLeft = QPointF(cx - slant - w, cy - slant - h);
        break;
    case LowerRight:
        topLeft = QPointF(cx + slant, cy + slant);
        break;
    default:
        topLeft = QPointF(cx - slant - w, cy + slant);
        break;
    }
    return QRectF(topLeft, b.label);
}

// One coordinate of a label of `length` slid between `low` and `high`, the label's far end not beyond
// `high` after rounding.
std::optional<double> Slide(double start, double length, double low, double high) {
    if (length > high - low)
        return std::nullopt;
    double x = std::clamp(start, low, high - length);
    while (x + length > high)
        x = std::nextafter(x, -std::numeric_limits<double>::infinity());
    if (x < low)
        return std::nullopt;
    return x;
}

// The position itself when it lies inside the area, else slid inside; none when the label is larger.
std::optional<QRectF> InsideArea(const QRectF& rect, const QRectF& area) {
    if (area.contains(rect))
        return rect;
    const std::optional<double> x = Slide(rect.left(), rect.width(), area.left(), area.right());
    const std::optional<double> y = Slide(rect.top(), rect.height(), area.top(), area.bottom());
    if (!x || !y)
        return std::nullopt;
    const QRectF inside(*x, *y, rect.width(), rect.height());
    if (!area.contains(inside))
        return std::nullopt;
    return inside;
}

// Rectangles sorted into the cells of a grid over the area, so that a position is only tested against
// what lies near it: a crowded chart tries many positions. What lies outside the area is kept in the
// border cells.
class RectGrid {
  public:
    RectGrid(const QRectF& area, double cell) : area_(area) {
        cell_ = std::max(cell, std::max(area.width(), area.height()) / kMostCells);
        columns_ = std::max(1, static_cast<int>(std::ceil(area.width() / cell_)));
        rows_ = std::max(1, static_cast<int>(std::ceil(area.height() / cell_)));
        cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    }

    void insert(const QRectF& rect) {
        const int index = static_cast<int>(rects_.size());
        rects_.push_back(rect);
        seen_.push_back(0);
        visit(rect, [&](std::vector<int>& cell) { cell.push_back(index); });
    }

    const QRectF& rect(int index) const { return rects_[static_cast<std::size_t>(index)]; }

    // Whether `test` holds for any rectangle in the cells `query` reaches, each tested once.
    template <typename Test> bool any(const QRectF& query, Test&& test) {
        ++search_;
        bool found = false;
        visit(query, [&](std::vector<int>& cell) {
            for (const int index : cell) {
                if (found)
                    return;
                int& seen = seen_[static_cast<std::size_t>(index)];
                if (seen == search_)
                    continue;
                seen = search_;
                found = test(index);
            }
        });
        return found;
    }

  private:
    static constexpr double kMostCells = 128.0;

    int cellOf(double offset, double size, int count) const {
        return std::clamp(static_cast<int>(std::floor(offset / size)), 0, count - 1);
    }

    template <typename Visit> void visit(const QRectF& rect, Visit&& visitCell) {
        const int left = cellOf(rect.left() - area_.left(), cell_, columns_);
        const int right = cellOf(rect.right() - area_.left(), cell_, columns_);
        const int top = cellOf(rect.top() - area_.top(), cell_, rows_);
        const int bottom = cellOf(rect.bottom() - area_.top(), cell_, rows_);
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                visitCell(cells_[static_cast<std::size_t>(row) * columns_ + column]);
    }

    QRectF area_;
    double cell_ = 1.0;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<std::vector<int>> cells_;
    std::vector<QRectF> rects_;
    std::vector<int> seen_;
    int search_ = 0;
};

// The cells: about two labels high, so that a position meets few cells and each cell few labels.
double CellSize(const std::vector<LabelBubble>& bubbles) {
    double tallest = 0.0;
    for (const LabelBubble& b : bubbles) {
        if (HasLabel(b))
            tallest = std::max(tallest, b.label.height());
    }
    return std::max(8.0, 2.0 * tallest);
}

class Placer {
  public:
    Placer(const QRectF& area, const std::vector<LabelBubble>& bubbles, const LabelPlacementOptions& options,
           const std::vector<QRectF>& taken)
        : area_(area), options_(options), labels_(area, CellSize(bubbles)),
          bubbles_(area, CellSize(bubbles)) {
        for (const QRectF& rect : taken) {
            if (Finite(rect.topLeft()) && Finite(rect.bottomRight()))
                labels_.insert(rect.normalized());
        }
        for (const LabelBubble& b : bubbles) {
            if (Usable(b) && b.radius > 0.0) {
                const QPointF r(b.radius, b.radius);
                circles_.push_back({b.centre, b.radius});
                bubbles_.insert(QRectF(b.centre - r, b.centre + r));
            }
        }
    }

    PlacedLabel place(const LabelBubble& b) {
        PlacedLabel placed;
        if (!Usable(b) || !HasLabel(b) || !Reaches(area_, b))
            return placed;
        const double step = LabelRingStep(b, options_);
        const double diagonal = std::hypot(area_.width(), area_.height());
        const int rings =
            kNearLabelRings + static_cast<int>(std::min<double>(kMostRings, std::ceil(diagonal / step)));
        std::optional<QRectF> best;
        int bestCover = std::numeric_limits<int>::max();
        for (int ring = 0; ring < rings && bestCover > 0; ++ring) {
            const double distance = options_.gap + ring * step;
            for (int direction = 0; direction < kDirections; ++direction) {
                const std::optional<QRectF> rect = InsideArea(Candidate(b, direction, distance), area_);
                if (!rect || clashes(*rect))
                    continue;
                const int cover = covered(*rect, bestCover);
                if (cover < bestCover) {
                    best = rect;
                    bestCover = cover;
                    if (cover == 0)
                        break;
                }
            }
            // Past the near rings, the first ring with any room ends the search.
            if (best && ring + 1 >= kNearLabelRings)
                break;
        }
        if (!best)
            return placed;
        placed.shown = true;
        placed.rect = *best;
        labels_.insert(*best);
        const QPointF toLabel = NearestPoint(*best, b.centre) - b.centre;
        const double length = std::hypot(toLabel.x(), toLabel.y());
        if (length > b.radius && length - b.radius > options_.gap + step / 2) {
            placed.leader = true;
            placed.leaderLine = QLineF(b.centre + toLabel * (b.radius / length), b.centre + toLabel);
        }
        return placed;
    }

  private:
    struct Circle {
        QPointF centre;
        double radius;
    };

    bool clashes(const QRectF& rect) {
        const double room = std::max(0.0, options_.spacing);
        return labels_.any(rect.adjusted(-room, -room, room, room), [&](int index) {
            return LabelsClash(rect, labels_.rect(index), options_.spacing);
        });
    }

    // The bubbles the label covers, counted up to `enough`: more than the best so far is no better.
    int covered(const QRectF& rect, int enough) {
        int count = 0;
        bubbles_.any(rect, [&](int index) {
            const Circle& c = circles_[static_cast<std::size_t>(index)];
            return LabelCoversBubble(rect, c.centre, c.radius) && ++count >= enough;
        });
        return count;
    }

    QRectF area_;
    LabelPlacementOptions options_;
    RectGrid labels_;
    RectGrid bubbles_;
    std::vector<Circle> circles_;
};

} // namespace

std::vector<PlacedLabel> PlaceLabels(const QRectF& area, const std::vector<LabelBubble>& bubbles,
                                     const LabelPlacementOptions& options, const std::vector<QRectF>& taken) {
    std::vector<PlacedLabel> placed(bubbles.size());
    const QRectF inside = area.normalized();
    if (!(inside.width() > 0.0) || !(inside.height() > 0.0) || !Finite(inside.topLeft()) ||
        !Finite(inside.bottomRight()))
        return placed;
    Placer placer(inside, bubbles, options, taken);
    for (std::size_t i = 0; i < bubbles.size(); ++i)
        placed[i] = placer.place(bubbles[i]);
    return placed;
}

double LabelRingStep(const LabelBubble& bubble, const LabelPlacementOptions& options) {
    // Never below a pixel: a ring that does not move would only repeat the last one.
    return std::max(1.0, bubble.label.height() + std::max(0.0, options.spacing));
}

std::vector<QRectF> NearLabelPositions(const QRectF& area, const LabelBubble& bubble,
                                       const LabelPlacementOptions& options) {
    std::vector<QRectF> positions;
    if (!Usable(bubble) || !HasLabel(bubble))
        return positions;
    const double step = LabelRingStep(bubble, options);
    for (int ring = 0; ring < kNearLabelRings; ++ring) {
        for (int direction = 0; direction < kDirections; ++direction) {
            if (const auto rect = InsideArea(Candidate(bubble, direction, options.gap + ring * step), area))
                positions.push_back(*rect);
        }
    }
    return positions;
}

bool LabelsClash(const QRectF& a, const QRectF& b, double spacing) {
    const double room = std::max(0.0, spacing) - kTolerance;
    return a.left() < b.right() + room && b.left() < a.right() + room && a.top() < b.bottom() + room &&
           b.top() < a.bottom() + room;
}

bool LabelCoversBubble(const QRectF& label, const QPointF& centre, double radius) {
    if (!(radius > kTolerance))
        return false;
    const QPointF d = NearestPoint(label, centre) - centre;
    const double reach = radius - kTolerance;
    return d.x() * d.x() + d.y() * d.y() < reach * reach;
}
