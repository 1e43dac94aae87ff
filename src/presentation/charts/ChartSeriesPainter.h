#pragma once

#include "ChartModel.h"

#include <QPointF>
#include <QRectF>

class ChartLayout;
class QPainter;

// Where a point's pointer (or bubble) goes: its centre and the box its shape fills. A bubble's radius is
// `size` units of the vertical axis; a pointer is width × height pixels; on a 3-D chart both are scaled by
// the depth's perspective.
struct PointerPlace {
    QPointF centre;
    QRectF box;
};
PointerPlace PlacePointer(const ChartSeries& series, const ChartPoint& point, const ChartLayout& layout);

// A point or bubble series: base lines, pointers in the points' order, then the marks.
void PaintPointSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout);

// A horizontal bar series, `band` of `bands` side by side in each category row.
void PaintBarSeries(QPainter& painter, const ChartSeries& series, const ChartLayout& layout, int band,
                    int bands);
