/*
 * Renders 3-D charts and checks them through ChartLayout. Box3D builds a model whose three axes
 * run 0..10 with no walls, and each test changes one setting. Each test then compares the layout's
 * projection, depth scale or box rectangle with the expected geometry, or samples pixels of
 * RenderToImage at projected points. The checks cover drawing order, perspective, rotation and
 * elevation, zoom and offsets, bubbles and base lines in depth, walls, and automatic ranges.
 */
#include "ChartTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QColor kFar(0xc0, 0x30, 0x30);
const QColor kNear(0x30, 0x90, 0x30);

// A 3-D chart with all three axes set to 0..10, no walls, flat pointers.
ChartModel Box3D(int rotation = 336, int elevation = 343, int perspective = 7) {
    // Hiding the axes and walls leaves only the box contents to be sampled.
    ChartModel model = PlainChart();
    model.axesVisible = false;
    model.view3D.enabled = true;
    model.view3D.rotation = rotation;
    model.view3D.elevation = elevation;
    model.view3D.perspective = perspective;
    model.walls.visible = false;
    SetManual(model.left, 0, 10);
    SetManual(model.bottom, 0, 10);
    SetManual(model.depth, 0, 10);
    return model;
}

ChartSeries Bubbles3D(std::vector<ChartPoint> points) {
    ChartSeries series = FlatSeries(SeriesKind::Bubble3D);
    series.pointer.style = PointerStyle::Circle;
    series.points = std::move(points);
    return series;
}

// --- Drawing order
// ---------------------------------------------------------------------------------------------

struct OrderCase {
    const char* what;
    bool farFirst;
};

class DrawingOrder3D : public ::testing::TestWithParam<OrderCase> {};

// The caller orders the points from the farthest to the nearest; the renderer keeps that order.
TEST_P(DrawingOrder3D, ThePointAddedLastCoversTheOthers) {
    ChartModel model = Box3D();
    // At takes x, y, size, colour, then depth: the far point sits at depth 9 and the near one at
    // depth 2, both of size 1.5.
    const ChartPoint far = At(5, 5, 1.5, kFar, 9);
    const ChartPoint near = At(5.8, 5, 1.5, kNear, 2);
    // Only the order of the vector changes between the two cases.
    model.series = {Bubbles3D(GetParam().farFirst ? std::vector{far, near} : std::vector{near, far})};
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600), &image);
    // The centres are 0.8 units apart across and each bubble has size 1.5, so the midpoint of the
    // projected centres falls where both discs overlap; its colour shows which disc was painted
    // last.
    const QPointF overlap =
        (layout.Project(far.x, far.y, far.z) + layout.Project(near.x, near.y, near.z)) / 2;
    const QColor last = GetParam().farFirst ? kNear : kFar;
    EXPECT_EQ(PixelAt(image, overlap), last.rgb());
}

INSTANTIATE_TEST_SUITE_P(Insertion, DrawingOrder3D,
                         ::testing::Values(OrderCase{"far first", true}, OrderCase{"near first", false}),
                         [](const auto& info) { return info.param.farFirst ? "FarFirst" : "NearFirst"; });

// --- Projection
// ------------------------------------------------------------------------------------------------

struct PlainViewCase {
    int rotation, elevation;
};

class PlainFrontView : public ::testing::TestWithParam<PlainViewCase> {};

// Without turning, the front face is the plot rectangle itself and deeper points shrink toward its centre.
TEST_P(PlainFrontView, ShowsTheFrontFaceAsThePlotRectangle) {
    // Perspective 20 makes shrinking with depth visible, so the back-corner checks below have
    // something to detect.
    const ChartModel model = Box3D(GetParam().rotation, GetParam().elevation, 20);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    const QRectF plot = layout.PlotRect();
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6; };
    // On the front face, at depth 0, the corners (0,0) and (10,10) must land on the plot's
    // bottom-left and top-right within 1e-6 pixel.
    EXPECT_PRED2(near, layout.Project(0, 0, 0), plot.bottomLeft());
    EXPECT_PRED2(near, layout.Project(10, 10, 0), plot.topRight());
    // Deeper points are drawn toward the plot centre, so the centre (5,5) of the back face stays
    // on it.
    EXPECT_PRED2(near, layout.Project(5, 5, 10), plot.center());
    const QPointF backCorner = layout.Project(0, 0, 10);
    // The back corner (0,0,10) sits more than a pixel right of and above the plot's bottom-left
    // corner.
    EXPECT_GT(backCorner.x(), plot.left() + 1);
    EXPECT_LT(backCorner.y(), plot.bottom() - 1);
    EXPECT_DOUBLE_EQ(layout.DepthScale(0), 1.0);
    // Zoom 73 % of the room the box may take, centred.
    EXPECT_NEAR(plot.width() / (800 * (1 - 0.06)), 0.73, 0.05);
}

