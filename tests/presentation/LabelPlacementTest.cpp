/*
 * Runs the label placer and the map renderer on many bubble layouts and checks the rules their
 * labels keep. Bubbles generated in eight shapes and six counts go through PlaceLabels, which must
 * show every label inside the area and clear of the others, cover a bubble only when no near
 * position was free, draw a leader only for a label set away from its bubble, and give the same
 * answer twice. Hand-built cases pin the order of first choices (above, below, right, left), the
 * outward stacking at one point, the labels left hidden, and the test for covering a disc.
 * Generated maps are then rendered, and their placed marks are checked for overlaps, for the area
 * they stay in, for repeatable redraws and for the pixels that backgrounds, leaders and frames
 * leave in the image.
 */
#include "LabelPlacement.h"
#include "ChartTestSupport.h"
#include "GeneratedMaps.h"
#include "MapCharts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

namespace {

// The area every generated layout is drawn in and handed to PlaceLabels; the edge shapes put
// centres within 10 pixels of its sides.
const QRectF kArea(0, 0, 800, 600);

// Zero when the point lies inside or on the rect; otherwise the Euclidean distance to the rect's
// nearest point. For the rect (0,0,10,10) and the point (13,14), dx = max(-13, 0, 3) = 3 and dy =
// max(-14, 0, 4) = 4, giving 5.
double DistanceToRect(const QRectF& rect, const QPointF& p) {
    const double dx = std::max({rect.left() - p.x(), 0.0, p.x() - rect.right()});
    const double dy = std::max({rect.top() - p.y(), 0.0, p.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

// --- Generated layouts ----------------------------------------------------------------------------------

enum class Shape { Tight, Line, OnePoint, LeftEdge, RightEdge, TopEdge, BottomEdge, Spread };

// These names make up the instantiated test names, such as "Tight_12", and the printed parameters.
const char* ShapeName(Shape shape) {
    switch (shape) {
    case Shape::Tight:
        return "Tight";
    case Shape::Line:
        return "Line";
    case Shape::OnePoint:
        return "OnePoint";
    case Shape::LeftEdge:
        return "LeftEdge";
    case Shape::RightEdge:
        return "RightEdge";
    case Shape::TopEdge:
        return "TopEdge";
    case Shape::BottomEdge:
        return "BottomEdge";
    case Shape::Spread:
        return "Spread";
    }
    // Reached only by a value outside the enum.
    return "";
}

// Lets gtest print a Shape parameter by its name rather than by its number.
void PrintTo(Shape shape, std::ostream* os) {
    *os << ShapeName(shape);
}

// Bubbles of 4 to 30 pixels with names 40 to 120 pixels wide, every fifth on two lines.
std::vector<LabelBubble> Layout(Shape shape, int count) {
    // The seed depends only on shape and count, so each instantiation gets its own fixed layout on
    // every run. Spread (7) with 40 bubbles seeds 1000 + 400 + 7 = 1407.
    std::mt19937 random(static_cast<unsigned>(1000 + 10 * count + static_cast<int>(shape)));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const QPointF middle = kArea.center();
    std::vector<LabelBubble> bubbles;
    for (int i = 0; i < count; ++i) {
        LabelBubble b;
        // Radius from 4 to 30 pixels.
        b.radius = 4 + 26 * unit(random);
        // Width from 40 to 120 pixels. Indices 4, 9, 14 and so on get a 31-pixel, two-line label;
        // all others are 16 pixels high.
        b.label = QSizeF(40 + 80 * unit(random), i % 5 == 4 ? 31 : 16);
        // Both numbers are drawn for every bubble, whatever the shape uses, so each bubble takes
        // four values from the generator.
        const double along = unit(random);
        const double off = unit(random);
        switch (shape) {
        case Shape::Tight: // overlapping bubbles within 60 pixels
            b.centre = middle + QPointF(60 * (along - 0.5), 60 * (off - 0.5));
            break;
        case Shape::Line: // touching and overlapping along a horizontal line
            // Centres are spread evenly from x = 100 to 700; five bubbles sit at 100, 250, 400,
            // 550 and 700. The max keeps a count of one from dividing by zero.
            b.centre = QPointF(100 + i * 600.0 / std::max(1, count - 1), middle.y());
            break;
        case Shape::OnePoint:
            b.centre = middle;
            break;
        case Shape::LeftEdge:
            // Within 10 pixels of the left side at any height, so part of a bubble may lie outside
            // the area.
            b.centre = QPointF(kArea.left() + 10 * off, kArea.top() + kArea.height() * along);
            break;
        case Shape::RightEdge:
            b.centre = QPointF(kArea.right() - 10 * off, kArea.top() + kArea.height() * along);
            break;
        case Shape::TopEdge:
            b.centre = QPointF(kArea.left() + kArea.width() * along, kArea.top() + 10 * off);
            break;
        case Shape::BottomEdge:
            b.centre = QPointF(kArea.left() + kArea.width() * along, kArea.bottom() - 10 * off);
            break;
        case Shape::Spread:
            b.centre = QPointF(kArea.left() + kArea.width() * along, kArea.top() + kArea.height() * off);
            break;
        }
        bubbles.push_back(b);
    }
    return bubbles;
}

// Gap first, then spacing, as the tests read them through kOptions.gap and kOptions.spacing.
const LabelPlacementOptions kOptions{3.0, 2.0};

// Each test builds the bubbles and places their labels once, from its (shape, count) parameter.
class GeneratedLayouts : public ::testing::TestWithParam<std::tuple<Shape, int>> {
  protected:
    const std::vector<LabelBubble> bubbles = Layout(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const std::vector<PlacedLabel> placed = PlaceLabels(kArea, bubbles, kOptions);

    // Counts every bubble, the label's own among them.
    bool CoversABubble(const QRectF& rect) const {
        for (const LabelBubble& b : bubbles) {
            if (LabelCoversBubble(rect, b.centre, b.radius))
                return true;
        }
        return false;
    }
};

// Both checks are needed: rects that do not intersect can still come within the spacing of each
// other, and LabelsClash is what tests that.
TEST_P(GeneratedLayouts, EveryLabelShowsInsideTheAreaClearOfTheOthers) {
    ASSERT_EQ(placed.size(), bubbles.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "label " << i);
        ASSERT_TRUE(placed[i].shown) << "an area of this size has room for every label";
        EXPECT_TRUE(kArea.contains(placed[i].rect));
        EXPECT_EQ(placed[i].rect.size(), bubbles[i].label);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(placed[i].rect.intersects(placed[j].rect)) << "label " << j;
            EXPECT_FALSE(LabelsClash(placed[i].rect, placed[j].rect, kOptions.spacing)) << "label " << j;
        }
    }
}

// A label that covers a bubble is allowed only when each of its near positions was blocked at the
// time it was placed, either by covering a bubble or by clashing with another shown label.
TEST_P(GeneratedLayouts, ALabelCoversABubbleOnlyWhenNoNearPositionWasFree) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].shown || !CoversABubble(placed[i].rect))
            continue;
        // Every label placed later is in this list too: a position free of all of them was free earlier.
        for (const QRectF& position : NearLabelPositions(kArea, bubbles[i], kOptions)) {
            bool free = !CoversABubble(position);
            for (std::size_t j = 0; j < placed.size() && free; ++j)
                free = j == i || !placed[j].shown || !LabelsClash(position, placed[j].rect, kOptions.spacing);
            EXPECT_FALSE(free) << "label " << i << " covers a bubble though (" << position.x() << ", "
                               << position.y() << ") was free";
        }
    }
}

