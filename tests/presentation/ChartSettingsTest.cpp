/*
 * Tests the chart-settings layer: colour numbers, the tab-separated font text, copying settings
 * between a ChartModel and a ChartSettings, and writing and reading them in an IniFile.
 * LoadChartSetting and SaveChartSetting move values between the model and a ChartSettings.
 * SaveToIni and ReadChartSettings move them between a ChartSettings and a file. ApplyChartOptions
 * reads a file and applies it to a model. Series keys go to a section named after the chart plus
 * an underscore and the series index, while chart-wide keys go to the chart's own section. Numbers
 * read from a file are clamped to the ranges the options offer.
 */
#include "ChartSettings.h"
#include "ChartOptionsFile.h"
#include "IniFile.h"
#include "MapCharts.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Red lands in the low byte: (0x12, 0x34, 0x56) becomes 0x563412, and 10485760 is 0xa00000, so its
// 0xa0 is blue.
TEST(ChartColors, AreStoredAsBlueGreenRedNumbers) {
    EXPECT_EQ(ColorNumber(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(ColorFromNumber(15132390), QColor(0xe6, 0xe6, 0xe6));
    EXPECT_EQ(ColorFromNumber(10485760), QColor(0, 0, 0xa0));
    const auto& selector = SelectorColorNumbers();
    ASSERT_EQ(selector.size(), 40u);
    EXPECT_EQ(selector.front(), 0);
    EXPECT_EQ(selector.back(), 0xffffff);
    // A point style's number is its place in this list: style 7 is saved below and read back as
    // PointerStyle::SmallDot.
    EXPECT_EQ(PointStyleNames().indexOf(QStringLiteral("Petit point")), 7);
}

TEST(FontText, WritesTheDocumentedFields) {
    FontText t;
    t.color = 0;
    t.height = -15;
    t.name = QStringLiteral("Tahoma");
    t.pitch = 0;
    t.pixelsPerInch = 96;
    t.size = 11;
    t.bold = true;
    // The fields are colour, height, name, pitch, pixels per inch and size, followed by style
    // letters y or n. The first letter is bold.
    EXPECT_EQ(t.Encode(), QStringLiteral("0\t-15\tTahoma\t0\t96\t11\tynnn"));
}

// Fields are read in order, and reading stops at the first field that is not a number, so the
// fields before it are kept and the fields after it stay as they were. Once the size is read, a
// missing style letter counts as n: the last two cases clear the starting italic.
TEST(FontText, ReadingStopsAtTheFirstFieldThatIsNotANumber) {
    struct Case {
        const char* what;
        QString text;
        int color, height;
        QString name;
        int size;
        bool bold, italic;
    };
    FontText start;
    start.color = 5;
    start.height = -11;
    start.name = QStringLiteral("Arial");
    start.size = 8;
    start.italic = true;
    const Case cases[] = {
        {"the whole text", "255\t-15\tTahoma\t0\t96\t11\tyn", 255, -15, "Tahoma", 11, true, false},
        {"a size that is not a number keeps size and style", "255\t-15\tTahoma\t0\t96\tgrand\tyyyy", 255, -15,
         "Tahoma", 8, false, true},
        {"a colour that is not a number changes nothing", "rouge\t-15\tTahoma", 5, -11, "Arial", 8, false,
         true},
        {"an empty text changes nothing", "", 5, -11, "Arial", 8, false, true},
        {"missing letters count as n", "1\t-12\tVerdana\t0\t96\t9\ty", 1, -12, "Verdana", 9, true, false},
        {"the size field last", "1\t-12\tVerdana\t0\t96\t9", 1, -12, "Verdana", 9, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from the same copy, so the fields that were left unread show the
        // starting values.
        FontText t = start;
        t.Decode(c.text);
        EXPECT_EQ(t.color, c.color) << c.what;
        EXPECT_EQ(t.height, c.height) << c.what;
        EXPECT_EQ(t.name, c.name) << c.what;
        EXPECT_EQ(t.size, c.size) << c.what;
        EXPECT_EQ(t.bold, c.bold) << c.what;
        EXPECT_EQ(t.italic, c.italic) << c.what;
    }
}

TEST(ChartSettings, ApplyToTheChartAndTheChosenSeries) {
    ChartModel chart3 = InitialChart3();
    double scale = 0.2;
    // The index selects the series: 0 is the point series here, and 1 is the bubble series in
    // chart2. The scale 0.2 reads as bubble size 20, and the last argument becomes the
    // transparency.
    ChartSettings s = LoadChartSetting(chart3, 0, scale, 30);
    EXPECT_EQ(s.pointStyle, static_cast<int>(PointerStyle::Triangle));
    EXPECT_EQ(s.pointSize, 10);
    EXPECT_EQ(s.bubbleSize, 20);
    s.pointSize = 5;
    s.pointStyle = 7;
    s.wallTransparent = true;
    s.bubbleSize = 55;
    SaveChartSetting(chart3, 0, s, scale);
    const ChartSeries& points = chart3.series[kPointSeries];
    EXPECT_EQ(points.pointer.width, 5);
    EXPECT_EQ(points.pointer.height, 5);
    EXPECT_EQ(points.depth, 3) << "5 × 0.6 rounded";
    EXPECT_EQ(points.pointer.style, PointerStyle::SmallDot);
    EXPECT_TRUE(chart3.walls.clear);
    EXPECT_EQ(chart3.walls.size, 0);
    // Saving sets the scale to bubble size / 100. Because 55 / 100.0 rounds to the same double as
    // the literal 0.55, exact comparison holds.
    EXPECT_EQ(scale, 0.55);
    EXPECT_EQ(chart3.series[kBubbleSeries].pointer.style, PointerStyle::Circle) << "the other series stays";

    s.wallTransparent = false;
    s.wallVisible = false;
    SaveChartSetting(chart3, 0, s, scale);
    EXPECT_TRUE(chart3.walls.clear) << "hidden walls are clear too";
    // Walls that are visible but not transparent get size 10. Transparent walls get size 0, and
    // walls that are hidden or transparent are both clear.
    EXPECT_EQ(chart3.walls.size, 10);

    ChartModel chart2 = InitialChart2();
    ChartSettings t = LoadChartSetting(chart2, 1, 0.2, 45);
    EXPECT_EQ(t.transparency, 45) << "the transparency is the dialog's own";
    SaveChartSetting(chart2, 1, t, scale);
    EXPECT_EQ(chart2.series[kBubbleSeries].transparency, 45);
}

TEST(ChartSettings, SeriesKeysGoToTheirSectionAndChartKeysToTheChartsSection) {
    IniFile ini;
    ChartSettings s;
    s.pointStyle = 7;
    // Saving series 1 and then series 0 checks that each index gets its own section.
    SaveToIni(ini, QStringLiteral("Chart2"), 1, s);
    SaveToIni(ini, QStringLiteral("Chart2"), 0, s);
    const QString text = ini.Text();
    EXPECT_TRUE(ini.HasSection(QStringLiteral("Chart2_1")));
    EXPECT_TRUE(ini.HasSection(QStringLiteral("Chart2_0")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Chart2_1"), QStringLiteral("Point style"), {}),
              QStringLiteral("7"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Chart2_1"), QStringLiteral("Mark transparent"), {}),
              QStringLiteral("1"));
    // 16777215 is 0xffffff, the background colour number of a default ChartSettings.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Chart2"), QStringLiteral("Background"), {}),
              QStringLiteral("16777215"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Chart2"), QStringLiteral("Bubble size"), {}),
              QStringLiteral("20"));
    // Each key is written to one section only: bubble size is chart-wide and point style belongs
    // to a series.
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("Chart2_1"), QStringLiteral("Bubble size"), QStringLiteral("absent")),
        QStringLiteral("absent"));
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("Chart2"), QStringLiteral("Point style"), QStringLiteral("absent")),
        QStringLiteral("absent"));
    EXPECT_TRUE(text.contains(QStringLiteral("[Chart2]")));
}

TEST(ChartSettings, WithoutAFileTheChartsValuesStayButTransparencyAndBubbleSize) {
    ChartSettings current;
    current.transparency = 65;
    current.bubbleSize = 80;
    current.pointSize = 9;
    current.title = QStringLiteral("Carte");
    // With no file, each field keeps the current value except transparency and bubble size, which
    // take their defaults of 30 and 20.
    const ChartSettings read = ReadChartSettings(IniFile(), QStringLiteral("Chart3"), 1, current);
    ChartSettings expected = current;
    expected.transparency = 30;
    expected.bubbleSize = 20;
    EXPECT_EQ(read, expected);
}

TEST(ChartSettings, AFileWrittenByTheProgramReadsBackTheSame) {
    ChartSettings s;
    s.marksTransparent = false;
    s.marksBackground = QColor(1, 2, 3);
    s.marksFrame = true;
    s.markGap = 12;
    s.pointVisible = false;
    s.pointStyle = 4;
    s.point3D = false;
    s.pointSize = 17;
    s.marksFont.Decode(QStringLiteral("255\t-16\tDejaVu Serif\t2\t96\t12\tnyyn"));
    s.transparency = 35;
    s.background = QColor(200, 210, 220);
    s.wallVisible = false;
    s.wallTransparent = true;
    s.wall3D = false;
    s.showTitle = true;
    s.title = QStringLiteral("Carte des grappes\nAtelier de mars \\ 2026");
    s.titleFont.Decode(QStringLiteral("16711680\t-21\tVerdana\t0\t96\t16\tynnn"));
    s.bubbleSize = 150;
    IniFile written;
    SaveToIni(written, QStringLiteral("Chart3"), 1, s);
    const IniFile reread = IniFile::FromText(written.Text());
    EXPECT_EQ(ReadChartSettings(reread, QStringLiteral("Chart3"), 1, ChartSettings()), s);
    // The newline in the title is encoded on write and restored on read, and the backslash must
    // survive the same round trip.
    EXPECT_FALSE(written.Text().contains(QStringLiteral("\nAtelier"))) << "the title stays on one line";
}

TEST(ChartSettings, ValuesOutsideTheOptionsRangesAreBroughtToTheNearestEnd) {
    // A hand-edited options file: every number beyond what the chart options let the user choose.
    const IniFile ini = IniFile::FromText(QStringLiteral(
        "[Chart2]\r\nBubble size=-100000\r\nTitle font=0\t-2000000000\tArial\t7\t0\t2000000000\tnnnn\r\n"
        "Transparency=1000\r\n[Chart2_0]\r\nPoint size=999999\r\nMark gap=-5\r\n"
        "Marks font=0\t-2000000000\tArial\t0\t-3\t-2000000000\tnnnn\r\n"
        "[Chart3]\r\nBubble size=2000000000\r\nTitle font=0\t2000000000\tArial\t0\t96\t0\tnnnn\r\n"));
    ChartModel chart2 = InitialChart2();
    double scale2 = 0.2;
    const ChartSettings points2 = ApplyChartOptions(chart2, QStringLiteral("Chart2"), scale2, ini);
    // A bubble size of −100000 is raised to the minimum, and the scale follows as minimum / 100.
    EXPECT_EQ(scale2, kBubbleSizeMinimum / 100.0);
    EXPECT_EQ(points2.pointSize, kPointSizeMaximum);
    EXPECT_EQ(points2.markGap, 0);
    EXPECT_EQ(points2.transparency, kTransparencyMaximum);
    EXPECT_EQ(points2.titleFont.size, kFontSizeMaximum);
    // The marks font's size is out of range and its pixels per inch is −3, so its height is
    // rebuilt from the maximum size at 96 pixels per inch and 72 points per inch.
    EXPECT_EQ(points2.marksFont.height, -(kFontSizeMaximum * 96 / 72)) << "no size: the pixel height serves";
    EXPECT_EQ(chart2.title.font.pointSize(), kFontSizeMaximum);

    ChartModel chart3 = InitialChart3();
    double scale3 = 0.2;
    const ChartSettings points3 = ApplyChartOptions(chart3, QStringLiteral("Chart3"), scale3, ini);
    EXPECT_EQ(scale3, kBubbleSizeMaximum / 100.0);
    // No point size: the pixel height serves, and it too stays within the fonts the options offer.
    EXPECT_LE(chart3.title.font.pixelSize(), kFontSizeMaximum * 96 / 72);
    EXPECT_GT(chart3.title.font.pixelSize(), 0);
    // The pitch of 0 stays 0, while Chart2's title pitch of 7 is brought down into the 0 to 2
    // range checked below.
    EXPECT_EQ(points3.titleFont.pitch, 0);

    for (const FontText& font : {points2.titleFont, points2.marksFont, points3.titleFont}) {
        EXPECT_GE(font.pitch, 0);
        EXPECT_LE(font.pitch, 2);
        EXPECT_GE(font.pixelsPerInch, 1);
        EXPECT_LE(std::abs(font.height), kFontSizeMaximum * 96 / 72);
    }
}
