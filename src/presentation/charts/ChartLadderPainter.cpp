#include "ChartLadderPainter.h"

#include "ChartData.h"
#include "ChartPointers.h"
#include "ChartScale.h"
#include "ChartText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

// In 96-dpi pixels.
constexpr double kLeaderRoom =
    16.0;                         // between a column of labels and the axis' numbers: the leaders slant there
constexpr double kTitleGap = 4.0; // under the axes' titles
constexpr double kLabelSpacing = 1.0;
constexpr double kLineWidth = 2.0;
constexpr double kNarrowestLadder = 80.0;
// The share of the chart's width the ladder keeps between its axes when the labels are long, and the most a
// column of labels takes: long cluster names are cut rather than squeeze the lines.
constexpr double kLadderShare = 0.3;
constexpr double kLabelShare = 0.28;

const QColor kAxisColor(0x70, 0x70, 0x70);

// As ChartLayout: the margins are per cent of the chart's width and height.
QRectF InsideMargins(const ChartModel& model, const QRectF& bounds) {
    const auto share = [](int percent) { return std::clamp(percent, 0, 100) / 100.0; };
    const double left = bounds.left() + bounds.width() * share(model.marginLeft);
    const double right = std::max(left, bounds.right() - bounds.width() * share(model.marginRight));
    const double top = bounds.top() + bounds.height() * share(model.marginTop);
    const double bottom = std::max(top, bounds.bottom() - bounds.height() * share(model.marginBottom));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

bool HasY(const ChartPoint& p) {
    return !p.null && std::isfinite(p.y);
}

// The points both series have a value for.
std::vector<int> DrawnPoints(const ChartModel& model) {
    const std::vector<ChartPoint>& left = model.series[0].points;
    const std::vector<ChartPoint>& right = model.series[1].points;
    std::vector<int> drawn;
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (HasY(left[i]) && HasY(right[i]))
            drawn.push_back(static_cast<int>(i));
    }
    return drawn;
}

struct Scale {
    AxisRange range;
    AxisPlacement ticks;
};

// An axis `length` pixels long over `span`: automatic, it ends on labelled ticks, so that a reader finds the
// values at its ends.
Scale PlaceScale(const ChartAxis& axis, const ValueSpan& span, const QFontMetricsF& metrics, double length,
                 double pixel) {
    Scale scale;
    scale.range = ResolveRange(axis, span, AxisRange{0.0, 1.0, 0.0});
    PlaceNumericTicks(scale.ticks, scale.range, axis, metrics, length, true, pixel);
    if (!axis.automatic)
        return scale;
    for (int pass = 0; pass < 3 && scale.range.increment > 0; ++pass) {
        const double step = scale.range.increment;
        const AxisRange ends{std::floor(scale.range.minimum / step + 1e-9) * step,
                             std::ceil(scale.range.maximum / step - 1e-9) * step, 0.0};
        if (ends.minimum == scale.range.minimum && ends.maximum == scale.range.maximum)
            break;
        scale.range = ends;
        PlaceNumericTicks(scale.ticks, scale.range, axis, metrics, length, true, pixel);
    }
    return scale;
}

double PixelY(double value, const AxisRange& range, double top, double bottom) {
    return bottom - (value - range.minimum) / (range.maximum - range.minimum) * (bottom - top);
}

struct StackItem {
    int point = 0;
    QString text;
    QSizeF size;
    double centre = 0.0; // the height it would like, its point's
};