// away is the distance from the bubble's edge to the label. Up to the gap (with rounding slack)
// there must be no leader. Beyond the gap plus one ring step there must be one. Labels in between
// are not checked.
TEST_P(GeneratedLayouts, ALabelAwayFromItsBubbleHasALeaderFromTheBubblesEdge) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedLabel& label = placed[i];
        const LabelBubble& b = bubbles[i];
        SCOPED_TRACE(testing::Message() << "label " << i);
        const double away = DistanceToRect(label.rect, b.centre) - b.radius;
        if (away <= kOptions.gap + 1e-6) {
            EXPECT_FALSE(label.leader);
        } else if (away > kOptions.gap + LabelRingStep(b, kOptions)) {
            ASSERT_TRUE(label.leader);
            const QLineF line = label.leaderLine;
            // The leader starts on the bubble's circle.
            EXPECT_NEAR(QLineF(b.centre, line.p1()).length(), b.radius, 1e-6);
            // The leader ends on the label's rect.
            EXPECT_NEAR(DistanceToRect(label.rect, line.p2()), 0.0, 1e-9);
            // Its end is as far from the centre as the rect is, so it is the rect's nearest point
            // to the centre.
            EXPECT_NEAR(QLineF(b.centre, line.p2()).length(), DistanceToRect(label.rect, b.centre), 1e-6)
                << "the line ends at the label's nearest point";
        }
    }
}

