#include "ChartTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QColor kBarColor(0x2a, 0x5c, 0xaa);

struct BarCase {
    double value;
    bool null;
};

const BarCase kBars[] = {{5.0, false}, {3.0, false}, {0.0, true}, {1.5, false}, {0.25, false}};

// The bar chart of the window: values on a manual axis 0..5.5, the rows from the top down.
ChartModel BarChart() {
    ChartModel model = PlainChart();
    SetManual(model.bottom, 0, 5.5);
    model.bottom.increment = 0.5;
    model.left.inverted = true;
    model.left.pointLabels = true;
    ChartSeries bars = FlatSeries(SeriesKind::HorizontalBar, kBarColor);
    for (std::size_t i = 0; i < std::size(kBars); ++i) {
        ChartPoint p = At(kBars[i].value, static_cast<double>(i));
        p.null = kBars[i].null;
        p.label = QStringLiteral("groupe %1").arg(i + 1);
        bars.points.push_back(p);
    }
    model.series.push_back(bars);
    return model;
}

class BarChartTest : public ::testing::Test {
  protected:
    const ChartModel model = BarChart();
    const QImage image = RenderToImage(model);
    const ChartLayout layout{model, QRectF(0, 0, 800, 600), &image};
};

TEST_F(BarChartTest, RowsRunFromTheTopOnAnInvertedCategoryAxis) {
    EXPECT_DOUBLE_EQ(layout.Left().minimum, -0.5);
    EXPECT_DOUBLE_EQ(layout.Left().maximum, std::size(kBars) - 0.5);
    for (std::size_t row = 1; row < std::size(kBars); ++row)
        EXPECT_LT(layout.ToPixel(0, row - 1.0).y(), layout.ToPixel(0, double(row)).y());
    EXPECT_NEAR(layout.ToPixel(0, 0).y() - layout.PlotRect().top(), layout.VerticalScale() / 2, 1e-9);
}

TEST_F(BarChartTest, EachBarRunsFromZeroToItsValue) {
    for (std::size_t row = 0; row < std::size(kBars); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const BarCase& bar = kBars[row];
        const QPointF start = layout.ToPixel(0, double(row));
        const QPointF end = layout.ToPixel(bar.value, double(row));
        if (bar.null) {
            EXPECT_EQ(PixelAt(image, layout.ToPixel(0.5, double(row))), kChartBackground.rgb());
            continue;
        }
        EXPECT_EQ(PixelAt(image, (start + end) / 2), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, start + QPointF(2, 0)), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, end - QPointF(2, 0)), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, end + QPointF(2, 0)), kChartBackground.rgb());
    }
}

TEST_F(BarChartTest, ABarTakesSevenTenthsOfItsRow) {
    const double row = layout.VerticalScale();
    const QPointF middle = layout.ToPixel(2.5, 0);
    EXPECT_EQ(PixelAt(image, middle + QPointF(0, 0.3 * row)), kBarColor.rgb());
    EXPECT_EQ(PixelAt(image, middle - QPointF(0, 0.3 * row)), kBarColor.rgb());
    EXPECT_EQ(PixelAt(image, middle + QPointF(0, 0.4 * row)), kChartBackground.rgb());
    EXPECT_EQ(PixelAt(image, middle - QPointF(0, 0.4 * row)), kChartBackground.rgb());
}

TEST_F(BarChartTest, EveryRowKeepsItsLabelEvenWithoutABar) {
    const AxisPlacement& axis = layout.LeftAxis();
    ASSERT_TRUE(axis.categories);
    ASSERT_EQ(axis.ticks.size(), std::size(kBars));
    for (std::size_t row = 0; row < std::size(kBars); ++row) {
        EXPECT_EQ(axis.ticks[row].value, double(row));
        EXPECT_EQ(axis.ticks[row].label, QStringLiteral("groupe %1").arg(row + 1));
    }
    // The null row's label is drawn left of the plot at its height.
    const double y = layout.ToPixel(0, 2).y();
    bool text = false;
    for (double x = 0; x < layout.PlotRect().left() - 2 && !text; ++x)
        text = PixelAt(image, QPointF(x, y)) != kChartBackground.rgb();
    EXPECT_TRUE(text);
}

