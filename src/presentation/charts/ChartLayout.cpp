/*
 * Places a chart in device pixels. The constructor collects the data's spans, resolves the three
 * axes' ranges from them, takes the margins and the title off the bounds, then hands the remaining
 * area to placeBox for a 3-D chart or to place2D. place2D fixes the vertical axis first, so the
 * width of its labels is known, then places the horizontal axis twice: once to measure how far its
 * end labels stick out, once at the final width. ToPixel and ToValue map through the resulting
 * plot_ and ranges, and VerticalScale reads them as they stand when called.
 */
#include "ChartData.h"
#include "ChartRenderer.h"
#include "ChartScale.h"
#include "ChartText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The fallback range 0..1 with no increment, given to every ResolveRange call here.
constexpr AxisRange kEmptyAxis{0.0, 1.0, 0.0};
// Category labels wider than this part of the chart are cut.
constexpr double kCategoryLabelShare = 0.4;

// Logical dpi over 96: at 144 dpi one 96-dpi pixel is 1.5 device pixels. Without a device the
// primary screen's dpi is used, rounded, and 1 when there is no screen.
double DevicePixelScale(const QPaintDevice* device) {
    if (device)
        return device->logicalDpiY() / 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::round(screen->logicalDotsPerInchY()) / 96.0 : 1.0;
}

// The rectangle inside the margins, which are per cent of the chart's width and height.
QRectF InsideMargins(const ChartModel& model, const QRectF& bounds) {
    // Clamping keeps a negative or over-100 margin from flipping the rectangle. For example, width
    // 400 with marginLeft 10 puts the left edge 40 pixels in.
    const auto share = [](int percent) { return std::clamp(percent, 0, 100) / 100.0; };
    const double left = bounds.left() + bounds.width() * share(model.marginLeft);
    // The max keeps right at or beyond left, so the rectangle's width is never negative; bottom
    // below does the same for the height.
    const double right = std::max(left, bounds.right() - bounds.width() * share(model.marginRight));
    const double top = bounds.top() + bounds.height() * share(model.marginTop);
    const double bottom = std::max(top, bounds.bottom() - bounds.height() * share(model.marginBottom));
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The marks above pointers and bubbles: what they add above the topmost one, in pixels.
double MarksAbove(const ChartModel& model, const QPaintDevice* device, double pixel) {
    double above = 0.0;
    for (const ChartSeries& series : model.series) {
        // Bar series are skipped because their marks go beyond the bars' ends (MarksBeyondBars),
        // not above them.
        if (!series.active || IsBar(series) || !series.marks.visible || series.marks.clipped)
            continue;
        const QFontMetricsF metrics(series.marks.font, device);
        // The tallest such mark wins; the room is not summed over series.
        above = std::max(above, metrics.height() + (series.marks.gap + 2) * pixel);
    }
    return above;
}

// The widest bar mark beyond the bars' ends, in pixels: the longest bars end at the plot's edge.
double MarksBeyondBars(const ChartModel& model, const QPaintDevice* device, double pixel) {
    double beyond = 0.0;
    for (const ChartSeries& series : model.series) {
        if (!series.active || !IsBar(series) || !series.marks.visible || series.marks.clipped)
            continue;
        const ChartPoint* longest = nullptr;
        for (const ChartPoint& p : series.points) {
            // Only non-null points with a finite x count; on equal x the first point is kept.
            if (!p.null && std::isfinite(p.x) && (!longest || p.x > longest->x))
                longest = &p;
        }
        if (!longest)
            continue;
        const QFontMetricsF metrics(series.marks.font, device);
        // The mark's text width plus its gap and 6 more 96-dpi pixels.
        beyond = std::max(beyond, metrics.horizontalAdvance(MarkText(series, *longest)) +
                                      (series.marks.gap + 6) * pixel);
    }
    return beyond;
}

} // namespace

// normalized() turns a rectangle given with negative width or height into a positive one.
ChartLayout::ChartLayout(const ChartModel& model, const QRectF& bounds, const QPaintDevice* device)
    : bounds_(bounds.normalized()), pixel_(DevicePixelScale(device)) {
    view3D_ = model.view3D.enabled;
    leftInverted_ = model.left.inverted;
    bottomInverted_ = model.bottom.inverted;
    depthInverted_ = model.depth.inverted;
    const DataSpans spans = CollectDataSpans(model);
    // The ranges without margins; the placement widens automatic ones for the pointers and bubbles.
    ValueSpan x = spans.barX, y, z;
    for (std::size_t i = 0; i < spans.pointX.size(); ++i) {
        x.Include(spans.pointX[i]);
        y.Include(spans.pointY[i]);
        z.Include(spans.pointZ[i]);
    }
    if (spans.categories > 0)
        y.Include(-0.5, spans.categories - 0.5);
    bottom_ = ResolveRange(model.bottom, x, kEmptyAxis);
    left_ = ResolveRange(model.left, y, kEmptyAxis);
    depth_ = ResolveRange(model.depth, z, kEmptyAxis);

    QRectF area = InsideMargins(model, bounds_);
    const TextBlock title = MeasureText(model.title, device);
    if (title.height > 0) {
        titleRect_ = QRectF(area.left(), area.top(), area.width(), title.height);
        // The title takes its own height plus half a line of space below it.
        area.setTop(std::min(area.bottom(), area.top() + title.height + title.lineHeight * 0.5));
    }
    if (view3D_)
        placeBox(model, spans, area);
    else
        place2D(model, spans, area, device);
    // Bars grow from 0 on an automatic horizontal axis, otherwise from that axis' minimum.
    barBase_ = model.bottom.automatic ? 0.0 : bottom_.minimum;
}

