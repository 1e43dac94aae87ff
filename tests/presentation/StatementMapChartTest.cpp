// The statement map as a chart and a table: each statement a point in its cluster's colour, sized by a value
// as the cluster maps size their bubbles, labelled by number or by the first words of its text, the clusters
// as light regions whose names keep clear of every label; and one table row per statement. The maps are
// written by hand: the chart reads a computed map as a plain value.

#include "StatementMapChart.h"
#include "ChartLayoutReport.h"
#include "ChartRegionsPainter.h"
#include "ChartRenderer.h"
#include "ChartTestSupport.h"
#include "ClusterPalette.h"
#include "LabelPlacement.h"
#include "StatementMap.h"
#include "StatementMapTable.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

const QSize kSize(800, 600);

QRectF CanvasOf(QSize size) {
    return QRectF(QPointF(0, 0), QSizeF(size));
}

ClusterInfo Members(std::int32_t number, std::vector<std::int32_t> members) {
    ClusterInfo info;
    info.Number = number;
    info.Members = std::move(members);
    info.Values = {3.0, static_cast<double>(info.Members.size())};
    return info;
}

// Twelve statements: three clusters far apart and two statements in none. The clusters are numbered 3, 1, 2
// in table order, so that a colour taken from a cluster's place would differ from its number's.
struct SmallMap {
    StatementMap map;
    QStringList texts;
    ClusterSummaryList clusters;
};

SmallMap MakeSmallMap() {
    SmallMap s;
    s.map.coordinates = {
        {-1.2, 1.0},  {-0.8, 1.2}, {-1.0, 0.6}, {-0.7, 0.8}, // Accès
        {0.8, 1.1},   {1.2, 0.9},  {1.0, 0.5},               // Qualité
        {-0.6, -1.0}, {0.6, -1.0}, {0.0, -0.2},              // Formation: a wide triangle
        {0.0, 0.3},   {1.3, -0.3},                           // in no cluster
    };
    s.map.bridging = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 0.125};
    s.map.stress = 0.12;
    for (int i = 1; i <= 12; ++i)
        s.texts.append(QStringLiteral("Énoncé numéro %1 sur les services du centre de santé").arg(i));
    s.clusters = {{QStringLiteral("Accès"), Members(3, {1, 2, 3, 4})},
                  {QStringLiteral("Formation"), Members(1, {8, 9, 10})},
                  {QStringLiteral("Qualité"), Members(2, {5, 6, 7})}};
    return s;
}

const std::vector<int> kClusterOfStatement = {3, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0};

ChartModel ChartOf(const SmallMap& s, const StatementMapChartOptions& options = {}) {
    return StatementMapChart(s.map, s.texts, s.clusters, options);
}

QPointF PixelOf(const ChartModel& model, const QImage& image, const MapPoint& p) {
    return ChartLayout(model, CanvasOf(image.size()), &image).ToPixel(p.x, p.y);
}

bool IsWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// A light tint of `color` on white: every channel moved the same small share of the way from white to it.
void ExpectTintOf(QRgb pixel, const QColor& color) {
    ASSERT_FALSE(IsWhite(pixel));
    std::vector<double> shares;
    for (const auto& [got, full] :
         {std::pair{qRed(pixel), color.red()}, std::pair{qGreen(pixel), color.green()},
          std::pair{qBlue(pixel), color.blue()}}) {
        if (255 - full >= 60) // channels the colour barely darkens say little
            shares.push_back((255.0 - got) / (255.0 - full));
    }
    ASSERT_GE(shares.size(), 2u);
    for (const double share : shares) {
        EXPECT_GT(share, 0.1);
        EXPECT_LT(share, 0.3);
        EXPECT_NEAR(share, shares.front(), 0.05);
    }
}

} // namespace

