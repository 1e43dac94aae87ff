#pragma once

#include "ChartModel.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

enum class MarkSide {
    Above,   // centred over the anchor, its bottom on it
    RightOf, // its left side on the anchor, centred on it vertically (a bar growing rightward)
    LeftOf,  // its right side on the anchor (a bar growing leftward)
};

// The box of a mark: its lines under one another with a margin of 2 pixels across and 1 down; `pixel` is
// one 96-dpi pixel on the device the metrics measure for.
QSizeF MarkBoxSize(const QFontMetricsF& metrics, const QString& text, double pixel);

// The box of `size` beside `anchor` on `side`, where MarkPainter::Draw puts it.
QRectF MarkBoxBeside(const QSizeF& size, const QPointF& anchor, MarkSide side);

// A mark of a point or bubble series where the renderer draws it: beside its point, clear of the other
// marks (see LabelPlacement.h).
struct PlacedMark {
    int series = 0; // in the model's series
    int point = 0;  // in that series' points
    QString text;
    QRectF box; // on the device, its frame included
    // Placed away from its point: the line drawn from the pointer's edge to the box.
    bool leader = false;
    QLineF leaderLine;
};

// Draws the marks of one series: the texts, with their box when it has a background or a frame.
class MarkPainter {
  public:
    // Sets the painter's font and pen for the marks; `pixel` is one 96-dpi pixel on the device.
    MarkPainter(QPainter& painter, const ChartMarks& marks, double pixel);

    // The pixels between a pointer and its mark.
    double Gap() const { return gap_; }
    // The mark beside its anchor (the bars' marks).
    void Draw(const QString& text, const QPointF& anchor, MarkSide side);
    // The mark in the box the placement gave it (of MarkBoxSize's size), its frame inside the box.
    void DrawInBox(const QString& text, const QRectF& box);
    // A thin line in the marks' colour from a point to its mark placed away from it.
    void DrawLeader(const QLineF& line);

  private:
    QPainter& painter_;
    const ChartMarks& marks_;
    QFontMetricsF metrics_;
    double pixel_;
    double gap_;
    bool boxed_;
};