// The tops of labels stacked in one column between `top` and `bottom`, in the order of the heights they
// would like, none on another and each as near its height as the others let it (labels pushed together
// move as one block, centred on where its labels would like to be). When they cannot all fit, an evenly
// spread part of them is placed, and the others have no top.
std::vector<std::optional<double>> StackLabels(const std::vector<StackItem>& items, double top, double bottom,
                                               double spacing) {
    std::vector<std::optional<double>> tops(items.size());
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].centre < items[b].centre; });
    double tallest = 0.0;
    for (const StackItem& item : items)
        tallest = std::max(tallest, item.size.height());
    const double room = bottom - top;
    if (order.empty() || !(tallest > 0) || tallest > room)
        return tops;
    const std::size_t fits = static_cast<std::size_t>(std::floor((room + spacing) / (tallest + spacing)));
    if (fits < order.size()) {
        std::vector<std::size_t> kept;
        for (std::size_t k = 0; k < fits; ++k) {
            const std::size_t at = fits == 1 ? order.size() / 2
                                             : static_cast<std::size_t>(std::lround(
                                                   static_cast<double>(k) * (order.size() - 1) / (fits - 1)));
            kept.push_back(order[at]);
        }
        order = kept;
    }

    struct Block {
        std::size_t first; // in `order`
        std::size_t last;
        double height;
        double wanted; // the sum over its labels of the top it would need for each to sit at its height
        double top;
    };
    std::vector<Block> blocks;
    const auto settle = [&](Block& block) {
        const double count = static_cast<double>(block.last - block.first + 1);
        block.top = std::clamp(block.wanted / count, top, std::max(top, bottom - block.height));
    };
    for (std::size_t k = 0; k < order.size(); ++k) {
        const StackItem& item = items[order[k]];
        Block block{k, k, item.size.height(), item.centre - item.size.height() / 2, 0.0};
        settle(block);
        while (!blocks.empty() && blocks.back().top + blocks.back().height + spacing > block.top) {
            const Block& before = blocks.back();
            // Each label of the later block sits lower in the merged one by the height of the earlier block.
            const double count = static_cast<double>(block.last - block.first + 1);
            Block merged{before.first, block.last, before.height + spacing + block.height,
                         before.wanted + block.wanted - count * (before.height + spacing), 0.0};
            settle(merged);
            blocks.pop_back();
            block = merged;
        }
        blocks.push_back(block);
    }
    for (const Block& block : blocks) {
        double y = block.top;
        for (std::size_t k = block.first; k <= block.last; ++k) {
            tops[order[k]] = y;
            y += items[order[k]].size.height() + spacing;
        }
    }
    return tops;
}

// The pointer's half size of a series' points, in device pixels (0 when hidden).
double EndRadius(const ChartSeries& series, double pixel) {
    if (!series.pointer.visible)
        return 0.0;
    return std::max(series.pointer.width, series.pointer.height) * pixel / 2;
}

// The labels of one series, cut to `widest` pixels (with their box's padding).
std::vector<StackItem> LabelsOf(const ChartSeries& series, const std::vector<int>& points, double widest,
                                const QPaintDevice* device, double pixel) {
    std::vector<StackItem> items;
    if (!series.marks.visible)
        return items;
    const QFontMetricsF metrics(series.marks.font, device);
    const double padding = MarkBoxSize(metrics, QStringLiteral(" "), pixel).width() -
                           metrics.horizontalAdvance(QStringLiteral(" "));
    for (const int point : points) {
        QString text = MarkText(series, series.points[static_cast<std::size_t>(point)]).simplified();
        if (metrics.horizontalAdvance(text) + padding > widest)
            text = metrics.elidedText(text, Qt::ElideRight, std::max(0.0, widest - padding));
        if (text.isEmpty())
            continue;
        items.push_back({point, text, MarkBoxSize(metrics, text, pixel), 0.0});
    }
    return items;
}

double WidestOf(const std::vector<StackItem>& items) {
    double widest = 0.0;
    for (const StackItem& item : items)
        widest = std::max(widest, item.size.width());
    return widest;
}

// The title over an axis at `x`, kept inside the chart across.
QRectF TitleOver(const ChartText& title, const TextBlock& block, double x, const QRectF& frame,
                 const QPaintDevice* device) {
    if (block.height <= 0)
        return QRectF();
    const QFontMetricsF metrics(title.font, device);
    double width = 0.0;
    for (const QString& line : block.lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    width = std::min(width + 2, frame.width());
    const double left = std::clamp(x - width / 2, frame.left(), frame.right() - width);
    return QRectF(left, frame.top(), width, block.height);
}

} // namespace

bool DrawsLadder(const ChartModel& model) {
    return model.ladder.enabled && !model.view3D.enabled && model.series.size() >= 2;
}

