/*
 * Turns data into axis numbers. ValueSpan gathers the finite values an axis must show, and
 * SaneRange and ResolveRange make a usable range from them or from the axis's set limits. The step
 * functions then choose tick spacing in 1-2-5 steps. Once a range has its increment,
 * MajorTickValues lists its ticks, and the caller passes those into MinorTickValues.
 * SpanWithMargins widens a span until margins given partly in pixels fit; because the axis scale
 * depends on that same span, it solves for the scale by bisection.
 */
#include "ChartScale.h"

#include <algorithm>
#include <cmath>

namespace {

// More ticks than any axis can show: beyond it the step is not a usable one.
constexpr double kMaxTicks = 10000.0;

} // namespace

void ValueSpan::Include(double value) {
    // Non-finite values are dropped so one NaN cannot spoil the ends; the first finite value sets
    // both ends.
    if (!std::isfinite(value))
        return;
    if (empty) {
        minimum = maximum = value;
        empty = false;
        return;
    }
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

void ValueSpan::Include(double low, double high) {
    Include(low);
    Include(high);
}

AxisRange SaneRange(double minimum, double maximum, const AxisRange& fallback) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return fallback;
    if (minimum > maximum)
        std::swap(minimum, maximum);
    const double width = maximum - minimum;
    // Two finite ends can still overflow their difference, for example -1e308 and 1e308.
    if (!std::isfinite(width))
        return fallback;
    const double magnitude = std::max(std::fabs(minimum), std::fabs(maximum));
    // A width within a trillionth of the larger end counts as one value: 5..5 gives centre 5, half
    // max(1, 0.5) = 1, range 4..6; 1000 gives 900..1100.
    if (width <= magnitude * 1e-12) {
        // One value: some room around it, in proportion to it when it is large.
        const double centre = minimum / 2 + maximum / 2;
        const double half = std::max(1.0, std::fabs(centre) * 0.1);
        return {centre - half, centre + half, 0.0};
    }
    return {minimum, maximum, 0.0};
}

AxisRange ResolveRange(const ChartAxis& axis, const ValueSpan& data, const AxisRange& fallback) {
    // A manual axis ignores the data; an automatic axis with no data gets the fallback.
    if (!axis.automatic)
        return SaneRange(axis.minimum, axis.maximum, fallback);
    if (data.empty)
        return fallback;
    return SaneRange(data.minimum, data.maximum, fallback);
}

double RangeFraction(double value, const AxisRange& range, bool inverted) {
    // Ranges from SaneRange always have positive width, so the division is defined: 2 in 0..10
    // gives 0.2, or 0.8 inverted.
    const double f = (value - range.minimum) / (range.maximum - range.minimum);
    return inverted ? 1.0 - f : f;
}

double RangeValue(double fraction, const AxisRange& range, bool inverted) {
    const double f = inverted ? 1.0 - fraction : fraction;
    return range.minimum + f * (range.maximum - range.minimum);
}

double NiceStepAtLeast(double minimumStep) {
    if (!(minimumStep > 0) || !std::isfinite(minimumStep))
        return 1.0;
    // With 0.03, base is 0.01; 1 and 2 times it fall short, so 0.05 is returned, while 0.07 passes
    // 5 and gives 0.1.
    const double base = std::pow(10.0, std::floor(std::log10(minimumStep)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        // The tiny slack keeps a step that equals a nice value up to rounding from jumping to the
        // next one.
        if (factor * base >= minimumStep * (1 - 1e-12))
            return factor * base;
    }
    return 10.0 * base;
}

double StepMultipleAtLeast(double increment, double minimumStep) {
    if (!(increment > 0) || !std::isfinite(increment))
        return NiceStepAtLeast(minimumStep);
    if (!(minimumStep > increment))
        return increment;
    // With increment 0.25 and minimum 0.6, the ratio 2.4 becomes 5, giving 1.25.
    return increment * NiceStepAtLeast(minimumStep / increment);
}

double ChooseStep(double increment, double minimumStep) {
    return StepMultipleAtLeast(increment, minimumStep);
}

int DecimalsOf(double step) {
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    for (int decimals = 0; decimals < 10; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // Takes the first power of ten that makes the step whole within a millionth: 0.25 gives 2,
        // 0.1 gives 1, 5 gives 0.
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * scaled)
            return decimals;
    }
    return 10;
}

