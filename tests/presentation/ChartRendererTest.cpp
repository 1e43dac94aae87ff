/*
 * Tests that turn chart models into pixels, using the support helpers, and check the pixels at
 * positions that a ChartLayout maps from axis values. The drawing comes from RenderToImage, or
 * from RenderChart with an explicit painter and rectangle. Nearly every check builds its layout on
 * the same 800 × 600 rectangle, so the layout's mapping must match what the renderer drew. The
 * cases cover bubble size and clipping, pixel/value round trips on inverted axes, pointer shapes,
 * transparency, point colours and the palette, hit testing, and degenerate models or bounds. They
 * also check that repeated or recorded drawing gives identical pixels.
 */
#include "ChartTestSupport.h"

#include <QPicture>

#include <gtest/gtest.h>

#include <limits>

namespace {

// --- A 2-D bubble chart with both axes set to −10..10 -----------------------------------------------------

struct Bubble {
    // x and y are axis values. The radius counts in units of the left axis (see its use with
    // VerticalScale), so on this −10..10 axis a radius of 1 is a twentieth of the plot's height.
    double x, y, radius;
    QColor color;
};

// Each bubble has its own colour, so a pixel of that colour can only come from that bubble. The
// last one is centred 0.5 inside both edges with radius 1.2, so it reaches 0.7 units past −10 on
// each axis.
const Bubble kBubbles[] = {
    {0.0, 0.0, 1.0, QColor(0xd0, 0x30, 0x30)},   {5.0, 5.0, 1.5, QColor(0x30, 0xa0, 0x40)},
    {-7.0, 3.0, 1.0, QColor(0x30, 0x50, 0xd0)},  {6.0, -8.0, 0.8, QColor(0xe0, 0x90, 0x10)},
    {-9.5, -9.5, 1.2, QColor(0x80, 0x30, 0xa0)}, // half outside the plot
};

// Fixes both axes to −10..10 so that the pixel positions don't depend on the data. It adds one
// bubble series with a circle pointer, holding one point per entry of kBubbles. The fixture, the
// inactive-series test, the degenerate-bounds test and the determinism tests build on this model.
ChartModel BubbleChart() {
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    ChartSeries series = FlatSeries(SeriesKind::Bubble);
    series.pointer.style = PointerStyle::Circle;
    for (const Bubble& b : kBubbles)
        series.points.push_back(At(b.x, b.y, b.radius, b.color));
    model.series.push_back(series);
    return model;
}

// Members are initialised in declaration order: model, then the image drawn from it, then a layout
// that points at both. Moving layout above image would hand it an unbuilt image.
class BubbleChartTest : public ::testing::Test {
  protected:
    const ChartModel model = BubbleChart();
    const QImage image = RenderToImage(model);
    const ChartLayout layout{model, QRectF(0, 0, 800, 600), &image};
};

TEST_F(BubbleChartTest, EachBubbleIsACircleOfItsRadiusInVerticalUnitsAtItsValue) {
    // Pixels per unit of the left axis. Both axes span 20 units, but the plot need not be square,
    // so the horizontal scale can differ from this one.
    const double unit = layout.VerticalScale();
    for (const Bubble& b : kBubbles) {
        SCOPED_TRACE(testing::Message() << "bubble at " << b.x << ", " << b.y);
        const QPointF centre = layout.ToPixel(b.x, b.y);
        // For example, if unit were 25 px, the bubble at 5, 5 with radius 1.5 would have a 37.5 px
        // radius in every direction.
        const double radius = b.radius * unit;
        EXPECT_EQ(PixelAt(image, centre), b.color.rgb());
        // Circles in pixels: as far across as up, whatever the horizontal axis's scale.
        for (const QPointF direction : {QPointF(1, 0), QPointF(0, -1), QPointF(0.7071, 0.7071)}) {
            // The inside probe is at 0.8 of the radius, and the outside probe is 3 px past it to
            // leave room for anti-aliased edges. With the 37.5 px example, these are 30 px and
            // 40.5 px from the centre. The diagonal direction has unit length, so it tests the
            // same distance as the axis directions.
            const QPointF inside = centre + 0.8 * radius * direction;
            const QPointF outside = centre + (radius + 3) * direction;
            // Probes that fall outside the plot are skipped, because the bubble at −9.5, −9.5 is
            // cut there and its lower and left probes land off the plot.
            if (layout.PlotRect().contains(inside)) {
                EXPECT_EQ(PixelAt(image, inside), b.color.rgb());
            }
            if (layout.PlotRect().contains(outside)) {
                EXPECT_EQ(PixelAt(image, outside), kChartBackground.rgb());
            }
        }
    }
}

TEST_F(BubbleChartTest, NothingElseInThePlotIsPainted) {
    // These values lie well clear of every bubble. For example, 9, 9 is about 5.7 units from the
    // bubble at 5, 5, whose radius is 1.5.
    for (const QPointF value : {QPointF(-5, -5), QPointF(5, -3), QPointF(-3, 8), QPointF(9, 9)})
        EXPECT_EQ(PixelAt(image, layout.ToPixel(value.x(), value.y())), kChartBackground.rgb()) << value.x();
}

TEST_F(BubbleChartTest, ABubbleIsCutAtThePlotsEdge) {
    const QPointF corner = layout.ToPixel(-10, -10);
    // Outside the plot, below its bottom left corner, where the last bubble would reach.
    EXPECT_NE(PixelAt(image, corner + QPointF(-6, 6)), kBubbles[4].color.rgb());
    // Three pixels up and right of the corner is inside the plot and inside that bubble, so the
    // bubble is cut at the edge rather than left out.
    EXPECT_EQ(PixelAt(image, corner + QPointF(3, -3)), kBubbles[4].color.rgb());
}

TEST_F(BubbleChartTest, TheLayoutOfTheScreenIsTheOneDrawn) {
    // Built without an image, as the hit tests and several pixel checks below do. Its plot
    // rectangle must equal the one from the layout that was given the drawn image.
    const ChartLayout screen(model, QRectF(0, 0, 800, 600));
    EXPECT_EQ(screen.PlotRect(), layout.PlotRect());
}

// --- Pixels and values ------------------------------------------------------------------------------------

struct RoundTripCase {
    const char* what;
    bool leftInverted, bottomInverted;
    double leftMin, leftMax, bottomMin, bottomMax;
};

class PixelValueRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The layout's rectangle starts at 10, 20, so the mapping must include the offset. xs and ys
// include values beyond each axis range (max + 7.25, min − 1.5), so the mapping must also hold
// outside the plot. The tolerance is 1e-9 scaled by 1 + |value|. For the 100..250 axis, the third
// y is (100 + 500) / 3 = 200.
TEST_P(PixelValueRoundTrip, ToValueUndoesToPixel) {
    const RoundTripCase& c = GetParam();
    ChartModel model = PlainChart();
    SetManual(model.left, c.leftMin, c.leftMax);
    SetManual(model.bottom, c.bottomMin, c.bottomMax);
    model.left.inverted = c.leftInverted;
    model.bottom.inverted = c.bottomInverted;
    const ChartLayout layout(model, QRectF(10, 20, 640, 480));
    const double xs[] = {c.bottomMin, c.bottomMax, (c.bottomMin + c.bottomMax) / 3, c.bottomMax + 7.25};
    const double ys[] = {c.leftMin, c.leftMax, (c.leftMin + 2 * c.leftMax) / 3, c.leftMin - 1.5};
    for (const double x : xs) {
        for (const double y : ys) {
            const QPointF back = layout.ToValue(layout.ToPixel(x, y));
            EXPECT_NEAR(back.x(), x, 1e-9 * (1 + std::fabs(x)));
            EXPECT_NEAR(back.y(), y, 1e-9 * (1 + std::fabs(y)));
        }
    }
    // The minimum is at the left (bottom) unless the axis is inverted.
    const QRectF plot = layout.PlotRect();
    // EXPECT_DOUBLE_EQ allows only a few ULPs, so the axis minimum must land on the plot edge
    // itself, not merely near it.
    EXPECT_DOUBLE_EQ(layout.ToPixel(c.bottomMin, c.leftMin).x(),
                     c.bottomInverted ? plot.right() : plot.left());
    EXPECT_DOUBLE_EQ(layout.ToPixel(c.bottomMin, c.leftMin).y(), c.leftInverted ? plot.top() : plot.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Axes, PixelValueRoundTrip,
    ::testing::Values(RoundTripCase{"plain", false, false, -10, 10, -10, 10},
                      RoundTripCase{"inverted both", true, true, -10, 10, -10, 10},
                      RoundTripCase{"left inverted, offsets", true, false, 100, 250, 0.5, 5.5},
                      RoundTripCase{"small values", false, true, -1e-3, 2e-3, 1e-4, 3e-4}));

// --- Pointers ----------------------------------------------------------------------------------------------

enum class Expect { Fill, Touched, Background };

struct Probe {
    // A probe's offset is multiplied by 12 px, half of the 24 px pointer. So dx = 0.8 lands 9.6 px
    // from the centre, and negative dy is up on screen.
    double dx, dy; // in halves of the pointer's size, from its centre
    // Fill means exactly the series colour. Touched means anything but the background, which suits
    // outlines and thin tips. Background means unpainted.
    Expect expect;
};

struct PointerCase {
    PointerStyle style;
    const char* name;
    std::vector<Probe> probes;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerStyles : public ::testing::TestWithParam<PointerCase> {};

// A 24 × 24 pointer at the centre of the plot.
TEST_P(PointerStyles, DrawTheirShapeAtThePoint) {
    const PointerCase& c = GetParam();
    const QColor color(0x10, 0x70, 0x30);
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    ChartSeries series = FlatSeries(SeriesKind::Point, color);
    series.pointer.style = c.style;
    series.pointer.width = series.pointer.height = 24;
    series.points.push_back(At(0, 0));
    model.series.push_back(series);
    const QImage image = RenderToImage(model);
    // The layout is given the same 800 × 600 rectangle, and the image, so its centre matches the
    // drawn point.
    const QPointF centre = ChartLayout(model, QRectF(0, 0, 800, 600), &image).ToPixel(0, 0);
    for (const Probe& probe : c.probes) {
        SCOPED_TRACE(testing::Message() << "probe " << probe.dx << ", " << probe.dy);
        const QRgb pixel = PixelAt(image, centre + 12 * QPointF(probe.dx, probe.dy));
        switch (probe.expect) {
        case Expect::Fill:
            EXPECT_EQ(pixel, color.rgb());
            break;
        case Expect::Touched:
            EXPECT_NE(pixel, kChartBackground.rgb());
            break;
        case Expect::Background:
            EXPECT_EQ(pixel, kChartBackground.rgb());
            break;
        }
    }
}

// Each style has probes that tell it from the others. The Rectangle is filled near its corners at
// ±0.8, which a Circle is not: at 0.85, 0.85 a circle is about 1.2 half-sizes out. The triangles
// keep their upper or lower corners as background, and their narrow tip is only Touched. The Donut
// leaves its centre empty and fills a ring near 0.72. The SmallDot is background already at 0.4.
INSTANTIATE_TEST_SUITE_P(All, PointerStyles,
                         ::testing::Values(PointerCase{PointerStyle::Rectangle,
                                                       "Rectangle",
                                                       {{0, 0, Expect::Fill},
                                                        {0.8, 0.8, Expect::Fill},
                                                        {-0.8, -0.8, Expect::Fill},
                                                        {1.3, 0, Expect::Background}}},
                                           PointerCase{PointerStyle::Circle,
                                                       "Circle",
                                                       {{0, 0, Expect::Fill},
                                                        {0.8, 0, Expect::Fill},
                                                        {0, -0.8, Expect::Fill},
                                                        {0.85, 0.85, Expect::Background}}},
                                           PointerCase{PointerStyle::Triangle,
                                                       "Triangle",
                                                       {{0, 0, Expect::Fill},
                                                        {0, -0.6, Expect::Touched},
                                                        {-0.5, 0.8, Expect::Fill},
                                                        {-0.8, -0.8, Expect::Background},
                                                        {0.8, -0.8, Expect::Background}}},
                                           PointerCase{PointerStyle::DownTriangle,
                                                       "DownTriangle",
                                                       {{0, 0, Expect::Fill},
                                                        {0, 0.6, Expect::Touched},
                                                        {-0.5, -0.8, Expect::Fill},
                                                        {-0.8, 0.8, Expect::Background},
                                                        {0.8, 0.8, Expect::Background}}},
                                           PointerCase{PointerStyle::Hexagon,
                                                       "Hexagon",
                                                       {{0, 0, Expect::Fill},
                                                        {-0.85, 0, Expect::Touched},
                                                        {0, -0.8, Expect::Fill},
                                                        {-0.9, -0.9, Expect::Background},
                                                        {0.9, 0.9, Expect::Background}}},
                                           PointerCase{PointerStyle::Donut,
                                                       "Donut",
                                                       {{0, 0, Expect::Background},
                                                        {0.2, 0, Expect::Background},
                                                        {0.72, 0, Expect::Fill},
                                                        {0, -0.72, Expect::Fill},
                                                        {0.85, 0.85, Expect::Background}}},
                                           PointerCase{PointerStyle::Arrow,
                                                       "Arrow",
                                                       {{0, 0.1, Expect::Fill},
                                                        {0, -0.8, Expect::Fill},
                                                        {0, 0.7, Expect::Touched},
                                                        {-0.4, 0.2, Expect::Fill},
                                                        {-0.7, -0.6, Expect::Background},
                                                        {0.7, -0.6, Expect::Background}}},
                                           PointerCase{PointerStyle::SmallDot,
                                                       "SmallDot",
                                                       {{0, 0, Expect::Fill},
                                                        {0.4, 0, Expect::Background},
                                                        {0, -0.4, Expect::Background}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pointers, AHiddenPointerDrawsNothingButItsMarkStillShows) {
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    ChartSeries series = FlatSeries(SeriesKind::Bubble, QColor(0x10, 0x70, 0x30));
    // The pointer is hidden and the mark is shown. The label is a wide run of M's so that its text
    // reaches into the scanned window.
    series.pointer.visible = false;
    series.marks.visible = true;
    series.points.push_back(At(0, 0, 2.0));
    series.points.back().label = QStringLiteral("MMMMMMMM");
    model.series.push_back(series);
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600), &image);
    // A pixel 20 px below the centre is checked rather than the centre, because the mark above the
    // point could reach that far down.
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0, 0) + QPointF(0, 20)), kChartBackground.rgb());
    // The mark sits above the point: some pixel there is text.
    bool text = false;
    // Scans 61 × 20 pixels just above the point and stops at the first pixel that isn't
    // background.
    for (int dx = -30; dx <= 30 && !text; ++dx)
        for (int dy = 1; dy <= 20 && !text; ++dy)
            text = PixelAt(image, layout.ToPixel(0, 0) + QPointF(dx, -dy)) != kChartBackground.rgb();
    EXPECT_TRUE(text);
}

struct TransparencyCase {
    int transparency;
    double towardBackground; // 0 the colour, 1 the background
};

class Transparency : public ::testing::TestWithParam<TransparencyCase> {};

TEST_P(Transparency, MixesThePointerWithWhatIsBehind) {
    const QColor color(0x20, 0x40, 0xa0);
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    ChartSeries series = FlatSeries(SeriesKind::Bubble, color);
    series.pointer.style = PointerStyle::Circle;
    series.transparency = GetParam().transparency;
    series.points.push_back(At(0, 0, 3.0));
    model.series.push_back(series);
    const QImage image = RenderToImage(model);
    const QColor pixel =
        QColor::fromRgb(PixelAt(image, ChartLayout(model, QRectF(0, 0, 800, 600)).ToPixel(0, 0)));
    const double t = GetParam().towardBackground;
    // Each channel is expected to move linearly toward 255, so this formula matches the background
    // only while kChartBackground is white. With t = 0.5, red 0x20 = 32 gives 32 + 223 × 0.5 =
    // 143.5. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(pixel.red(), color.red() + (255 - color.red()) * t, 2);
    EXPECT_NEAR(pixel.green(), color.green() + (255 - color.green()) * t, 2);
    EXPECT_NEAR(pixel.blue(), color.blue() + (255 - color.blue()) * t, 2);
}

INSTANTIATE_TEST_SUITE_P(Percent, Transparency,
                         ::testing::Values(TransparencyCase{0, 0.0}, TransparencyCase{50, 0.5},
                                           TransparencyCase{80, 0.8}, TransparencyCase{100, 1.0}));

TEST(PointColours, OwnColourThenPaletteThenSeries) {
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    const QColor own(0x12, 0x34, 0x56);
    // With colorEachPoint set, a point with its own colour keeps it. Points without a colour take
    // the palette entry at their index in the series, here 1 and 2.
    ChartSeries each = FlatSeries(SeriesKind::Bubble, QColor(0x99, 0x99, 0x99));
    each.colorEachPoint = true;
    each.points = {At(-5, 0, 1.0, own), At(0, 0, 1.0), At(5, 0, 1.0)};
    ChartSeries single = FlatSeries(SeriesKind::Bubble, QColor(0x99, 0x99, 0x99));
    // This series leaves colorEachPoint unset, so its point takes the series colour.
    single.points = {At(0, 6, 1.0)};
    model.series = {each, single};
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    EXPECT_EQ(PixelAt(image, layout.ToPixel(-5, 0)), own.rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0, 0)), PaletteColor(1).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(5, 0)), PaletteColor(2).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0, 6)), QColor(0x99, 0x99, 0x99).rgb());
}

