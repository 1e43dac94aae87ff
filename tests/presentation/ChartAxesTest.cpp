/*
 * Checks how ChartLayout sizes and places a 2-D chart's axes, labels, titles and plot rectangle,
 * and what RenderToImage draws for them, mostly on an 800 by 600 area. Layout results are checked
 * against font metrics and ToPixel positions. Rendered images are scanned with AnyPaintedIn for
 * any non-background pixel, or sampled with PixelAt. The cases cover automatic ranges fitted to
 * bubbles and pointers, tick steps and label spacing, the room that axes and titles take, grid,
 * minor ticks and frame, marks above the plot, and layout on a high-resolution page.
 */
#include "ChartTestSupport.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QRectF kBounds(0, 0, 800, 600);

// Returns true at the first pixel that differs from the chart background. The area is rounded
// outward to whole pixels and cut to the image, so only pixels that exist are read.
bool AnyPaintedIn(const QImage& image, const QRectF& area) {
    const QRect pixels = area.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixel(x, y) != kChartBackground.rgb())
                return true;
    return false;
}

// --- Automatic ranges
// --------------------------------------------------------------------------------------------

struct AutoRangeCase {
    const char* name;
    SeriesKind kind;
    std::vector<ChartPoint> points;
};

void PrintTo(const AutoRangeCase& c, std::ostream* os) {
    *os << c.name;
}

class AutomaticRanges : public ::testing::TestWithParam<AutoRangeCase> {};

