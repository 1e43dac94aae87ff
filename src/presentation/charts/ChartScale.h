#pragma once

#include "ChartRenderer.h"

#include <vector>

// The numbers behind the axes: spans of data, resolved ranges and tick steps. No pixels or fonts here.

// The values an axis has to show; empty until something is included. Non-finite values are left out.
struct ValueSpan {
    bool empty = true;
    double minimum = 0.0;
    double maximum = 0.0;

    void Include(double value);
    void Include(double low, double high);
};

// The range of an axis: the data span (automatic) or the set minimum..maximum. Never empty, never
// reversed: a single value gets some room around it, nothing at all gives `fallback`.
AxisRange ResolveRange(const ChartAxis& axis, const ValueSpan& data, const AxisRange& fallback);

// A span that is empty, reversed, non-finite or too narrow to tell its ends apart, widened into a usable one.
AxisRange SaneRange(double minimum, double maximum, const AxisRange& fallback);

// Where `value` lies in the range, 0 at its minimum and 1 at its maximum (reversed when inverted), and back.
double RangeFraction(double value, const AxisRange& range, bool inverted);
double RangeValue(double fraction, const AxisRange& range, bool inverted);

// The smallest of 1, 2, 5 × 10^k that is at least `minimumStep`.
double NiceStepAtLeast(double minimumStep);
// The smallest of `increment` × 1, 2, 5, 10, 20, 50… that is at least `minimumStep`.
double StepMultipleAtLeast(double increment, double minimumStep);
// The step of the labelled ticks: the axis's own increment or a nice one, never closer than `minimumStep`.
double ChooseStep(double increment, double minimumStep);

// Decimals needed to write multiples of `step` exactly (at most 10).
int DecimalsOf(double step);

// The multiples of range.increment inside the range, and the minor ticks between (and beyond) them.
std::vector<double> MajorTickValues(const AxisRange& range);
std::vector<double> MinorTickValues(const AxisRange& range, const std::vector<double>& majors);

// The span of values v[i], each with a margin of unitMargins[i] (in values) plus pixelMargins[i] (in pixels)
// each side, on an axis `lengthPixels` long whose scale depends on that span: the smallest span in which
// every margin fits. When the pixel margins cannot fit (the two largest fill the axis), they are left out.
// Missing margins count as 0; non-finite values are left out.
ValueSpan SpanWithMargins(const std::vector<double>& values, const std::vector<double>& unitMargins,
                          const std::vector<double>& pixelMargins, double lengthPixels);
