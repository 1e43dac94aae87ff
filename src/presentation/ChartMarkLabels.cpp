/*
 * MarkPainter draws text labels beside chart points. The constructor sets the font, the pen and an
 * empty brush once. Draw measures a label, places a padded box on the chosen side of the anchor,
 * fills or frames it when asked, and centres each line in it. `pixel` scales sizes given in
 * pixels, such as the gap and padding, to the device.
 */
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
    // A multi-line label is measured line by line, and the box takes the widest line.
    const QStringList lines = text.contains(QLatin1Char('\n')) ? text.split(QLatin1Char('\n')) : QStringList{text};
    double width = 0.0;
    std::vector<double> widths;
    widths.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        widths.push_back(metrics_.horizontalAdvance(line));
        width = std::max(width, widths.back());
    }
    // No leading is added after the last line: 2 lines at spacing 15 with leading 1 give 29.
    const double height = lines.size() * metrics_.lineSpacing() - metrics_.leading();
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
        // The pen goes back to the text colour after the frame is drawn.
        painter_.setPen(marks_.color);
    }
    // The first baseline sits one ascent below the padded top of the box.
    double baseline = box.top() + padY + metrics_.ascent();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter_.drawText(QPointF(box.center().x() - widths[static_cast<std::size_t>(i)] / 2, baseline), lines[i]);
        baseline += metrics_.lineSpacing();
    }
}
