/*
 * Unit tests for the chart models: the bar chart's axis and sort order, bubble radii and the size
 * legend, the 2-D and 3-D maps drawn from an MDS engine's configuration, and the colour each
 * cluster keeps. Small helpers build a ClusterInfo from a list of values and read back a series'
 * labels. KnownMap runs the engine once on a dummy distance matrix so that it has a configuration
 * of the right shape, then overwrites that configuration with known coordinates. Each test draws
 * into a fresh ChartModel from one of the Initial* factories and checks points, axes and fills.
 * The colour tests chain several redraws on shared models and one shared summary, so their order
 * of steps matters.
 */
#include "BarChart.h"
#include "ChartData.h"
#include "ClusterPalette.h"
#include "MDS.h"
#include "MapCharts.h"
#include "View3DControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Builds a cluster whose Values are the given list. Index 0 is read as the rated mean when a
// choice or option names variable 0, and index 1 as the statement count when it names variable 1.
ClusterInfo Cluster(std::vector<double> values) {
    ClusterInfo info;
    info.Values = std::move(values);
    return info;
}

// The labels in point order, which is the order the series draws in, so tests can check sorting
// and drawing order through it.
QStringList Labels(const ChartSeries& series) {
    QStringList labels;
    for (const ChartPoint& p : series.points)
        labels.append(p.label);
    return labels;
}

} // namespace

// ---- the bar chart --------------------------------------------------------------------------------------

TEST(BarChartAxis, MaximumAndIncrementFollowTheLargestValue) {
    // Each row gives a largest bar value and the axis end and step expected for it. Below 5 the
    // step stays at 0.2 or 0.5. From 5 on, the notes give the unrounded values before rounding:
    // for example, 12 gives 13.2 and 1.32, which become 13 and 1.
    const struct {
        double bmax, maximum, increment;
    } cases[] = {
        {0.0, 0.5, 0.2},   // an empty chart
        {1.5, 2.0, 0.2},   //
        {2.0, 2.5, 0.5},   //
        {4.0, 4.5, 0.5},   //
        {4.5, 5.5, 0.5},   //
        {5.0, 6.0, 1.0},   // 0.55 → 1
        {10.0, 11.0, 1.0}, //
        {12.0, 13.0, 1.0}, // 13.2 and 1.32
        {15.0, 16.0, 2.0}, // 16.5 and 1.65: halves go to the even neighbour
        {25.0, 28.0, 3.0}, // 27.5 → 28, 2.75 → 3
    };
    // Both functions are checked for every row, and the streamed bmax names the row that failed.
    for (const auto& c : cases) {
        EXPECT_EQ(BarAxisMaximum(c.bmax), c.maximum) << c.bmax;
        EXPECT_EQ(BarAxisIncrement(c.bmax), c.increment) << c.bmax;
    }
}