// 360 is a full turn, so each case must match the unturned 0,0 view.
INSTANTIATE_TEST_SUITE_P(Angles, PlainFrontView,
                         ::testing::Values(PlainViewCase{0, 0}, PlainViewCase{360, 360},
                                           PlainViewCase{0, 360}));

// Every nonzero perspective makes DepthScale fall strictly from depth 0 to 5 to 10 while staying
// positive; perspective 0 gives a parallel view with scale 1 throughout.
TEST(Projection, DeeperIsSmallerWithPerspectiveOnly) {
    for (const int perspective : {7, 30, 100}) {
        const ChartLayout layout(Box3D(336, 343, perspective), QRectF(0, 0, 800, 600));
        EXPECT_GT(layout.DepthScale(0), layout.DepthScale(5));
        EXPECT_GT(layout.DepthScale(5), layout.DepthScale(10));
        EXPECT_GT(layout.DepthScale(10), 0.0);
    }
    const ChartLayout parallel(Box3D(336, 343, 0), QRectF(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(parallel.DepthScale(0), 1.0);
    EXPECT_DOUBLE_EQ(parallel.DepthScale(10), 1.0);
}

// At the back face, perspective 60 gives a smaller scale than 7, and 7 already gives less than 1.
TEST(Projection, StrongerPerspectiveShrinksTheBackMore) {
    const double mild = ChartLayout(Box3D(0, 0, 7), QRectF(0, 0, 800, 600)).DepthScale(10);
    const double strong = ChartLayout(Box3D(0, 0, 60), QRectF(0, 0, 800, 600)).DepthScale(10);
    EXPECT_LT(strong, mild);
    EXPECT_LT(mild, 1.0);
}

// 336 turns the box 24° so that its right side comes forward, 343 tilts its top 17° toward the viewer:
// the back then shows to the right of and above the front, and the floor from above.
TEST(Projection, TheUsualAnglesShowTheBackUpAndToTheRight) {
    // Defaults are rotation 336, elevation 343 and perspective 7.
    const ChartLayout layout(Box3D(), QRectF(0, 0, 800, 600));
    const QPointF front = layout.Project(5, 5, 0);
    const QPointF back = layout.Project(5, 5, 10);
    // The 20-pixel margin rules out rounding: the back centre must be clearly right of and above
    // the front centre.
    EXPECT_GT(back.x(), front.x() + 20);
    EXPECT_LT(back.y(), front.y() - 20);
    // The front bottom-right corner stays above the chart's bottom edge at 600.
    EXPECT_LT(layout.Project(10, 0, 0).y(), 600);
    // The same angles the other way round mirror it.
    const ChartLayout mirrored(Box3D(24, 17), QRectF(0, 0, 800, 600));
    EXPECT_LT(mirrored.Project(5, 5, 10).x(), mirrored.Project(5, 5, 0).x() - 20);
    EXPECT_GT(mirrored.Project(5, 5, 10).y(), mirrored.Project(5, 5, 0).y() + 20);
}

// Zoom is a percentage. At 50, 73 and 100 the turned box's screen rectangle must fit inside the
// 800 by 600 chart. Its larger share of width or height must come within 0.08 of zoom/100.
TEST(Projection, TheTurnedBoxStaysInsideTheChart) {
    for (const int zoom : {50, 73, 100}) {
        ChartModel model = Box3D();
        model.view3D.zoom = zoom;
        // Vertical offset is zeroed so that zoom alone decides the box's placement.
        model.view3D.verticalOffset = 0;
        const ChartLayout layout(model, QRectF(0, 0, 800, 600));
        const QRectF box = layout.BoxScreenRect();
        EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(box)) << zoom;
        EXPECT_NEAR(std::max(box.width() / 800, box.height() / 600), zoom / 100.0, 0.08) << zoom;
    }
}

// Offsets are in pixels and shift every projected point by exactly that much, here 30 right and 12
// down.
TEST(Projection, OffsetsMoveTheWholeBox) {
    ChartModel model = Box3D();
    const QPointF before = ChartLayout(model, QRectF(0, 0, 800, 600)).Project(3, 4, 5);
    model.view3D.horizontalOffset += 30;
    model.view3D.verticalOffset += 12;
    const QPointF after = ChartLayout(model, QRectF(0, 0, 800, 600)).Project(3, 4, 5);
    EXPECT_NEAR(after.x() - before.x(), 30, 1e-9);
    EXPECT_NEAR(after.y() - before.y(), 12, 1e-9);
}

// --- Bubbles and points in depth
// ------------------------------------------------------------------------------

// A bubble's area carries a value: near or far, the same size draws the same disc.
TEST(Bubbles3D, RadiusIsInVerticalUnitsAtEveryDepth) {
    // With perspective 40 neither depth 9 nor depth 1 has a DepthScale of 1, which the assertion
    // inside the loop checks.
    ChartModel model = Box3D(336, 343, 40);
    model.series = {Bubbles3D({At(3, 5, 1.0, kFar, 9), At(7, 5, 1.0, kNear, 1)})};
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    for (const ChartPoint& p : model.series[0].points) {
        SCOPED_TRACE(testing::Message() << "z " << p.z);
        const QPointF centre = layout.Project(p.x, p.y, p.z);
        ASSERT_NE(layout.DepthScale(p.z), 1.0) << "the perspective would scale it";
        // The expected radius ignores DepthScale: it is size times VerticalScale pixels, the same
        // at the front and the back.
        const double radius = p.size * layout.VerticalScale();
        for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1), QPointF(-0.7071, -0.7071)}) {
            // At 0.85 of the radius the pixel must have the bubble's colour, and 3 pixels past the
            // radius it must be background. This holds in three directions: right, down and the
            // up-left diagonal.
            EXPECT_EQ(PixelAt(image, centre + 0.85 * radius * direction), p.color.rgb());
            EXPECT_EQ(PixelAt(image, centre + (radius + 3) * direction), kChartBackground.rgb());
        }
    }
}