std::vector<double> MajorTickValues(const AxisRange& range) {
    const double step = range.increment;
    std::vector<double> values;
    if (!(step > 0) || !std::isfinite(step))
        return values;
    const double span = range.maximum - range.minimum;
    // Written as a negation so a NaN span is rejected too.
    if (!(span / step < kMaxTicks))
        return values;
    values.reserve(static_cast<std::size_t>(span / step) + 2);
    // Tolerances of a millionth of a step keep the ends when the range is a multiple computed with rounding.
    const double first = std::ceil(range.minimum / step - 1e-6);
    const double last = std::floor(range.maximum / step + 1e-6);
    // The clamp keeps a negative or huge count from reaching the int conversion.
    const int count = static_cast<int>(std::clamp(last - first + 1, 0.0, kMaxTicks + 2));
    for (int i = 0; i < count; ++i) {
        const double value = (first + i) * step;
        // A value that should be zero but comes out as a rounding remnant is snapped to 0, so its
        // label reads 0.
        values.push_back(std::fabs(value) < step * 1e-9 ? 0.0 : value);
    }
    return values;
}

std::vector<double> MinorTickValues(const AxisRange& range, const std::vector<double>& majors) {
    std::vector<double> values;
    const double step = range.increment;
    if (majors.empty() || !(step > 0))
        return values;
    // A step of 2 × 10^k is cut in four, the others in five, so minor ticks fall on round values.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    // Step 20 has mantissa 2 and is cut in four parts of 5; step 50 is cut in five parts of 10.
    const int parts = std::fabs(mantissa - 2.0) < 1e-6 ? 4 : 5;
    const double minorStep = step / parts;
    const double tolerance = minorStep * 1e-6;
    // Runs majors.size() + 1 intervals; minors outside the range, beyond the tolerance, are
    // dropped.
    for (std::size_t m = 0; m <= majors.size(); ++m) {
        // The interval before the first major tick, between each pair, and after the last.
        const double start = m == 0 ? majors.front() - step : majors[m - 1];
        for (int i = 1; i < parts; ++i) {
            const double value = start + i * minorStep;
            if (value >= range.minimum - tolerance && value <= range.maximum + tolerance)
                values.push_back(value);
        }
    }
    return values;
}

namespace {

// One value with its margin split into value units and pixel units.
struct Margined {
    double value;
    double unitMargin;
    double pixelMargin;
};

ValueSpan EndsAtScale(const std::vector<Margined>& points, double unitsPerPixel) {
    ValueSpan ends;
    for (const Margined& p : points) {
        // At a scale of s units per pixel, a pixel margin becomes pixelMargin × s units.
        const double margin = p.unitMargin + p.pixelMargin * unitsPerPixel;
        ends.Include(p.value - margin, p.value + margin);
    }
    return ends;
}

double MarginAt(const std::vector<double>& margins, std::size_t i) {
    // Missing or non-finite margins count as 0, and negative ones count by their size.
    return i < margins.size() && std::isfinite(margins[i]) ? std::fabs(margins[i]) : 0.0;
}

} // namespace

ValueSpan SpanWithMargins(const std::vector<double>& values, const std::vector<double>& unitMargins,
                          const std::vector<double>& pixelMargins, double lengthPixels) {
    std::vector<Margined> points;
    points.reserve(values.size());
    double largestPixels = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i]))
            continue;
        points.push_back({values[i], MarginAt(unitMargins, i), MarginAt(pixelMargins, i)});
        largestPixels = std::max(largestPixels, points.back().pixelMargin);
    }
    const ValueSpan withoutPixels = EndsAtScale(points, 0.0);
    const double spread = withoutPixels.maximum - withoutPixels.minimum;
    // Returns the plain span when there is nothing to bisect: no finite values, no spread, no
    // pixel margins, or twice the largest pixel margin filling the axis.
    if (withoutPixels.empty || !(spread > 0) || largestPixels == 0.0 || !(2 * largestPixels < lengthPixels))
        return withoutPixels;

    // excess(s) = (span at s units per pixel) − length × s is convex, positive at 0 and falling in the end:
    // the smallest s where it reaches 0 is found by bisection.
    const auto excess = [&](double unitsPerPixel) {
        const ValueSpan ends = EndsAtScale(points, unitsPerPixel);
        return ends.maximum - ends.minimum - lengthPixels * unitsPerPixel;
    };
    double low = 0.0;
    // Starts at the scale where the bare spread fills the axis, doubling at most 200 times until
    // the margins fit.
    double high = spread / lengthPixels;
    for (int i = 0; i < 200 && excess(high) > 0; ++i)
        high *= 2;
    // Each step halves the bracket, and high always stays a scale where everything fits: values 0
    // and 10 with 10-pixel margins on 120 pixels give s = 0.1 and span -1..11.
    for (int i = 0; i < 60; ++i) {
        const double middle = low / 2 + high / 2;
        (excess(middle) > 0 ? low : high) = middle;
    }
    return EndsAtScale(points, high);
}