TEST(BarChart, BarsRunFromTheLargestValueAtTheTop) {
    // A summary, the choice passed to ShowBarchart, and the expected outcome: the label order from
    // top to bottom, which the summary itself must also end in, and the bottom axis's minimum,
    // maximum and step. The choice's last field is the rating scale's minimum that the case texts
    // speak of.
    struct Case {
        const char* what;
        ClusterSummaryList summary;
        BarChartChoice choice;
        QStringList order;
        double minimum, maximum, increment;
    };
    // First case traced: the means are 3.2, 4.5 and 2.0 on a scale from 1. The largest mean, 4.5,
    // gives an end of 5.5 and a step of 0.5. The start is one step below the scale's minimum: 1 −
    // 0.5 = 0.5. In the "beyond the axis end" case, the minimum of 3 lies past the end of 1.5, so
    // the start comes from the lowest mean instead: 1.0 − 0.2 = 0.8.
    const Case cases[] = {
        {"a rating on a scale from 1: a step below the scale's minimum",
         {{"A", Cluster({3.2, 4})}, {"B", Cluster({4.5, 2})}, {"C", Cluster({2.0, 3})}},
         {0, "Priorité", true, 1.0},
         {"B", "A", "C"},
         0.5,
         5.5,
         0.5},
        {"a mean at the scale's minimum keeps a bar of a step",
         {{"A", Cluster({1.0, 4})}, {"B", Cluster({4.0, 2})}},
         {0, "Priorité", true, 1.0},
         {"B", "A"},
         0.5,
         4.5,
         0.5},
        {"steps of 0.2: the start is a multiple of the step",
         {{"A", Cluster({1.3, 4})}, {"B", Cluster({1.9, 2})}},
         {0, "Priorité", true, 1.0},
         {"B", "A"},
         0.8,
         2.4,
         0.2},
        {"a mean below the scale's minimum: a step below that mean, on a multiple",
         {{"A", Cluster({0.3, 4})}, {"B", Cluster({2.5, 2})}},
         {0, "Priorité", true, 1.0},
         {"B", "A"},
         -0.5,
         3.0,
         0.5},
        {"a scale from 0: a mean of 0 still has its bar",
         {{"A", Cluster({0.0, 4})}, {"B", Cluster({3.0, 2})}},
         {0, "Priorité", true, 0.0},
         {"B", "A"},
         -0.5,
         3.5,
         0.5},
        {"statement counts, ties by name",
         {{"Zeta", Cluster({1.0, 7})}, {"Alpha", Cluster({1.0, 12})}, {"Beta", Cluster({1.0, 7})}},
         {1, "Nb énoncés", false, 1.0},
         {"Alpha", "Beta", "Zeta"},
         0.0,
         13.0,
         1.0},
        {"character codes: capitals first",
         {{"b", Cluster({2.0, 1})}, {"B", Cluster({2.0, 1})}},
         {0, "Priorité", true, 1.0},
         {"B", "b"},
         0.5,
         2.5,
         0.5},
        {"a rating minimum beyond the axis end: a step below the lowest mean",
         {{"A", Cluster({1.0, 1})}},
         {0, "Priorité", true, 3.0},
         {"A"},
         0.8,
         1.5,
         0.2},
        {"a rating nobody gave: from 0",
         {{"A", Cluster({NoValue(), 1})}},
         {0, "Priorité", true, 1.0},
         {"A"},
         0.0,
         0.5,
         0.2},
        {"an empty summary", {}, {0, "Priorité", false, 1.0}, {}, 0.0, 0.5, 0.2},
    };
    // Every case starts from a fresh chart. ShowBarchart receives a copy of the summary because it
    // reorders that list in place, and the test then checks that reordering against the same
    // expected order.
    for (const Case& c : cases) {
        ChartModel chart = InitialBarChart();
        ClusterSummaryList summary = c.summary;
        ShowBarchart(chart, summary, c.choice);
        ASSERT_EQ(chart.series.size(), 1u) << c.what;
        EXPECT_EQ(chart.series[0].kind, SeriesKind::HorizontalBar);
        EXPECT_EQ(Labels(chart.series[0]), c.order) << c.what;
        QStringList sorted;
        for (const auto& entry : summary)
            sorted.append(entry.first);
        EXPECT_EQ(sorted, c.order) << c.what << ": the summary is left sorted";
        // An inverted left axis puts the first point, the largest value, at the top of the chart.
        EXPECT_TRUE(chart.left.inverted) << "the first bar at the top";
        // The bottom axis must be set by hand; automatic scaling would not keep the
        // step-below-minimum start that every case expects.
        EXPECT_FALSE(chart.bottom.automatic);
        EXPECT_EQ(chart.bottom.minimum, c.minimum) << c.what;
        EXPECT_EQ(chart.bottom.maximum, c.maximum) << c.what;
        EXPECT_EQ(chart.bottom.increment, c.increment) << c.what;
        // Null points are skipped because they have no bar. For every other point, the bar must be
        // at least one step long, measured from the axis start. The 1e-9 allows for rounding in
        // values such as 0.8 or 0.2.
        for (const ChartPoint& p : chart.series[0].points)
            if (!p.null) {
                EXPECT_GE(p.x - chart.bottom.minimum, c.increment - 1e-9)
                    << c.what << ": the bar of " << p.label.toStdString() << " is a step long at least";
            }
    }
}

// The chart title, the bottom axis title and the left axis title all come from the choice's
// variable name. A second ShowBarchart on the same chart must replace the series, not add a second
// one.
TEST(BarChart, TitlesNameTheVariable) {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary{{"A", Cluster({3.0, 1})}};
    ShowBarchart(chart, summary, {0, "Priorité", true, 1.0});
    EXPECT_EQ(chart.title.text, QStringLiteral("Priorité des concepts"));
    EXPECT_EQ(chart.bottom.title.text, QStringLiteral("Priorité"));
    EXPECT_EQ(chart.left.title.text, QStringLiteral("Concepts"));
    EXPECT_TRUE(chart.series[0].marks.visible) << "the value at the end of each bar";
    ShowBarchart(chart, summary, {1, "Nb énoncés", false, 1.0});
    EXPECT_EQ(chart.series.size(), 1u) << "the old series is replaced";
}