TEST(StatementMapChart, EveryStatementTakesItsClustersColourByNumberAndTheOthersGrey) {
    const SmallMap s = MakeSmallMap();
    const ChartModel model = ChartOf(s);
    const ChartSeries& points = model.series[kPointSeries];
    ASSERT_TRUE(points.active);
    EXPECT_FALSE(model.series[kBubbleSeries].active);
    ASSERT_EQ(points.points.size(), s.map.coordinates.size());
    for (std::size_t i = 0; i < points.points.size(); ++i) {
        EXPECT_EQ(points.points[i].cluster, kClusterOfStatement[i]) << i;
        if (kClusterOfStatement[i] == 0) {
            EXPECT_EQ(points.points[i].color, kNoClusterColor) << i;
        }
    }
    // Drawn, flat and opaque: the pixel at each statement's centre is its colour, over its region.
    const QImage image = RenderToImage(model, kSize);
    const ChartPlacement placement = PlaceChart(model, kSize);
    ASSERT_EQ(placement.bubbles.size(), s.map.coordinates.size());
    for (std::size_t i = 0; i < s.map.coordinates.size(); ++i) {
        SCOPED_TRACE(i);
        const QColor expected =
            kClusterOfStatement[i] > 0 ? ClusterColor(kClusterOfStatement[i]) : kNoClusterColor;
        EXPECT_EQ(placement.bubbles[i].colour.rgb(), expected.rgb());
        EXPECT_EQ(PixelAt(image, PixelOf(model, image, s.map.coordinates[i])), expected.rgb());
        EXPECT_NEAR(placement.bubbles[i].radius, 3.5, 0.01) << "small points, all alike";
    }
}

// Sized by bridging or by a variable, each point's area is its value's share of the largest one's, the
// largest 7 % of the plot's height across as on the cluster maps, and the size legend is titled by what the
// sizes mean. A value of 0 or none has no area but keeps its place and its label.
TEST(StatementMapChart, ASizedPointsAreaIsProportionalToItsValue) {
    const SmallMap s = MakeSmallMap();
    std::vector<double> means = {
        4.0, 2.5, 1.0, 3.0, 5.0, 4.5, 2.0, 1.5, 3.5, 2.0, std::numeric_limits<double>::quiet_NaN(), 4.0};
    struct Case {
        StatementMapSize size;
        std::vector<double> values;
        QString title;
    };
    const Case cases[] = {{StatementMapSize::Bridging, s.map.bridging, QStringLiteral("Pont")},
                          {StatementMapSize::Variable, means, QStringLiteral("Priorité")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        StatementMapChartOptions options;
        options.size = c.size;
        options.values = means;
        if (c.size == StatementMapSize::Variable)
            options.valueName = QStringLiteral("Priorité");
        const ChartModel model = ChartOf(s, options);
        EXPECT_FALSE(model.series[kPointSeries].active);
        ASSERT_TRUE(model.series[kBubbleSeries].active);
        EXPECT_TRUE(model.sizeLegend.visible);
        EXPECT_EQ(model.sizeLegend.title, c.title);

        const ChartPlacement placement = PlaceChart(model, kSize);
        ASSERT_EQ(placement.bubbles.size(), c.values.size());
        double vmax = 0.0;
        for (const double v : c.values)
            if (std::isfinite(v))
                vmax = std::max(vmax, v);
        const QImage device(1, 1, QImage::Format_RGB32);
        const double rmax = 0.035 * ChartLayout(model, CanvasOf(kSize), &device).PlotRect().height();
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const double v = c.values[i];
            const double expected = std::isfinite(v) && v > 0 ? rmax * std::sqrt(v / vmax) : 0.0;
            EXPECT_NEAR(placement.bubbles[i].radius, expected, 0.5) << i;
        }
    }
}

