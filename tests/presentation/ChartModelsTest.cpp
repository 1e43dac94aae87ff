#include "BarChart.h"
#include "MDS.h"
#include "MapCharts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

ClusterInfo Cluster(std::vector<double> values) {
    ClusterInfo info;
    info.Values = std::move(values);
    return info;
}

QStringList Labels(const ChartSeries& series) {
    QStringList labels;
    for (const ChartPoint& p : series.points)
        labels.append(p.label);
    return labels;
}

} // namespace

// ---- the bar chart --------------------------------------------------------------------------------------

TEST(BarChartAxis, MaximumAndIncrementFollowTheLargestValue) {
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
    for (const auto& c : cases) {
        EXPECT_EQ(BarAxisMaximum(c.bmax), c.maximum) << c.bmax;
        EXPECT_EQ(BarAxisIncrement(c.bmax), c.increment) << c.bmax;
    }
}

TEST(BarChart, BarsRunFromTheLargestValueAtTheTop) {
    struct Case {
        const char* what;
        ClusterSummaryList summary;
        BarChartChoice choice;
        QStringList order;
        double minimum, maximum, increment;
    };
    const Case cases[] = {
        {"a rating on a scale from 1",
         {{"A", Cluster({3.2, 4})}, {"B", Cluster({4.5, 2})}, {"C", Cluster({2.0, 3})}},
         {0, "Priorité", true, 1.0},
         {"B", "A", "C"},
         1.0,
         5.5,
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
         1.0,
         2.5,
         0.5},
        {"a rating minimum beyond the axis end is refused",
         {{"A", Cluster({1.0, 1})}},
         {0, "Priorité", true, 3.0},
         {"A"},
         0.0,
         1.5,
         0.2},
        {"an empty summary", {}, {0, "Priorité", false, 1.0}, {}, 0.0, 0.5, 0.2},
    };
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
        EXPECT_TRUE(chart.left.inverted) << "the first bar at the top";
        EXPECT_FALSE(chart.bottom.automatic);
        EXPECT_EQ(chart.bottom.minimum, c.minimum) << c.what;
        EXPECT_EQ(chart.bottom.maximum, c.maximum) << c.what;
        EXPECT_EQ(chart.bottom.increment, c.increment) << c.what;
    }
}

TEST(BarChart, TitlesNameTheVariable) {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary{{"A", Cluster({3.0, 1})}};
    ShowBarchart(chart, summary, {0, "Priorité", true, 1.0});
    EXPECT_EQ(chart.title.text, QStringLiteral("Priorité des concepts"));
    EXPECT_EQ(chart.bottom.title.text, QStringLiteral("Priorité"));
    EXPECT_EQ(chart.left.title.text, QStringLiteral("Concepts"));
    EXPECT_FALSE(chart.series[0].marks.visible);
    ShowBarchart(chart, summary, {1, "Nb énoncés", false, 1.0});
    EXPECT_EQ(chart.series.size(), 1u) << "the old series is replaced";
}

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

TEST(MapBubbles, RadiusFollowsTheChosenValue) {
    const struct {
        const char* what;
        std::vector<double> values;
        std::vector<double> radii;
    } cases[] = {
        {"spread values are sized from -1", {0, 5, 10}, {0.02, 0.12, 0.22}},
        {"close values from the smallest less one", {8, 9, 10}, {8.0 / 3 * 0.2, 3 * 0.2, 10.0 / 3 * 0.2}},
        {"nothing above 0: all alike", {0, 0}, {0.2, 0.2}},
        {"negative values: all alike", {-2, -1}, {0.2, 0.2}},
        {"no value: the smallest bubble", {10, NoValue(), 2}, {0.22, 0.06, 0.06}},
        {"no value anywhere: all alike", {NoValue(), NoValue()}, {0.2, 0.2}},
    };
    for (const auto& c : cases) {
        ClusterSummaryList clusters;
        for (const double v : c.values)
            clusters.emplace_back("c", Cluster({v, 1}));
        const std::vector<double> radii = BubbleRadii(clusters, 0, 0.2);
        ASSERT_EQ(radii.size(), c.radii.size()) << c.what;
        for (std::size_t i = 0; i < radii.size(); ++i)
            EXPECT_NEAR(radii[i], c.radii[i], 1e-12) << c.what << " #" << i;
    }
}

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

TEST(Map2D, EveryBubbleKeepsItsOwnClusterWhateverTheBarChartOrder) {
    KnownMap map({{10, 0}, {0, 10}, {-5, -5}});
    const ClusterSummaryList computedFor{
        {"Nord", Cluster({1.0, 5})}, {"Est", Cluster({5.0, 1})}, {"Sud", Cluster({3.0, 2})}};
    ClusterSummaryList barOrder = computedFor;
    SortClusterSummary(barOrder, 0); // Est, Sud, Nord: the bar chart's order, not the map's
    ChartModel chart = InitialChart2();
    const double fit = DisplayMDS2(chart, map.engine, {&computedFor, 1, 0, 0.2});
    const ChartSeries& bubbles = chart.series[kBubbleSeries];
    EXPECT_EQ(Labels(bubbles), (QStringList{"Nord", "Est", "Sud"}));
    EXPECT_EQ(bubbles.points[0].x, 10.0);
    EXPECT_EQ(bubbles.points[1].y, 10.0);
    EXPECT_NEAR(bubbles.points[0].size, 0.2 * 6 / 5, 1e-12) << "the largest count, 5, from -1";
    EXPECT_EQ(Labels(chart.series[kPointSeries]), Labels(bubbles));
    EXPECT_DOUBLE_EQ(fit, 10.0);
    FitMap2D(chart, fit);
    EXPECT_FALSE(chart.left.automatic);
    EXPECT_EQ(chart.left.minimum, -11.25);
    EXPECT_EQ(chart.bottom.maximum, 11.25);
    DisplayMDS2(chart, map.engine, {&computedFor, 1, 0, 0.2});
    EXPECT_TRUE(chart.left.automatic) << "a redraw starts from automatic axes";
}

TEST(Map2D, TheConfigurationIsRescaledBeforeItIsDrawn) {
    KnownMap map({{2, 1}, {-1, -4}});
    const ClusterSummaryList clusters{{"a", Cluster({1, 1})}, {"b", Cluster({1, 1})}};
    ChartModel chart = InitialChart2();
    DisplayMDS2(chart, map.engine, {&clusters, 0, 0, 0.2});
    const ChartSeries& points = chart.series[kPointSeries];
    EXPECT_EQ(points.points[0].x, 10.0);
    EXPECT_EQ(points.points[1].y, -10.0);
}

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
}

TEST(Map3D, DepthsEqualToTheHundredthKeepTheirRowOrder) {
    KnownMap map({{1, 1, 3.001}, {2, 2, 3.004}, {3, 3, 10}});
    EXPECT_EQ(DrawingOrder3D(*map.engine.Configuration()), (std::vector<int>{2, 0, 1}));
}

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

TEST(Maps, BubblePlotShowsOneSeriesOrTheOther) {
    ChartModel chart = InitialChart2();
    EXPECT_TRUE(chart.series[kBubbleSeries].active);
    EXPECT_FALSE(chart.series[kPointSeries].active);
    ShowBubbles(chart, false);
    EXPECT_FALSE(chart.series[kBubbleSeries].active);
    EXPECT_TRUE(chart.series[kPointSeries].active);
}