TEST(Points3D, BaseLinesRunDownToTheFloor) {
    ChartModel model = Box3D();
    // Antialiasing is off so that a line pixel holds exactly baseLineColor.
    model.antialias = false;
    ChartSeries points = FlatSeries(SeriesKind::Point3D);
    points.pointer.width = points.pointer.height = 6;
    points.baseLines = true;
    points.baseLineColor = QColor(0x00, 0x00, 0xa0);
    // A point of size 0 at x 4, y 8, depth 6; its base line must run straight down in y to the
    // floor at y 0.
    points.points = {At(4, 8, 0, QColor(), 6)};
    model.series = {points};
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    // Samples at y 6, 3 and 0.5 lie on the line. Searching a 3 by 3 neighbourhood allows for
    // rounding of a one-pixel line.
    for (const double y : {6.0, 3.0, 0.5}) {
        const QPointF on = layout.Project(4, y, 6);
        bool line = false;
        for (int dx = -1; dx <= 1 && !line; ++dx)
            for (int dy = -1; dy <= 1 && !line; ++dy)
                line = PixelAt(image, on + QPointF(dx, dy)) == points.baseLineColor.rgb();
        EXPECT_TRUE(line) << "at y " << y;
    }
    // Nothing below the floor.
    EXPECT_EQ(PixelAt(image, layout.Project(4, -1.5, 6)), kChartBackground.rgb());
}

// --- Walls
// -------------------------------------------------------------------------------------------------------

struct WallCase {
    const char* what;
    int size;
};

class Walls : public ::testing::TestWithParam<WallCase> {};

