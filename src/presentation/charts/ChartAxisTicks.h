#pragma once

#include "ChartModel.h"

#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
struct AxisRange;

// The axes' furniture, in 96-dpi pixels.
constexpr double kAxisTickLength = 4.0;
constexpr double kAxisMinorTickLength = 2.0;
constexpr double kAxisLabelGap = 3.0; // between a tick and its label
constexpr double kAxisTitleGap = 4.0; // between the labels and the axis title

struct AxisTick {
    double value = 0.0;
    QString label;
};

// One 2-D axis as the layout placed it: whether it shows, its labelled and minor ticks, and the room its
// labels and title take.
struct AxisPlacement {
    bool shown = false;
    bool categories = false; // labels are the bar series' point labels
    std::vector<AxisTick> ticks;
    std::vector<double> minorTicks;
    double labelWidth = 0.0;  // the widest label
    double labelHeight = 0.0; // one line of label text
    QRectF titleRect;         // the title's box on the chart (the left title is drawn turned inside it)
};

// A tick's value as text, with `decimals` decimals in the user's notation and no group separator.
QString TickLabel(double value, int decimals);

// Chooses the labelled step of a numeric axis `lengthPixels` long (range.increment is set to it) and
// fills the ticks. `pixel` is one 96-dpi pixel on the device.
void PlaceNumericTicks(AxisPlacement& placement, AxisRange& range, const ChartAxis& axis,
                       const QFontMetricsF& metrics, double lengthPixels, bool vertical, double pixel);

// The category rows of a horizontal bar chart: every row's label, or every n-th when the rows are closer
// than a line of text; labels wider than `maxLabelWidth` are cut with an ellipsis.
void PlaceCategoryTicks(AxisPlacement& placement, AxisRange& range, const ChartModel& model, int categories,
                        const QFontMetricsF& metrics, double lengthPixels, double maxLabelWidth);
