#include "ChartOptionsFile.h"

#include "IniFile.h"
#include "MapCharts.h"

#include <algorithm>

namespace {

FontText clampFont(FontText font) {
    constexpr int pixelsAtMaximum = kFontSizeMaximum * 96 / 72;
    // A size of 0 or less means "use the height": it is kept so, the height bounded instead.
    if (font.size > 0)
        font.size = std::clamp(font.size, kFontSizeMinimum, kFontSizeMaximum);
    else if (font.height == 0)
        font.size = kFontSizeMinimum;
    else
        font.size = 0;
    font.height = std::clamp(font.height, -pixelsAtMaximum, pixelsAtMaximum);
    font.pitch = std::clamp(font.pitch, 0, 2);
    font.pixelsPerInch = std::clamp(font.pixelsPerInch, 1, 1200);
    return font;
}

} // namespace

ChartSettings ClampChartSettings(ChartSettings s) {
    s.marksFont = clampFont(std::move(s.marksFont));
    s.titleFont = clampFont(std::move(s.titleFont));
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
        settings = ClampChartSettings(ReadChartSettings(ini, chartName, k, settings));
        SaveChartSetting(chart, k, settings, bubbleScale);
    }
    return settings;
}
