#include "ChartMarkLabels.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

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
    // Most marks are one line: no list to build for them.
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    const QStringList lines = oneLine ? QStringList() : text.split(QLatin1Char('\n'));
    const qsizetype count = oneLine ? 1 : lines.size();
    const auto line = [&](qsizetype i) -> const QString& { return oneLine ? text : lines[i]; };
    double width = 0.0;
    for (qsizetype i = 0; i < count; ++i)
        width = std::max(width, metrics_.horizontalAdvance(line(i)));
    const double height = count * metrics_.lineSpacing() - metrics_.leading();
    const double padX = 2 * pixel_;
    const double padY = 1 * pixel_;
    const QSizeF size(width + 2 * padX, height + 2 * padY);
    QPointF topLeft;
    switch (side) {
    case MarkSide::Above:
        topLeft = QPointF(anchor.x() - size.width() / 2, anchor.y() - size.height());
        break;
    case MarkSide::RightOf:
        topLeft = QPointF(anchor.x(), anchor.y() - size.height() / 2);
        break;
    case MarkSide::LeftOf:
        topLeft = QPointF(anchor.x() - size.width(), anchor.y() - size.height() / 2);
        break;
    }
    const QRectF box(topLeft, size);
    if (boxed_) {
        painter_.setPen(marks_.frameVisible ? QPen(marks_.color, pixel_) : QPen(Qt::NoPen));
        painter_.setBrush(marks_.transparent ? QBrush(Qt::NoBrush) : QBrush(marks_.background));
        painter_.drawRect(box);
        painter_.setPen(marks_.color);
    }
    double baseline = box.top() + padY + metrics_.ascent();
    for (qsizetype i = 0; i < count; ++i) {
        const double lineWidth = oneLine ? width : metrics_.horizontalAdvance(line(i));
        painter_.drawText(QPointF(box.center().x() - lineWidth / 2, baseline), line(i));
        baseline += metrics_.lineSpacing();
    }
}