// Placing the same bubbles again must give equal flags, rects and leaders.
TEST_P(GeneratedLayouts, TheSameInputGivesTheSameOutput) {
    const std::vector<PlacedLabel> again = PlaceLabels(kArea, bubbles, kOptions);
    ASSERT_EQ(again.size(), placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(again[i].shown, placed[i].shown);
        EXPECT_EQ(again[i].rect, placed[i].rect);
        EXPECT_EQ(again[i].leader, placed[i].leader);
        EXPECT_EQ(again[i].leaderLine, placed[i].leaderLine);
    }
}

// 8 shapes times 6 counts gives 48 instantiations, each named by shape and count.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GeneratedLayouts,
    ::testing::Combine(::testing::Values(Shape::Tight, Shape::Line, Shape::OnePoint, Shape::LeftEdge,
                                         Shape::RightEdge, Shape::TopEdge, Shape::BottomEdge, Shape::Spread),
                       ::testing::Values(2, 5, 12, 25, 40, 60)),
    [](const auto& info) {
        return std::string(ShapeName(std::get<0>(info.param))) + "_" +
               std::to_string(std::get<1>(info.param));
    });

// --- Where the first label goes --------------------------------------------------------------------------

const QPointF kCentre(400, 300);
// Radius, gap and label size of the hand-built cases; kGap is also the gap handed to PlaceLabels
// there.
constexpr double kRadius = 10;
constexpr double kGap = 3;
const QSizeF kLabel(60, 16);

// Centred over the bubble, with its bottom edge kGap above the bubble's top. At (400,300) this
// gives (370, 300-10-3-16 = 271, 60, 16).
QRectF AboveOf(QPointF c) {
    return QRectF(c.x() - kLabel.width() / 2, c.y() - kRadius - kGap - kLabel.height(), kLabel.width(),
                  kLabel.height());
}
// At (400,300): (370, 313, 60, 16).
QRectF BelowOf(QPointF c) {
    return QRectF(c.x() - kLabel.width() / 2, c.y() + kRadius + kGap, kLabel.width(), kLabel.height());
}
// At (400,300): (413, 292, 60, 16), centred on the bubble's height.
QRectF RightOf(QPointF c) {
    return QRectF(c.x() + kRadius + kGap, c.y() - kLabel.height() / 2, kLabel.width(), kLabel.height());
}
// At (400,300): (327, 292, 60, 16).
QRectF LeftOf(QPointF c) {
    return QRectF(c.x() - kRadius - kGap - kLabel.width(), c.y() - kLabel.height() / 2, kLabel.width(),
                  kLabel.height());
}

// One bubble with a label at centre, the inTheWay bubbles and the rects already taken, which go to
// PlaceLabels as its fourth argument.
struct FirstChoiceCase {
    const char* name;
    QPointF centre;
    std::vector<LabelBubble> inTheWay; // bubbles without labels
    std::vector<QRectF> taken;
    QRectF expected;
};

// An empty label size, so the bubble blocks positions but gets no label of its own.
LabelBubble Obstacle(QPointF centre, double radius) {
    return {centre, radius, QSizeF()};
}

