#pragma once

#include "ChartModel.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class IniFile;

// The look of one map chart and of one of its series as the chart options edit it and as the options file
// stores it: section "<chart>_<k>" for the series (k = 0 points, 1 bubbles), "<chart>" for the chart.

// Colours are stored as 0x00BBGGRR numbers.
int ColorNumber(const QColor& color);
QColor ColorFromNumber(int number);

// The 40 colours the colour selectors offer, as colour numbers, in their order.
const std::vector<int>& SelectorColorNumbers();

// The point styles in the order of the "Style:" list, in the user's language; the stored value is the index.
QStringList PointStyleNames();

// A font with its colour, as it is written into the options file: tab-separated colour, height (negative:
// pixels at 96 per inch), name, pitch, pixels per inch, size in points, then the letters y or n for bold,
// italic, underline and strike-out.
struct FontText {
    int color = 0;
    int height = -11;
    QString name;
    int pitch = 0; // 0 default, 1 variable, 2 fixed
    int pixelsPerInch = 96;
    int size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    static FontText FromFont(const QFont& font, const QColor& color);
    QFont ToFont() const;
    QColor Color() const { return ColorFromNumber(color); }
    QString Encode() const;
    // Reads the fields in their order into this font; a field that is not a number stops the reading there,
    // keeping what came before. An empty text changes nothing. A missing style letter counts as "n".
    void Decode(const QString& text);

    bool operator==(const FontText&) const = default;
};

struct ChartSettings {
    // The series part.
    bool marksTransparent = true;
    QColor marksBackground = Qt::white;
    bool marksFrame = false;
    int markGap = 0;
    bool pointVisible = true;
    int pointStyle = 0;
    bool point3D = true;
    int pointSize = 3;
    FontText marksFont;
    int transparency = 30;
    // The chart part.
    QColor background = Qt::white;
    bool wallVisible = true;
    bool wallTransparent = false;
    bool wall3D = true;
    bool showTitle = false;
    QString title = QStringLiteral("TitleText");
    FontText titleFont;
    int bubbleSize = 20;

    bool operator==(const ChartSettings&) const = default;
};

// The dialog's values from series k of `chart` and its bubble scale. The transparency is not the chart's to
// give: it stays `transparency`.
ChartSettings LoadChartSetting(const ChartModel& chart, int k, double bubbleScale, int transparency);

// Applies the values to `chart` and its series k; the bubble-size factor comes back in `bubbleScale`.
// On a 3-D chart the series' depth follows the points' size; on a 2-D chart its transparency is set.
void SaveChartSetting(ChartModel& chart, int k, const ChartSettings& settings, double& bubbleScale);

// Writes the series keys into "<chart>_<k>" and the chart keys into "<chart>" ("Transparency" into both).
void SaveToIni(IniFile& ini, const QString& chartName, int k, const ChartSettings& settings);

// The values the file holds for that chart and series, each absent key keeping its value in `current`
// except the series' "Transparency" (30 when absent) and "Bubble size" (20).
ChartSettings ReadChartSettings(const IniFile& ini, const QString& chartName, int k, ChartSettings current);

// A title of several lines is one INI value: line breaks as "\n", backslashes as "\\".
QString EscapeLines(const QString& text);
QString UnescapeLines(const QString& text);