// The plot is as small as it can be with every bubble or pointer whole inside it.
TEST_P(AutomaticRanges, HoldEveryPointerWholeAndTouchEachSide) {
    ChartModel model = PlainChart();
    ChartSeries series = FlatSeries(GetParam().kind);
    // Pointers are 10 pixels wide and high, so a pointer reaches 5 pixels from its centre.
    series.pointer.width = series.pointer.height = 10;
    series.points = GetParam().points;
    model.series.push_back(series);
    const ChartLayout layout(model, kBounds);
    const QRectF plot = layout.PlotRect();
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const ChartPoint& p : series.points) {
        const QPointF c = layout.ToPixel(p.x, p.y);
        // A bubble's radius in pixels is its size times VerticalScale, on both axes; a pointer's
        // radius is half its 10-pixel width.
        const double rx = GetParam().kind == SeriesKind::Bubble ? p.size * layout.VerticalScale() : 5.0;
        left = std::min(left, c.x() - rx);
        right = std::max(right, c.x() + rx);
        top = std::min(top, c.y() - rx);
        bottom = std::max(bottom, c.y() + rx);
    }
    // On each side the outermost edge must meet the plot edge within 1e-6, so the range neither
    // cuts a pointer nor adds padding.
    EXPECT_NEAR(left, plot.left(), 1e-6);
    EXPECT_NEAR(right, plot.right(), 1e-6);
    EXPECT_NEAR(top, plot.top(), 1e-6);
    EXPECT_NEAR(bottom, plot.bottom(), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Data, AutomaticRanges,
    ::testing::Values(
        AutoRangeCase{"TwoBubbles", SeriesKind::Bubble, {At(0, 0, 1), At(4, 3, 0.5)}},
        AutoRangeCase{"WideSpread", SeriesKind::Bubble, {At(-100, 0, 2), At(100, 1, 1), At(0, 2, 0.25)}},
        AutoRangeCase{"BigBubbleInside", SeriesKind::Bubble, {At(0, 0, 0.1), At(10, 10, 0.1), At(5, 5, 3)}},
        AutoRangeCase{"Pointers", SeriesKind::Point, {At(1, 1), At(2, 5), At(-3, 2)}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Steps and labels
// ---------------------------------------------------------------------------------------------

struct StepCase {
    int height;
    double increment;
};

class VerticalSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(VerticalSteps, AreTheIncrementOrAMultipleWhenLabelsWouldOverlap) {
    ChartModel model = PlainChart();
    // The range 0..5.5 is fixed; only the step can change with the chart's height.
    SetManual(model.left, 0, 5.5);
    model.left.increment = GetParam().increment;
    const ChartLayout layout(model, QRectF(0, 0, 400, GetParam().height));
    const AxisPlacement& axis = layout.LeftAxis();
    const double step = layout.Left().increment;
    const double multiple = step / GetParam().increment;
    // The step chosen must be the set increment or a whole multiple of it.
    EXPECT_NEAR(multiple, std::round(multiple), 1e-9);
    ASSERT_GE(axis.ticks.size(), 2u);
    // Pixel distance between the first two ticks. Labels must not overlap, so it is at least one
    // label height.
    const double apart =
        std::fabs(layout.ToPixel(0, axis.ticks[1].value).y() - layout.ToPixel(0, axis.ticks[0].value).y());
    EXPECT_GE(apart, axis.labelHeight);
    // No coarser than needed: the next smaller multiple would make them overlap.
    if (multiple > 1.5) {
        // apart / multiple is the spacing the bare increment would give. Keeping it under 1.6
        // label heights limits how much coarser than needed the step may be.
        EXPECT_LT(apart / multiple, 1.6 * axis.labelHeight);
    }
}

// Heights from 600 down to 90 pixels push the step upward; increments 0.1 and 0.25 try other
// bases.
INSTANTIATE_TEST_SUITE_P(Heights, VerticalSteps,
                         ::testing::Values(StepCase{600, 0.5}, StepCase{300, 0.5}, StepCase{150, 0.5},
                                           StepCase{90, 0.5}, StepCase{600, 0.1}, StepCase{600, 0.25}));

TEST(HorizontalLabels, NeverOverlapAndKeepInsideTheChart) {
    // Five chart widths are tried against a wide range with a negative start, the unit range, and
    // a tiny range with a negative start.
    for (const int width : {160, 250, 400, 640, 1000}) {
        for (const auto& [minimum, maximum] :
             {std::pair{-1234.5, 98765.0}, std::pair{0.0, 1.0}, std::pair{-3e-5, 7e-5}}) {
            SCOPED_TRACE(testing::Message() << width << " pixels, " << minimum << ".." << maximum);
            ChartModel model = PlainChart();
            SetManual(model.bottom, minimum, maximum);
            // A 1 by 1 image is the paint device, so the layout and the metrics below measure text
            // alike.
            const QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
            const ChartLayout layout(model, QRectF(0, 0, width, 300), &device);
            const QFontMetricsF metrics(model.bottom.labelFont, &device);
            const std::vector<AxisTick>& ticks = layout.BottomAxis().ticks;
            ASSERT_FALSE(ticks.empty());
            for (std::size_t i = 0; i < ticks.size(); ++i) {
                const double x = layout.ToPixel(ticks[i].value, 0).x();
                // Each label is centred on its tick, so half its width on either side must stay
                // within 0..width.
                const double half = metrics.horizontalAdvance(ticks[i].label) / 2;
                EXPECT_GE(x - half, 0.0) << ticks[i].label.toStdString();
                EXPECT_LE(x + half, width) << ticks[i].label.toStdString();
                if (i > 0) {
                    const double before = layout.ToPixel(ticks[i - 1].value, 0).x() +
                                          metrics.horizontalAdvance(ticks[i - 1].label) / 2;
                    // The comparison is strict, so labels that touch count as overlapping.
                    EXPECT_GT(x - half, before) << ticks[i].label.toStdString();
                }
            }
        }
    }
}

// --- The room axes and titles take
// ------------------------------------------------------------------------------

TEST(AxisRoom, HiddenAxesTakeNone) {
    ChartModel model = PlainChart();
    // Margins are percentages of the area: 5 % of 800 is 40 and of 600 is 30, giving the 40, 30,
    // 720 by 540 rectangle below.
    model.marginLeft = model.marginRight = model.marginTop = model.marginBottom = 5;
    model.left.title.text = QStringLiteral("Valeur");
    model.bottom.title.text = QStringLiteral("Rang");
    const QRectF margins(40, 30, 720, 540);
    const QRectF shown = ChartLayout(model, kBounds).PlotRect();
    // With both axes and their titles shown, the plot sits more than 20 pixels inside the left and
    // bottom margins.
    EXPECT_GT(shown.left(), margins.left() + 20);
    EXPECT_LT(shown.bottom(), margins.bottom() - 20);

    model.axesVisible = false;
    // With the axes hidden, the axis titles set above take no room either, and the plot fills the
    // margins exactly.
    EXPECT_EQ(ChartLayout(model, kBounds).PlotRect(), margins);

    model.axesVisible = true;
    model.left.visible = false;
    const ChartLayout noLeftLayout(model, kBounds);
    const QRectF noLeft = noLeftLayout.PlotRect();
    // Only half of the first bottom label sticks out left of the plot.
    const double halfLabel = QFontMetricsF(model.bottom.labelFont)
                                 .horizontalAdvance(noLeftLayout.BottomAxis().ticks.front().label) /
                             2;
    EXPECT_LE(noLeft.left(), margins.left() + halfLabel + 1);
    EXPECT_LT(noLeft.left(), shown.left() - 20);
    // Hiding the left axis leaves the bottom edge unchanged; hiding the bottom axis below leaves
    // the left edge unchanged.
    EXPECT_EQ(noLeft.bottom(), shown.bottom());

    model.left.visible = true;
    model.bottom.visible = false;
    const QRectF noBottom = ChartLayout(model, kBounds).PlotRect();
    // Without the bottom axis, the plot reaches within 10 pixels of the bottom margin.
    EXPECT_GT(noBottom.bottom(), margins.bottom() - 10);
    EXPECT_EQ(noBottom.left(), shown.left());
}

TEST(AxisRoom, HiddenAxesDrawNothing) {
    ChartModel model = PlainChart();
    model.left.visible = false;
    model.bottom.visible = false;
    model.left.title.text = QStringLiteral("Valeur");
    // With both axes hidden, even the set left title draws nothing, and nothing else paints on the
    // whole image.
    const QImage image = RenderToImage(model);
    EXPECT_FALSE(AnyPaintedIn(image, QRectF(0, 0, 800, 600)));
}

TEST(Titles, TakeTheirLinesOfRoomAndShow) {
    ChartModel model = PlainChart();
    const double without = ChartLayout(model, kBounds).PlotRect().top();
    model.title.visible = true;
    model.title.font.setPixelSize(20);
    model.title.text = QStringLiteral("Une ligne");
    const ChartLayout one(model, kBounds);
    model.title.text = QStringLiteral("Deux\nlignes");
    const ChartLayout two(model, kBounds);
    // Each title line takes one line spacing. The first line pushes the plot down by at least that
    // much and the second by about one more. The title rectangle is exactly two lines tall.
    const double line = QFontMetricsF(model.title.font).lineSpacing();
    EXPECT_GE(one.PlotRect().top() - without, line);
    EXPECT_NEAR(two.PlotRect().top() - one.PlotRect().top(), line, 1.0);
    EXPECT_NEAR(two.TitleRect().height(), 2 * line, 1e-9);

    const QImage image = RenderToImage(model);
    const QRectF title = two.TitleRect();
    // Each of the title rectangle's two line bands must hold painted pixels.
    EXPECT_TRUE(AnyPaintedIn(image, QRectF(title.left(), title.top(), title.width(), line)));
    EXPECT_TRUE(AnyPaintedIn(image, QRectF(title.left(), title.top() + line, title.width(), line)));
    model.title.visible = false;
    // Hiding the title restores exactly the top the plot had before.
    EXPECT_EQ(ChartLayout(model, kBounds).PlotRect().top(), without);
}

TEST(Titles, AxisTitlesShowBesideTheirAxes) {
    ChartModel model = PlainChart();
    model.left.title.text = QStringLiteral("Valeur moyenne");
    model.bottom.title.text = QStringLiteral("Rang");
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, kBounds);
    const QRectF leftTitle = layout.LeftAxis().titleRect;
    const QRectF bottomTitle = layout.BottomAxis().titleRect;
    ASSERT_FALSE(leftTitle.isEmpty());
    ASSERT_FALSE(bottomTitle.isEmpty());
    // The left title lies left of the plot and the bottom title below it.
    EXPECT_LT(leftTitle.right(), layout.PlotRect().left());
    EXPECT_GT(bottomTitle.top(), layout.PlotRect().bottom());
    // The left title reads upward: taller than wide where it is drawn.
    EXPECT_TRUE(AnyPaintedIn(image, leftTitle));
    EXPECT_FALSE(AnyPaintedIn(image, leftTitle.adjusted(0, 0, 0, -leftTitle.height() * 0.75)));
    EXPECT_TRUE(AnyPaintedIn(image, bottomTitle));
}

// --- Grid, minor ticks and frame
// ----------------------------------------------------------------------------------

struct FurnitureCase {
    const char* name;
    bool grid, minorTicks, frame;
};

class Furniture : public ::testing::TestWithParam<FurnitureCase> {};

TEST_P(Furniture, ShowsOnlyWhenAskedFor) {
    const FurnitureCase& c = GetParam();
    ChartModel model = PlainChart();
    SetManual(model.left, 0, 10);
    SetManual(model.bottom, 0, 10);
    // With increments of 2, labelled values fall at 0, 2, 4 and so on. So (3, 4) lies on the
    // horizontal grid line at 4, (4, 3) on the vertical one at 4, and (3, 3) on neither.
    model.left.increment = model.bottom.increment = 2;
    model.left.grid = model.bottom.grid = c.grid;
    model.left.minorTicks = model.bottom.minorTicks = c.minorTicks;
    model.frameVisible = c.frame;
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, kBounds);
    // Grid lines cross the plot at the labelled values.
    EXPECT_EQ(PixelAt(image, layout.ToPixel(3, 4)) != kChartBackground.rgb(), c.grid);
    EXPECT_EQ(PixelAt(image, layout.ToPixel(4, 3)) != kChartBackground.rgb(), c.grid);
    // The point (3, 3) lies on no grid line, so it shows background in every case.
    EXPECT_EQ(PixelAt(image, layout.ToPixel(3, 3)), kChartBackground.rgb());
    // Minor ticks stick out of the axis line between the labelled ones.
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0, 3) - QPointF(1.5, 0)) != kChartBackground.rgb(), c.minorTicks);
    EXPECT_EQ(PixelAt(image, layout.ToPixel(3, 0) + QPointF(0, 1.5)) != kChartBackground.rgb(), c.minorTicks);
    // The frame is sampled at the middle of the image's top edge and at the middle of its left
    // edge.
    EXPECT_EQ(image.pixel(400, 0) != kChartBackground.rgb(), c.frame);
    EXPECT_EQ(image.pixel(0, 300) != kChartBackground.rgb(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Flags, Furniture,
                         ::testing::Values(FurnitureCase{"None", false, false, false},
                                           FurnitureCase{"Grid", true, false, false},
                                           FurnitureCase{"MinorTicks", false, true, false},
                                           FurnitureCase{"Frame", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Marks
// --------------------------------------------------------------------------------------------------------

struct MarksCase {
    const char* name;
    bool clipped;
    bool transparent;
};

class MarksOverTheTop : public ::testing::TestWithParam<MarksCase> {};

// A bubble at the top of a manual range: its mark goes above the plot unless it is clipped.
TEST_P(MarksOverTheTop, ShowOrAreCutAtThePlot) {
    const MarksCase& c = GetParam();
    ChartModel model = PlainChart();
    SetManual(model.left, 0, 10);
    SetManual(model.bottom, 0, 10);
    // A top margin of 15 leaves room above the plot for a mark that is not clipped.
    model.marginTop = 15;
    ChartSeries series = FlatSeries(SeriesKind::Bubble);
    series.marks.visible = true;
    series.marks.clipped = c.clipped;
    series.marks.transparent = c.transparent;
    series.marks.background = QColor(0xff, 0xff, 0xc0);
    series.marks.gap = 4;
    // At takes x, y and size, so the bubble's top is at y 9.5 + 0.3 = 9.8.
    series.points = {At(5, 9.5, 0.3)};
    // Letters at the ends only: the middle of the mark is its box.
    series.points.back().label = QStringLiteral("W              W");
    model.series.push_back(series);
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, kBounds);
    // A strip over x 3..7 running from the image top to one pixel above the plot; only an
    // unclipped mark can paint there.
    const QRectF abovePlot(layout.ToPixel(3, 0).x(), 0, layout.ToPixel(7, 0).x() - layout.ToPixel(3, 0).x(),
                           layout.PlotRect().top() - 1);
    EXPECT_EQ(AnyPaintedIn(image, abovePlot), !c.clipped);
    // The gap: nothing between the bubble's top and the mark.
    const QPointF top = layout.ToPixel(5, 9.8);
    // 2 pixels above the bubble's top is inside the 4-pixel gap, so it is background in every
    // case.
    EXPECT_EQ(PixelAt(image, top - QPointF(0, 2)), kChartBackground.rgb());
    // 4 + 8 means past the gap and 8 pixels into the mark, between the two W letters, where only
    // the mark's box fill shows.
    const QRgb middleOfMark = PixelAt(image, top - QPointF(0, 4 + 8));
    if (!c.clipped && !c.transparent) {
        EXPECT_EQ(middleOfMark, series.marks.background.rgb());
    } else {
        EXPECT_EQ(middleOfMark, kChartBackground.rgb());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, MarksOverTheTop,
                         ::testing::Values(MarksCase{"Free", false, true}, MarksCase{"Clipped", true, true},
                                           MarksCase{"Boxed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Devices of other resolutions
// ----------------------------------------------------------------------------------

// A page at 1200 dpi holds the chart as the screen does, only finer: the same shares of the area.
TEST(Resolution, APrinterPageLaysOutLikeTheScreen) {
    ChartModel model = PlainChart();
    model.title.visible = true;
    model.title.text = QStringLiteral("Importance des concepts");
    model.left.title.text = QStringLiteral("Concepts");
    model.bottom.title.text = QStringLiteral("Importance");
    model.series = {FlatSeries(SeriesKind::Bubble)};
    model.series[0].points = {At(0, 0, 1), At(30, 12, 2)};
    QImage screen(800, 600, QImage::Format_ARGB32_Premultiplied);
    // Going from 96 to 1200 dots per inch is a factor of 12.5, so the page area is 10000 by 7500.
    const double factor = 1200.0 / 96.0;
    QImage page(1, 1, QImage::Format_ARGB32_Premultiplied);
    // Dots per metre are dots per inch divided by 0.0254 metre, about 47244 for 1200 dpi.
    page.setDotsPerMeterX(qRound(1200 / 0.0254));
    page.setDotsPerMeterY(qRound(1200 / 0.0254));
    const ChartLayout onScreen(model, kBounds, &screen);
    const ChartLayout onPage(model, QRectF(0, 0, 800 * factor, 600 * factor), &page);
    // The layout takes its pixel scale from the device's resolution, here 12.5.
    EXPECT_NEAR(onPage.PixelScale(), factor, 1e-3);
    const QRectF a = onScreen.PlotRect();
    const QRectF b = onPage.PlotRect();
    // Each plot edge, divided by the factor, must land within 3 screen pixels of the screen
    // layout's edge.
    EXPECT_NEAR(b.left() / factor, a.left(), 3);
    EXPECT_NEAR(b.top() / factor, a.top(), 3);
    EXPECT_NEAR(b.right() / factor, a.right(), 3);
    EXPECT_NEAR(b.bottom() / factor, a.bottom(), 3);
    // The page keeps the same number of bottom ticks, since label widths scale with the factor
    // too.
    EXPECT_EQ(onPage.BottomAxis().ticks.size(), onScreen.BottomAxis().ticks.size());
}

} // namespace
