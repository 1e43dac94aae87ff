#pragma once

#include "ChartModel.h"

#include <QColor>
#include <QRectF>

class QPainter;

// A colour moved `share` (0..1) of the way toward `target`, keeping its own opacity.
QColor MixColor(const QColor& color, const QColor& target, double share);

// Draws one pointer of `style` filling `box` (a bubble's box is its circle's square) in `color`: flat, with
// a diagonal gradient to a light tint (pointer.gradient), or lit like a solid with a highlight up to the
// left (pointer.dark3D, which wins over the gradient). A small dot is a dot of 2 pixels whatever the box.
// `pixel` is one 96-dpi pixel on the device.
void DrawPointer(QPainter& painter, PointerStyle style, const QRectF& box, const QColor& color,
                 const ChartPointer& pointer, double pixel);

// A 3-D pointer with thickness: its body runs from the shape at `box` along `depthOffset` (the thickness as
// projected, pointing away from the viewer) in a shaded colour, and the shape is drawn in front of it.
// Round shapes and small dots have no body: lit, they already read as solids.
void DrawPointerWithDepth(QPainter& painter, PointerStyle style, const QRectF& box,
                          const QPointF& depthOffset, const QColor& color, const ChartPointer& pointer,
                          double pixel);

// The region a pointer covers, for hit tests: inside its ellipse for round styles, its box for the others.
bool PointerCovers(PointerStyle style, const QRectF& box, const QPointF& at, double pixel);
