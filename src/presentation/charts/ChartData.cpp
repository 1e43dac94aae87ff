/*
 * Turns series of a ChartModel into facts the layout and painters use. It gives point colours with
 * transparency applied, the extents of bar values and point coordinates for scaling the axes, and
 * the text of marks and category labels.
 */
#include "ChartData.h"

#include "ClusterPalette.h"
#include "DecimalFormat.h"

#include <algorithm>
#include <cmath>

int AlphaOfTransparency(int transparencyPercent) {
    const int percent = std::clamp(transparencyPercent, 0, 100);
    // The result is rounded to the nearest alpha. Transparency 30 gives (17850 + 50) / 100 = 179,
    // 0 gives 255, and 100 gives 0.
    return (255 * (100 - percent) + 50) / 100;
}

QColor PointColor(const ChartSeries& series, int index) {
    const ChartPoint& point = series.points[static_cast<std::size_t>(index)];
    // A point's own colour comes first, then the series colour when points are not coloured one by
    // one. Next is the cluster's colour for a point with a cluster number, and last the palette by
    // position.
    QColor color = point.color.isValid()    ? point.color
                   : !series.colorEachPoint ? series.color
                   : point.cluster > 0      ? ClusterColor(point.cluster)
                                            : PaletteColor(index);
    // Scales the colour's own alpha. An alpha of 128 at transparency 50 becomes 128 × 128 / 255 =
    // 64.
    color.setAlpha(color.alpha() * AlphaOfTransparency(series.transparency) / 255);
    return color;
}

DataSpans CollectDataSpans(const ChartModel& model) {
    DataSpans spans;
    for (const ChartSeries& series : model.series) {
        if (!series.active)
            continue;
        if (IsBar(series)) {
            spans.hasBars = true;
            spans.categories = std::max(spans.categories, static_cast<int>(series.points.size()));
            for (const ChartPoint& p : series.points) {
                if (!p.null)
                    spans.barX.Include(p.x);
            }
            continue;
        }
        const bool bubble = IsBubble(series);
        // Half the marker size in pixels lets the layout keep whole markers inside the plot.
        // Bubbles contribute their size as a radius instead.
        const double pointerHalf = !bubble && series.pointer.visible
                                       ? std::max(series.pointer.width, series.pointer.height) / 2.0
                                       : 0.0;
        for (const ChartPoint& p : series.points) {
            if (p.null)
                continue;
            spans.pointX.push_back(p.x);
            spans.pointY.push_back(p.y);
            spans.pointZ.push_back(p.z);
            spans.pointRadius.push_back(bubble && std::isfinite(p.size) ? std::fabs(p.size) : 0.0);
            spans.pointPixels.push_back(pointerHalf);
        }
    }
    if (spans.hasBars) {
        // Bars grow from 0, and a chart of zero values still shows the unit the bars would grow along.
        spans.barX.Include(0.0);
        // Only when every bar value is 0 does the axis run from 0 to 1.
        if (spans.barX.minimum == 0.0 && spans.barX.maximum == 0.0)
            spans.barX.Include(1.0);
    }
    return spans;
}

QString MarkText(const ChartSeries& series, const ChartPoint& point) {
    return IsBar(series) ? FormatTwoDecimals(point.x) : point.label;
}

QString CategoryLabel(const ChartModel& model, int row) {
    for (const ChartSeries& series : model.series) {
        // The first active bar series with a label at this row gives the name. A row beyond every
        // series gets an empty label.
        if (!series.active || !IsBar(series) || row < 0 || row >= static_cast<int>(series.points.size()))
            continue;
        const QString& label = series.points[static_cast<std::size_t>(row)].label;
        if (!label.isEmpty())
            return label;
    }
    return QString();
}
