#pragma once

#include "ChartMarkLabels.h"
#include "ChartModel.h"

#include <QPointF>
#include <QRectF>

#include <vector>

class ChartLayout;
class QPaintDevice;
class QPainter;

// Where a point's pointer (or bubble) goes: its centre and the box its shape fills. A bubble's radius is
// `size` units of the vertical axis; a pointer is width × height pixels; on a 3-D chart both are scaled by
// the depth's perspective.
struct PointerPlace {
    QPointF centre;
    QRectF box;
};
PointerPlace PlacePointer(const ChartSeries& series, const ChartPoint& point, const ChartLayout& layout);

// The marks of every point and bubble series the chart draws, each beside its point and clear of the
// others, inside the area its series' marks may be drawn in (the chart, or the plot when they are clipped,
// below the title), covering no pointer where they can help it. Marks whose pointer lies outside the
// pointers' area, or that find no room, are left out. A 2-D series places its marks in the points' order,
// a 3-D one from its last point (drawn on top) to its first; the series in their order. `device` gives the
// resolution text is measured at; null measures for the screen.
std::vector<PlacedMark> PlaceMarks(const ChartModel& model, const ChartLayout& layout,
                                   const QPaintDevice* device);

// A point or bubble series: base lines, pointers in the points' order, then `marks`, its marks as
// PlaceMarks placed them.
void PaintPointSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout,
                      const std::vector<PlacedMark>& marks);

// A horizontal bar series, `band` of `bands` side by side in each category row.
void PaintBarSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout, int band,
                    int bands);