LadderPlace PlaceLadder(const ChartModel& model, const ChartLayout& layout, const QPaintDevice* device) {
    LadderPlace place;
    if (!DrawsLadder(model))
        return place;
    const double pixel = layout.PixelScale();
    const ChartSeries& leftSeries = model.series[0];
    const ChartSeries& rightSeries = model.series[1];
    const std::vector<int> points = DrawnPoints(model);

    QRectF frame = InsideMargins(model, layout.Bounds());
    const TextBlock title = MeasureText(model.title, device);
    if (title.height > 0)
        frame.setTop(std::min(frame.bottom(), frame.top() + title.height + title.lineHeight * 0.5));
    const TextBlock leftTitle = MeasureText(model.ladder.leftTitle, device);
    const TextBlock rightTitle = MeasureText(model.ladder.rightTitle, device);
    const double titles = std::max(leftTitle.height, rightTitle.height);
    const double labelsTop =
        std::min(frame.bottom(), frame.top() + (titles > 0 ? titles + kTitleGap * pixel : 0));

    // Down: the axes, half a number or half a label short of the labels' column at each end, so that the
    // numbers at their ends show whole and a label at either end sits at its point's height.
    const QFontMetricsF numbers(model.left.labelFont, device);
    double inset = numbers.height() / 2;
    for (const ChartSeries* series : {&leftSeries, &rightSeries}) {
        if (series->marks.visible)
            inset = std::max(
                inset,
                MarkBoxSize(QFontMetricsF(series->marks.font, device), QStringLiteral("X"), pixel).height() /
                    2);
    }
    const double top = std::round(labelsTop + inset);
    const double bottom = std::round(std::max(top, frame.bottom() - inset));
    ValueSpan leftSpan, rightSpan;
    for (const int i : points) {
        leftSpan.Include(leftSeries.points[static_cast<std::size_t>(i)].y);
        rightSpan.Include(rightSeries.points[static_cast<std::size_t>(i)].y);
    }
    Scale leftScale, rightScale;
    if (model.ladder.sameScale) {
        ValueSpan both = leftSpan;
        both.Include(rightSpan.minimum, rightSpan.maximum);
        if (rightSpan.empty)
            both = leftSpan;
        leftScale = rightScale = PlaceScale(model.left, both, numbers, bottom - top, pixel);
    } else {
        ChartAxis own = model.left;
        own.automatic = true;
        leftScale = PlaceScale(own, leftSpan, numbers, bottom - top, pixel);
        rightScale = PlaceScale(own, rightSpan, numbers, bottom - top, pixel);
    }
    const bool axes = model.axesVisible && model.left.visible;
    if (!axes) {
        leftScale.ticks.ticks.clear();
        rightScale.ticks.ticks.clear();
    }
    const auto besideAxis = [&](const Scale& scale) {
        return axes ? (kAxisTickLength + kAxisLabelGap) * pixel + scale.ticks.labelWidth : 0.0;
    };

    // Across: each column of labels as wide as its widest, cut when the ladder would get too narrow.
    const double leader = kLeaderRoom * pixel;
    const double ladder = std::max(kNarrowestLadder * pixel, kLadderShare * frame.width());
    const double labelRoom =
        std::clamp((frame.width() - besideAxis(leftScale) - besideAxis(rightScale) - 2 * leader - ladder) / 2,
                   0.0, kLabelShare * frame.width());
    std::vector<StackItem> leftLabels = LabelsOf(leftSeries, points, labelRoom, device, pixel);
    std::vector<StackItem> rightLabels = LabelsOf(rightSeries, points, labelRoom, device, pixel);
    const double leftColumn = WidestOf(leftLabels);
    const double rightColumn = WidestOf(rightLabels);
    const double leftX =
        std::round(frame.left() + (leftColumn > 0 ? leftColumn + leader : 0.0) + besideAxis(leftScale));
    const double rightX = std::round(std::max(
        leftX + 1, frame.right() - (rightColumn > 0 ? rightColumn + leader : 0.0) - besideAxis(rightScale)));
    place.plot = QRectF(QPointF(leftX, top), QPointF(rightX, bottom));
    place.left = {leftX, leftScale.range, leftScale.ticks.ticks,
                  TitleOver(model.ladder.leftTitle, leftTitle, leftX, frame, device)};
    place.right = {rightX, rightScale.range, rightScale.ticks.ticks,
                   TitleOver(model.ladder.rightTitle, rightTitle, rightX, frame, device)};
    place.leftRadius = EndRadius(leftSeries, pixel);
    place.rightRadius = EndRadius(rightSeries, pixel);
    for (const int i : points) {
        place.rungs.push_back({i,
                               QPointF(leftX, PixelY(leftSeries.points[static_cast<std::size_t>(i)].y,
                                                     leftScale.range, top, bottom)),
                               QPointF(rightX, PixelY(rightSeries.points[static_cast<std::size_t>(i)].y,
                                                      rightScale.range, top, bottom))});
    }

    // The labels: stacked in their columns, each joined to its end of its line.
    const auto endOf = [&](int point, bool left) {
        for (const LadderRungPlace& rung : place.rungs) {
            if (rung.point == point)
                return left ? rung.left : rung.right;
        }
        return QPointF();
    };
    const auto stack = [&](std::vector<StackItem>& items, int series) {
        const bool left = series == 0;
        for (StackItem& item : items)
            item.centre = endOf(item.point, left).y();
        const std::vector<std::optional<double>> tops =
            StackLabels(items, labelsTop, frame.bottom(), kLabelSpacing * pixel);
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (!tops[k])
                continue;
            const StackItem& item = items[k];
            const double x = left ? leftX - besideAxis(leftScale) - leader - item.size.width()
                                  : rightX + besideAxis(rightScale) + leader;
            const QRectF box(QPointF(x, *tops[k]), item.size);
            const QPointF end = endOf(item.point, left);
            const double radius = left ? place.leftRadius : place.rightRadius;
            const QLineF line(QPointF(left ? box.right() : box.left(), box.center().y()),
                              QPointF(end.x() + (left ? -radius : radius), end.y()));
            place.marks.push_back({series, item.point, item.text, box, true, line});
        }
    };
    stack(leftLabels, 0);
    stack(rightLabels, 1);
    std::stable_sort(place.marks.begin(), place.marks.end(), [](const PlacedMark& a, const PlacedMark& b) {
        return a.series != b.series ? a.series < b.series : a.point < b.point;
    });
    return place;
}

