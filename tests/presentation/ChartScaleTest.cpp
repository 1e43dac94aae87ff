/*
 * Tests the axis-scale helpers with table-driven gtest cases: step choice, range checks, range
 * resolution from an axis and its data, major and minor tick values, label decimals, and spans
 * widened by unit and pixel margins. Each parameterised suite pairs a small case struct with one
 * TEST_P that calls a single helper, so adding a row to a Values list adds a case. The tables set
 * the rules. Ranges that cannot be drawn fall back to the default the caller passes. Tick lists
 * come back empty when the step is zero, when no multiple falls in the range, or when the step is
 * tiny against the range.
 */
#include "ChartScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// With an increment of 0 there is no preferred unit, and the step is the smallest 1, 2 or 5 times
// a power of ten that reaches minimumStep: 2.3 gives 5, 0.013 gives 0.02, and a minimum of 0 or
// NaN gives 1.
struct StepCase {
    double increment, minimumStep, expected;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, AreTheSmallestNiceMultipleThatIsWideEnough) {
    const StepCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ChooseStep(c.increment, c.minimumStep), c.expected);
}

// With increment 3 and minimum 10, 2 × 3 = 6 is too narrow, so 5 × 3 = 15 is chosen. A negative
// increment acts like none, so 0.3 gives 0.5 from the 1, 2, 5 series.
INSTANTIATE_TEST_SUITE_P(
    Cases, Steps,
    ::testing::Values(StepCase{0, 0.7, 1}, StepCase{0, 1.0, 1}, StepCase{0, 1.01, 2}, StepCase{0, 2.3, 5},
                      StepCase{0, 7, 10}, StepCase{0, 0.013, 0.02}, StepCase{0, 345, 500}, StepCase{0, 0, 1},
                      StepCase{0, kNaN, 1},
                      // The increment set, as long as labels fit; else 2, 5, 10… times it.
                      StepCase{0.5, 0.3, 0.5}, StepCase{0.5, 0.6, 1.0}, StepCase{0.5, 1.1, 2.5},
                      StepCase{0.5, 4, 5}, StepCase{0.25, 0.2, 0.25}, StepCase{3, 10, 15},
                      StepCase{1e-9, 1e8, 1e8}, StepCase{-1, 0.3, 0.5}));

struct RangeCase {
    const char* what;
    double minimum, maximum;
    AxisRange expected;
};

class SaneRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SaneRanges, AreNeverEmptyReversedOrEndless) {
    const RangeCase& c = GetParam();
    // The third argument is returned when the input cannot be drawn; the {0, 1} rows for NaN,
    // infinity and an overflowing width expect exactly that default.
    const AxisRange r = SaneRange(c.minimum, c.maximum, AxisRange{0, 1, 0});
    // The tolerance is relative for large ends such as 1e9 and falls to 1e-12 near zero.
    EXPECT_NEAR(r.minimum, c.expected.minimum, 1e-12 * std::max(1.0, std::fabs(c.expected.minimum)));
    EXPECT_NEAR(r.maximum, c.expected.maximum, 1e-12 * std::max(1.0, std::fabs(c.expected.maximum)));
}

// A single value widens by 10 % each side (200 gives 180 to 220), but by at least 1 (4 gives 3 to
// 5, 0 gives −1 to 1). The widest case fails because its width would pass the largest double.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaneRanges,
    ::testing::Values(RangeCase{"as given", -2, 3, {-2, 3, 0}}, RangeCase{"reversed", 3, -2, {-2, 3, 0}},
                      RangeCase{"one value", 4, 4, {3, 5, 0}}, RangeCase{"zero", 0, 0, {-1, 1, 0}},
                      RangeCase{"one large value", 200, 200, {180, 220, 0}},
                      RangeCase{"ends too close to tell apart", 1e9, 1e9 + 1e-6, {0.9e9, 1.1e9, 0}},
                      RangeCase{"not a number", kNaN, 3, {0, 1, 0}},
                      RangeCase{"endless", -kInf, 3, {0, 1, 0}},
                      RangeCase{"wider than doubles", -1.5e308, 1.5e308, {0, 1, 0}}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so the
        // description's spaces become underscores.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// A default ChartAxis is automatic. It takes the data's span, and falls back to the default when
// the span is empty. A manual axis takes its own minimum and maximum even when data is present.
TEST(ResolveRange, AutomaticTakesTheDataManualTheSettings) {
    ChartAxis axis;
    ValueSpan data;
    data.Include(-3);
    data.Include(8);
    // The NaN must not widen the span: the expected range is still −3 to 8.
    data.Include(kNaN);
    AxisRange r = ResolveRange(axis, data, AxisRange{0, 1, 0});
    EXPECT_EQ(r.minimum, -3);
    EXPECT_EQ(r.maximum, 8);
    r = ResolveRange(axis, ValueSpan{}, AxisRange{0, 1, 0});
    EXPECT_EQ(r.minimum, 0);
    EXPECT_EQ(r.maximum, 1);
    axis.automatic = false;
    axis.minimum = 1;
    axis.maximum = 5.5;
    r = ResolveRange(axis, data, AxisRange{0, 1, 0});
    EXPECT_EQ(r.minimum, 1);
    EXPECT_EQ(r.maximum, 5.5);
}

struct TickCase {
    double minimum, maximum, step;
    std::vector<double> expected;
};

class Ticks : public ::testing::TestWithParam<TickCase> {};

TEST_P(Ticks, AreTheMultiplesOfTheStepInTheRangeEndsIncluded) {
    const TickCase& c = GetParam();
    // The step travels as the AxisRange's third field.
    const std::vector<double> ticks = MajorTickValues(AxisRange{c.minimum, c.maximum, c.step});
    ASSERT_EQ(ticks.size(), c.expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i], c.expected[i], 1e-12) << i;
}