TEST(PointColours, ThePaletteRepeatsAndItsNeighboursDiffer) {
    // The period is the first index after 0 whose colour equals entry 0, capped at 100. The
    // asserts demand at least 12 distinct colours that do repeat.
    int period = 1;
    while (period < 100 && PaletteColor(period) != PaletteColor(0))
        ++period;
    ASSERT_GE(period, 12);
    ASSERT_LT(period, 100);
    for (int i = 0; i < period; ++i) {
        EXPECT_EQ(PaletteColor(i), PaletteColor(i + period));
        for (int j = 0; j < i; ++j) {
            const QColor a = PaletteColor(i), b = PaletteColor(j);
            // The sum of absolute RGB differences between two entries in one period must exceed
            // 40. For example, 0x303030 against 0x403a30 gives 16 + 10 + 0 = 26 and would fail.
            const int distance =
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            EXPECT_GT(distance, 40) << i << " and " << j;
        }
    }
}

TEST(InactiveSeries, DrawNothing) {
    ChartModel model = BubbleChart();
    // Only the active flag changes, so any bubble still drawn shows at its centre.
    model.series[0].active = false;
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    for (const Bubble& b : kBubbles)
        EXPECT_EQ(PixelAt(image, layout.ToPixel(b.x, b.y)), kChartBackground.rgb());
}

