/*
 * Paints the 2-D grid and axes from what a ChartLayout has already placed: tick values and labels,
 * title boxes, the plot rectangle and the device's pixel scale. Each axis draws its line and major
 * ticks in one batched call and its minor ticks in a second, lighter batch. Then it draws the
 * labels and the title. Pen widths and tick lengths are multiplied by the pixel scale, so sizes
 * given in 96-dpi pixels keep their look on printers and high-resolution screens.
 */
#include "ChartAxesPainter.h"

#include "ChartRenderer.h"
#include "ChartText.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

const QColor kAxisLineColor(0x70, 0x70, 0x70);
const QColor kMinorTickColor(0xa0, 0xa0, 0xa0);
const QColor kGridColor(0xe3, 0xe3, 0xe3);

// A one-pixel line along a pixel row or column rather than between two, so it is sharp when antialiased.
double Crisp(double position, double pixel) {
    // At 1 device pixel per 96-dpi pixel, position 10.3 becomes 10.5, the centre of pixel column
    // 10. From a scale of 1.5 up the pen is wider than a device pixel and the position is left as
    // it is.
    return pixel < 1.5 ? std::floor(position) + 0.5 : position;
}

void DrawLines(QPainter& painter, const std::vector<QLineF>& lines, const QColor& color, double pixel) {
    if (lines.empty())
        return;
    // A flat cap ends each line exactly at its end points, so ticks meet the axis line without
    // overhang.
    painter.setPen(QPen(color, pixel, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void PaintLeftAxis(QPainter& painter, const ChartAxis& axis, const ChartLayout& layout) {
    const AxisPlacement& placement = layout.LeftAxis();
    const QRectF plot = layout.PlotRect();
    const double pixel = layout.PixelScale();
    const double tick = kAxisTickLength * pixel;
    // The line lies half a pixel outside the plot, so it covers the column just left of the plot
    // and not the plot's first column, where bars start.
    const double lineX = Crisp(plot.left() - 0.5 * pixel, pixel);

    std::vector<QLineF> lines{QLineF(lineX, plot.top(), lineX, plot.bottom())};
    // Category rows get labels but no tick marks.
    if (!placement.categories) {
        for (const AxisTick& t : placement.ticks) {
            const double y = Crisp(layout.ToPixel(0, t.value).y(), pixel);
            lines.emplace_back(lineX - tick, y, lineX, y);
        }
    }
    DrawLines(painter, lines, kAxisLineColor, pixel);
    lines.clear();
    for (const double value : placement.minorTicks) {
        const double y = Crisp(layout.ToPixel(0, value).y(), pixel);
        lines.emplace_back(lineX - kAxisMinorTickLength * pixel, y, lineX, y);
    }
    DrawLines(painter, lines, kMinorTickColor, pixel);

    painter.setFont(axis.labelFont);
    painter.setPen(axis.labelColor);
    const QFontMetricsF metrics(axis.labelFont, painter.device());
    // Labels are right-aligned at this x. The tick length is left out when no ticks are drawn.
    const double right = plot.left() - (placement.categories ? 0.0 : tick) - kAxisLabelGap * pixel;
    // This shift puts the text's middle on the tick. With ascent 10 and descent 2 it is 4, so the
    // text spans y−6 to y+6.
    const double centring = (metrics.ascent() - metrics.descent()) / 2;
    for (const AxisTick& t : placement.ticks) {
        const double y = layout.ToPixel(0, t.value).y();
        painter.drawText(QPointF(right - metrics.horizontalAdvance(t.label), y + centring), t.label);
    }
    // The left title is drawn turned so that it reads upward inside its box.
    DrawTextBlockUpward(painter, axis.title, MeasureText(axis.title, painter.device()), placement.titleRect);
}

void PaintBottomAxis(QPainter& painter, const ChartAxis& axis, const ChartLayout& layout) {
    const AxisPlacement& placement = layout.BottomAxis();
    const QRectF plot = layout.PlotRect();
    const double pixel = layout.PixelScale();
    const double tick = kAxisTickLength * pixel;
    const double lineY = Crisp(plot.bottom() + 0.5 * pixel, pixel);

    // Starting one pixel left of the plot covers the corner where this line meets the left axis
    // line.
    std::vector<QLineF> lines{QLineF(plot.left() - pixel, lineY, plot.right(), lineY)};
    for (const AxisTick& t : placement.ticks) {
        const double x = Crisp(layout.ToPixel(t.value, 0).x(), pixel);
        lines.emplace_back(x, lineY, x, lineY + tick);
    }
    DrawLines(painter, lines, kAxisLineColor, pixel);
    lines.clear();
    for (const double value : placement.minorTicks) {
        const double x = Crisp(layout.ToPixel(value, 0).x(), pixel);
        lines.emplace_back(x, lineY, x, lineY + kAxisMinorTickLength * pixel);
    }
    DrawLines(painter, lines, kMinorTickColor, pixel);

    painter.setFont(axis.labelFont);
    painter.setPen(axis.labelColor);
    const QFontMetricsF metrics(axis.labelFont, painter.device());
    // The label's top sits just below the tick and the gap, because the baseline is one ascent
    // lower.
    const double baseline = plot.bottom() + tick + kAxisLabelGap * pixel + metrics.ascent();
    for (const AxisTick& t : placement.ticks) {
        const double x = layout.ToPixel(t.value, 0).x();
        // Each label is centred under its tick.
        painter.drawText(QPointF(x - metrics.horizontalAdvance(t.label) / 2, baseline), t.label);
    }
    DrawTextBlock(painter, axis.title, MeasureText(axis.title, painter.device()), placement.titleRect);
}

} // namespace

void PaintGrid(QPainter& painter, const ChartModel& model, const ChartLayout& layout) {
    const QRectF plot = layout.PlotRect();
    const double pixel = layout.PixelScale();
    std::vector<QLineF> lines;
    // Category rows get no grid lines, only numeric values do.
    if (model.left.grid && layout.LeftAxis().shown && !layout.LeftAxis().categories) {
        for (const AxisTick& t : layout.LeftAxis().ticks) {
            const double y = Crisp(layout.ToPixel(0, t.value).y(), pixel);
            lines.emplace_back(plot.left(), y, plot.right(), y);
        }
    }
    if (model.bottom.grid && layout.BottomAxis().shown) {
        for (const AxisTick& t : layout.BottomAxis().ticks) {
            const double x = Crisp(layout.ToPixel(t.value, 0).x(), pixel);
            lines.emplace_back(x, plot.top(), x, plot.bottom());
        }
    }
    DrawLines(painter, lines, kGridColor, pixel);
}

void PaintAxes(QPainter& painter, const ChartModel& model, const ChartLayout& layout) {
    if (layout.LeftAxis().shown)
        PaintLeftAxis(painter, model.left, layout);
    if (layout.BottomAxis().shown)
        PaintBottomAxis(painter, model.bottom, layout);
}