// A cluster with no mean becomes a null point placed after all rated clusters. It does not count
// toward the axis: the largest rated mean, 4.0, alone gives the end of 4.5. With only unrated
// clusters, the axis falls back to the empty chart's 0.5 and 0.2, the bmax 0 row above.
TEST(BarChart, AClusterNobodyRatedHasNoBarAndDoesNotSetTheAxis) {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary{
        {"Vide", Cluster({NoValue(), 2})}, {"A", Cluster({3.0, 1})}, {"B", Cluster({4.0, 3})}};
    ShowBarchart(chart, summary, {0, "Priorité", true, 1.0});
    EXPECT_EQ(Labels(chart.series[0]), (QStringList{"B", "A", "Vide"})) << "no value goes last";
    EXPECT_FALSE(chart.series[0].points[0].null);
    EXPECT_TRUE(chart.series[0].points[2].null);
    EXPECT_EQ(chart.bottom.maximum, 4.5);

    ClusterSummaryList unrated{{"Vide", Cluster({NoValue(), 2})}};
    ShowBarchart(chart, unrated, {0, "Priorité", false, 1.0});
    EXPECT_EQ(chart.bottom.maximum, 0.5);
    EXPECT_EQ(chart.bottom.increment, 0.2);
}

// ---- bubbles --------------------------------------------------------------------------------------------

TEST(MapBubbles, AreaFollowsTheChosenValue) {
    // Area grows with the square of the radius, so a value half of the largest has a radius of
    // √0.5 times the largest radius.
    const double h = std::sqrt(0.5);
    // Radii are given for a largest radius of 1; the loop below multiplies them by the largest
    // radius actually used.
    const struct {
        const char* what;
        std::vector<double> values;
        std::vector<double> radii; // of a largest radius of 1
    } cases[] = {
        {"area in proportion: half the value, half the area", {0, 5, 10}, {0.0, h, 1.0}},
        {"a mean at the scale's minimum still shows", {1, 5, 4}, {std::sqrt(0.2), 1.0, std::sqrt(0.8)}},
        {"close values stay close", {8, 9, 10}, {std::sqrt(0.8), std::sqrt(0.9), 1.0}},
        {"nothing above 0: all alike", {0, 0}, {1.0, 1.0}},
        {"negative values: all alike", {-2, -1}, {1.0, 1.0}},
        {"a negative value beside positive ones has no area", {-2, 4}, {0.0, 1.0}},
        {"no value: no bubble", {10, NoValue(), 2.5}, {1.0, 0.0, 0.5}},
        {"no value anywhere: all alike", {NoValue(), NoValue()}, {1.0, 1.0}},
    };
    // Every value becomes a cluster with a count of 1, all with the same name. BubbleRadii is
    // asked for variable 0, so only the first value matters and the result keeps the list's order.
    for (const auto& c : cases) {
        ClusterSummaryList clusters;
        for (const double v : c.values)
            clusters.emplace_back("c", Cluster({v, 1}));
        // Running each case at two largest radii shows that every radius scales linearly with the
        // largest one. The second case, for example, gives √(1/5) at 1 and 0.35 × √0.2 at 0.35,
        // with no offset for a scale minimum.
        for (const double largest : {1.0, 0.35}) {
            const std::vector<double> radii = BubbleRadii(clusters, 0, largest);
            ASSERT_EQ(radii.size(), c.radii.size()) << c.what;
            for (std::size_t i = 0; i < radii.size(); ++i)
                EXPECT_NEAR(radii[i], largest * c.radii[i], 1e-12) << c.what << " #" << i;
        }
    }
}

