#pragma once

#include "ChartModel.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

// What a chart places where, in pixels of its picture, as RenderChart draws it into an image of that size:
// for scripts that check a picture or draw over it. Read from the renderer's own placement, so it cannot
// drift from the pixels.

// A pointer or bubble of a point or bubble series (on a 3-D chart where it lands after projection; on a
// ladder graph each end of a line, its value the point's y).
struct PlacementBubble {
    QString cluster; // the point's label
    QPointF centre;
    double radius = 0.0; // half the larger side of the shape's box
    // The value its area stands for (a map's bubble), else the point's size as the model holds it (0 for a
    // pointer of fixed size).
    double value = 0.0;
    QColor colour; // the colour it is drawn in, opaque
};

// A bar of a horizontal bar series, cut to the plot.
struct PlacementBar {
    QString cluster; // its category's label
    QRectF rect;
    double value = 0.0;
    QColor colour;
};

// A mark drawn beside a point or a bar, or the name of a region: its box.
struct PlacementLabel {
    QString text;
    QRectF rect;
};

struct ChartPlacement {
    QSize canvas;
    // The plot area of a 2-D chart; on a 3-D chart the rectangle the turned box covers; on a ladder graph
    // the rectangle between its two axes.
    QRectF plot;
    std::vector<PlacementBubble> bubbles; // in the series' order, each in the order it is drawn
    std::vector<PlacementBar> bars;
    std::vector<PlacementLabel> labels;
    std::optional<QRectF> legend; // the size legend's box; none when the chart draws none
    std::optional<QRectF> title;  // none when the title is hidden or empty
};

// The placement of `model` drawn over the whole of an image of `size` at the screen's resolution, every
// position and length then multiplied by `scale` (a picture magnified for a higher resolution is the same
// chart scaled).
ChartPlacement PlaceChart(const ChartModel& model, QSize size, double scale = 1.0);
