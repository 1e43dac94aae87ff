/*
 * Converts a chart's look and one of its series between the chart model, the flat ChartSettings
 * values the options dialog edits, and the keys of an INI options file. LoadChartSetting and
 * SaveChartSetting move values between model and settings; SaveToIni and ReadChartSettings move
 * them between settings and file. Colours travel as 0x00BBGGRR integers, and fonts as FontText
 * records encoded as one tab-separated string. Reads always start from a current ChartSettings, so
 * a key that is absent or unreadable keeps the value already there.
 */
#include "ChartSettings.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// Wall thickness given to an opaque wall; a transparent wall gets 0.
constexpr int kWallSize = 10;

QString Flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The current value, encoded as "1" or "0", is the default, so an absent key keeps it. Text that
// is not an integer also keeps it. Any other integer counts as true when non-zero: "2" reads as
// true and "0" as false.
bool ReadFlag(const IniFile& ini, const QString& section, const QString& key, bool current) {
    const QString text = ini.ReadString(section, key, Flag(current)).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value != 0 : current;
}

// An empty default makes toInt fail, so an absent key keeps `current`.
QColor ReadColor(const IniFile& ini, const QString& section, const QString& key, const QColor& current) {
    bool ok = false;
    const int number = ini.ReadString(section, key, QString()).trimmed().toInt(&ok);
    // Negative numbers name colours of a desktop theme we do not have: keep ours.
    return ok && number >= 0 ? ColorFromNumber(number) : current;
}

} // namespace