void PaintLadder(QPainter& painter, const ChartModel& model, const LadderPlace& place, double pixel) {
    if (!DrawsLadder(model))
        return;
    const ChartSeries& leftSeries = model.series[0];
    const ChartSeries& rightSeries = model.series[1];
    const auto opaque = [](QColor color) {
        color.setAlpha(255);
        return color;
    };
    painter.save();

    // The leaders first: the numbers, the lines and the labels go over them.
    for (const PlacedMark& mark : place.marks) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(mark.series)];
        painter.setPen(QPen(opaque(PointColor(series, mark.point)), pixel, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(mark.leaderLine);
    }

    // The axes: their lines, ticks outward, numbers outside, titles over them.
    const double tick = kAxisTickLength * pixel;
    const QFontMetricsF numbers(model.left.labelFont, painter.device());
    const double centring = (numbers.ascent() - numbers.descent()) / 2;
    for (const LadderAxisPlace* axis : {&place.left, &place.right}) {
        const bool left = axis == &place.left;
        const double outward = left ? -1.0 : 1.0;
        painter.setPen(QPen(kAxisColor, pixel, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(axis->x, place.plot.top(), axis->x, place.plot.bottom()));
        painter.setFont(model.left.labelFont);
        for (const AxisTick& t : axis->ticks) {
            const double y = PixelY(t.value, axis->range, place.plot.top(), place.plot.bottom());
            painter.setPen(QPen(kAxisColor, pixel, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QLineF(axis->x, y, axis->x + outward * tick, y));
            const double width = numbers.horizontalAdvance(t.label);
            const double x = left ? axis->x - tick - kAxisLabelGap * pixel - width
                                  : axis->x + tick + kAxisLabelGap * pixel;
            painter.setPen(model.left.labelColor);
            painter.drawText(QPointF(x, y + centring), t.label);
        }
        const ChartText& title = left ? model.ladder.leftTitle : model.ladder.rightTitle;
        DrawTextBlock(painter, title, MeasureText(title, painter.device()), axis->titleRect);
    }

    // The lines, then their ends, in the points' order.
    for (const LadderRungPlace& rung : place.rungs) {
        painter.setPen(QPen(opaque(PointColor(leftSeries, rung.point)), kLineWidth * pixel, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(QLineF(rung.left, rung.right));
    }
    for (const LadderRungPlace& rung : place.rungs) {
        const auto end = [&](const ChartSeries& series, const QPointF& centre, double radius) {
            if (radius > 0)
                DrawPointer(painter, series.pointer.style,
                            QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)),
                            PointColor(series, rung.point), series.pointer, pixel);
        };
        end(leftSeries, rung.left, place.leftRadius);
        end(rightSeries, rung.right, place.rightRadius);
    }

    for (int s = 0; s < 2; ++s) {
        const ChartSeries& series = model.series[static_cast<std::size_t>(s)];
        MarkPainter marks(painter, series.marks, pixel);
        for (const PlacedMark& mark : place.marks) {
            if (mark.series == s)
                marks.DrawInBox(mark.text, mark.box);
        }
    }
    painter.restore();
}
