#pragma once

#include "ChartModel.h"
#include "ChartScale.h"

#include <QColor>
#include <QString>

#include <vector>

// What the series of a model hold, as the layout and the painters read it. A chart is 3-D or not as a
// whole: in a 3-D chart every series is placed at its points' z; in a 2-D chart z is not used. Point and
// Point3D draw the same pointers, Bubble and Bubble3D the same bubbles.

inline bool IsBar(const ChartSeries& s) {
    return s.kind == SeriesKind::HorizontalBar;
}
inline bool IsBubble(const ChartSeries& s) {
    return s.kind == SeriesKind::Bubble || s.kind == SeriesKind::Bubble3D;
}

// Opacity 0..255 of a transparency in per cent.
int AlphaOfTransparency(int transparencyPercent);

// The fill of point `index`: its own colour, else the palette's (each point coloured) or the series'; with
// the series' transparency.
QColor PointColor(const ChartSeries& series, int index);

// The data of the active series. The pointers and bubbles come as lists with their margins: a bubble's
// radius in units of the vertical axis, a pointer's half size in 96-dpi pixels; the axes' units per pixel
// are only known once the chart is placed.
struct DataSpans {
    std::vector<double> pointX, pointY, pointZ, pointRadius, pointPixels;
    ValueSpan barX;     // the bars' values and 0
    int categories = 0; // rows of the horizontal bar series
    bool hasBars = false;
};
DataSpans CollectDataSpans(const ChartModel& model);

// The text of a point's mark: a bar's value (its label is on the category axis), else the point's label.
QString MarkText(const ChartSeries& series, const ChartPoint& point);

// The label of category row `row` for the category axis: that point's label in the first active bar series
// that has one.
QString CategoryLabel(const ChartModel& model, int row);