ValueSpan ChartLayout::marginedSpan(const DataSpans& spans, bool depth, double lengthPixels) const {
    // Each point's margin in pixels is its radius in vertical units times VerticalScale plus its
    // pointer size times pixel_. For example, radius 0.5 at 40 pixels per unit with pointer size 4
    // at 1.5 gives 20 + 6 = 26. It depends on plot_ and left_ at the time of the call.
    std::vector<double> pixels(spans.pointX.size());
    const double unit = VerticalScale();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = spans.pointRadius[i] * unit + spans.pointPixels[i] * pixel_;
    return SpanWithMargins(depth ? spans.pointZ : spans.pointX, {}, pixels, lengthPixels);
}

void ChartLayout::place2D(const ChartModel& model, const DataSpans& spans, const QRectF& area,
                          const QPaintDevice* device) {
    const double tick = kAxisTickLength * pixel_;
    const double labelGap = kAxisLabelGap * pixel_;
    const double titleGap = kAxisTitleGap * pixel_;
    leftAxis_.shown = model.axesVisible && model.left.visible;
    bottomAxis_.shown = model.axesVisible && model.bottom.visible;
    // Rows are labelled as categories only when the vertical axis asks for point labels and there
    // are horizontal bars.
    const bool categories = model.left.pointLabels && spans.hasBars;
    const QFontMetricsF leftMetrics(model.left.labelFont, device);
    const QFontMetricsF bottomMetrics(model.bottom.labelFont, device);
    const TextBlock leftTitle = MeasureText(model.left.title, device);
    const TextBlock bottomTitle = MeasureText(model.bottom.title, device);
    // Numbers at the ends of an axis stick out by half a label beyond the plot.
    const double leftOverhang = leftAxis_.shown && !categories ? leftMetrics.height() / 2 : 0.0;

    double top = area.top() + leftOverhang;
    // An automatic vertical axis leaves room above the topmost point for the marks drawn over it.
    if (model.left.automatic)
        top = std::max(top, area.top() + MarksAbove(model, device, pixel_));
    double bottom = area.bottom() - leftOverhang;
    if (bottomAxis_.shown) {
        // Room below the plot for the ticks, their gap and one line of numbers, then the axis
        // title if there is one.
        bottom = area.bottom() - (tick + labelGap + bottomMetrics.height());
        if (bottomTitle.height > 0)
            bottom -= titleGap + bottomTitle.height;
    }
    // Rounded to whole pixels, and bottom is kept at or below top so the height is never negative.
    top = std::round(top);
    bottom = std::round(std::max(top, bottom));
    const double height = bottom - top;

    // The vertical axis: its range (pointers' margins known now that the height is), then its labels.
    if (model.left.automatic && !spans.pointY.empty()) {
        std::vector<double> pixels(spans.pointPixels.size());
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = spans.pointPixels[i] * pixel_;
        ValueSpan y = SpanWithMargins(spans.pointY, spans.pointRadius, pixels, height);
        if (spans.categories > 0)
            y.Include(-0.5, spans.categories - 0.5);
        left_ = ResolveRange(model.left, y, kEmptyAxis);
    }
    if (categories)
        PlaceCategoryTicks(leftAxis_, left_, model, spans.categories, leftMetrics, height,
                           kCategoryLabelShare * bounds_.width());
    else
        PlaceNumericTicks(leftAxis_, left_, model.left, leftMetrics, height, true, pixel_);
    double left = area.left();
    if (leftAxis_.shown) {
        left += tick + labelGap + leftAxis_.labelWidth;
        // The title's height is added across, which fits a title turned upright beside the axis.
        if (leftTitle.height > 0)
            left += titleGap + leftTitle.height;
    }

    // The horizontal axis: its labels stick out at the ends, the bars' marks beyond the longest bar.
    const double barMarks =
        spans.hasBars && model.bottom.automatic ? MarksBeyondBars(model, device, pixel_) : 0.0;
    // How far the first and last tick labels reach past the plot's ends: half a label's width
    // minus the distance from the tick to the axis' end. For example, 300 pixels over 0..10 is 30
    // per unit, so a 40-pixel label at 0 sticks out by 20 and one at 1 by nothing.
    const auto endOverhangs = [&](double width, double& before, double& after) {
        before = after = 0.0;
        if (!bottomAxis_.shown || bottomAxis_.ticks.empty())
            return;
        const double scale = width / (bottom_.maximum - bottom_.minimum);
        const AxisTick& first = bottomAxis_.ticks.front();
        const AxisTick& last = bottomAxis_.ticks.back();
        const double firstInside =
            std::fabs(first.value - (bottomInverted_ ? bottom_.maximum : bottom_.minimum)) * scale;
        const double lastInside =
            std::fabs((bottomInverted_ ? bottom_.minimum : bottom_.maximum) - last.value) * scale;
        before = std::max(0.0, bottomMetrics.horizontalAdvance(first.label) / 2 - firstInside);
        after = std::max(0.0, bottomMetrics.horizontalAdvance(last.label) / 2 - lastInside);
        // On an inverted axis the first tick is at the right end, so the two overhangs swap sides.
        if (bottomInverted_)
            std::swap(before, after);
    };
    const auto placeBottom = [&](double width) {
        if (model.bottom.automatic) {
            ValueSpan x = marginedSpan(spans, false, width);
            if (spans.hasBars)
                x.Include(spans.barX.minimum, spans.barX.maximum);
            bottom_ = ResolveRange(model.bottom, x, kEmptyAxis);
        }
        PlaceNumericTicks(bottomAxis_, bottom_, model.bottom, bottomMetrics, width, false, pixel_);
    };
    // A first placement over the whole width tells how far the end labels stick out; the second fits them.
    double right = area.right() - barMarks;
    placeBottom(std::max(0.0, right - left));
    double before = 0.0, after = 0.0;
    endOverhangs(std::max(0.0, right - left), before, after);
    // The left overhang is added only when there is no left axis; otherwise the left side keeps
    // its axis labels' room as computed above.
    if (!leftAxis_.shown)
        left += before;
    // The bars' marks have already taken barMarks off the right, so only what the last label needs
    // beyond that is subtracted.
    right -= std::max(0.0, after - barMarks);
    left = std::round(left);
    right = std::round(std::max(left, right));
    plot_ = QRectF(left, top, right - left, height);
    // The second placement fits the ticks to the final width.
    placeBottom(plot_.width());
    // A map read for distances: the axis with room to spare reaches further each way around its centre,
    // so that a unit is as long across as up at any size of the chart.
    if (model.equalScale && !categories && plot_.width() > 0 && plot_.height() > 0) {
        const double across = (bottom_.maximum - bottom_.minimum) / plot_.width();
        const double up = (left_.maximum - left_.minimum) / plot_.height();
        AxisRange& wider = across < up ? bottom_ : left_;
        const double half = std::max(across, up) * (across < up ? plot_.width() : plot_.height()) / 2;
        const double centre = (wider.minimum + wider.maximum) / 2;
        wider.minimum = centre - half;
        wider.maximum = centre + half;
        PlaceNumericTicks(leftAxis_, left_, model.left, leftMetrics, height, true, pixel_);
        PlaceNumericTicks(bottomAxis_, bottom_, model.bottom, bottomMetrics, plot_.width(), false, pixel_);
    }

    if (leftTitle.height > 0)
        leftAxis_.titleRect = QRectF(area.left(), plot_.top(), leftTitle.height, plot_.height());
    if (bottomTitle.height > 0)
        bottomAxis_.titleRect =
            QRectF(plot_.left(), area.bottom() - bottomTitle.height, plot_.width(), bottomTitle.height);
}

QPointF ChartLayout::ToPixel(double x, double y) const {
    // Pixel y grows downward, so a value's fraction of its range is measured up from the plot's
    // bottom.
    return QPointF(plot_.left() + RangeFraction(x, bottom_, bottomInverted_) * plot_.width(),
                   plot_.bottom() - RangeFraction(y, left_, leftInverted_) * plot_.height());
}

QPointF ChartLayout::ToValue(const QPointF& pixel) const {
    // A plot with no width or height maps every pixel to fraction 0 instead of dividing by zero.
    const double fx = plot_.width() > 0 ? (pixel.x() - plot_.left()) / plot_.width() : 0.0;
    const double fy = plot_.height() > 0 ? (plot_.bottom() - pixel.y()) / plot_.height() : 0.0;
    return QPointF(RangeValue(fx, bottom_, bottomInverted_), RangeValue(fy, left_, leftInverted_));
}

// Device pixels per unit of the vertical axis, which turns bubble radii into pixels in
// marginedSpan.
double ChartLayout::VerticalScale() const {
    return plot_.height() / (left_.maximum - left_.minimum);
}