// At (400,12) the above rect would start at y = 12-29 = -17, outside the area. The obstacle at
// (400,265) with radius 12 reaches down to y = 277, into the above rect (271 to 287). The one at
// (440,300) reaches left to x = 428, into the right rect (413 to 473). At (12,300) the above rect
// would start at x = -18, so it slides to x = 0.
const FirstChoiceCase kFirstChoices[] = {
    {"AloneItSitsAbove", kCentre, {}, {}, AboveOf(kCentre)},
    {"AtTheTopEdgeBelow", QPointF(400, 12), {}, {}, BelowOf(QPointF(400, 12))},
    {"ABubbleAboveSendsItBelow", kCentre, {Obstacle({400, 265}, 12)}, {}, BelowOf(kCentre)},
    {"BubblesAboveAndBelowSendItRight",
     kCentre,
     {Obstacle({400, 265}, 12), Obstacle({400, 335}, 12)},
     {},
     RightOf(kCentre)},
    {"OnlyTheLeftFree",
     kCentre,
     {Obstacle({400, 265}, 12), Obstacle({400, 335}, 12), Obstacle({440, 300}, 12)},
     {},
     LeftOf(kCentre)},
    {"ALabelAlreadyAboveSendsItBelow", kCentre, {}, {AboveOf(kCentre)}, BelowOf(kCentre)},
    // Above, slid right to the edge: still clear of its own bubble.
    {"AtTheLeftEdgeSlidInside",
     QPointF(12, 300),
     {},
     {},
     QRectF(0, 300 - kRadius - kGap - kLabel.height(), kLabel.width(), kLabel.height())},
};

