#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

// The convex hull of a few points, counter-clockwise in a y-up frame (clockwise on a device, whose y runs
// down), without repeated or collinear corners; empty for no point. Andrew's monotone chain.
QPolygonF ConvexHull(std::vector<QPointF> points);
