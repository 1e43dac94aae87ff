/*
 * Keeps the 3-D map's view angles and toggles. DragRotation remembers the angles at the press and
 * sets new ones from the mouse's offset, while SwayAnimation moves offsets from its base angles
 * one degree per tick. FlipAxes rewrites the configuration in place, and ShowWalls and
 * ShowBaseLines only set chart flags.
 */
#include "View3DControls.h"

#include "MapCharts.h"
#include "T2dMatrix.h"

#include <cmath>
#include <cstdlib>

void DragRotation::Begin(const ChartView3D& view, int x, int y) {
    dragging = true;
    x0 = x;
    y0 = y;
    baseRotation = view.rotation;
    baseElevation = view.elevation;
}

void DragRotation::Move(ChartView3D& view, int x, int y, int width, int height) const {
    if (!dragging || width <= 0 || height <= 0)
        return;
    // For example, on a 400-pixel-wide chart a 200-pixel drag to the right adds 50 degrees of
    // rotation. Elevation uses y0 − y, so moving up raises it.
    view.rotation = baseRotation + static_cast<int>(std::nearbyint(double(x - x0) / width * 100.0));
    view.elevation = baseElevation + static_cast<int>(std::nearbyint(double(y0 - y) / height * 100.0));
}

SwayAnimation::SwayAnimation(CoinFlip coin) : coin_(std::move(coin)) {}

void SwayAnimation::Start(const ChartView3D& view) {
    Rebase(view);
    limit_ = 13;
}

void SwayAnimation::Rebase(const ChartView3D& view) {
    baseRotation_ = view.rotation;
    baseElevation_ = view.elevation;
    dR_ = 0;
    dE_ = 0;
}

void SwayAnimation::Step(ChartView3D& view) {
    // The first rotation swing reverses at 13, and every later one at 25. After the first
    // reversal, the rotation sways up to ±25 around the base.
    if (std::abs(dR_) >= limit_) {
        rotationUp_ = !rotationUp_;
        limit_ = 25;
    }
    dR_ += rotationUp_ ? 1 : -1;
    if (dR_ == 0)
        rotationUp_ = coin_();
    if (std::abs(dE_) >= 25)
        elevationUp_ = !elevationUp_;
    dE_ += elevationUp_ ? 1 : -1;
    if (dE_ == 0)
        elevationUp_ = coin_();
    view.rotation = baseRotation_ + dR_;
    view.elevation = baseElevation_ + dE_;
}

void FlipAxes(T2dMatrix& configuration, int knobDegrees) {
    if (configuration.Cols() < 3)
        return;
    // Degrees to radians.
    const double a = knobDegrees / 57.295779513082320877;
    for (int i = 1; i <= configuration.Rows(); ++i) {
        double* row = configuration.Row(i);
        const double x = row[1];
        const double y = row[2];
        const double turnedX = x * std::cos(a) + y * std::sin(a);
        const double turnedY = y * std::cos(a) - x * std::sin(a);
        const double z = row[3];
        // Column 1 takes the turned y, column 2 takes z and column 3 takes the turned x. Rows are
        // numbered from 1, as are the columns.
        row[1] = turnedY;
        row[2] = z;
        row[3] = turnedX;
    }
}

void ShowWalls(ChartModel& chart, bool shown, QColor& remembered) {
    chart.walls.visible = shown;
    chart.walls.backPen = shown;
    chart.series[kPointSeries].marks.clipped = shown;
    if (shown) {
        chart.background = remembered;
        chart.walls.clear = false;
    } else {
        // The background is stored before it is whitened, so that showing the walls again brings
        // it back.
        remembered = chart.background;
        chart.background = Qt::white;
        chart.walls.clear = true;
    }
}

void ShowBaseLines(ChartModel& chart, bool shown) {
    for (ChartSeries& series : chart.series)
        series.baseLines = shown;
}
