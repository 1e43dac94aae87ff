#pragma once

#include "ChartMarkLabels.h"
#include "ChartModel.h"
#include "LabelPlacement.h"

#include <QLineF>
#include <QRectF>

#include <optional>
#include <vector>

class ChartLayout;
class QPaintDevice;
class QPainter;

// What a 2-D chart draws in axis units across its plot besides its points: the shaded parts of the plot
// (ChartModel::shades) with their names, and the straight lines (ChartModel::lines). Placed in device pixels
// at every drawing, so they follow the axes' ranges, a zoom and a flip.

// The `series` of a placed mark that is a shade's name; its `point` is the shade's index.
inline constexpr int kShadeNameMarks = -2;

// A shade on the device: its rectangle cut to the plot; empty when nothing of it shows. A side at
// ±infinity lies on the plot's edge.
QRectF ShadeRect(const ChartShade& shade, const ChartLayout& layout);

// A line on the device, its ends at ±infinity on the plot's edge; none when it has no finite place.
std::optional<QLineF> LinePlace(const ChartLine& line, const ChartLayout& layout);

// Where the shades' names go: each inside its shade, in its corner when no pointer is in the way there, else
// as near as the label placement finds room (LabelPlacement.h), clear of `obstacles` (the drawn pointers)
// where it can be, touching none of `taken` nor another name; in the order of the shades, each a PlacedMark
// of kShadeNameMarks. A name that finds no room in its shade is left out. None on a 3-D chart.
std::vector<PlacedMark> PlaceShadeNames(const ChartModel& model, const ChartLayout& layout,
                                        const QPaintDevice* device, const std::vector<LabelBubble>& obstacles,
                                        const std::vector<QRectF>& taken);

// The shades' fills, in their order, inside the plot.
void PaintShades(QPainter& painter, const ChartModel& model, const ChartLayout& layout);

// The shades' names where PlaceShadeNames placed them, each in its shade's name colour.
void PaintShadeNames(QPainter& painter, const ChartModel& model, const std::vector<PlacedMark>& names);

// The lines, in their order, cut at the plot's edge.
void PaintLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout);