TEST_P(Walls, BackLeftAndFloorShowInTheirColours) {
    ChartModel model = Box3D();
    model.walls.visible = true;
    model.walls.size = GetParam().size;
    // With dark3D off, each face fills flat with its own colour, so a sampled pixel equals that
    // colour exactly.
    model.walls.dark3D = false;
    model.walls.back = QColor(0xf4, 0xf0, 0xe0);
    model.walls.left = QColor(0xd0, 0xe0, 0xf0);
    model.walls.bottom = QColor(0xb0, 0xc0, 0xb0);
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    // Sampled centres: the back wall at depth 10, the left wall at x 0, the floor at y 0.
    EXPECT_EQ(PixelAt(image, layout.Project(5, 5, 10)), model.walls.back.rgb());
    EXPECT_EQ(PixelAt(image, layout.Project(0, 5, 5)), model.walls.left.rgb());
    EXPECT_EQ(PixelAt(image, layout.Project(5, 0, 5)), model.walls.bottom.rgb());
    // Beside the box and its walls there is nothing.
    const QRectF box = layout.BoxScreenRect();
    // A wall of thickness size reaches at most 2.5 times size past the box sides; 3 pixels beyond
    // that must be background.
    EXPECT_EQ(PixelAt(image, QPointF(box.left() - 2.5 * model.walls.size - 3, box.center().y())),
              kChartBackground.rgb());
    EXPECT_EQ(PixelAt(image, QPointF(box.right() + 2.5 * model.walls.size + 3, box.center().y())),
              kChartBackground.rgb());

    // With clear set, the back wall and the floor are not painted, so the background shows at
    // their centres.
    model.walls.clear = true;
    const QImage clear = RenderToImage(model);
    EXPECT_EQ(PixelAt(clear, layout.Project(5, 5, 10)), kChartBackground.rgb());
    EXPECT_EQ(PixelAt(clear, layout.Project(5, 0, 5)), kChartBackground.rgb());
}

// Thickness 10 gives slabs and thickness 0 flat panes; the lambda names the two instances.
INSTANTIATE_TEST_SUITE_P(Thickness, Walls, ::testing::Values(WallCase{"slabs", 10}, WallCase{"panes", 0}),
                         [](const auto& info) { return info.param.size ? "Slabs" : "Panes"; });

TEST(Walls3D, SlabsShowTheirThicknessBelowTheFloor) {
    ChartModel model = Box3D();
    model.walls.visible = true;
    model.walls.size = 10;
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    // Just under the front edge of the floor is the slab's front face.
    const QPointF edge = layout.Project(5, 0, 0);
    // The pixel 5 below the floor's front edge is painted only while the slab has thickness.
    EXPECT_NE(PixelAt(image, edge + QPointF(0, 5)), kChartBackground.rgb());
    model.walls.size = 0;
    EXPECT_EQ(PixelAt(RenderToImage(model),
                      ChartLayout(model, QRectF(0, 0, 800, 600)).Project(5, 0, 0) + QPointF(0, 5)),
              kChartBackground.rgb());
}

// --- Automatic ranges
// ---------------------------------------------------------------------------------------------

TEST(Ranges3D, AutomaticAxesSpanTheDataWithTheBubbles) {
    // All three axes are automatic. The points are (-2, 1) of size 0.5 at depth 4 and (3, 6) of
    // size 1 at depth -1.
    ChartModel model = Box3D();
    model.left.automatic = model.bottom.automatic = model.depth.automatic = true;
    model.series = {Bubbles3D({At(-2, 1, 0.5, QColor(), 4), At(3, 6, 1.0, QColor(), -1)})};
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    // The vertical range widens by each bubble's size in y: 1 - 0.5 = 0.5 and 6 + 1 = 7.
    EXPECT_DOUBLE_EQ(layout.Left().minimum, 0.5);
    EXPECT_DOUBLE_EQ(layout.Left().maximum, 7.0);
    // Across and in depth the radii widen the span by their pixels' worth.
    EXPECT_LT(layout.Bottom().minimum, -2.0);
    EXPECT_GT(layout.Bottom().maximum, 3.0);
    EXPECT_LT(layout.Depth().minimum, -1.0);
    EXPECT_GT(layout.Depth().maximum, 4.0);
    // Converts the range beyond x 3 into pixels of box width. It must equal the size-1 bubble's
    // radius, 1 times VerticalScale, so across and in depth the padding is one radius in pixels.
    const double across = (layout.Bottom().maximum - 3.0) * layout.BoxWidth() /
                          (layout.Bottom().maximum - layout.Bottom().minimum);
    EXPECT_NEAR(across, 1.0 * layout.VerticalScale(), 1e-6);
}

} // namespace
