/*
 * Chooses the labelled and minor ticks of a numeric axis and the labelled rows of a category axis.
 * It fills an AxisPlacement for the painter and writes the chosen step back into the AxisRange.
 * For a numeric axis it weighs the label size against the axis length in pixels and leaves the
 * rounding of the step to ChooseStep. For a category axis it labels only every n-th row when rows
 * are closer than a line of text.
 */
#include "ChartAxisTicks.h"

#include "ChartData.h"
#include "ChartRenderer.h"
#include "ChartScale.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Labels are at least this far apart, in 96-dpi pixels, when the renderer chooses the step: a few
// well-spaced numbers read better than many crowded ones.
constexpr double kChosenSpacingVertical = 40.0;
// Horizontal labels need more room because numbers are wider than they are tall. Both values are
// multiplied by the device pixel scale.
constexpr double kChosenSpacingHorizontal = 60.0;

double WidestLabel(const std::vector<AxisTick>& ticks, const QFontMetricsF& metrics) {
    double widest = 0.0;
    for (const AxisTick& tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tick.label));
    return widest;
}

// Every label gets the decimals of the step, so the labels along one axis are written alike.
std::vector<AxisTick> LabelledTicks(const AxisRange& range) {
    const int decimals = DecimalsOf(range.increment);
    std::vector<AxisTick> ticks;
    for (const double value : MajorTickValues(range))
        ticks.push_back({value, TickLabel(value, decimals)});
    return ticks;
}

} // namespace

QString TickLabel(double value, int decimals) {
    QLocale locale;
    // No thousands separator appears inside a label, which keeps labels narrow.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

void PlaceNumericTicks(AxisPlacement& placement, AxisRange& range, const ChartAxis& axis,
                       const QFontMetricsF& metrics, double lengthPixels, bool vertical, double pixel) {
    placement.categories = false;
    placement.labelHeight = metrics.height();
    placement.ticks.clear();
    placement.minorTicks.clear();
    placement.labelWidth = 0.0;
    const double span = range.maximum - range.minimum;
    // The negated comparisons also reject NaN. An increment of 0 tells callers there are no ticks.
    if (!(lengthPixels > 0) || !(span > 0)) {
        range.increment = 0.0;
        return;
    }
    // A step set on the axis counts only when it is positive and finite. Otherwise ChooseStep
    // picks one.
    const bool ownStep = axis.increment > 0 && std::isfinite(axis.increment);
    // Pixels one label needs along the axis: its own extent and a gap; more when the step is ours.
    const auto spacingFor = [&](double labelExtent) {
        // Half a label height separates labels. With a label 12 high this gives 18, raised to 40
        // device-pixel-scaled pixels when the step is chosen on a vertical axis.
        const double apart = labelExtent + 0.5 * placement.labelHeight;
        if (ownStep)
            return apart;
        return std::max(apart, (vertical ? kChosenSpacingVertical : kChosenSpacingHorizontal) * pixel);
    };
    const auto stepFor = [&](double labelExtent) {
        // Converts pixels to axis units. For a span of 100, spacing of 40 and length of 400, the
        // smallest step allowed is 10.
        return ChooseStep(axis.increment, span * spacingFor(labelExtent) / lengthPixels);
    };

    if (vertical) {
        range.increment = stepFor(placement.labelHeight);
        placement.ticks = LabelledTicks(range);
    } else {
        // The labels' width depends on the step (its decimals), the step on their width: a guess from the
        // ends, then the real labels until the step no longer grows.
        const int guessDecimals = DecimalsOf(stepFor(0.0));
        double extent = std::max(metrics.horizontalAdvance(TickLabel(range.minimum, guessDecimals)),
                                 metrics.horizontalAdvance(TickLabel(range.maximum, guessDecimals)));
        // At most three passes, so labels that keep growing cannot loop forever. The last step
        // found is kept.
        for (int pass = 0; pass < 3; ++pass) {
            range.increment = stepFor(extent);
            placement.ticks = LabelledTicks(range);
            const double widest = WidestLabel(placement.ticks, metrics);
            // The real labels fit in the room the step was chosen for.
            if (widest <= extent)
                break;
            extent = widest;
        }
    }
    placement.labelWidth = WidestLabel(placement.ticks, metrics);
    if (axis.minorTicks) {
        std::vector<double> majors;
        majors.reserve(placement.ticks.size());
        for (const AxisTick& tick : placement.ticks)
            majors.push_back(tick.value);
        // Minor ticks go between the major values actually labelled.
        placement.minorTicks = MinorTickValues(range, majors);
    }
}

void PlaceCategoryTicks(AxisPlacement& placement, AxisRange& range, const ChartModel& model, int categories,
                        const QFontMetricsF& metrics, double lengthPixels, double maxLabelWidth) {
    placement.categories = true;
    placement.labelHeight = metrics.height();
    placement.ticks.clear();
    placement.minorTicks.clear();
    placement.labelWidth = 0.0;
    range.increment = 1.0;
    const double span = range.maximum - range.minimum;
    if (!(lengthPixels > 0) || !(span > 0) || categories <= 0)
        return;
    const double rowPixels = lengthPixels / span;
    // With labels 14 high and rows 10 pixels apart, ceil(1.47) = 2, so every second row is
    // labelled. The 5 % margin keeps neighbouring labels from touching.
    const double every = std::max(1.0, std::ceil(placement.labelHeight * 1.05 / rowPixels));
    range.increment = every;
    // The tolerance keeps a row sitting exactly on a range end. If the range lies outside the
    // rows, last falls below first and no label is made.
    const int first = static_cast<int>(std::clamp(std::ceil(range.minimum - 1e-9), 0.0, double(categories)));
    const int last = static_cast<int>(std::clamp(std::floor(range.maximum + 1e-9), -1.0, categories - 1.0));
    // The cap keeps the int conversion small for very large steps. A stride past the last row
    // still ends the loop.
    const int stride = static_cast<int>(std::min(every, double(categories)));
    for (int row = first; row <= last; row += stride) {
        QString label = CategoryLabel(model, row);
        // A line break in a name would make the row taller than its slot.
        label.replace(QLatin1Char('\n'), QLatin1Char(' '));
        double width = metrics.horizontalAdvance(label);
        if (width > maxLabelWidth) {
            // A negative room is raised to 0, leaving only what elidedText makes of no room.
            label = metrics.elidedText(label, Qt::ElideRight, std::max(0.0, maxLabelWidth));
            width = metrics.horizontalAdvance(label);
        }
        placement.labelWidth = std::max(placement.labelWidth, width);
        placement.ticks.push_back({static_cast<double>(row), label});
        if (row > last - stride)
            break;
    }
}