// With a reach of 10, the plot is 20 across, so the largest bubble is 0.07 × 20 / 2 = 0.7 at the
// default factor. The second check makes the radius proportional to the factor. MapReach adds an
// eighth: 8 × 1.125 = 9.
TEST(MapBubbles, TheLargestIsSevenPerCentOfThePlotAtTheDefaultFactor) {
    // The axes reach ±reach: the plot is 2 × reach high.
    EXPECT_NEAR(2 * LargestBubbleRadius(10.0, kDefaultBubbleScale), 0.07 * 20.0, 1e-12);
    EXPECT_NEAR(LargestBubbleRadius(10.0, 2 * kDefaultBubbleScale), 2 * LargestBubbleRadius(10.0, 0.2), 1e-12)
        << "the factor of the chart options scales it";
    EXPECT_EQ(MapReach(8.0), 9.0);
}

// A positive largest value gives two or three round legend values no greater than it: 3.6 gives 1,
// 2 and 3; 7 gives 2, 4 and 6; 12 gives 5 and 10. Zero and negative values give no legend at all.
TEST(MapBubbles, TheSizeLegendTakesTwoOrThreeRoundValues) {
    const struct {
        double largest;
        std::vector<double> values;
    } cases[] = {
        {5.0, {2, 4}},
        {4.3, {2, 4}},
        {3.6, {1, 2, 3}},
        {2.0, {1, 1.5, 2}},
        {12.0, {5, 10}},
        {1.0, {0.5, 0.75, 1}},
        {100.0, {50, 75, 100}},
        {0.03, {0.01, 0.02, 0.03}},
        {7.0, {2, 4, 6}},
        {0.0, {}},
        {-3.0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<double> values = SizeLegendValues(c.largest);
        ASSERT_EQ(values.size(), c.values.size()) << c.largest;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-12) << c.largest;
    }
}

// In a y-up plane, turning (1, 0) by 90° clockwise gives (0, −1), and turning (0, 1) gives (1, 0).
// The 1e-15 tolerance absorbs the residue of sin and cos at 90° and 180°.
TEST(MapBubbles, TheKnobTurnsClockwise) {
    const struct {
        int degrees;
        double x, y, tx, ty;
    } cases[] = {{0, 1, 0, 1, 0}, {90, 1, 0, 0, -1}, {90, 0, 1, 1, 0}, {180, 3, 4, -3, -4}};
    for (const auto& c : cases) {
        const TurnedPoint p = TurnClockwise(c.x, c.y, c.degrees);
        EXPECT_NEAR(p.x, c.tx, 1e-15) << c.degrees;
        EXPECT_NEAR(p.y, c.ty, 1e-15) << c.degrees;
    }
}

// ---- the maps -------------------------------------------------------------------------------------------