// Ticks are multiples of the step, not counts from the minimum, so −0.3 to 0.3 by 0.2 gives −0.2,
// 0, 0.2. A step of 1e-3 over 1e9 would need 1e12 ticks and gives none.
INSTANTIATE_TEST_SUITE_P(Cases, Ticks,
                         ::testing::Values(TickCase{0, 1, 0.2, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
                                           TickCase{0.1, 0.7, 0.1, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7}},
                                           TickCase{-0.3, 0.3, 0.2, {-0.2, 0, 0.2}},
                                           TickCase{1, 5.5, 0.5, {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5}},
                                           TickCase{0.01, 0.09, 1, {}}, TickCase{0, 1e9, 1e-3, {}},
                                           TickCase{0, 1, 0, {}}));

// A tick at zero must be +0, so that it never prints with a minus sign.
TEST(Ticks, NoNegativeZero) {
    for (const double tick : MajorTickValues(AxisRange{-0.3, 0.3, 0.1}))
        EXPECT_FALSE(tick == 0 && std::signbit(tick));
}

TEST(Ticks, MinorTicksFallBetweenAndBeyondTheMajorOnes) {
    const AxisRange range{-0.05, 1.05, 0.5};
    const std::vector<double> majors = MajorTickValues(range);
    // Minor ticks leave out the major values themselves, which is why 0.5 is absent from the
    // expected list.
    const std::vector<double> minors = MinorTickValues(range, majors);
    // 0.5 is cut in five; −0.1 and 1.1 lie outside the range.
    const std::vector<double> inRange{0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9};
    ASSERT_EQ(minors.size(), inRange.size());
    for (std::size_t i = 0; i < minors.size(); ++i)
        EXPECT_NEAR(minors[i], inRange[i], 1e-12);
    // A step of 2 is cut in four.
    const AxisRange twos{0, 4, 2};
    const std::vector<double> quarters = MinorTickValues(twos, MajorTickValues(twos));
    // The majors are 0, 2 and 4, so the quarters are 0.5, 1, 1.5, 2.5, 3 and 3.5: six in all.
    ASSERT_EQ(quarters.size(), 6u);
    EXPECT_NEAR(quarters[0], 0.5, 1e-12);
}

struct DecimalsCase {
    double step;
    int decimals;
};

class Decimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(Decimals, AreJustEnoughForTheStep) {
    EXPECT_EQ(DecimalsOf(GetParam().step), GetParam().decimals);
}

// Decimals follow the step's last significant place: 0.25 needs 2 and 1e-4 needs 4. A step of 0
// needs none.
INSTANTIATE_TEST_SUITE_P(Cases, Decimals,
                         ::testing::Values(DecimalsCase{1, 0}, DecimalsCase{500, 0}, DecimalsCase{0.5, 1},
                                           DecimalsCase{0.1, 1}, DecimalsCase{0.25, 2}, DecimalsCase{0.02, 2},
                                           DecimalsCase{1e-4, 4}, DecimalsCase{0, 0}));

// --- Spans with margins in pixels
// ------------------------------------------------------------------------------

// On the resulting scale, every value's margin ends inside the span and at least one touches each end.
void ExpectMarginsFit(const std::vector<double>& values, const std::vector<double>& units,
                      const std::vector<double>& pixels, double length) {
    // Missing entries in units or pixels count as zero. Pixel margins are turned into values with
    // the span's own value-per-pixel, so the check uses the scale it tests.
    const ValueSpan span = SpanWithMargins(values, units, pixels, length);
    ASSERT_FALSE(span.empty);
    const double perPixel = (span.maximum - span.minimum) / length;
    double lowest = kInf, highest = -kInf;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double margin =
            (i < units.size() ? units[i] : 0) + (i < pixels.size() ? pixels[i] : 0) * perPixel;
        lowest = std::min(lowest, values[i] - margin);
        highest = std::max(highest, values[i] + margin);
    }
    EXPECT_NEAR(lowest, span.minimum, 1e-9 * (span.maximum - span.minimum));
    EXPECT_NEAR(highest, span.maximum, 1e-9 * (span.maximum - span.minimum));
}

TEST(SpanWithMargins, FitsPixelMarginsOnTheScaleItMakes) {
    ExpectMarginsFit({0, 10}, {}, {20, 20}, 400);
    ExpectMarginsFit({0, 10, 3}, {}, {5, 10, 80}, 400);
    ExpectMarginsFit({-1, 1}, {0.5, 0.25}, {3, 3}, 200);
    // 20 pixels each side of 400: the values take 360 pixels, so the span is 10 × 400 / 360.
    const ValueSpan span = SpanWithMargins({0, 10}, {}, {20, 20}, 400);
    // 20 + 20 pixels leave 360 of 400 for the 10 units of data.
    EXPECT_NEAR(span.maximum - span.minimum, 10.0 * 400 / 360, 1e-9);
}

TEST(SpanWithMargins, MarginsThatCannotFitAreLeftOut) {
    // The pixel margins are dropped and the unit margins of 1 are kept, giving −1 to 11.
    const ValueSpan span = SpanWithMargins({0, 10}, {1, 1}, {150, 60}, 300);
    EXPECT_DOUBLE_EQ(span.minimum, -1);
    EXPECT_DOUBLE_EQ(span.maximum, 11);
    // A single value gets no width from a pixel margin, and a NaN-only list gives an empty span.
    const ValueSpan one = SpanWithMargins({4}, {}, {10}, 300);
    EXPECT_DOUBLE_EQ(one.minimum, 4);
    EXPECT_DOUBLE_EQ(one.maximum, 4);
    EXPECT_TRUE(SpanWithMargins({kNaN}, {}, {10}, 300).empty);
}

} // namespace