// Packs red in the low byte and blue in the third. For example, pure red (255,0,0) gives 255 and
// pure blue gives 0xFF0000.
int ColorNumber(const QColor& color) {
    const QColor c = color.toRgb();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Inverse of ColorNumber using only the low 24 bits. For example, 0x123456 gives red 0x56, green
// 0x34 and blue 0x12.
QColor ColorFromNumber(int number) {
    return QColor(number & 0xff, (number >> 8) & 0xff, (number >> 16) & 0xff);
}

const std::vector<int>& SelectorColorNumbers() {
    // black .. white, as the selectors show them: eight rows of five.
    static const std::vector<int> colors{
        0x000000, 13209,    13107,    13056,    6697728,  0x800000, 3486515,  3355443,  0x000080, 26367,
        0x008080, 0x008000, 0x808000, 0xff0000, 10053222, 0x808080, 0x0000ff, 39423,    52377,    6723891,
        13421619, 16737843, 0x800080, 10066329, 0xff00ff, 52479,    0x00ffff, 0x00ff00, 0xffff00, 16763904,
        6697881,  0xc0c0c0, 13408767, 10079487, 10092543, 13434828, 16777164, 16764057, 16751052, 0xffffff};
    // A function-local static, built once on first call and shared by reference afterwards.
    return colors;
}

QStringList PointStyleNames() {
    // QT_TRANSLATE_NOOP only marks these for translation extraction; the loop below translates
    // them at call time in the "ChartSettings" context. The array order is the stored style index,
    // so entries must not be reordered.
    static const char* const styles[] = {
        QT_TRANSLATE_NOOP("ChartSettings", "Carré"),
        QT_TRANSLATE_NOOP("ChartSettings", "Cercle"),
        QT_TRANSLATE_NOOP("ChartSettings", "Triangle"),
        QT_TRANSLATE_NOOP("ChartSettings", "Triangle inversé"),
        QT_TRANSLATE_NOOP("ChartSettings", "Hexagone"),
        QT_TRANSLATE_NOOP("ChartSettings", "Anneau"),
        QT_TRANSLATE_NOOP("ChartSettings", "Flèche vers le bas"),
        QT_TRANSLATE_NOOP("ChartSettings", "Petit point"),
    };
    QStringList names;
    for (const char* style : styles)
        names.append(QCoreApplication::translate("ChartSettings", style));
    return names;
}

// ---- fonts ----------------------------------------------------------------------------------------------

FontText FontText::FromFont(const QFont& font, const QColor& color) {
    FontText t;
    t.color = ColorNumber(color);
    t.name = font.family();
    // Only a fixed-pitch font records 2; the value 1 is never written here.
    t.pitch = font.fixedPitch() ? 2 : 0;
    t.pixelsPerInch = 96;
    // A point-sized font stores its size and its pixel height at 96 dpi: 12 pt gives size 12 and
    // height -16. A pixel-sized font goes the other way: 16 px gives height -16 and size 12.
    if (font.pointSize() > 0) {
        t.size = font.pointSize();
        t.height = -static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    } else {
        t.height = -font.pixelSize();
        t.size = static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    }
    t.bold = font.bold();
    t.italic = font.italic();
    t.underline = font.underline();
    t.strikeOut = font.strikeOut();
    return t;
}

QFont FontText::ToFont() const {
    QFont font;
    if (!name.isEmpty())
        font.setFamily(name);
    // A point size wins over the height. A negative height is read as pixels directly. A positive
    // height is scaled by 72/pixelsPerInch in integer arithmetic, with pixelsPerInch clamped to at
    // least 1 so it never divides by zero.
    if (size > 0)
        font.setPointSize(size);
    else if (height != 0)
        font.setPixelSize(height < 0 ? -height : height * 72 / std::max(pixelsPerInch, 1));
    font.setFixedPitch(pitch == 2);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

QString FontText::Encode() const {
    auto letter = [](bool on) { return on ? u'y' : u'n'; };
    // The default FontText encodes as "0\t-11\t\t0\t96\t8\tnnnn", where the empty name leaves two
    // tabs side by side.
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t")
               .arg(color)
               .arg(height)
               .arg(name)
               .arg(pitch)
               .arg(pixelsPerInch)
               .arg(size) +
           letter(bold) + letter(italic) + letter(underline) + letter(strikeOut);
}

// Tracing "255\t-16\tSans\t0\t96\t12\tynnn" gives colour 255, height -16, name Sans, pitch 0,
// pixelsPerInch 96, size 12, and bold only.
void FontText::Decode(const QString& text) {
    if (text.isEmpty())
        return;
    QString rest = text;
    // The next field: up to the first tab, or the rest of the text when there is none.
    auto next = [&rest] {
        const int tab = rest.indexOf(u'\t');
        const QString field = tab < 0 ? rest : rest.left(tab);
        rest = tab < 0 ? QString() : rest.mid(tab + 1);
        return field;
    };
    // The field is consumed even when it fails to parse. On failure the caller stops and the
    // target keeps its old value.
    auto number = [&next](int& target) {
        bool ok = false;
        const int value = next().trimmed().toInt(&ok);
        if (ok)
            target = value;
        return ok;
    };
    // Failing on colour or height leaves the name and every later field unchanged.
    if (!number(color) || !number(height))
        return;
    name = next();
    if (!number(pitch) || !number(pixelsPerInch) || !number(size))
        return;
    // Whatever follows the sixth tab holds the style letters. Any letter other than 'y', and any
    // missing position, means off.
    const QString letters = rest;
    auto on = [&letters](int i) { return i < letters.size() && letters[i] == u'y'; };
    bold = on(0);
    italic = on(1);
    underline = on(2);
    strikeOut = on(3);
}

// ---- the chart and the dialog ---------------------------------------------------------------------------

ChartSettings LoadChartSetting(const ChartModel& chart, int k, double bubbleScale, int transparency) {
    ChartSettings s;
    const ChartSeries& series = chart.series.at(k);
    s.marksTransparent = series.marks.transparent;
    s.marksBackground = series.marks.background;
    s.marksFrame = series.marks.frameVisible;
    s.marksFont = FontText::FromFont(series.marks.font, series.marks.color);
    s.markGap = series.marks.gap;
    s.pointVisible = series.pointer.visible;
    // The style travels as its index in the PointStyleNames order.
    s.pointStyle = static_cast<int>(series.pointer.style);
    s.point3D = series.pointer.dark3D;
    // Only the pointer's width is read; SaveChartSetting writes this one size back to both width
    // and height.
    s.pointSize = series.pointer.width;
    // A bubble scale of 0.2 becomes 20.
    s.bubbleSize = static_cast<int>(std::lround(bubbleScale * 100.0));
    s.background = chart.background;
    s.wallVisible = chart.walls.visible;
    s.wallTransparent = chart.walls.clear;
    s.wall3D = chart.walls.dark3D;
    s.showTitle = chart.title.visible;
    s.titleFont = FontText::FromFont(chart.title.font, chart.title.color);
    s.title = chart.title.text;
    s.transparency = transparency;
    return s;
}

void SaveChartSetting(ChartModel& chart, int k, const ChartSettings& s, double& bubbleScale) {
    ChartSeries& series = chart.series.at(k);
    series.marks.background = s.marksBackground;
    series.marks.frameVisible = s.marksFrame;
    series.marks.font = s.marksFont.ToFont();
    series.marks.color = s.marksFont.Color();
    series.marks.gap = s.markGap;
    series.marks.transparent = s.marksTransparent;
    series.pointer.visible = s.pointVisible;
    series.pointer.dark3D = s.point3D;
    // An index outside the eight style names keeps the series' current style.
    if (s.pointStyle >= 0 && s.pointStyle < PointStyleNames().size())
        series.pointer.style = static_cast<PointerStyle>(s.pointStyle);
    series.pointer.width = s.pointSize;
    series.pointer.height = s.pointSize;
    // On a 3-D chart the transparency is not applied and the depth follows the point size: size 3
    // gives round(1.8) = 2, and size 5 gives 3.
    if (chart.view3D.enabled)
        series.depth = static_cast<int>(std::nearbyint(s.pointSize * 0.6));
    else
        series.transparency = s.transparency;
    // Inverse of the load step: 20 becomes 0.2.
    bubbleScale = s.bubbleSize / 100.0;
    chart.background = s.background;
    chart.walls.visible = s.wallVisible;
    // The wall's back pen and the clipping of the series' marks both follow wall visibility.
    chart.walls.backPen = s.wallVisible;
    series.marks.clipped = s.wallVisible;
    chart.title.visible = s.showTitle;
    // A hidden wall is also marked clear. A transparent wall gets size 0, and any other wall gets
    // kWallSize.
    chart.walls.clear = s.wallTransparent || !s.wallVisible;
    chart.walls.size = s.wallTransparent ? 0 : kWallSize;
    chart.walls.dark3D = s.wall3D;
    chart.title.font = s.titleFont.ToFont();
    chart.title.color = s.titleFont.Color();
    chart.title.text = s.title;
}

// ---- the options file -----------------------------------------------------------------------------------

QString EscapeLines(const QString& text) {
    QString out;
    out.reserve(text.size());
    QString normal = text;
    // CRLF is collapsed first so that one line break yields one "\n", not two; a lone CR also
    // becomes "\n". Backslashes are doubled so a typed backslash-n survives a round trip. For
    // example, a\b, a break, then c becomes a\\b\nc.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar c : normal) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n' || c == u'\r')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString UnescapeLines(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Only "\n" and "\\" are decoded. A backslash before any other character, or at the end of the
    // text, is copied as it is.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size() && (text[i + 1] == u'n' || text[i + 1] == u'\\')) {
            out += text[i + 1] == u'n' ? QChar(u'\n') : QChar(u'\\');
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void SaveToIni(IniFile& ini, const QString& chartName, int k, const ChartSettings& s) {
    // Series keys go to "<chart>_<k>": chart "Map" with k 1 writes to "Map_1".
    const QString series = chartName + u'_' + QString::number(k);
    ini.WriteString(series, QStringLiteral("Mark transparent"), Flag(s.marksTransparent));
    ini.WriteInteger(series, QStringLiteral("Mark background"), ColorNumber(s.marksBackground));
    ini.WriteString(series, QStringLiteral("Mark frame"), Flag(s.marksFrame));
    ini.WriteInteger(series, QStringLiteral("Mark gap"), s.markGap);
    ini.WriteString(series, QStringLiteral("Point visible"), Flag(s.pointVisible));
    ini.WriteInteger(series, QStringLiteral("Point style"), s.pointStyle);
    ini.WriteString(series, QStringLiteral("Point 3D"), Flag(s.point3D));
    ini.WriteInteger(series, QStringLiteral("Point size"), s.pointSize);
    ini.WriteString(series, QStringLiteral("Marks font"), s.marksFont.Encode());
    ini.WriteInteger(series, QStringLiteral("Transparency"), s.transparency);
    ini.WriteInteger(chartName, QStringLiteral("Background"), ColorNumber(s.background));
    ini.WriteString(chartName, QStringLiteral("Wall visible"), Flag(s.wallVisible));
    ini.WriteString(chartName, QStringLiteral("Wall transparent"), Flag(s.wallTransparent));
    ini.WriteString(chartName, QStringLiteral("Wall 3D"), Flag(s.wall3D));
    ini.WriteString(chartName, QStringLiteral("Show Title"), Flag(s.showTitle));
    ini.WriteString(chartName, QStringLiteral("Title"), EscapeLines(s.title));
    ini.WriteString(chartName, QStringLiteral("Title font"), s.titleFont.Encode());
    ini.WriteInteger(chartName, QStringLiteral("Bubble size"), s.bubbleSize);
    ini.WriteInteger(chartName, QStringLiteral("Transparency"), s.transparency);
}

ChartSettings ReadChartSettings(const IniFile& ini, const QString& chartName, int k, ChartSettings s) {
    const QString series = chartName + u'_' + QString::number(k);
    s.marksTransparent = ReadFlag(ini, series, QStringLiteral("Mark transparent"), s.marksTransparent);
    s.marksBackground = ReadColor(ini, series, QStringLiteral("Mark background"), s.marksBackground);
    s.marksFrame = ReadFlag(ini, series, QStringLiteral("Mark frame"), s.marksFrame);
    s.markGap = ini.ReadInteger(series, QStringLiteral("Mark gap"), s.markGap);
    s.pointVisible = ReadFlag(ini, series, QStringLiteral("Point visible"), s.pointVisible);
    const int style = ini.ReadInteger(series, QStringLiteral("Point style"), s.pointStyle);
    if (style >= 0 && style < PointStyleNames().size())
        s.pointStyle = style;
    s.point3D = ReadFlag(ini, series, QStringLiteral("Point 3D"), s.point3D);
    s.pointSize = ini.ReadInteger(series, QStringLiteral("Point size"), s.pointSize);
    // The current font, encoded, is the default, so an absent key decodes back to the same values.
    s.marksFont.Decode(ini.ReadString(series, QStringLiteral("Marks font"), s.marksFont.Encode()));
    // Unlike the other keys, an absent series "Transparency" gives 30 rather than the current
    // value.
    s.transparency = ini.ReadInteger(series, QStringLiteral("Transparency"), 30);
    s.background = ReadColor(ini, chartName, QStringLiteral("Background"), s.background);
    s.wallVisible = ReadFlag(ini, chartName, QStringLiteral("Wall visible"), s.wallVisible);
    s.wallTransparent = ReadFlag(ini, chartName, QStringLiteral("Wall transparent"), s.wallTransparent);
    s.wall3D = ReadFlag(ini, chartName, QStringLiteral("Wall 3D"), s.wall3D);
    s.showTitle = ReadFlag(ini, chartName, QStringLiteral("Show Title"), s.showTitle);
    // The default is the escaped current title, so unescaping an absent key returns the current
    // title.
    s.title = UnescapeLines(ini.ReadString(chartName, QStringLiteral("Title"), EscapeLines(s.title)));
    s.titleFont.Decode(ini.ReadString(chartName, QStringLiteral("Title font"), s.titleFont.Encode()));
    s.bubbleSize = ini.ReadInteger(chartName, QStringLiteral("Bubble size"), 20);
    // Read after the series key, so the chart's "Transparency" overrides it when present. When the
    // chart key is absent, the series value read above is kept.
    s.transparency = ini.ReadInteger(chartName, QStringLiteral("Transparency"), s.transparency);
    return s;
}
