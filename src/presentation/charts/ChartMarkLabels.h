#pragma once

#include "ChartModel.h"

#include <QFontMetricsF>
#include <QPointF>
#include <QString>

class QPainter;

enum class MarkSide {
    Above,   // centred over the anchor, its bottom on it (pointers and bubbles)
    RightOf, // its left side on the anchor, centred on it vertically (a bar growing rightward)
    LeftOf,  // its right side on the anchor (a bar growing leftward)
};

// Draws the marks of one series: the texts, with their box when it has a background or a frame.
class MarkPainter {
  public:
    // Sets the painter's font and pen for the marks; `pixel` is one 96-dpi pixel on the device.
    MarkPainter(QPainter& painter, const ChartMarks& marks, double pixel);

    // The pixels between a pointer and its mark.
    double Gap() const { return gap_; }
    void Draw(const QString& text, const QPointF& anchor, MarkSide side);

  private:
    QPainter& painter_;
    const ChartMarks& marks_;
    QFontMetricsF metrics_;
    double pixel_;
    double gap_;
    bool boxed_;
};