void PrintTo(const FirstChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case places the bubble with a label first, then the obstacles.
class FirstChoice : public ::testing::TestWithParam<FirstChoiceCase> {};

// Each case expects its label next to its own bubble without a leader, and the obstacles, having
// no label size, stay hidden.
TEST_P(FirstChoice, TakesTheFirstFreePositionAboveBelowRightLeft) {
    const FirstChoiceCase& c = GetParam();
    std::vector<LabelBubble> bubbles{{c.centre, kRadius, kLabel}};
    bubbles.insert(bubbles.end(), c.inTheWay.begin(), c.inTheWay.end());
    const std::vector<PlacedLabel> placed = PlaceLabels(kArea, bubbles, {kGap, 2.0}, c.taken);
    ASSERT_TRUE(placed[0].shown);
    EXPECT_EQ(placed[0].rect, c.expected);
    EXPECT_FALSE(placed[0].leader);
    for (std::size_t i = 1; i < placed.size(); ++i)
        EXPECT_FALSE(placed[i].shown) << "a bubble without a label gets none";
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstChoice, ::testing::ValuesIn(kFirstChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve identical bubbles: the first four take the ring around the bubble in the order above,
// below, right, left. The fifth goes one label height plus the 2-pixel spacing, 18 pixels, above
// the first, at (370, 253), and so far off that it gets a leader.
TEST(LabelPlacement, LabelsAtOnePointStackOutwardWithLeadersBeyondTheFirstRing) {
    const std::vector<LabelBubble> bubbles(12, LabelBubble{kCentre, kRadius, kLabel});
    const std::vector<PlacedLabel> placed = PlaceLabels(kArea, bubbles, {kGap, 2.0});
    EXPECT_EQ(placed[0].rect, AboveOf(kCentre));
    EXPECT_EQ(placed[1].rect, BelowOf(kCentre));
    EXPECT_EQ(placed[2].rect, RightOf(kCentre));
    EXPECT_EQ(placed[3].rect, LeftOf(kCentre));
    // The next ring above: one label and the spacing higher.
    EXPECT_EQ(placed[4].rect, AboveOf(kCentre).translated(0, -(kLabel.height() + 2.0)));
    EXPECT_TRUE(placed[4].leader);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(placed[i].leader) << i;
}

// A bubble whose label cannot or must not be placed, shown beside a normal one.
struct HiddenCase {
    const char* name;
    LabelBubble bubble;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// 801 exceeds the 800-pixel width and 601 the 600-pixel height. A bubble at x = -20 with radius 15
// ends at x = -5. A bare point at y = 601 lies below the area. The last three cases have an empty
// label or a NaN position or radius.
const HiddenCase kHidden[] = {
    {"WiderThanTheArea", {kCentre, kRadius, QSizeF(801, 16)}},
    {"TallerThanTheArea", {kCentre, kRadius, QSizeF(60, 601)}},
    {"BubbleWhollyOutside", {QPointF(-20, 300), 15, kLabel}},
    {"PointOutside", {QPointF(400, 601), 0, kLabel}},
    {"NoLabel", {kCentre, kRadius, QSizeF()}},
    {"NoPosition", {QPointF(kNaN, 300), kRadius, kLabel}},
    {"NoRadius", {kCentre, kNaN, kLabel}},
};

void PrintTo(const HiddenCase& c, std::ostream* os) {
    *os << c.name;
}

class Hidden : public ::testing::TestWithParam<HiddenCase> {};

// A bad bubble must not disturb the others: the second bubble at (200,200) still gets its first
// choice, (170, 171, 60, 16).
TEST_P(Hidden, NoLabelIsShownAndTheOthersStillAre) {
    const std::vector<LabelBubble> bubbles{GetParam().bubble, {QPointF(200, 200), kRadius, kLabel}};
    const std::vector<PlacedLabel> placed = PlaceLabels(kArea, bubbles, {kGap, 2.0});
    EXPECT_FALSE(placed[0].shown);
    ASSERT_TRUE(placed[1].shown);
    EXPECT_EQ(placed[1].rect, AboveOf(QPointF(200, 200)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Hidden, ::testing::ValuesIn(kHidden),
                         [](const auto& info) { return std::string(info.param.name); });

// Three labels with gap 0 and radius 0 at the middle of an area exactly one label wide: two fit
// and the third is left hidden.
TEST(LabelPlacement, AFullAreaLeavesTheLastLabelOutRatherThanOverlapping) {
    // Room for two labels of the area's width, one above the other, and nothing more.
    const QRectF area(0, 0, 60, 40);
    const std::vector<LabelBubble> bubbles(3, LabelBubble{QPointF(30, 20), 0, kLabel});
    const std::vector<PlacedLabel> placed = PlaceLabels(area, bubbles, {0.0, 2.0});
    EXPECT_TRUE(placed[0].shown);
    EXPECT_TRUE(placed[1].shown);
    EXPECT_FALSE(placed[2].shown);
    EXPECT_FALSE(placed[0].rect.intersects(placed[1].rect));
}

// The rect spans x 100 to 150 and y 100 to 120. The centre (125,130) is 10 below the bottom edge,
// so radius 10 only touches and 10.5 overlaps. The corner (150,120) is about 14.14 from (160,130),
// so 14.0 falls short and 14.2 reaches past it.
TEST(LabelPlacement, CoveringMeansOverlappingTheDiscNotTouchingIt) {
    const QRectF label(100, 100, 50, 20);
    EXPECT_TRUE(LabelCoversBubble(label, QPointF(125, 130), 10.5));
    EXPECT_FALSE(LabelCoversBubble(label, QPointF(125, 130), 10.0)) << "touching the bottom edge";
    EXPECT_FALSE(LabelCoversBubble(label, QPointF(160, 130), 14.0)) << "near the corner, not over it";
    EXPECT_TRUE(LabelCoversBubble(label, QPointF(160, 130), 14.2));
    EXPECT_TRUE(LabelCoversBubble(label, QPointF(120, 110), 0.5)) << "inside";
    EXPECT_FALSE(LabelCoversBubble(label, QPointF(120, 110), 0.0)) << "a bare point covers nothing";
}

// --- Through the renderer, on the maps ----------------------------------------------------------------

const QRectF kBounds(0, 0, 800, 600);

// Seed 7 with knob and item 0, so each case draws the same map on every run.
ChartModel Map(bool threeD, int clusters) {
    return GeneratedMap(threeD, clusters, 7);
}

// change is applied to the generated map. everyLabel is false where zooming or clipping can put
// clusters out of sight, so not every point gets a mark.
struct MapCase {
    const char* name;
    bool threeD;
    int clusters;
    void (*change)(ChartModel&);
    bool everyLabel; // every cluster shows in the chart: each keeps its label
};

const MapCase kMaps[] = {
    {"Map2D", false, 20, [](ChartModel&) {}, true},
    {"Map2DCrowded", false, 40, [](ChartModel&) {}, true},
    {"Map2DFlipped", false, 30,
     [](ChartModel& m) {
         m.left.inverted = true;
         m.bottom.inverted = true;
     },
     true},
    {"Map2DZoomed", false, 30,
     [](ChartModel& m) {
         // The manual ranges cut off part of the map, so some clusters fall outside the plot.
         SetManual(m.left, -0.3, 0.3);
         SetManual(m.bottom, -0.4, 0.2);
     },
     false},
    {"Map2DPoints", false, 30, [](ChartModel& m) { ShowBubbles(m, false); }, true},
    {"Map2DBothSeries", false, 15, [](ChartModel& m) { m.series[kPointSeries].active = true; }, true},
    {"Map2DFramedAndClipped", false, 30,
     [](ChartModel& m) {
         // Framed, opaque, clipped marks with a gap of 4.
         ChartMarks& marks = m.series[kBubbleSeries].marks;
         marks.frameVisible = true;
         marks.transparent = false;
         marks.clipped = true;
         marks.gap = 4;
     },
     true},
    {"Map2DWithAxesAndTitle", false, 30,
     [](ChartModel& m) {
         m.axesVisible = true;
         m.title.visible = true;
     },
     true},
    {"Map3D", true, 20, [](ChartModel&) {}, true},
    {"Map3DCrowded", true, 40, [](ChartModel&) {}, true},
    {"Map3DTurned", true, 30,
     [](ChartModel& m) {
         // A turned and tilted 3-D view.
         m.view3D.rotation = 90;
         m.view3D.elevation = 300;
     },
     true},
    {"Map3DClipped", true, 30, [](ChartModel& m) { m.series[kBubbleSeries].marks.clipped = true; }, false},
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.name;
}

ChartModel MapOf(const MapCase& c) {
    ChartModel model = Map(c.threeD, c.clusters);
    c.change(model);
    return model;
}

// Members are initialised in declaration order: the model first, then the image rendered from it,
// then a layout that reads both.
class MapMarks : public ::testing::TestWithParam<MapCase> {
  protected:
    const ChartModel model = MapOf(GetParam());
    const QImage image = RenderToImage(model);
    const ChartLayout layout{model, kBounds, &image};

    // Where the marks of a series may go.
    QRectF Allowed(const ChartSeries& series) const {
        // Clipped marks are limited to the plot (2-D) or to the box's screen rect within the
        // bounds (3-D). Marks of any series stay below a title when one is shown.
        QRectF area = kBounds;
        if (series.marks.clipped)
            area = layout.Is3D() ? layout.BoxScreenRect().intersected(kBounds) : layout.PlotRect();
        if (!layout.TitleRect().isEmpty())
            area.setTop(std::max(area.top(), layout.TitleRect().bottom()));
        return area;
    }
};

// Each mark belongs to an active series, carries its point's label, stays in its allowed area and
// overlaps no other mark. Where everyLabel holds, the mark count equals the points of the active
// series.
TEST_P(MapMarks, NoTwoDrawnLabelsOverlapAndNoneLeavesItsArea) {
    const std::vector<PlacedMark> marks = PlacedMarks(model, kBounds, &image);
    ASSERT_FALSE(marks.empty());
    int labelled = 0;
    for (const ChartSeries& series : model.series)
        labelled += series.active ? static_cast<int>(series.points.size()) : 0;
    if (GetParam().everyLabel) {
        EXPECT_EQ(static_cast<int>(marks.size()), labelled);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const PlacedMark& mark = marks[i];
        const ChartSeries& series = model.series[static_cast<std::size_t>(mark.series)];
        SCOPED_TRACE(testing::Message() << mark.text.toStdString());
        EXPECT_TRUE(series.active);
        EXPECT_EQ(mark.text, series.points[static_cast<std::size_t>(mark.point)].label);
        EXPECT_TRUE(Allowed(series).contains(mark.box));
        for (std::size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_FALSE(mark.box.intersects(marks[j].box)) << marks[j].text.toStdString();
    }
}

// Placing twice and rendering again must give the same marks and the same image.
TEST_P(MapMarks, ARedrawPlacesThemTheSame) {
    const std::vector<PlacedMark> first = PlacedMarks(model, kBounds, &image);
    const std::vector<PlacedMark> second = PlacedMarks(model, kBounds, &image);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].point, second[i].point);
        EXPECT_EQ(first[i].box, second[i].box);
    }
    EXPECT_EQ(RenderToImage(model), image);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapMarks, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks for an exact colour match in the rect, widened to whole pixels and cut to the image.
bool AnyPixelOf(const QImage& image, const QRectF& near, QRgb color) {
    const QRect pixels = near.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

// Marks get an opaque background here, so the pixel one in from a box's left edge must show that
// colour. A leader whose middle lies under a mark box is skipped; the others must show the marks'
// colour within 1.5 pixels of their middle. At least one leader must be counted.
TEST(MapMarksDrawn, EachLabelIsDrawnInItsBoxAndEachLeaderShows) {
    ChartModel model = Map(false, 40);
    ChartMarks& marks = model.series[kBubbleSeries].marks;
    marks.transparent = false;
    marks.background = QColor(0xff, 0xf4, 0xb0);
    const QImage image = RenderToImage(model);
    const std::vector<PlacedMark> placed = PlacedMarks(model, kBounds, &image);
    int leaders = 0;
    for (const PlacedMark& mark : placed) {
        SCOPED_TRACE(testing::Message() << mark.text.toStdString());
        // The margin before the text: the box's own colour, over bubbles, lines and other marks alike.
        EXPECT_EQ(PixelAt(image, QPointF(mark.box.left() + 1, mark.box.center().y())),
                  marks.background.rgb());
        if (!mark.leader)
            continue;
        const QPointF middle = mark.leaderLine.center();
        if (std::any_of(placed.begin(), placed.end(),
                        [&](const PlacedMark& m) { return m.box.contains(middle); }))
            continue;
        ++leaders;
        EXPECT_TRUE(AnyPixelOf(image, QRectF(middle - QPointF(1.5, 1.5), QSizeF(3, 3)), marks.color.rgb()));
    }
    EXPECT_GT(leaders, 0) << "a crowded map moves some labels away from their bubbles";
}

// Three clusters fitted to the range -1 to 1: the first sits at the left end with a long name, so
// its framed label is pushed against the left edge of the bounds.
TEST(MapMarksDrawn, TheFrameOfALabelAtTheLeftEdgeShowsWhole) {
    ChartModel model = InitialChart2();
    ChartSeries& bubbles = model.series[kBubbleSeries];
    bubbles.marks.frameVisible = true;
    bubbles.marks.transparent = false;
    bubbles.marks.color = QColor(0xd0, 0x00, 0x00);
    // The first cluster at the map's left end, its name much wider than its bubble.
    for (const auto& [x, name] : {std::pair{-1.0, "Grappe au nom bien plus long que sa bulle #1"},
                                  {0.5, "Grappe #2"},
                                  {0.9, "Grappe #3"}}) {
        ChartPoint p;
        p.x = x;
        p.y = 0.0;
        p.size = 0.1;
        p.label = QString::fromUtf8(name);
        bubbles.points.push_back(p);
    }
    FitMap2D(model, 1.0);
    const QImage image = RenderToImage(model);
    const std::vector<PlacedMark> placed = PlacedMarks(model, kBounds, &image);
    ASSERT_EQ(placed.size(), 3u);
    const QRectF box = placed[0].box;
    EXPECT_GE(box.left(), kBounds.left() + 1) << "a pixel from the edge, however the line is rounded";
    // Each side a solid line in the marks' colour within a pixel of where it belongs: letters make none.
    const QRgb frame = bubbles.marks.color.rgb();
    // The sides are scanned 3 pixels short of each corner, so rounded or antialiased corners do
    // not break a solid run.
    const int top = static_cast<int>(std::ceil(box.top())) + 3;
    const int bottom = static_cast<int>(std::floor(box.bottom())) - 3;
    const int left = static_cast<int>(std::ceil(box.left())) + 3;
    const int right = static_cast<int>(std::floor(box.right())) - 3;
    const auto column = [&](double x) {
        // Three pixel columns around x are tried, since the frame may round to either side; a
        // column counts only when every pixel from top to bottom matches the frame colour.
        for (int c = static_cast<int>(std::floor(x)) - 1; c <= static_cast<int>(std::floor(x)) + 1; ++c) {
            // A column outside the image never counts.
            bool solid = c >= 0 && c < image.width();
            for (int y = top; y <= bottom && solid; ++y)
                solid = image.pixel(c, y) == frame;
            if (solid)
                return true;
        }
        return false;
    };
    const auto row = [&](double y) {
        // The same test for a row, across the box from left to right.
        for (int r = static_cast<int>(std::floor(y)) - 1; r <= static_cast<int>(std::floor(y)) + 1; ++r) {
            bool solid = r >= 0 && r < image.height();
            for (int x = left; x <= right && solid; ++x)
                solid = image.pixel(x, r) == frame;
            if (solid)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(column(box.left() + 0.5)) << "left side";
    EXPECT_TRUE(column(box.right() - 0.5)) << "right side";
    EXPECT_TRUE(row(box.top() + 0.5)) << "top side";
    EXPECT_TRUE(row(box.bottom() - 0.5)) << "bottom side";
}

} // namespace
