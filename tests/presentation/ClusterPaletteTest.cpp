/*
 * Tests the cluster palette. The first eight colours are fixed, clusters nine to sixteen use the
 * same hues darker, and seventeen to twenty-four use them lighter. Numbers wrap every
 * kClusterColorCount in both directions. PaletteColor is the zero-based view of the same list, and
 * a cluster is coloured by its number when that is positive, otherwise by its place plus one.
 * PointColor picks a point's colour when it is drawn: the point's own colour first, then its
 * cluster's colour, then the palette by place, all only while the series colours each point.
 */
#include "ClusterPalette.h"
#include "ChartData.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sums the absolute channel differences, from 0 for equal colours up to 765.
int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

TEST(ClusterPalette, TheFirstEightAreOkabeAndItosColours) {
    // QColor::fromRgb reads these as 0xRRGGBB and sets alpha to 255.
    const QRgb expected[] = {0x0072b2, 0xe69f00, 0x009e73, 0xd55e00, 0x56b4e9, 0xcc79a7, 0xf0e442, 0x404040};
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(ClusterColor(number), QColor::fromRgb(expected[number - 1])) << number;
}

TEST(ClusterPalette, NineToSixteenAreTheSameHuesDarkerAndSeventeenToTwentyFourLighter) {
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(testing::Message() << "cluster " << number);
        const QColor base = ClusterColor(number);
        const QColor darker = ClusterColor(number + 8);
        const QColor lighter = ClusterColor(number + 16);
        // 40 % of the way to black, and to white (a little less through rounding and the lightness scale).
        EXPECT_LE(darker.lightness(), 0.65 * base.lightness());
        EXPECT_LE(255 - lighter.lightness(), 0.65 * (255 - base.lightness()));
        for (const QColor& other : {darker, lighter}) {
            // Qt gives a hue of −1 for achromatic colours, as for the eighth colour 0x404040.
            if (base.hsvHue() < 0) {
                EXPECT_LT(other.hsvHue(), 0) << "a grey stays grey";
            } else {
                EXPECT_NEAR(other.hsvHue(), base.hsvHue(), 3);
            }
        }
    }
}

TEST(ClusterPalette, TwentyFourColoursAllApartThenTheSameAgain) {
    for (int a = 1; a <= kClusterColorCount; ++a) {
        EXPECT_EQ(ClusterColor(a + kClusterColorCount), ClusterColor(a)) << a;
        // 1 − kClusterColorCount maps back to 1, so zero and negative numbers still get a colour.
        EXPECT_EQ(ClusterColor(a - kClusterColorCount), ClusterColor(a)) << a << ": any number has a colour";
        for (int b = 1; b < a; ++b)
            EXPECT_GT(Distance(ClusterColor(a), ClusterColor(b)), 40) << a << " and " << b;
    }
}

TEST(ClusterPalette, AChartsPaletteIsTheClustersInTheirOrder) {
    for (int i = 0; i < 2 * kClusterColorCount; ++i)
        EXPECT_EQ(PaletteColor(i), ClusterColor(i + 1)) << i;
}

TEST(ClusterPalette, AClusterIsColouredByItsNumberElseByItsPlace) {
    const struct {
        std::int32_t number;
        std::size_t index;
        int colouredAs;
    } cases[] = {{3, 0, 3}, {1, 7, 1}, {0, 0, 1}, {0, 4, 5}, {-2, 2, 3}};
    for (const auto& c : cases) {
        ClusterInfo cluster;
        cluster.Number = c.number;
        EXPECT_EQ(ClusterNumberOf(cluster, c.index), c.colouredAs) << c.number << " at " << c.index;
    }
}

// The colour is decided when the point is drawn: the chart editor switches a series between a colour per
// point and one colour of the user's without the data being drawn again.
TEST(ClusterPalette, APointTakesItsClustersColourWhileItsSeriesColoursEachPoint) {
    ChartSeries series;
    series.points.resize(3);
    series.points[0].cluster = 4;
    series.points[2].cluster = 9;
    series.colorEachPoint = true;
    EXPECT_EQ(PointColor(series, 0).rgb(), ClusterColor(4).rgb());
    // Point 1 keeps its cluster of 0, so its colour comes from the palette at its place.
    EXPECT_EQ(PointColor(series, 1).rgb(), PaletteColor(1).rgb()) << "no cluster: the palette by place";
    EXPECT_EQ(PointColor(series, 2).rgb(), ClusterColor(9).rgb());
    const QColor picked(0x12, 0x34, 0x56);
    series.colorEachPoint = false;
    series.color = picked;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PointColor(series, i).rgb(), picked.rgb()) << i;
    series.colorEachPoint = true;
    series.points[2].color = Qt::red;
    EXPECT_EQ(PointColor(series, 0).rgb(), ClusterColor(4).rgb()) << "back to a colour per point";
    // A colour set on the point overrides its cluster of 9.
    EXPECT_EQ(PointColor(series, 2).rgb(), QColor(Qt::red).rgb()) << "a point's own colour wins";
}
