/*
 * Tests the 3D chart controls: dragging to rotate, the random sway animation, the column swap of
 * FlipAxes and hiding the walls with ShowWalls. The expected values take a fresh ChartView3D to
 * sit at rotation 336 and elevation 343.
 */
#include "View3DControls.h"
#include "MapCharts.h"
#include "T2dMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

// The drag starts at (100, 100) on a 200×200 chart, and a full width is 100 degrees. Going to x =
// 200 is half the width, so +50. Going up 50 pixels is a quarter of the height, so elevation +25,
// while going down lowers it. A 1-pixel move is 0.5 degree and rounds to even, giving 0.
TEST(DragRotation, TurnsByAHundredDegreesAcrossTheChart) {
    const struct {
        const char* what;
        int toX, toY;
        int rotation, elevation;
    } cases[] = {
        {"half the width to the right", 200, 100, 336 + 50, 343},
        {"the whole width to the left", -100, 100, 336 - 100, 343},
        {"a quarter of the height up", 100, 50, 336, 343 + 25},
        {"down and right", 110, 110, 336 + 5, 343 - 5},
        {"a half step rounds to even", 101, 100, 336 + 0, 343},     // 0.5 → 0
        {"three half steps round to even", 103, 100, 336 + 2, 343}, // 1.5 → 2
    };
    for (const auto& c : cases) {
        ChartView3D view;
        DragRotation drag;
        drag.Begin(view, 100, 100);
        drag.Move(view, c.toX, c.toY, 200, 200);
        EXPECT_EQ(view.rotation, c.rotation) << c.what;
        EXPECT_EQ(view.elevation, c.elevation) << c.what;
    }
    // Move without Begin must leave the view as it was.
    ChartView3D view;
    DragRotation idle;
    idle.Move(view, 200, 0, 200, 200);
    EXPECT_EQ(view.rotation, 336) << "no drag under way: nothing moves";
}

// The fixed seed makes the coin flips repeatable. The first turn at 13 holds for this seed only.
TEST(SwayAnimation, StaysWithinTwentyFiveDegreesAndTurnsFirstAtThirteen) {
    std::mt19937 rng(42);
    SwayAnimation sway([&rng] { return (rng() & 1u) != 0; });
    ChartView3D view;
    sway.Start(view);
    int firstTurn = 0;
    int previous = 0;
    bool turned = false;
    for (int tick = 0; tick < 10000; ++tick) {
        sway.Step(view);
        const int dR = sway.RotationOffset();
        const int dE = sway.ElevationOffset();
        ASSERT_LE(std::abs(dR), 25) << "tick " << tick;
        ASSERT_LE(std::abs(dE), 25) << "tick " << tick;
        ASSERT_EQ(view.rotation, 336 + dR);
        ASSERT_EQ(view.elevation, 343 + dE);
        // Each step changes the rotation offset by exactly one degree, up or down.
        ASSERT_EQ(std::abs(dR - previous), 1) << "one degree per tick";
        // A turn is the first tick where |dR| shrinks. The swing's peak is the previous offset.
        if (!turned && tick > 0 && std::abs(dR) < std::abs(previous)) {
            turned = true;
            firstTurn = previous;
        }
        previous = dR;
    }
    EXPECT_EQ(std::abs(firstTurn), 13) << "the first rotation swing turns back at 13";
    EXPECT_EQ(sway.SwingLimit(), 25);
}

// With a coin that always says true, the step after Rebase moves one degree from the dragged view
// (10, 20), not from the old centre.
TEST(SwayAnimation, ADragMovesTheCentreOfTheSwing) {
    SwayAnimation sway([] { return true; });
    ChartView3D view;
    sway.Start(view);
    for (int i = 0; i < 5; ++i)
        sway.Step(view);
    view.rotation = 10;
    view.elevation = 20;
    sway.Rebase(view);
    sway.Step(view);
    EXPECT_EQ(std::abs(view.rotation - 10), 1);
    EXPECT_EQ(std::abs(view.elevation - 20), 1);
}

// T2dMatrix indexes from 1 here. For knob 90, (x, y) = (1, 0) turns to (0, −1). The columns then
// cycle, so x takes −1, y takes 5 and z takes 0.
TEST(FlipAxes, TurnsByTheKnobThenCyclesTheColumns) {
    const struct {
        int knob;
        double x, y, z;
        double fx, fy, fz;
    } cases[] = {
        {0, 1, 2, 3, 2, 3, 1},   // x takes y, y takes z, z takes x
        {90, 1, 0, 5, -1, 5, 0}, // (1, 0) turned by 90 is (0, −1)
    };
    for (const auto& c : cases) {
        T2dMatrix m(1, 3);
        m.Row(1)[1] = c.x;
        m.Row(1)[2] = c.y;
        m.Row(1)[3] = c.z;
        FlipAxes(m, c.knob);
        EXPECT_NEAR(m.GetValue(1, 1), c.fx, 1e-12) << c.knob;
        EXPECT_NEAR(m.GetValue(1, 2), c.fy, 1e-12) << c.knob;
        EXPECT_NEAR(m.GetValue(1, 3), c.fz, 1e-12) << c.knob;
    }
}

// remembered is passed by reference. Showing the walls again restores the background from it, and
// the point marks go back to being clipped.
TEST(ShowWalls, HidingTurnsTheChartWhiteAndShowingRestoresItsColour) {
    ChartModel chart = InitialChart3();
    chart.background = QColor(10, 20, 30);
    QColor remembered = chart.background;
    ShowWalls(chart, false, remembered);
    EXPECT_FALSE(chart.walls.visible);
    EXPECT_TRUE(chart.walls.clear);
    EXPECT_FALSE(chart.walls.backPen);
    EXPECT_EQ(chart.background, QColor(Qt::white));
    EXPECT_FALSE(chart.series[kPointSeries].marks.clipped);
    ShowWalls(chart, true, remembered);
    EXPECT_TRUE(chart.walls.visible);
    EXPECT_FALSE(chart.walls.clear);
    EXPECT_EQ(chart.background, QColor(10, 20, 30));
    EXPECT_TRUE(chart.series[kPointSeries].marks.clipped);
}