// The regions lie under the points in a light tint of their cluster's colour, reach a few pixels beyond the
// outermost points at any size of the chart, and are not drawn when they are turned off.
TEST(StatementMapChart, RegionsTintTheirClustersAreaAndCanBeTurnedOff) {
    const SmallMap s = MakeSmallMap();
    // The middle of the triangle of "Formation" (number 1), far from its points, and the points' left.
    const MapPoint inside{0.0, -2.2 / 3};
    const MapPoint leftmost = s.map.coordinates[7];
    for (const QSize size : {QSize(800, 600), QSize(400, 300), QSize(1600, 900)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const ChartModel shown = ChartOf(s);
        const QImage image = RenderToImage(shown, size);
        ExpectTintOf(PixelAt(image, PixelOf(shown, image, inside)), ClusterColor(1));
        // Below the lower left point: labels go above, and the region's edge is kRegionPadding pixels out.
        const QPointF point = PixelOf(shown, image, leftmost);
        ExpectTintOf(PixelAt(image, point + QPointF(0, kRegionPadding - 3)), ClusterColor(1));
        EXPECT_TRUE(IsWhite(PixelAt(image, point + QPointF(0, kRegionPadding + 3))));

        StatementMapChartOptions off;
        off.regions = false;
        const ChartModel hidden = ChartOf(s, off);
        EXPECT_TRUE(hidden.regions.empty());
        const QImage plain = RenderToImage(hidden, size);
        EXPECT_TRUE(IsWhite(PixelAt(plain, PixelOf(hidden, plain, inside))));
        EXPECT_TRUE(IsWhite(PixelAt(plain, point + QPointF(0, kRegionPadding - 3))));
    }
}

TEST(StatementMapChart, LabelsAreTheNumbersOrTheFirstWordsOfTheTexts) {
    const SmallMap s = MakeSmallMap();
    QStringList numbers;
    QStringList shortTexts;
    for (int i = 0; i < s.texts.size(); ++i) {
        numbers.append(QString::number(i + 1));
        shortTexts.append(ShortStatementText(s.texts[i]));
    }
    struct Case {
        StatementMapLabels labels;
        QStringList expected;
    };
    for (const Case& c :
         {Case{StatementMapLabels::Numbers, numbers}, Case{StatementMapLabels::Texts, shortTexts}}) {
        StatementMapChartOptions options;
        options.labels = c.labels;
        const ChartModel model = ChartOf(s, options);
        QStringList labels;
        for (const ChartPoint& p : model.series[kPointSeries].points)
            labels.append(p.label);
        EXPECT_EQ(labels, c.expected);
        // What is drawn: the labels of the points, and the clusters' names.
        QStringList drawn;
        for (const PlacementLabel& label : PlaceChart(model, kSize).labels)
            drawn.append(label.text);
        for (const QString& text : drawn) {
            EXPECT_TRUE(c.expected.contains(text) || text == QStringLiteral("Accès") ||
                        text == QStringLiteral("Formation") || text == QStringLiteral("Qualité"))
                << text.toStdString();
        }
        EXPECT_TRUE(drawn.contains(c.expected.first()));
    }
}

TEST(StatementMapChart, AShortTextKeepsWholeFirstWordsThenAnEllipsis) {
    const QString ellipsis(QChar(0x2026));
    const std::pair<const char*, QString> cases[] = {
        {"Horaires d'ouverture", QStringLiteral("Horaires d'ouverture")},
        {"Vingt-quatre caractères!", QStringLiteral("Vingt-quatre caractères!")},
        {"  Un accueil\r\nchaleureux  ", QStringLiteral("Un accueil chaleureux")},
        {"Des horaires d'ouverture plus larges le soir", QStringLiteral("Des horaires") + ellipsis},
        {"Accueil, écoute, respect, disponibilité", QStringLiteral("Accueil, écoute") + ellipsis},
        {"Anticonstitutionnellement-parlant-toujours", QStringLiteral("Anticonstitutionnelleme") + ellipsis},
    };
    for (const auto& [text, expected] : cases) {
        const QString shortened = ShortStatementText(QString::fromUtf8(text));
        EXPECT_EQ(shortened, expected) << text;
        EXPECT_LE(shortened.size(), kShortStatementLength) << text;
    }
}

namespace {

// A crowded map: sixty statements in six clusters, most of them close together, with their texts' first
// words as labels.
SmallMap CrowdedMap(unsigned seed) {
    SmallMap s;
    std::mt19937 random(seed);
    std::normal_distribution<double> normal;
    for (int c = 0; c < 6; ++c) {
        const double cx = 1.2 * normal(random);
        const double cy = 1.2 * normal(random);
        std::vector<std::int32_t> members;
        for (int k = 0; k < 10; ++k) {
            s.map.coordinates.push_back({cx + 0.3 * normal(random), cy + 0.3 * normal(random)});
            s.map.bridging.push_back(static_cast<double>(s.map.bridging.size() % 7) / 6.0);
            s.texts.append(QStringLiteral("Énoncé %1 sur l'accueil au centre").arg(s.texts.size() + 1));
            members.push_back(static_cast<std::int32_t>(s.map.coordinates.size()));
        }
        s.clusters.emplace_back(QStringLiteral("Grappe #%1").arg(c + 1), Members(c + 1, members));
    }
    return s;
}

} // namespace

// The clusters' names are placed with the points' labels: none on a label or on another name, none off the
// chart, at every size, sized or not; on a roomy chart every name shows, and the layout report lists them
// among the labels and every statement among the bubbles.
TEST(StatementMapChart, RegionNamesNeverOverlapAPointLabelOrLeaveTheChart) {
    for (const unsigned seed : {3u, 8u, 21u}) {
        const SmallMap s = CrowdedMap(seed);
        for (const StatementMapSize size : {StatementMapSize::None, StatementMapSize::Bridging}) {
            for (const StatementMapLabels labels : {StatementMapLabels::Numbers, StatementMapLabels::Texts}) {
                StatementMapChartOptions options;
                options.size = size;
                options.labels = labels;
                const ChartModel model = ChartOf(s, options);
                for (const QSize canvas : {QSize(1000, 800), QSize(640, 480), QSize(320, 240)}) {
                    SCOPED_TRACE(testing::Message()
                                 << "seed " << seed << ", " << canvas.width() << "x" << canvas.height()
                                 << ", sized " << (size != StatementMapSize::None) << ", texts "
                                 << (labels == StatementMapLabels::Texts));
                    const QImage device(1, 1, QImage::Format_RGB32);
                    const std::vector<PlacedMark> marks = PlacedMarks(model, CanvasOf(canvas), &device);
                    int names = 0;
                    for (std::size_t i = 0; i < marks.size(); ++i) {
                        EXPECT_TRUE(CanvasOf(canvas).contains(marks[i].box)) << marks[i].text.toStdString();
                        if (marks[i].series == kRegionNameMarks)
                            ++names;
                        for (std::size_t j = 0; j < i; ++j) {
                            if (marks[i].series == kRegionNameMarks || marks[j].series == kRegionNameMarks) {
                                EXPECT_FALSE(LabelsClash(marks[i].box, marks[j].box, 0.0))
                                    << marks[i].text.toStdString() << " / " << marks[j].text.toStdString();
                            }
                        }
                    }
                    if (canvas.width() < 1000)
                        continue;
                    EXPECT_EQ(names, 6);
                    const ChartPlacement placement = PlaceChart(model, canvas);
                    EXPECT_EQ(placement.bubbles.size(), s.map.coordinates.size());
                    for (const auto& cluster : s.clusters) {
                        EXPECT_TRUE(
                            std::any_of(placement.labels.begin(), placement.labels.end(),
                                        [&](const PlacementLabel& l) { return l.text == cluster.first; }))
                            << cluster.first.toStdString();
                    }
                }
            }
        }
    }
}

// The map is read for distances: a unit is as long across as up whatever the chart's shape, every statement
// inside the plot.
TEST(StatementMapChart, OneUnitIsAsLongAcrossAsUp) {
    const SmallMap s = MakeSmallMap();
    const ChartModel model = ChartOf(s);
    EXPECT_FALSE(model.axesVisible);
    EXPECT_FALSE(model.title.visible);
    EXPECT_EQ(model.title.text, QStringLiteral("Carte des énoncés"));
    for (const QSize size : {QSize(800, 300), QSize(300, 800), QSize(500, 500)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QImage device(1, 1, QImage::Format_RGB32);
        const ChartLayout layout(model, CanvasOf(size), &device);
        const QPointF origin = layout.ToPixel(0, 0);
        const QPointF across = layout.ToPixel(1, 0) - origin;
        const QPointF up = layout.ToPixel(0, 1) - origin;
        EXPECT_NEAR(across.x(), -up.y(), 1e-9 * across.x());
        for (const MapPoint& p : s.map.coordinates)
            EXPECT_TRUE(layout.PlotRect().contains(layout.ToPixel(p.x, p.y)));
    }
}

TEST(StatementMapTable, OneRowPerStatementWithItsPlaceClusterAndBridging) {
    const SmallMap s = MakeSmallMap();
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const TableContent table = StatementMapTable(s.map, s.texts, s.clusters);
    QLocale::setDefault(before);
    ASSERT_EQ(table.rows.size(), 13);
    EXPECT_EQ(table.rows[0], (QStringList{"No", "Énoncé", "x", "y", "Grappe", "Pont"}));
    const QStringList names = {"Accès",   "Accès",     "Accès",     "Accès",     "Qualité", "Qualité",
                               "Qualité", "Formation", "Formation", "Formation", "",        ""};
    for (int i = 0; i < 12; ++i) {
        const QStringList& row = table.rows[i + 1];
        ASSERT_EQ(row.size(), 6);
        EXPECT_EQ(row[0], QString::number(i + 1));
        EXPECT_EQ(row[1], s.texts[i]);
        EXPECT_EQ(row[4], names[i]) << i;
    }
    // Two decimals in the locale, halves away from zero.
    EXPECT_EQ(table.rows[1][2], QStringLiteral("-1,20"));
    EXPECT_EQ(table.rows[1][3], QStringLiteral("1,00"));
    EXPECT_EQ(table.rows[12][5], QStringLiteral("0,13"));
    EXPECT_EQ(table.rows[11][5], QStringLiteral("1,00"));
}
