/*
 * Sizes, places and draws the text marks shown beside chart points and bars. MarkBoxSize measures
 * a mark's lines and adds a margin, and MarkBoxBeside sets a box of that size against an anchor on
 * one side. MarkPainter draws through one QPainter whose font, pen and brush its constructor sets.
 * After each frame or leader it puts back the marks' pen and an empty brush, so the next text
 * starts in the marks' colour.
 */
#include "ChartMarkLabels.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

// A mark's lines; most marks are one line, with no list to build for them.
class MarkLines {
  public:
    // lines_ is built from oneLine_, which works because oneLine_ is declared, and so initialised,
    // before it.
    explicit MarkLines(const QString& text)
        : text_(text), oneLine_(!text.contains(QLatin1Char('\n'))),
          lines_(oneLine_ ? QStringList() : text.split(QLatin1Char('\n'))) {}

    qsizetype Count() const { return oneLine_ ? 1 : lines_.size(); }
    // A one-line mark returns the whole text for any i; callers keep i below Count.
    const QString& Line(qsizetype i) const { return oneLine_ ? text_ : lines_[i]; }

  private:
    // A reference: a MarkLines must not outlive the string it was made from, as holds for both
    // local uses here.
    const QString& text_;
    bool oneLine_;
    QStringList lines_;
};

double Padding(double pixel) {
    // Two pixel units of margin on each side across; MarkBoxSize adds it twice.
    return 2 * pixel;
}

double WidestLine(const QFontMetricsF& metrics, const MarkLines& lines) {
    double width = 0.0;
    for (qsizetype i = 0; i < lines.Count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(lines.Line(i)));
    return width;
}

} // namespace

QSizeF MarkBoxSize(const QFontMetricsF& metrics, const QString& text, double pixel) {
    // An empty text gets a default QSizeF, and Draw and DrawInBox draw nothing for it.
    if (text.isEmpty())
        return QSizeF();
    const MarkLines lines(text);
    // Leading falls only between lines. For example, two lines with line spacing 15 and leading 1
    // give 29, and at pixel 1 the box is 31 high and the widest line plus 4 across.
    const double height = lines.Count() * metrics.lineSpacing() - metrics.leading();
    return QSizeF(WidestLine(metrics, lines) + 2 * Padding(pixel), height + 2 * pixel);
}

QRectF MarkBoxBeside(const QSizeF& size, const QPointF& anchor, MarkSide side) {
    QPointF topLeft;
    switch (side) {
    case MarkSide::Above:
        // For example, a 40×20 box above anchor (100, 50) has its top-left at (80, 30).
        topLeft = QPointF(anchor.x() - size.width() / 2, anchor.y() - size.height());
        break;
    case MarkSide::RightOf:
        topLeft = QPointF(anchor.x(), anchor.y() - size.height() / 2);
        break;
    case MarkSide::LeftOf:
        topLeft = QPointF(anchor.x() - size.width(), anchor.y() - size.height() / 2);
        break;
    }
    return QRectF(topLeft, size);
}

MarkPainter::MarkPainter(QPainter& painter, const ChartMarks& marks, double pixel)
    : painter_(painter), marks_(marks), metrics_(marks.font, painter.device()), pixel_(pixel),
      gap_(marks.gap * pixel), boxed_(!marks.transparent || marks.frameVisible) {
    painter_.setFont(marks_.font);
    painter_.setPen(marks_.color);
    painter_.setBrush(Qt::NoBrush);
}

void MarkPainter::Draw(const QString& text, const QPointF& anchor, MarkSide side) {
    if (text.isEmpty())
        return;
    DrawInBox(text, MarkBoxBeside(MarkBoxSize(metrics_, text, pixel_), anchor, side));
}

void MarkPainter::DrawInBox(const QString& text, const QRectF& box) {
    if (text.isEmpty())
        return;
    if (boxed_) {
        // The frame is one pixel unit wide; without a frame the rectangle is filled with no
        // outline.
        painter_.setPen(marks_.frameVisible ? QPen(marks_.color, pixel_) : QPen(Qt::NoPen));
        painter_.setBrush(marks_.transparent ? QBrush(Qt::NoBrush) : QBrush(marks_.background));
        // The pen straddles the rectangle's edge: half a pen inward keeps the whole frame in the box.
        const double inset = marks_.frameVisible ? pixel_ / 2 : 0.0;
        painter_.drawRect(box.adjusted(inset, inset, -inset, -inset));
        // The text and the next box start from the marks' pen and no brush.
        painter_.setPen(marks_.color);
        painter_.setBrush(Qt::NoBrush);
    }
    const MarkLines lines(text);
    // The first baseline sits one pixel unit below the box's top, matching the vertical margin
    // MarkBoxSize adds.
    double baseline = box.top() + pixel_ + metrics_.ascent();
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        const double lineWidth = metrics_.horizontalAdvance(lines.Line(i));
        // Each line is centred on the box's middle on its own, so shorter lines sit indented.
        painter_.drawText(QPointF(box.center().x() - lineWidth / 2, baseline), lines.Line(i));
        baseline += metrics_.lineSpacing();
    }
}

void MarkPainter::DrawLeader(const QLineF& line) {
    // The leader gets a pen one pixel unit wide.
    painter_.setPen(QPen(marks_.color, pixel_));
    painter_.drawLine(line);
    // The pen goes back to the marks' colour for the texts drawn after the leader.
    painter_.setPen(marks_.color);
}