// --- Hit tests
// -----------------------------------------------------------------------------------------------

TEST(PointAt, FindsThePointDrawnLastUnderThePixel) {
    ChartModel model = PlainChart();
    SetManual(model.left, -10, 10);
    SetManual(model.bottom, -10, 10);
    ChartSeries series = FlatSeries(SeriesKind::Bubble);
    series.pointer.style = PointerStyle::Circle;
    // Two bubbles of radius 2 overlap around x = 0.75. The third one is apart, with radius 1.
    series.points = {At(0, 0, 2.0), At(1.5, 0, 2.0), At(-6, -6, 1.0)};
    model.series.push_back(series);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    // Offsets below are in vertical units, matching the unit in which bubble radii are measured.
    const double unit = layout.VerticalScale();
    struct Case {
        QPointF pixel;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {layout.ToPixel(0.75, 0), 1},                       // both cover it: the later one
        {layout.ToPixel(0, 0) - QPointF(1.5 * unit, 0), 0}, // only the first reaches there
        {layout.ToPixel(-6, -6) + QPointF(0, 0.9 * unit), 2},
        {layout.ToPixel(-6, -6) + QPointF(0, 1.2 * unit), std::nullopt}, // just beyond the radius
        {layout.ToPixel(6, 6), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointAt(model, layout, 0, c.pixel), c.expected) << c.pixel.x() << ", " << c.pixel.y();
    // Series index 1 doesn't exist in this one-series model, so nothing is found.
    EXPECT_EQ(PointAt(model, layout, 1, layout.ToPixel(0, 0)), std::nullopt);
    model.series[0].active = false;
    // Once the series is inactive, the pixel that hit point 0 before hits nothing.
    EXPECT_EQ(PointAt(model, layout, 0, layout.ToPixel(0, 0)), std::nullopt);
}

// --- Degenerate charts
// ----------------------------------------------------------------------------------------

struct DegenerateCase {
    const char* name;
    // Changes the base model into one degenerate shape.
    void (*shape)(ChartModel&);
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << c.name;
}

// Turns on a two-line title, the frame, grids and minor ticks, so every degenerate case also
// exercises those parts.
ChartModel DegenerateBase() {
    ChartModel model = PlainChart();
    model.title.visible = true;
    model.title.text = QStringLiteral("Titre\nsur deux lignes");
    model.frameVisible = true;
    model.left.grid = model.bottom.grid = true;
    model.left.minorTicks = model.bottom.minorTicks = true;
    return model;
}

// Shows marks and labels every point, so marks must also cope with each degenerate case.
ChartSeries Labelled(SeriesKind kind, std::vector<ChartPoint> points) {
    ChartSeries series = FlatSeries(kind);
    series.marks.visible = true;
    for (ChartPoint& p : points)
        p.label = QStringLiteral("étiquette");
    series.points = std::move(points);
    return series;
}

const DegenerateCase kDegenerate[] = {
    {"NoSeries", [](ChartModel&) {}},
    {"EmptySeries",
     [](ChartModel& m) {
         // Series with no points at all, one of them a bar series.
         m.series = {FlatSeries(SeriesKind::Bubble), FlatSeries(SeriesKind::HorizontalBar)};
     }},
    {"AllPointsEqual",
     [](ChartModel& m) {
         // Two identical points, so the data spans zero width on both axes.
         m.series = {Labelled(SeriesKind::Bubble, {At(2, 2, 0.5), At(2, 2, 0.5)})};
     }},
    {"OnePointNoSize", [](ChartModel& m) { m.series = {Labelled(SeriesKind::Point, {At(-3, 7)})}; }},
    {"ManualMinimumEqualsMaximum",
     [](ChartModel& m) {
         // Manual ranges with zero width on both axes, and a fixed increment on one of them.
         SetManual(m.left, 5, 5);
         SetManual(m.bottom, 0, 0);
         m.left.increment = 1;
         m.series = {Labelled(SeriesKind::Bubble, {At(5, 5, 1)})};
     }},
    {"ManualMinimumAboveMaximum",
     [](ChartModel& m) {
         // Manual ranges given the wrong way round.
         SetManual(m.left, 10, -10);
         SetManual(m.bottom, 3, 1);
         m.series = {Labelled(SeriesKind::Point, {At(2, 0)})};
     }},
    {"TinyIncrementOnAWideAxis",
     [](ChartModel& m) {
         SetManual(m.bottom, 0, 1e9);
         // 1e9 / 1e-9 would be 1e18 ticks if each increment were drawn. The test needs the chart
         // to finish and stay inside its bounds.
         m.bottom.increment = 1e-9;
         m.series = {Labelled(SeriesKind::Point, {At(2, 0)})};
     }},
    {"NotANumber",
     [](ChartModel& m) {
         const double nan = std::numeric_limits<double>::quiet_NaN();
         // One NaN in x, one in y and one in size, plus one valid point.
         m.series = {
             Labelled(SeriesKind::Bubble, {At(nan, 1, 1), At(1, nan, 1), At(1, 1, nan), At(0, 0, 1)})};
     }},
    {"HugeValues",
     [](ChartModel& m) {
         // A span from −1e300 to 1e300 is 2e300 wide, close to the largest double, and one size is
         // 1e300.
         m.series = {Labelled(SeriesKind::Bubble, {At(-1e300, 1e300, 1), At(1e300, -1e300, 1e300)})};
     }},
    {"BarsAllNull",
     [](ChartModel& m) {
         ChartSeries bars = Labelled(SeriesKind::HorizontalBar, {At(0, 0), At(0, 1)});
         // Every bar is null while the left axis shows point labels.
         bars.points[0].null = bars.points[1].null = true;
         m.left.pointLabels = true;
         m.series = {bars};
     }},
    {"MarkOverTheEdge",
     [](ChartModel& m) {
         // With no top or left margin and no title or axes, the plot meets the edge of the bounds.
         // The long label on the point at 0, 1 then sits over the top-left edge.
         m.marginTop = m.marginLeft = 0;
         m.title.visible = false;
         m.left.visible = m.bottom.visible = false;
         SetManual(m.left, 0, 1);
         SetManual(m.bottom, 0, 1);
         m.series = {Labelled(SeriesKind::Bubble, {At(0, 1, 0.3)})};
         m.series[0].points[0].label = QStringLiteral("une étiquette bien plus large que la bulle");
     }},
    {"ThreeDimensionalBubbleOverTheEdge",
     [](ChartModel& m) {
         // A 3D view with zero margins and bubbles at opposite corners of the range.
         m.view3D.enabled = true;
         m.view3D.zoom = 100;
         m.marginLeft = m.marginTop = m.marginRight = m.marginBottom = 0;
         SetManual(m.left, 0, 1);
         m.series = {
             Labelled(SeriesKind::Bubble3D, {At(0, 1, 0.6, QColor(), 0), At(1, 0, 0.6, QColor(), 1)})};
     }},
    {"ThreeDimensionalEmpty", [](ChartModel& m) { m.view3D.enabled = true; }},
    {"ThreeDimensionalOnePoint",
     [](ChartModel& m) {
         m.view3D.enabled = true;
         ChartSeries s = Labelled(SeriesKind::Bubble3D, {At(1, 1, 0.5, QColor(), 1)});
         s.baseLines = true;
         m.series = {s};
     }},
    {"ThreeDimensionalExtremeView",
     [](ChartModel& m) {
         m.view3D.enabled = true;
         // View settings far outside ordinary ranges, including a negative depth percent and a
         // negative wall size.
         m.view3D.perspective = 100000;
         m.view3D.zoom = 0;
         m.view3D.rotation = 90;
         m.view3D.elevation = 270;
         m.view3D.depthPercent = -5;
         m.walls.size = -3;
         m.series = {Labelled(SeriesKind::Point3D, {At(1, 2, 0, QColor(), 3), At(2, 1, 0, QColor(), -3)})};
     }},
};

class DegenerateCharts : public ::testing::TestWithParam<DegenerateCase> {};

// Drawn into the middle of a larger image: the chart fills its rectangle and nothing beyond it.
TEST_P(DegenerateCharts, DrawInsideTheirBoundsOnly) {
    ChartModel model = DegenerateBase();
    GetParam().shape(model);
    // Magenta marks pixels the chart must leave alone. The bounds leave 100 and 80 px of margin on
    // the left and top.
    const QColor untouched(0xff, 0x00, 0xff);
    QImage image(500, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(untouched);
    const QRect bounds(100, 80, 300, 200);
    {
        // The painter lives in its own block so painting ends, when it is destroyed, before the
        // pixels are read.
        QPainter painter(&image);
        RenderChart(model, painter, bounds);
    }
    // Scans the whole image and stops at the first stray pixel, so one fault gives one failure.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!bounds.contains(x, y) && image.pixel(x, y) != untouched.rgb()) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " outside the chart was painted";
                return;
            }
        }
    }
    // The chart filled its rectangle: its background shows somewhere in it.
    bool background = false;
    for (int y = bounds.top(); y <= bounds.bottom() && !background; ++y)
        for (int x = bounds.left(); x <= bounds.right() && !background; ++x)
            background = image.pixel(x, y) == kChartBackground.rgb();
    EXPECT_TRUE(background);
    const ChartLayout layout(model, bounds);
    // Whatever the model holds (equal, reversed, NaN or huge limits), the layout must end with
    // finite ranges that have minimum below maximum.
    for (const AxisRange range : {layout.Left(), layout.Bottom(), layout.Depth()}) {
        EXPECT_TRUE(std::isfinite(range.minimum) && std::isfinite(range.maximum));
        EXPECT_LT(range.minimum, range.maximum);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DegenerateCharts, ::testing::ValuesIn(kDegenerate),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DegenerateBounds, AnEmptyRectangleDrawsNothing) {
    const ChartModel model = BubbleChart();
    // Zero width and height, zero height only, and zero width only.
    for (const QRectF bounds : {QRectF(50, 50, 0, 0), QRectF(50, 50, 100, 0), QRectF(50, 50, 0, 100)}) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        const QImage before = image;
        {
            QPainter painter(&image);
            RenderChart(model, painter, bounds);
        }
        // Compares the whole image, so any painted pixel fails.
        EXPECT_EQ(image, before);
        const ChartLayout layout(model, bounds);
        // A layout on a zero-sized rectangle must still map a pixel to a finite value.
        EXPECT_TRUE(std::isfinite(layout.ToValue(QPointF(60, 60)).x()));
    }
}

