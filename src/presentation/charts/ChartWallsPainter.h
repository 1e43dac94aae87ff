#pragma once

#include "ChartModel.h"

class ChartLayout;
class QPainter;

// The walls of a 3-D chart's box: the floor, the back wall and the left wall, as slabs `walls.size` pixels
// thick outside the box (flat panes at size 0). The walls the viewer sees from inside the box go first,
// the floor before the walls standing on it.
void PaintWalls(QPainter& painter, const ChartWalls& walls, const ChartLayout& layout);