namespace {

// An engine holding a configuration of known rows, computed from a matrix of the same size first.
struct KnownMap {
    TMDS engine;
    // The engine is executed once on a matrix with 0 on the diagonal and 1 elsewhere, in as many
    // dimensions as a row has columns, only so that Configuration() holds an n × dims matrix. The
    // known coordinates then replace it, cell by cell. Both matrices are indexed from 1, and rows
    // must not be empty because rows[0] sets the width.
    explicit KnownMap(const std::vector<std::vector<double>>& rows) {
        const int n = static_cast<int>(rows.size());
        T2dMatrix d(n, n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                d.Row(i)[j] = i == j ? 0.0 : 1.0;
        engine.Execute(d, static_cast<int>(rows[0].size()), 1e-6, 0);
        for (int i = 1; i <= n; ++i)
            for (int c = 1; c <= static_cast<int>(rows[0].size()); ++c)
                engine.Configuration()->Row(i)[c] = rows[i - 1][c - 1];
    }
};

} // namespace

// The map's rows follow computedFor: Nord, Est, Sud. The options are the cluster list, the
// variable (1, the count), the knob's degrees, the bubble factor and the legend title. The
// farthest row, (10, 0), gives a fit of 10 and a reach of 10 × 1.125 = 11.25. The largest radius
// is therefore 0.07 × 11.25 = 0.7875, and Est's count of 1 gets √(1/5) of that.
TEST(Map2D, EveryBubbleKeepsItsOwnClusterWhateverTheBarChartOrder) {
    KnownMap map({{10, 0}, {0, 10}, {-5, -5}});
    const ClusterSummaryList computedFor{
        {"Nord", Cluster({1.0, 5})}, {"Est", Cluster({5.0, 1})}, {"Sud", Cluster({3.0, 2})}};
    ClusterSummaryList barOrder = computedFor;
    SortClusterSummary(barOrder, 0); // Est, Sud, Nord: the bar chart's order, not the map's
    ChartModel chart = InitialChart2();
    const double fit = DisplayMDS2(chart, map.engine, {&computedFor, 1, 0, 0.2, "Nb énoncés"});
    const ChartSeries& bubbles = chart.series[kBubbleSeries];
    EXPECT_EQ(Labels(bubbles), (QStringList{"Nord", "Est", "Sud"}));
    EXPECT_EQ(bubbles.points[0].x, 10.0);
    EXPECT_EQ(bubbles.points[1].y, 10.0);
    // The largest count, 5, is 7 % of the plot's 2 × 11.25 across; the others' areas in proportion.
    const double largest = 0.07 * 11.25;
    EXPECT_NEAR(bubbles.points[0].size, largest, 1e-12);
    EXPECT_NEAR(bubbles.points[1].size, largest * std::sqrt(1.0 / 5), 1e-12);
    EXPECT_NEAR(bubbles.points[2].size, largest * std::sqrt(2.0 / 5), 1e-12);
    EXPECT_EQ(bubbles.points[0].value, 5.0);
    EXPECT_EQ(bubbles.points[1].value, 1.0);
    // Its key: round counts up to 5, at the size their bubbles would have.
    const ChartSizeLegend& legend = chart.sizeLegend;
    EXPECT_TRUE(legend.visible);
    EXPECT_EQ(legend.series, kBubbleSeries);
    EXPECT_EQ(legend.title, QStringLiteral("Nb énoncés"));
    // SizeLegendValues(5) gives 2 and 4. Each entry's radius is the one its count would get, so 4
    // gets √(4/5) of the largest radius.
    ASSERT_EQ(legend.entries.size(), 2u);
    EXPECT_EQ(legend.entries[0].value, 2.0);
    EXPECT_EQ(legend.entries[1].text, QStringLiteral("4"));
    EXPECT_NEAR(legend.entries[1].radius, largest * std::sqrt(4.0 / 5), 1e-12);
    EXPECT_EQ(Labels(chart.series[kPointSeries]), Labels(bubbles));
    // The fit returned by DisplayMDS2 is what FitMap2D needs: it fixes both axes at ±MapReach(10)
    // = ±11.25.
    EXPECT_DOUBLE_EQ(fit, 10.0);
    FitMap2D(chart, fit);
    EXPECT_FALSE(chart.left.automatic);
    EXPECT_EQ(chart.left.minimum, -11.25);
    EXPECT_EQ(chart.bottom.maximum, 11.25);
    // A redraw puts the axes back to automatic, so FitMap2D has to be called again after every
    // DisplayMDS2.
    DisplayMDS2(chart, map.engine, {&computedFor, 1, 0, 0.2});
    EXPECT_TRUE(chart.left.automatic) << "a redraw starts from automatic axes";
}

// The stored rows are not drawn as given: row 0's x of 2 is drawn at 10, and row 1's y of −4 is
// drawn at −10.
TEST(Map2D, TheConfigurationIsRescaledBeforeItIsDrawn) {
    KnownMap map({{2, 1}, {-1, -4}});
    const ClusterSummaryList clusters{{"a", Cluster({1, 1})}, {"b", Cluster({1, 1})}};
    ChartModel chart = InitialChart2();
    DisplayMDS2(chart, map.engine, {&clusters, 0, 0, 0.2});
    const ChartSeries& points = chart.series[kPointSeries];
    EXPECT_EQ(points.points[0].x, 10.0);
    EXPECT_EQ(points.points[1].y, -10.0);
}

// Depths are −10, 10, 2.5 and 5, so drawing from the largest z down gives rows 1, 3, 2 and 0, and
// the bubble labels follow that order. The depth axis runs from the lowest z, −10, to the highest
// plus a fifth of the 20-wide range: 10 + 4 = 14.
TEST(Map3D, DrawsTheFarthestFirstAndSetsTheDepthAxis) {
    KnownMap map({{1, 1, -10}, {2, 2, 10}, {3, 3, 2.5}, {4, 4, 5}});
    const ClusterSummaryList clusters{
        {"a", Cluster({1, 1})}, {"b", Cluster({1, 1})}, {"c", Cluster({1, 1})}, {"d", Cluster({1, 1})}};
    EXPECT_EQ(DrawingOrder3D(*map.engine.Configuration()), (std::vector<int>{1, 3, 2, 0}));
    ChartModel chart = InitialChart3();
    DisplayMDS3(chart, map.engine, {&clusters, 0, 0, 0.2});
    EXPECT_EQ(Labels(chart.series[kBubbleSeries]), (QStringList{"b", "d", "c", "a"}));
    EXPECT_EQ(chart.series[kBubbleSeries].points[0].z, 10.0);
    EXPECT_FALSE(chart.depth.automatic);
    EXPECT_EQ(chart.depth.minimum, -10.0);
    EXPECT_EQ(chart.depth.maximum, 10.0 + 20.0 / 5);
    // Across and up as far as the 2-D map: the farthest cluster, as rescaled, and an eighth more.
    double fit = 0.0;
    // The fit is taken from the drawn, rescaled points, so the 3-D box uses the same reach rule as
    // the 2-D map.
    for (const ChartPoint& p : chart.series[kBubbleSeries].points)
        fit = std::max(fit, std::hypot(p.x, p.y));
    const double reach = MapReach(fit);
    for (const ChartAxis* axis : {&chart.left, &chart.bottom}) {
        EXPECT_FALSE(axis->automatic);
        EXPECT_DOUBLE_EQ(axis->minimum, -reach);
        EXPECT_DOUBLE_EQ(axis->maximum, reach);
    }
    // Turning the knob moves the clusters, not the box.
    DisplayMDS3(chart, map.engine, {&clusters, 0, 75, 0.2});
    EXPECT_DOUBLE_EQ(chart.left.maximum, reach);
    EXPECT_DOUBLE_EQ(chart.series[kBubbleSeries].points[0].size, LargestBubbleRadius(reach, 0.2));
}

// Depths 3.001 and 3.004 count as equal to the hundredth, so rows 0 and 1 keep their row order
// after row 2, whose z is 10.
TEST(Map3D, DepthsEqualToTheHundredthKeepTheirRowOrder) {
    KnownMap map({{1, 1, 3.001}, {2, 2, 3.004}, {3, 3, 10}});
    EXPECT_EQ(DrawingOrder3D(*map.engine.Configuration()), (std::vector<int>{2, 0, 1}));
}

// The engine here is never executed, so it has no configuration. The bubble series is pre-filled
// with three points to show that a redraw empties both series. DisplayMDS2 then reports a fit of
// 0.
TEST(Maps, WithoutAConfigurationARedrawOnlyClears) {
    TMDS engine;
    const ClusterSummaryList clusters{{"a", Cluster({1, 1})}};
    for (const bool threeD : {false, true}) {
        ChartModel chart = threeD ? InitialChart3() : InitialChart2();
        chart.series[kBubbleSeries].points.resize(3);
        if (threeD)
            DisplayMDS3(chart, engine, {&clusters, 0, 0, 0.2});
        else
            EXPECT_EQ(DisplayMDS2(chart, engine, {&clusters, 0, 0, 0.2}), 0.0);
        EXPECT_TRUE(chart.series[kBubbleSeries].points.empty());
        EXPECT_TRUE(chart.series[kPointSeries].points.empty());
    }
}

// A new map shows bubbles, not plain points. ShowBubbles(false) swaps which of the two series is
// active.
TEST(Maps, BubblePlotShowsOneSeriesOrTheOther) {
    ChartModel chart = InitialChart2();
    EXPECT_TRUE(chart.series[kBubbleSeries].active);
    EXPECT_FALSE(chart.series[kPointSeries].active);
    ShowBubbles(chart, false);
    EXPECT_FALSE(chart.series[kBubbleSeries].active);
    EXPECT_TRUE(chart.series[kPointSeries].active);
}

// ---- one colour per cluster -----------------------------------------------------------------------------

namespace {

// Sets the cluster's Number, which the colour tests expect ClusterColor to be keyed on.
ClusterInfo Numbered(std::int32_t number, std::vector<double> values) {
    ClusterInfo info = Cluster(std::move(values));
    info.Number = number;
    return info;
}

// Five clusters as the adjusted table lists them, numbered from the top. Sorted by either variable they come
// in another order; the last has no mean.
ClusterSummaryList FiveClusters() {
    // Sorted by mean, the order is Qualité, Prévention, Accès, Suivi, then Coûts. Sorted by count,
    // it is Suivi, Accès, Coûts, Prévention, Qualité. Neither matches the numbering.
    return {{"Accès", Numbered(1, {2.0, 4})},
            {"Qualité", Numbered(2, {4.5, 1})},
            {"Suivi", Numbered(3, {1.0, 6})},
            {"Prévention", Numbered(4, {3.0, 2})},
            {"Coûts", Numbered(5, {NoValue(), 3})}};
}

// What each cluster is filled with on a series (as the renderer takes it), by the cluster's name.
std::map<QString, QRgb> FillsByName(const ChartSeries& series) {
    std::map<QString, QRgb> fills;
    for (int i = 0; i < static_cast<int>(series.points.size()); ++i)
        fills[series.points[static_cast<std::size_t>(i)].label] = PointColor(series, i).rgb();
    return fills;
}

// The fill every chart is expected to give each cluster: the palette colour of its Number,
// whatever its place in the list.
std::map<QString, QRgb> ColoursByNumber(const ClusterSummaryList& clusters) {
    std::map<QString, QRgb> fills;
    for (const auto& [name, cluster] : clusters)
        fills[name] = ClusterColor(cluster.Number).rgb();
    return fills;
}

// Five known positions per map. In 3-D, the depths −10, 10, 2.5, 5 and 0 draw in an order unlike
// the table's.
const std::vector<std::vector<double>> kFivePlaces2D = {{10, 0}, {0, 10}, {-5, -5}, {3, -7}, {-8, 4}};
const std::vector<std::vector<double>> kFivePlaces3D = {
    {1, 1, -10}, {2, 2, 10}, {3, -3, 2.5}, {-4, 4, 5}, {5, -5, 0}};

} // namespace

// One summary runs through every step. ShowBarchart reorders it in place, so the maps drawn
// afterwards take the clusters in the bar chart's last order. Each step returns the series it
// redrew, and every one of them must hold five points filled as the numbers dictate.
TEST(ClusterColours, AClusterKeepsItsColourOnEveryChartWhateverTheOrderTheyDrawIn) {
    const std::map<QString, QRgb> expected = ColoursByNumber(FiveClusters());
    KnownMap map2(kFivePlaces2D);
    KnownMap map3(kFivePlaces3D);
    ClusterSummaryList summary = FiveClusters();
    ChartModel bar = InitialBarChart();
    ChartModel map2d = InitialChart2();
    ChartModel map3d = InitialChart3();
    // Both lambdas return pointers into the models, which are captured by reference, so they see
    // each step's redrawn series.
    const auto barSeries = [&] { return std::vector<const ChartSeries*>{&bar.series[0]}; };
    const auto mapSeries = [](const ChartModel& chart) {
        return std::vector<const ChartSeries*>{&chart.series[kPointSeries], &chart.series[kBubbleSeries]};
    };
    QStringList drawnBefore;
    const std::pair<const char*, std::function<std::vector<const ChartSeries*>()>> steps[] = {
        {"the bar chart, sorted by the first variable",
         [&] {
             ShowBarchart(bar, summary, {0, "Priorité", true, 1.0});
             EXPECT_NE(Labels(bar.series[0]).front(), QStringLiteral("Accès")) << "not the table's order";
             return barSeries();
         }},
        {"the bar chart, sorted again by the statement count",
         [&] {
             ShowBarchart(bar, summary, {1, "Nb énoncés", false, 1.0});
             return barSeries();
         }},
        // The maps are computed for the clusters as the bar chart last sorted them, as in the window.
        {"the 2-D map",
         [&] {
             DisplayMDS2(map2d, map2.engine, {&summary, 0, 0, 0.2});
             return mapSeries(map2d);
         }},
        {"the 2-D map turned by the knob",
         [&] {
             DisplayMDS2(map2d, map2.engine, {&summary, 1, 90, 0.2});
             return mapSeries(map2d);
         }},
        {"the 3-D map",
         [&] {
             DisplayMDS3(map3d, map3.engine, {&summary, 0, 0, 0.2});
             drawnBefore = Labels(map3d.series[kBubbleSeries]);
             return mapSeries(map3d);
         }},
        {"the 3-D map after its axes were flipped",
         [&] {
             // FlipAxes changes the engine's configuration in place. The next check requires the
             // drawing order to have changed, so the colours are compared against a different
             // order of points.
             FlipAxes(*map3.engine.Configuration(), 0);
             DisplayMDS3(map3d, map3.engine, {&summary, 0, 0, 0.2});
             EXPECT_NE(Labels(map3d.series[kBubbleSeries]), drawnBefore)
                 << "the flip changed the drawing order";
             return mapSeries(map3d);
         }},
        {"the 3-D map turned by the knob",
         [&] {
             DisplayMDS3(map3d, map3.engine, {&summary, 0, 200, 0.2});
             return mapSeries(map3d);
         }},
    };
    // Steps run in their listed order, each show() once, because each step depends on the state
    // the previous steps left in summary, the models and map3's configuration.
    for (const auto& [what, show] : steps) {
        for (const ChartSeries* series : show()) {
            EXPECT_EQ(series->points.size(), expected.size()) << what;
            EXPECT_EQ(FillsByName(*series), expected) << what;
        }
    }
}

// These clusters carry no Number. The expected colours are 1, 2 and 3 by their place before
// sorting, and B, C, A after sorting must keep them. The map, drawn later from the now-sorted
// summary, must agree, so the numbers have to stay with the summary's entries.
TEST(ClusterColours, ClustersWithoutNumbersAreNumberedByTheirPlaceBeforeTheBarChartSortsThem) {
    ClusterSummaryList summary{{"A", Cluster({1.0, 1})}, {"B", Cluster({3.0, 1})}, {"C", Cluster({2.0, 1})}};
    const std::map<QString, QRgb> expected{
        {"A", ClusterColor(1).rgb()}, {"B", ClusterColor(2).rgb()}, {"C", ClusterColor(3).rgb()}};
    ChartModel bar = InitialBarChart();
    ShowBarchart(bar, summary, {0, "Priorité", true, 1.0});
    EXPECT_EQ(Labels(bar.series[0]), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(FillsByName(bar.series[0]), expected);
    KnownMap map({{1, 0}, {0, 1}, {-1, -1}});
    ChartModel map2d = InitialChart2();
    DisplayMDS2(map2d, map.engine, {&summary, 0, 0, 0.2});
    EXPECT_EQ(FillsByName(map2d.series[kBubbleSeries]), expected) << "the map of the sorted clusters agrees";
}

TEST(ClusterColours, AColourTheUserPickedForASeriesWins) {
    // As the chart editor leaves a series: "Une couleur par point" off and a colour of the user's.
    const QColor picked(0x12, 0x34, 0x56);
    // Mimics the chart editor's setting: one colour for the whole series, instead of one per
    // point.
    const auto pick = [&picked](ChartSeries& series) {
        series.colorEachPoint = false;
        series.color = picked;
    };
    ClusterSummaryList summary = FiveClusters();
    ChartModel bar = InitialBarChart();
    ShowBarchart(bar, summary, {0, "Priorité", true, 1.0});
    pick(bar.series[0]);
    // PointColor must return the picked colour straight away, before any redraw.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(PointColor(bar.series[0], i).rgb(), picked.rgb())
            << "at once, before the data is drawn again";
    bar.series[0].transparency = 40;
    bar.series[0].marks.visible = false;
    ChartModel map2d = InitialChart2();
    ChartModel map3d = InitialChart3();
    // The map series are set to the picked colour before any data is drawn into them.
    for (ChartModel* map : {&map2d, &map3d})
        for (ChartSeries& series : map->series)
            pick(series);

    // Redrawing the bar chart with the other variable, and drawing both maps, must leave the
    // series' colour settings, transparency and marks as the user set them.
    ShowBarchart(bar, summary, {1, "Nb énoncés", false, 1.0});
    KnownMap map2(kFivePlaces2D);
    KnownMap map3(kFivePlaces3D);
    DisplayMDS2(map2d, map2.engine, {&summary, 0, 0, 0.2});
    DisplayMDS3(map3d, map3.engine, {&summary, 0, 0, 0.2});
    for (const ChartSeries* series :
         {&bar.series[0], &map2d.series[kPointSeries], &map2d.series[kBubbleSeries],
          &map3d.series[kPointSeries], &map3d.series[kBubbleSeries]}) {
        ASSERT_EQ(series->points.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(PointColor(*series, i).rgb(), picked.rgb())
                << series->points[std::size_t(i)].label.toStdString();
    }
    EXPECT_EQ(bar.series[0].transparency, 40) << "the bar series keeps its look when drawn again";
    EXPECT_FALSE(bar.series[0].marks.visible);
}
