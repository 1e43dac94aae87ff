#pragma once

#include "ChartModel.h"
#include "ChartSettings.h"

#include <QString>

class IniFile;

// The chart options of the two maps as the options file brings them: at start-up and with every project
// opened, before any chart is shown.

// The ranges the chart options offer for their number fields. A value outside them (a hand-edited file) is
// brought to the nearest end, as the options' fields do.
inline constexpr int kPointSizeMinimum = 1;
inline constexpr int kPointSizeMaximum = 50;
inline constexpr int kBubbleSizeMinimum = 1;
inline constexpr int kBubbleSizeMaximum = 200;
inline constexpr int kTransparencyMaximum = 100;
inline constexpr int kMarkGapMaximum = 100;
// The font dialog offers sizes of 1 to 512 points; a font's pixel height stays within the same sizes.
inline constexpr int kFontSizeMinimum = 1;
inline constexpr int kFontSizeMaximum = 512;

ChartSettings ClampChartSettings(ChartSettings settings);

// Applies the sections of `chartName` ("Chart2", "Chart3") to both series of `chart`, the bubbles first,
// then the points: each series starts from what the chart shows, takes every key the file holds, and
// `bubbleScale` takes the file's bubble size. Returns the settings applied last (the points').
ChartSettings ApplyChartOptions(ChartModel& chart, const QString& chartName, double& bubbleScale,
                                const IniFile& ini);