TEST(DegenerateBounds, ATinyRectangleStillHoldsTheChart) {
    const ChartModel model = DegenerateBase();
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        // The rectangle covers pixels 10..16 across and 10..14 down. 9, 9 lies just above-left of
        // it and 17, 15 just below-right, and both must stay magenta.
        RenderChart(model, painter, QRectF(10, 10, 7, 5));
    }
    EXPECT_EQ(image.pixel(9, 9), QColor(Qt::magenta).rgb());
    EXPECT_EQ(image.pixel(17, 15), QColor(Qt::magenta).rgb());
}

// --- The same picture every time
// -------------------------------------------------------------------------------

TEST(Determinism, TheSameModelGivesTheSamePixels) {
    ChartModel model = BubbleChart();
    // Turns on shading, transparency, framed marks, a grid and a title, so that many drawing paths
    // run twice.
    model.series[0].pointer.dark3D = true;
    model.series[0].transparency = 30;
    model.series[0].marks.visible = true;
    model.series[0].marks.transparent = false;
    model.series[0].marks.frameVisible = true;
    for (ChartPoint& p : model.series[0].points)
        p.label = QStringLiteral("groupe");
    model.left.grid = true;
    model.title.visible = true;
    model.title.text = QStringLiteral("Carte");
    // A copy drawn in 3D with 3D bubbles repeats the check.
    ChartModel model3D = model;
    model3D.view3D.enabled = true;
    model3D.series[0].kind = SeriesKind::Bubble3D;
    for (const ChartModel* m : {&model, &model3D}) {
        const QImage first = RenderToImage(*m);
        const QImage second = RenderToImage(*m);
        EXPECT_EQ(first, second);
    }
}

