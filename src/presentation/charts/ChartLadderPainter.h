#pragma once

#include "ChartAxisTicks.h"
#include "ChartMarkLabels.h"
#include "ChartModel.h"
#include "ChartRenderer.h"

#include <QPointF>
#include <QRectF>

#include <vector>

class QPaintDevice;
class QPainter;

// A ladder graph (ChartModel::ladder) placed and drawn: the renderer draws it instead of the axes and series
// of a 2-D chart. Placed in device pixels at every drawing, from the same model, so the window, the pictures
// and the layout report agree.

// One of the two vertical axes: its line, its range and labelled ticks, its numbers on its outer side.
struct LadderAxisPlace {
    double x = 0.0;
    AxisRange range;
    std::vector<AxisTick> ticks; // none when the axes are hidden
    QRectF titleRect;            // empty when it has no title
};

// The line of point `point` of both series, from its place on the left axis to its place on the right one.
struct LadderRungPlace {
    int point = 0;
    QPointF left;
    QPointF right;
};

struct LadderPlace {
    QRectF plot; // from the left axis to the right one, from the top of their ranges to the bottom
    LadderAxisPlace left;
    LadderAxisPlace right;
    // The pointers at the lines' ends, half their size in device pixels: the first series' on the left, the
    // second's on the right (0: hidden).
    double leftRadius = 0.0;
    double rightRadius = 0.0;
    std::vector<LadderRungPlace> rungs; // in the points' order
    // The points' labels, each in a column beside its axis, outside, in the order of the points' heights
    // and as near its point's height as the others let it, joined to its point by a leader line: the first
    // series' (series 0) on the left, the second's (series 1) on the right; long labels cut with an
    // ellipsis. Labels that do not fit in the chart's height are left out, evenly.
    std::vector<PlacedMark> marks;
};

// Whether the renderer draws `model` as a ladder graph: it says so, is 2-D and has two series.
bool DrawsLadder(const ChartModel& model);

// Where everything of the ladder graph of `model` goes in the layout's bounds, below its title. A point is
// drawn when both series have it with a finite value.
LadderPlace PlaceLadder(const ChartModel& model, const ChartLayout& layout, const QPaintDevice* device);

// Draws the ladder at `place`: the leader lines, the axes with their titles and numbers, the lines, their
// ends' pointers and the labels.
void PaintLadder(QPainter& painter, const ChartModel& model, const LadderPlace& place, double pixel);
