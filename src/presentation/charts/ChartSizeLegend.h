#pragma once

#include "ChartModel.h"

#include <QRectF>
#include <QString>

#include <vector>

class ChartLayout;
class QPaintDevice;
class QPainter;

// Where a chart's size legend goes, in device pixels: a box in the corner of the plot that covers the least
// of the drawn bubbles (bottom right, bottom left, top right, top left, the first of equals), the title over
// reference bubbles set side by side from the smallest up, each with its value under it.
struct SizeLegendPlace {
    QRectF box; // empty when no legend is drawn
    QRectF titleRect;
    QString title; // elided to the box
    struct Key {
        QRectF bubble; // the box the reference bubble's shape fills: the size a bubble of its value has
        QRectF textRect;
        QString text;
    };
    std::vector<Key> keys;
};

// None when the legend is hidden, has no entries, its series is not drawn, or the plot has no room for it.
// `device` gives the resolution text is measured at; null measures for the screen.
SizeLegendPlace PlaceSizeLegend(const ChartModel& model, const ChartLayout& layout,
                                const QPaintDevice* device);

// Draws the legend at `place`: a light box, the title, each reference bubble in the shape and shading of its
// series' bubbles and in the legend's colour, its value under it.
void PaintSizeLegend(QPainter& painter, const ChartModel& model, const SizeLegendPlace& place, double pixel);
