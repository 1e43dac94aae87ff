#pragma once

#include "ChartModel.h"

class ChartLayout;
class QPainter;

// The 2-D axes. The grid goes behind the series; the axis lines, ticks, labels and titles over them.
void PaintGrid(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
void PaintAxes(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
