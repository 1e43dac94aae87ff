#pragma once

#include "ChartMarkLabels.h"
#include "ChartModel.h"
#include "LabelPlacement.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>

#include <vector>

class ChartLayout;
class QPaintDevice;
class QPainter;

// The regions of a 2-D chart (ChartModel::regions): each a light patch under its points, in its cluster's
// colour, and its name beside it. Their shapes are worked out in device pixels at every drawing, so the
// padding around the points stays a few pixels at any size and after any zoom.

// The `series` of a placed mark that is a region's name; its `point` is the region's index.
inline constexpr int kRegionNameMarks = -1;

// The room around a region's points, in 96-dpi pixels: clear of a point's pointer with a little to spare.
inline constexpr double kRegionPadding = 9.0;

// What belongs to no cluster is drawn in a neutral grey, which no cluster's colour comes near.
inline const QColor kNoClusterColor(0x9e, 0x9e, 0x9e);

// The colour a region is drawn in: its cluster's, or kNoClusterColor.
QColor RegionColor(const ChartRegion& region);

// A region on the device: the convex hull of its points, each grown into a disc of its radius and the
// padding. Empty when none of its points has a place.
QPolygonF RegionOutline(const ChartRegion& region, const ChartLayout& layout);

// Where the regions' names go: each beside the top of what shows of its region, none on another, clear of
// `obstacles` (the drawn pointers) where there is room, touching none of `taken`, inside the chart below
// its title; in the order of the regions, each a PlacedMark of kRegionNameMarks. A name that finds no room,
// and the name of a region that does not show, are left out. None on a 3-D chart.
std::vector<PlacedMark> PlaceRegionNames(const ChartModel& model, const ChartLayout& layout,
                                         const QPaintDevice* device,
                                         const std::vector<LabelBubble>& obstacles,
                                         const std::vector<QRectF>& taken);

// The regions' light fills and thin outlines, in their order, cut at the plot's edge.
void PaintRegions(QPainter& painter, const ChartModel& model, const ChartLayout& layout);

// The names where PlaceRegionNames placed them, each in a dark shade of its region's colour.
void PaintRegionNames(QPainter& painter, const ChartModel& model, const std::vector<PlacedMark>& names,
                      double pixel);
