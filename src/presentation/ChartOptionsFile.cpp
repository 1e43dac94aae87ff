/*
 * Applies a chart's saved options to its bubble and point series. Each series' current setting is
 * loaded, overlaid with the ini values stored under the chart's name, clamped and saved back. The
 * settings returned are those of the point series, handled last.
 */
#include "ChartOptionsFile.h"

#include "IniFile.h"
#include "MapCharts.h"

#include <algorithm>

ChartSettings ClampChartSettings(ChartSettings s) {
    s.pointSize = std::clamp(s.pointSize, kPointSizeMinimum, kPointSizeMaximum);
    s.bubbleSize = std::clamp(s.bubbleSize, kBubbleSizeMinimum, kBubbleSizeMaximum);
    s.transparency = std::clamp(s.transparency, 0, kTransparencyMaximum);
    s.markGap = std::clamp(s.markGap, 0, kMarkGapMaximum);
    return s;
}

ChartSettings ApplyChartOptions(ChartModel& chart, const QString& chartName, double& bubbleScale,
                                const IniFile& ini) {
    ChartSettings settings;
    for (const int k : {kBubbleSeries, kPointSeries}) {
        // The series' transparency always comes from the file (30 when absent), so the start value is moot.
        settings = ClampChartSettings(LoadChartSetting(chart, k, bubbleScale, 30));
        // Clamped again because the file may hold values out of range.
        settings = ClampChartSettings(ReadChartSettings(ini, chartName, k, settings));
        SaveChartSetting(chart, k, settings, bubbleScale);
    }
    return settings;
}
