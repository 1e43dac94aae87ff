#pragma once

#include "ChartModel.h"

#include <QColor>

#include <functional>

class T2dMatrix;

// How the 3-D map's view is turned by hand and by the animation, and the view toggles of its tool bar.

// A drag across the whole chart turns the view by 100 degrees; moving up raises the elevation.
struct DragRotation {
    bool dragging = false;
    int x0 = 0;
    int y0 = 0;
    int baseRotation = 0;
    int baseElevation = 0;

    void Begin(const ChartView3D& view, int x, int y);
    // The view angles for the mouse at (x, y) over a chart of width × height pixels.
    void Move(ChartView3D& view, int x, int y, int width, int height) const;
    void End() { dragging = false; }
};

// The animated rotation: one degree per tick on each angle, swinging back at ±25 degrees from the view it
// started from (the first rotation swing at ±13), and changing course at random when an offset passes 0.
class SwayAnimation {
  public:
    // Draws true or false with equal chances; the window uses a random generator, tests a script.
    using CoinFlip = std::function<bool()>;
    explicit SwayAnimation(CoinFlip coin);

    // Starts from the view as it is: offsets 0, first swing limit 13. The directions go on from the last run.
    void Start(const ChartView3D& view);
    // The base angles become the view's (after a drag), the offsets 0.
    void Rebase(const ChartView3D& view);
    // One tick: moves the offsets and sets the view's angles.
    void Step(ChartView3D& view);

    int RotationOffset() const { return dR_; }
    int ElevationOffset() const { return dE_; }
    int SwingLimit() const { return limit_; }

  private:
    CoinFlip coin_;
    int baseRotation_ = 0;
    int baseElevation_ = 0;
    int dR_ = 0;
    int dE_ = 0;
    bool rotationUp_ = false;
    bool elevationUp_ = false;
    int limit_ = 13;
};

// Turns the x and y of every row by the knob's angle (as the redraw does), stores them, and cycles the
// columns: x takes y, y takes z, z takes x.
void FlipAxes(T2dMatrix& configuration, int knobDegrees);

// Walls shown: the chart takes back `remembered` and solid walls. Hidden: the chart's colour goes into
// `remembered`, the chart turns white and the walls clear. Marks are clipped to the box only with walls.
void ShowWalls(ChartModel& chart, bool shown, QColor& remembered);

// The lines from each point down to the floor, on both series.
void ShowBaseLines(ChartModel& chart, bool shown);