TEST_F(BarChartTest, TheValueAxisStepsByTheIncrementSet) {
    const AxisPlacement& axis = layout.BottomAxis();
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_DOUBLE_EQ(layout.Bottom().increment, 0.5);
    EXPECT_DOUBLE_EQ(axis.ticks.front().value, 0.0);
    EXPECT_DOUBLE_EQ(axis.ticks.back().value, 5.5);
}

TEST(BarBase, BarsStartAtAManualMinimumOrAtZero) {
    ChartModel model = BarChart();
    model.bottom.minimum = 1.0;
    EXPECT_DOUBLE_EQ(ChartLayout(model, QRectF(0, 0, 800, 600)).BarBase(), 1.0);
    model.bottom.automatic = true;
    const ChartLayout automatic(model, QRectF(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(automatic.BarBase(), 0.0);
    EXPECT_DOUBLE_EQ(automatic.Bottom().minimum, 0.0);
    EXPECT_DOUBLE_EQ(automatic.Bottom().maximum, 5.0);
}

TEST(BarColours, EachBarInItsPaletteColourWhenAskedTo) {
    ChartModel model = BarChart();
    model.series[0].colorEachPoint = true;
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 0)), PaletteColor(0).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 1)), PaletteColor(1).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 3)), PaletteColor(3).rgb());
}

TEST(BarMarks, SitBeyondTheBarsEnd) {
    ChartModel model = BarChart();
    model.series[0].marks.visible = true;
    model.series[0].marks.font.setPixelSize(14);
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    const QPointF end = layout.ToPixel(1.5, 3);
    bool text = false;
    for (int dx = 3; dx < 60 && !text; ++dx)
        for (int dy = -5; dy <= 5 && !text; ++dy)
            text = PixelAt(image, end + QPointF(dx, dy)) != kChartBackground.rgb();
    EXPECT_TRUE(text);
}

// --- Category labels
// -------------------------------------------------------------------------------------------

TEST(CategoryLabels, ALongNameIsCutToPartOfTheChart) {
    ChartModel model = BarChart();
    model.series[0].points[1].label = QString(300, QLatin1Char('W'));
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    const AxisPlacement& axis = layout.LeftAxis();
    EXPECT_LE(axis.labelWidth, 0.4 * 800 + 1);
    EXPECT_TRUE(axis.ticks[1].label.endsWith(QChar(0x2026)));
    EXPECT_EQ(axis.ticks[0].label, QStringLiteral("groupe 1"));
    EXPECT_GT(layout.PlotRect().width(), 0.45 * 800);
}

TEST(CategoryLabels, ShortNamesTakeOnlyTheRoomTheyNeed) {
    ChartModel narrow = BarChart();
    ChartModel wide = BarChart();
    wide.series[0].points[0].label = QStringLiteral("un nom de groupe nettement plus long");
    const double narrowLeft = ChartLayout(narrow, QRectF(0, 0, 800, 600)).PlotRect().left();
    const double wideLeft = ChartLayout(wide, QRectF(0, 0, 800, 600)).PlotRect().left();
    EXPECT_LT(narrowLeft, 0.2 * 800);
    EXPECT_GT(wideLeft, narrowLeft + 50);
}

TEST(CategoryLabels, ManyRowsShowEveryNthLabelWithoutOverlap) {
    for (const int rows : {30, 120, 300}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        ChartModel model = BarChart();
        ChartSeries& bars = model.series[0];
        bars.points.clear();
        for (int i = 0; i < rows; ++i) {
            bars.points.push_back(At(1 + i % 4, i));
            bars.points.back().label = QStringLiteral("groupe %1").arg(i + 1);
        }
        const ChartLayout layout(model, QRectF(0, 0, 800, 600));
        const AxisPlacement& axis = layout.LeftAxis();
        ASSERT_GE(axis.ticks.size(), 2u);
        EXPECT_EQ(axis.ticks.front().value, 0.0);
        for (std::size_t i = 1; i < axis.ticks.size(); ++i) {
            const double apart =
                layout.ToPixel(0, axis.ticks[i].value).y() - layout.ToPixel(0, axis.ticks[i - 1].value).y();
            EXPECT_GE(apart, axis.labelHeight);
        }
        // Not thinned more than needed: twice as many labels would overlap.
        const double every = axis.ticks[1].value - axis.ticks[0].value;
        if (every > 1) {
            EXPECT_LT((every - 1) * layout.VerticalScale(), axis.labelHeight * 1.05);
        }
    }
}

} // namespace