// A metafile records the drawing as it is asked for; played back onto an image it must give what drawing
// straight onto the image gives, however the renderer splits its work on a raster device: at one device
// pixel per pixel, at 1.25 and 2 (high-resolution screens), and off the pixel grid. Text and hairlines are
// left out, and the chart's edge: a metafile places those slightly differently under a transform.
TEST(Determinism, AChartRecordedAndPlayedBackGivesTheSamePixels) {
    ChartModel model = BubbleChart();
    // Axes are hidden because text and hairlines are left out of this comparison.
    model.axesVisible = false;
    model.series[0].pointer.dark3D = true;
    model.series[0].pointer.style = PointerStyle::Donut;
    model.series[0].transparency = 40;
    for (ChartPoint& p : model.series[0].points)
        p.size *= 3;
    ChartModel model3D = model;
    model3D.view3D.enabled = true;
    model3D.walls.visible = false;
    model3D.series[0].kind = SeriesKind::Bubble3D;
    model3D.series[0].pointer.style = PointerStyle::Hexagon;
    model3D.series[0].depth = 8;
    const QRectF bounds(0, 0, 400, 300);
    const QTransform placements[] = {QTransform(), QTransform::fromScale(1.25, 1.25),
                                     QTransform::fromScale(2, 2), QTransform::fromTranslate(10.5, 7.25)};
    for (const ChartModel* m : {&model, &model3D}) {
        // Recorded once at the identity transform, then played back under each placement.
        QPicture picture;
        {
            QPainter painter(&picture);
            RenderChart(*m, painter, bounds);
        }
        for (const QTransform& placement : placements) {
            // 820 × 620 holds the 400 × 300 chart scaled by 2 (800 × 600), as well as the chart
            // shifted by 10.5, 7.25.
            QImage played(820, 620, QImage::Format_ARGB32_Premultiplied);
            played.fill(Qt::transparent);
            // Both targets start from the same transparent fill.
            QImage drawn = played;
            {
                QPainter painter(&played);
                painter.setTransform(placement);
                picture.play(&painter);
            }
            {
                QPainter painter(&drawn);
                painter.setTransform(placement);
                RenderChart(*m, painter, bounds);
            }
            // Compares only the placed bounds shrunk by 2 px on each side. For the shift, the
            // aligned rectangle is 10..410 by 7..307, which becomes 12, 9 with size 397 × 297.
            const QRect inside = placement.mapRect(bounds).toAlignedRect().adjusted(2, 2, -2, -2);
            EXPECT_EQ(played.copy(inside), drawn.copy(inside))
                << "scale " << placement.m11() << ", shift " << placement.dx();
        }
    }
}

} // namespace
