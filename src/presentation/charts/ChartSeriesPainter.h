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
// `size` units of the vertical axis at every depth (its area carries a value); a pointer is width × height
// pixels, on a 3-D chart scaled by the depth's perspective.
struct PointerPlace {
    QPointF centre;
    QRectF box;
};
PointerPlace PlacePointer(const ChartSeries& series, const ChartPoint& point, const ChartLayout& layout);

// The marks of every point and bubble series the chart draws, each beside its point and clear of the
// others, inside the area its series' marks may be drawn in (the chart, or the plot when they are clipped,
// below the title), covering no pointer where they can help it. Marks whose pointer lies outside the
// pointers' area, or that find no room, are left out. A 2-D series places its marks in the points' order,
// a 3-D one from its last point (drawn on top) to its first; the series in their order. The shades' names of
// a 2-D chart come first, as marks of kShadeNameMarks (ChartShadesPainter.h), then the regions' names, as
// marks of kRegionNameMarks (ChartRegionsPainter.h), and no mark touches one.
// `device` gives the resolution text is measured at; null measures for the screen.
std::vector<PlacedMark> PlaceMarks(const ChartModel& model, const ChartLayout& layout,
                                   const QPaintDevice* device);

// A point or bubble series: base lines, pointers in the points' order, then `marks`, its marks as
// PlaceMarks placed them.
void PaintPointSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout,
                      const std::vector<PlacedMark>& marks);

// The pointers PaintPointSeries draws, in its order: each point's index and place. Points without a place
// and pointers wholly outside the pointers' area are left out; none when the series hides its pointers.
struct DrawnPointer {
    int point;
    PointerPlace place;
};
std::vector<DrawnPointer> DrawnPointers(const ChartSeries& series, const ChartLayout& layout);

// The band each series takes in a category row (-1: not a drawn bar series) and how many bands there are:
// the active bar series side by side, in their order.
struct BarBands {
    std::vector<int> band;
    int count = 0;
};
BarBands BandsOf(const ChartModel& model);

// Where a bar of a horizontal bar series goes, `band` of `bands` in row `row`: its rectangle cut to the plot
// (empty when nothing of it shows), and its mark's anchor and side when the mark is drawn.
struct BarPlace {
    QRectF rect;
    bool marked = false;
    QPointF markAnchor;
    MarkSide markSide = MarkSide::RightOf;
};
BarPlace PlaceBar(const ChartSeries& series, int row, const ChartLayout& layout, int band, int bands);

// A horizontal bar series, `band` of `bands` side by side in each category row.
void PaintBarSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout, int band,
                    int bands);
