#pragma once

#include "ChartModel.h"

#include <QRectF>
#include <QStringList>

class QPaintDevice;
class QPainter;

// A text of one or more lines (title, axis title) as measured on a device.
struct TextBlock {
    QStringList lines;
    double lineHeight = 0.0; // from one line's top to the next one's
    double height = 0.0;     // 0 when the text does not show
};

TextBlock MeasureText(const ChartText& text, const QPaintDevice* device);

// The lines one under the other from the top of `rect`, each centred across it.
void DrawTextBlock(QPainter& painter, const ChartText& text, const TextBlock& block, const QRectF& rect);
// The same turned a quarter to the left, reading upward, centred in `rect` (the left axis title).
void DrawTextBlockUpward(QPainter& painter, const ChartText& text, const TextBlock& block,
                         const QRectF& rect);
