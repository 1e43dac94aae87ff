/*
 * Splits a chart text into lines measured on a device, then draws them centred across a rectangle,
 * or turned a quarter to read upward; the drawing uses the block's line height, so the block
 * should come from MeasureText with the same font.
 */
#include "ChartText.h"

#include <QFontMetricsF>
#include <QPainter>

TextBlock MeasureText(const ChartText& text, const QPaintDevice* device) {
    TextBlock block;
    // Hidden or blank text leaves height 0, which both drawing functions take as nothing to draw.
    if (!text.visible || text.text.trimmed().isEmpty())
        return block;
    QString normalised = text.text;
    // Windows line ends are folded first, so no "\r" stays at the end of a line.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    block.lines = normalised.split(QLatin1Char('\n'));
    const QFontMetricsF metrics(text.font, device);
    block.lineHeight = metrics.lineSpacing();
    block.height = block.lines.size() * block.lineHeight;
    return block;
}

void DrawTextBlock(QPainter& painter, const ChartText& text, const TextBlock& block, const QRectF& rect) {
    if (block.height <= 0)
        return;
    painter.setFont(text.font);
    painter.setPen(text.color);
    const QFontMetricsF metrics(text.font, painter.device());
    double baseline = rect.top() + metrics.ascent();
    for (const QString& line : block.lines) {
        const double width = metrics.horizontalAdvance(line);
        painter.drawText(QPointF(rect.center().x() - width / 2, baseline), line);
        baseline += block.lineHeight;
    }
}

void DrawTextBlockUpward(QPainter& painter, const ChartText& text, const TextBlock& block,
                         const QRectF& rect) {
    if (block.height <= 0)
        return;
    painter.save();
    painter.translate(rect.center());
    painter.rotate(-90);
    // After the turn the rect's height runs along the lines, so it becomes their width, centred on
    // the rect's centre.
    DrawTextBlock(painter, text, block,
                  QRectF(-rect.height() / 2, -block.height / 2, rect.height(), block.height));
    painter.restore();
}
