// The comparisons as charts and tables: a pattern match's ladder graph (each cluster a line in its colour
// between its means on the two axes, one scale or each its own, the names stacked beside the axes, r in the
// title) and a go-zone (the statements at their means, the quadrants shaded and named, the split lines at the
// means, no label on another), and the tables of a side's means, a pattern match and a go-zone. The results
// are written by hand: the charts and tables read them as plain values.

#include "ComparisonCharts.h"
#include "ChartLadderPainter.h"
#include "ChartLayoutReport.h"
#include "ChartRegionsPainter.h"
#include "ChartRenderer.h"
#include "ChartShadesPainter.h"
#include "ChartTestSupport.h"
#include "ClusterPalette.h"
#include "ComparisonTables.h"
#include "GoZoneChart.h"
#include "LabelPlacement.h"
#include "LadderChart.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

// Default canvas for the tests; widths and heights below are checked as fractions of it, e.g. a
// name box at most 0.3 × 800 = 240 px wide.
const QSize kSize(800, 600);
// A missing mean: a cluster or statement with this value has no data on that side.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The whole picture as a rectangle at the origin. It serves as the layout's canvas and as the
// bounds every label must stay inside.
QRectF CanvasOf(QSize size) {
    return QRectF(QPointF(0, 0), QSizeF(size));
}

// Sets Qt's default locale for as long as the object lives and puts the previous one back when it
// is destroyed. Each table case therefore formats with its own locale without leaking it into
// later tests.
class DefaultLocale {
  public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }

  private:
    // Default-constructed before the constructor body runs, so it holds the default locale that
    // was in force before setDefault replaced it.
    QLocale before_;
};

// Formats decimals with a comma, as the expected strings show ("0,97", "3,25").
const QLocale kFrench(QLocale::French, QLocale::France);

// A cluster with a given number and the statement numbers it contains. The number picks the
// cluster's colour through ClusterColor.
ClusterInfo Numbered(std::int32_t number, std::vector<std::int32_t> members) {
    ClusterInfo info;
    info.Number = number;
    info.Members = std::move(members);
    return info;
}

// Four clusters numbered 3, 1, 2, 4 in table order, so that a colour taken from a cluster's place would
// differ from its number's; « Coûts » has no mean on A and is not drawn. Accès's mean on A is Formation's on
// B.
struct SmallMatch {
    // The means per cluster, in the same order as clusters below, with the correlation and the
    // names left out.
    PatternMatch match;
    // Name and ClusterInfo of each cluster; the charts take colours from here by name.
    ClusterSummaryList clusters;
};

// Each match entry gives a name, its mean on A and on B, then two counts. Coûts comes last with a
// NaN mean on A, so the drawn rungs 0..2 keep the indices of match.clusters.
SmallMatch MakeSmallMatch() {
    SmallMatch s;
    s.clusters = {{QStringLiteral("Accès"), Numbered(3, {1, 2})},
                  {QStringLiteral("Formation"), Numbered(1, {3, 4})},
                  {QStringLiteral("Qualité"), Numbered(2, {5, 6})},
                  {QStringLiteral("Coûts"), Numbered(4, {7})}};
    s.match.clusters = {{QStringLiteral("Accès"), 3.0, 5.0, 2, 2},
                        {QStringLiteral("Formation"), 4.0, 3.0, 2, 2},
                        {QStringLiteral("Qualité"), 2.0, 7.0, 2, 2},
                        {QStringLiteral("Coûts"), kNaN, 4.0, 0, 1}};
    // Negative, so the tables must show the locale's minus sign.
    s.match.r = -0.5;
    // Coûts is left out because it has no mean on A.
    s.match.leftOut = {QStringLiteral("Coûts")};
    return s;
}

// Cluster numbers of the three drawn rungs in order: Accès 3, Formation 1, Qualité 2. The colours
// are checked against these numbers rather than against the rung's place.
const int kDrawnNumbers[] = {3, 1, 2};

// Lays out the model on a canvas of `size` and places the ladder's rungs, axes and names. The 1×1
// image only serves as a paint device so the layout can measure text.
LadderPlace PlaceOf(const ChartModel& model, QSize size = kSize) {
    const QImage device(1, 1, QImage::Format_RGB32);
    return PlaceLadder(model, ChartLayout(model, CanvasOf(size), &device), &device);
}

// Where value `v` lies on `axis` of a placed ladder.
double HeightOf(const LadderPlace& place, const LadderAxisPlace& axis, double v) {
    return place.plot.bottom() -
           (v - axis.range.minimum) / (axis.range.maximum - axis.range.minimum) * place.plot.height();
}

// Checks that each label lies inside the canvas and that no two labels intersect. Each pair is
// tested once, since j runs only below i, and the texts are printed for a failing pair.
void ExpectNoTwoOverlap(const std::vector<PlacementLabel>& labels, const QRectF& canvas) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(canvas.contains(labels[i].rect)) << labels[i].text.toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(labels[i].rect.intersects(labels[j].rect))
                << labels[i].text.toStdString() << " / " << labels[j].text.toStdString();
    }
}

} // namespace

TEST(LadderChart, EachClusterIsALineInItsColourFromItsMeanOnAToItsMeanOnB) {
    const SmallMatch s = MakeSmallMatch();
    ChartModel model =
        LadderChart(s.match, s.clusters, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
    // Without smoothing, the pixels on a line are exactly its colour.
    model.antialias = false;
    // One series holds the left ends and one the right ends of all rungs.
    ASSERT_EQ(model.series.size(), 2u);
    ASSERT_EQ(model.series[kLadderLeftSeries].points.size(), 3u) << "Coûts has no mean on A";
    ASSERT_EQ(model.series[kLadderRightSeries].points.size(), 3u);
    EXPECT_EQ(model.ladder.leftTitle.text, QStringLiteral("Importance"));
    EXPECT_EQ(model.ladder.rightTitle.text, QStringLiteral("Faisabilité"));

    // Renders the picture to sample its pixels, then places the same model again to learn where
    // each line lies.
    const QImage image = RenderToImage(model, kSize);
    const LadderPlace place = PlaceOf(model);
    ASSERT_EQ(place.rungs.size(), 3u);
    // Without options both axes share one range, so equal values sit at equal heights.
    EXPECT_EQ(place.left.range.minimum, place.right.range.minimum) << "one scale by default";
    EXPECT_EQ(place.left.range.maximum, place.right.range.maximum);
    // The shared range must cover every drawn mean: 2 (Qualité on A) up to 7 (Qualité on B).
    EXPECT_LE(place.left.range.minimum, 2.0);
    EXPECT_GE(place.left.range.maximum, 7.0);
    // Rung 0 is Accès with 3 on A, and rung 1 is Formation with 3 on B; on one scale both land on
    // the same row.
    EXPECT_EQ(place.rungs[0].left.y(), place.rungs[1].right.y()) << "3 on A is as high as 3 on B";
    for (std::size_t i = 0; i < place.rungs.size(); ++i) {
        SCOPED_TRACE(i);
        const LadderRungPlace& rung = place.rungs[i];
        const PatternMatchCluster& cluster = s.match.clusters[i];
        // Each rung refers to its point in the series, which here is its index in match.clusters
        // because the only left-out cluster is last.
        EXPECT_EQ(rung.point, static_cast<int>(i));
        // Half a pixel of slack for rounding between the placement and HeightOf.
        EXPECT_NEAR(rung.left.y(), HeightOf(place, place.left, cluster.left), 0.5);
        EXPECT_NEAR(rung.right.y(), HeightOf(place, place.right, cluster.right), 0.5);
        EXPECT_EQ(rung.left.x(), place.plot.left());
        EXPECT_EQ(rung.right.x(), place.plot.right());
        // Colour by the cluster's number (3, 1, 2), not by its place (0, 1, 2).
        const QRgb colour = ClusterColor(kDrawnNumbers[i]).rgb();
        // A quarter of the way along, where no two lines cross, and at both ends.
        EXPECT_EQ(PixelAt(image, rung.left + 0.25 * (rung.right - rung.left)), colour);
        EXPECT_EQ(PixelAt(image, rung.left), colour);
        EXPECT_EQ(PixelAt(image, rung.right), colour);
    }
}

// One scale: a line's slope is the difference itself. Each its own: each axis spans its own side's means,
// the highest mean of each side at the top.
TEST(LadderChart, BothAxesShareOneScaleOrEachHasItsOwn) {
    const SmallMatch s = MakeSmallMatch();
    // Runs the same checks with one shared scale and with each axis on its own range.
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "one scale" : "own scales");
        const ChartModel model = LadderChart(s.match, s.clusters, QStringLiteral("A"), QStringLiteral("B"),
                                             LadderChartOptions{same});
        EXPECT_EQ(model.ladder.sameScale, same);
        const LadderPlace place = PlaceOf(model);
        ASSERT_EQ(place.rungs.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(place.rungs[i].left.y(), HeightOf(place, place.left, s.match.clusters[i].left), 0.5);
            EXPECT_NEAR(place.rungs[i].right.y(), HeightOf(place, place.right, s.match.clusters[i].right),
                        0.5);
        }
        // The highest mean of A (Formation, 4) and of B (Qualité, 7).
        const double leftTopGap = place.rungs[1].left.y() - place.plot.top();
        // Qualité's 7 is the highest mean on B, so its right end is near the top in both modes.
        const double rightTopGap = place.rungs[2].right.y() - place.plot.top();
        // Qualité's 2 is the lowest mean on A, so its left end is near the bottom in both modes.
        // On one scale this is because 2 is also the lowest of all means.
        const double leftBottomGap = place.plot.bottom() - place.rungs[2].left.y();
        EXPECT_LT(rightTopGap, 0.1 * place.plot.height());
        EXPECT_LT(leftBottomGap, 0.1 * place.plot.height());
        if (same) {
            // On a range of about [2, 7], the value 4 lies (7 − 4) / (7 − 2) = 0.6 of the height
            // below the top, which is well above the 0.4 bound.
            EXPECT_GT(leftTopGap, 0.4 * place.plot.height()) << "4 is low on a scale that reaches 7";
        } else {
            // On its own scale, A's highest mean (4) reaches the top.
            EXPECT_LT(leftTopGap, 0.1 * place.plot.height());
            // A's range only has to span its own means 2..4, and B's range its own means 3..7, so
            // neither reaches the other's extremes.
            EXPECT_LT(place.left.range.maximum, 5.0);
            EXPECT_GT(place.right.range.minimum, 2.0);
        }
        // Every tick's number lies on its axis's range.
        for (const LadderAxisPlace* axis : {&place.left, &place.right}) {
            ASSERT_FALSE(axis->ticks.empty());
            for (const AxisTick& tick : axis->ticks) {
                // The 1e-9 slack lets a tick computed with rounding error sit on an end of the
                // range.
                EXPECT_GE(tick.value, axis->range.minimum - 1e-9);
                EXPECT_LE(tick.value, axis->range.maximum + 1e-9);
            }
        }
    }
}

TEST(LadderChart, TheTitleGivesRInTheLocaleOrADashWhenThereIsNone) {
    const SmallMatch s = MakeSmallMatch();
    struct Case {
        std::optional<double> r;
        QLocale locale;
        QString expected;
    };
    // Two decimals in the locale. The case −0.125 expects 0,13, so a tie rounds away from zero,
    // and the minus is the locale's own sign. 1.0 keeps its zeros, and both a missing r and NaN
    // give an em dash.
    const Case cases[] = {
        {0.9731, kFrench, QStringLiteral("r = 0,97")},
        {-0.125, kFrench, QStringLiteral("r = ") + kFrench.negativeSign() + QStringLiteral("0,13")},
        {1.0, kFrench, QStringLiteral("r = 1,00")},
        {std::nullopt, kFrench, QStringLiteral("r = —")},
        {std::numeric_limits<double>::quiet_NaN(), kFrench, QStringLiteral("r = —")},
        {0.5, QLocale::c(), QStringLiteral("r = 0.50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Set per case and restored at the end of each iteration.
        const DefaultLocale locale(c.locale);
        // The text alone, then the same text inside both chart titles.
        EXPECT_EQ(CorrelationText(c.r), c.expected);
        PatternMatch match = s.match;
        match.r = c.r;
        const ChartModel ladder = LadderChart(match, s.clusters, QStringLiteral("A"), QStringLiteral("B"));
        EXPECT_EQ(ladder.title.text, QStringLiteral("Correspondance des profils (%1)").arg(c.expected));
        // A go-zone with only r set: its title depends on nothing else.
        GoZone zone;
        zone.r = c.r;
        EXPECT_EQ(GoZoneChart(zone, s.clusters, QStringLiteral("X"), QStringLiteral("Y")).title.text,
                  QStringLiteral("Go-zone (%1)").arg(c.expected));
    }
}

// The names of the clusters at both ends, each column outside its axis, joined to its line's end; the layout
// report gives each end as a bubble in its cluster's colour and each name as a label.
TEST(LadderChart, TheNamesStandOutsideBothAxesAndTheReportGivesEveryEnd) {
    const SmallMatch s = MakeSmallMatch();
    const ChartModel model = LadderChart(s.match, s.clusters, QStringLiteral("A"), QStringLiteral("B"));
    const LadderPlace place = PlaceOf(model);
    // Three drawn rungs with a name at each end gives six marks; Coûts has none.
    ASSERT_EQ(place.marks.size(), 6u);
    for (const PlacedMark& mark : place.marks) {
        SCOPED_TRACE(mark.text.toStdString());
        EXPECT_NE(mark.text, QStringLiteral("Coûts"));
        // mark.point indexes both the rungs and match.clusters, since they share order here.
        const LadderRungPlace& rung = place.rungs[static_cast<std::size_t>(mark.point)];
        EXPECT_EQ(mark.text, s.match.clusters[static_cast<std::size_t>(mark.point)].name);
        if (mark.series == kLadderLeftSeries) {
            // Left names end more than 10 px outside the left axis.
            EXPECT_LT(mark.box.right(), place.left.x - 10);
            // The three ends lie far apart, so each name stays centred on its own end.
            EXPECT_NEAR(mark.box.center().y(), rung.left.y(), 0.5) << "no other name in its way";
        } else {
            EXPECT_GT(mark.box.left(), place.right.x + 10);
            EXPECT_NEAR(mark.box.center().y(), rung.right.y(), 0.5);
        }
        ASSERT_TRUE(mark.leader);
        // The leader line ends at the height of its name's end of the line.
        EXPECT_NEAR(mark.leaderLine.p2().y(),
                    mark.series == kLadderLeftSeries ? rung.left.y() : rung.right.y(), 1e-9);
    }

    // The layout report is computed from the model alone, without painting.
    const ChartPlacement placement = PlaceChart(model, kSize);
    ASSERT_EQ(placement.bubbles.size(), 6u) << "both ends of three lines";
    // Bubbles come in order: the three left ends first, then the three right ends, so k % 3 gives
    // the rung.
    for (std::size_t k = 0; k < 6; ++k) {
        const std::size_t i = k % 3;
        const LadderRungPlace& rung = place.rungs[i];
        EXPECT_EQ(placement.bubbles[k].cluster, s.match.clusters[i].name);
        EXPECT_EQ(placement.bubbles[k].centre, k < 3 ? rung.left : rung.right);
        EXPECT_EQ(placement.bubbles[k].colour.rgb(), ClusterColor(kDrawnNumbers[i]).rgb());
        EXPECT_GT(placement.bubbles[k].radius, 0.0);
    }
    EXPECT_EQ(placement.plot, place.plot);
    ASSERT_EQ(placement.labels.size(), 6u);
    ExpectNoTwoOverlap(placement.labels, CanvasOf(kSize));
    ASSERT_TRUE(placement.title.has_value());
    // The title sits wholly above the plot.
    EXPECT_TRUE(placement.title->bottom() <= place.plot.top());
}

namespace {

// Many clusters whose means lie close together: their names must be pushed apart.
SmallMatch CrowdedMatch(int count, unsigned seed, int nameLength = 0) {
    SmallMatch s;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> mean(3.0, 3.6);
    for (int c = 0; c < count; ++c) {
        QString name = QStringLiteral("Grappe %1").arg(c + 1);
        // With nameLength > 0, a long suffix is appended and the name is cut to that many
        // characters before it reaches the chart.
        if (nameLength > 0)
            name =
                (name + QStringLiteral(" sur l'accueil et les horaires du centre de santé")).left(nameLength);
        s.clusters.emplace_back(name, Numbered(c + 1, {c + 1}));
        s.match.clusters.push_back({name, mean(random), mean(random), 1, 1});
    }
    // An arbitrary r, present so the title is a normal one.
    s.match.r = 0.1;
    return s;
}

} // namespace

// However many names crowd together, none covers another, each stays beside its own axis, and they keep the
// order of their lines' ends; when the chart is too low for all of them, an even part is shown.
TEST(LadderChart, CrowdedNamesAreStackedInTheirEndsOrderWithoutOverlap) {
    // A roomy chart, a small one, and a wide but very low one.
    for (const QSize size : {QSize(800, 600), QSize(400, 300), QSize(1200, 200)}) {
        for (const bool same : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << size.width() << "x" << size.height() << (same ? " one" : " own"));
            // The same 25 clusters for every size and mode.
            const SmallMatch s = CrowdedMatch(25, 7);
            const ChartModel model = LadderChart(s.match, s.clusters, QStringLiteral("A"),
                                                 QStringLiteral("B"), LadderChartOptions{same});
            const LadderPlace place = PlaceOf(model, size);
            ASSERT_EQ(place.rungs.size(), 25u);
            for (const int series : {kLadderLeftSeries, kLadderRightSeries}) {
                std::vector<PlacedMark> column;
                for (const PlacedMark& mark : place.marks)
                    if (mark.series == series)
                        column.push_back(mark);
                // At 600 px every name fits; lower charts show some names but not all of them.
                if (size.height() >= 600) {
                    EXPECT_EQ(column.size(), 25u) << "room for every name";
                } else {
                    EXPECT_GT(column.size(), 0u);
                    EXPECT_LT(column.size(), 25u);
                }
                // Height of the mark's own end on the column's side.
                const auto endY = [&](const PlacedMark& m) {
                    const LadderRungPlace& rung = place.rungs[static_cast<std::size_t>(m.point)];
                    return series == kLadderLeftSeries ? rung.left.y() : rung.right.y();
                };
                // Once sorted by end height, consecutive boxes must not overlap and must keep that
                // order: each box's bottom is at or above the next one's top.
                std::sort(column.begin(), column.end(),
                          [&](const PlacedMark& a, const PlacedMark& b) { return endY(a) < endY(b); });
                for (std::size_t k = 0; k < column.size(); ++k) {
                    EXPECT_TRUE(CanvasOf(size).contains(column[k].box));
                    if (series == kLadderLeftSeries)
                        EXPECT_LT(column[k].box.right(), place.left.x);
                    else
                        EXPECT_GT(column[k].box.left(), place.right.x);
                    if (k > 0) {
                        EXPECT_LE(column[k - 1].box.bottom(), column[k].box.top())
                            << column[k - 1].text.toStdString() << " / " << column[k].text.toStdString();
                    }
                }
            }
            // The full report, names and everything else, must be free of overlaps too.
            ExpectNoTwoOverlap(PlaceChart(model, size).labels, CanvasOf(size));
        }
    }
}

// A long name is cut with an ellipsis rather than squeeze the lines between the axes.
TEST(LadderChart, LongNamesAreCutAndTheLadderKeepsItsWidth) {
    // Four clusters whose names are cut to 60 characters, such as "Grappe 1 sur l'accueil et les
    // horaires du centre de santé", which the chart must shorten further.
    const SmallMatch s = CrowdedMatch(4, 3, 60);
    const ChartModel model = LadderChart(s.match, s.clusters, QStringLiteral("A"), QStringLiteral("B"));
    const LadderPlace place = PlaceOf(model);
    // Four rungs with two names each gives eight marks.
    ASSERT_EQ(place.marks.size(), 8u);
    for (const PlacedMark& mark : place.marks) {
        // U+2026, the horizontal ellipsis, ends every shortened name.
        EXPECT_TRUE(mark.text.endsWith(QChar(0x2026))) << mark.text.toStdString();
        // A name box takes at most 0.3 × 800 = 240 px, so the lines keep at least a quarter of the
        // width.
        EXPECT_LE(mark.box.width(), 0.3 * kSize.width());
    }
    EXPECT_GE(place.plot.width(), 0.25 * kSize.width());
}

TEST(LadderChart, NothingToDrawLeavesAnEmptyLadder) {
    SmallMatch s = MakeSmallMatch();
    // With no cluster having a mean on A, no rung can be drawn.
    for (PatternMatchCluster& cluster : s.match.clusters)
        cluster.left = kNaN;
    s.match.r = std::nullopt;
    const ChartModel model = LadderChart(s.match, s.clusters, QStringLiteral("A"), QStringLiteral("B"));
    // No left ends; the chart and its report are still built, just empty.
    EXPECT_TRUE(model.series[kLadderLeftSeries].points.empty());
    const ChartPlacement placement = PlaceChart(model, kSize);
    EXPECT_TRUE(placement.bubbles.empty());
    EXPECT_TRUE(placement.labels.empty());
    const QImage image = RenderToImage(model, kSize);
    // Rendering an empty ladder still yields a picture.
    EXPECT_FALSE(image.isNull());
}

namespace {

// Six statements around the means (3, 3): two in « Go », one in each other quadrant and one more in none,
// statement 1 on the plot's top right corner, where the name « Go » would go.
struct SmallZone {
    // Go-zone data: the two means, the statements and r.
    GoZone zone;
    // The clusters that give each statement its colour.
    ClusterSummaryList clusters;
};

SmallZone MakeSmallZone() {
    SmallZone s;
    s.zone.xMean = 3.0;
    s.zone.yMean = 3.0;
    // Each entry gives a statement number, x, y and quadrant. The quadrant is Go when both values
    // are above the means, HighX when only x is, HighY when only y is, and Neither otherwise.
    s.zone.statements = {{1, 4.5, 4.5, GoZoneQuadrant::Go},      {2, 4.0, 4.2, GoZoneQuadrant::Go},
                         {3, 1.5, 4.4, GoZoneQuadrant::HighY},   {4, 4.4, 1.6, GoZoneQuadrant::HighX},
                         {5, 1.6, 1.5, GoZoneQuadrant::Neither}, {6, 2.2, 2.4, GoZoneQuadrant::Neither}};
    s.zone.r = 0.31;
    // Accès (number 2) holds statements 1..3 and Qualité (number 5) holds 4 and 5. Statement 6 is
    // in no cluster.
    s.clusters = {{QStringLiteral("Accès"), Numbered(2, {1, 2, 3})},
                  {QStringLiteral("Qualité"), Numbered(5, {4, 5})}};
    return s;
}

// Cluster number of statements 1..6; 0 means none.
const int kZoneClusters[] = {2, 2, 2, 5, 5, 0};

} // namespace

TEST(GoZoneChart, EachStatementIsANumberedPointInItsClustersColour) {
    const SmallZone s = MakeSmallZone();
    const ChartModel model =
        GoZoneChart(s.zone, s.clusters, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
    // The first title names the horizontal axis and the second the vertical one.
    EXPECT_EQ(model.bottom.title.text, QStringLiteral("Importance"));
    EXPECT_EQ(model.left.title.text, QStringLiteral("Faisabilité"));
    const ChartSeries& points = model.series[kGoZoneSeries];
    ASSERT_EQ(points.points.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // Each point is labelled with its statement number.
        EXPECT_EQ(points.points[i].label, QString::number(i + 1));
        EXPECT_EQ(points.points[i].cluster, kZoneClusters[i]);
    }
    // A statement in no cluster takes the neutral colour.
    EXPECT_EQ(points.points[5].color, kNoClusterColor);

    const ChartPlacement placement = PlaceChart(model, kSize);
    ASSERT_EQ(placement.bubbles.size(), 6u);
    const QImage image = RenderToImage(model, kSize);
    for (std::size_t i = 0; i < 6; ++i) {
        // The same colour must show both in the report and at each bubble's centre in the picture.
        const QColor expected = kZoneClusters[i] > 0 ? ClusterColor(kZoneClusters[i]) : kNoClusterColor;
        EXPECT_EQ(placement.bubbles[i].colour.rgb(), expected.rgb()) << i;
        EXPECT_EQ(PixelAt(image, placement.bubbles[i].centre), expected.rgb()) << i;
    }
}

// The outermost statements are drawn whole, inside the plot, however the values spread.
TEST(GoZoneChart, TheOutermostStatementsAreDrawnWholeInsideThePlot) {
    // Stretches every distance from (3, 3) by the factor. At 40, statement 1 at 4.5 moves to 3 +
    // 1.5 × 40 = 63.
    for (const double spread : {0.2, 3.0, 40.0}) {
        SmallZone s = MakeSmallZone();
        for (GoZoneStatement& statement : s.zone.statements) {
            statement.x = 3.0 + (statement.x - 3.0) * spread;
            statement.y = 3.0 + (statement.y - 3.0) * spread;
        }
        const ChartModel model =
            GoZoneChart(s.zone, s.clusters, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
        const ChartPlacement placement = PlaceChart(model, kSize);
        ASSERT_EQ(placement.bubbles.size(), 6u) << spread;
        for (const PlacementBubble& b : placement.bubbles) {
            // The bubble's bounding square must lie fully inside the plot.
            const QRectF disc(b.centre - QPointF(b.radius, b.radius), QSizeF(2 * b.radius, 2 * b.radius));
            EXPECT_TRUE(placement.plot.contains(disc)) << spread << " " << b.cluster.toStdString();
        }
    }
}

// Each quadrant lies under its part of the plot in its light colour, « Go » the most visible, and carries its
// name inside it, clear of the points.
TEST(GoZoneChart, TheQuadrantsAreShadedAndNamedInsideThemselves) {
    const SmallZone s = MakeSmallZone();
    const ChartModel model =
        GoZoneChart(s.zone, s.clusters, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
    // One shade per quadrant.
    ASSERT_EQ(model.shades.size(), 4u);
    const QImage image = RenderToImage(model, kSize);
    // Same model and canvas as the render, so its pixel mapping matches the picture.
    const ChartLayout layout(model, CanvasOf(kSize), &image);
    // Pixel where the two split lines meet.
    const QPointF crossing = layout.ToPixel(3.0, 3.0);
    struct Case {
        GoZoneQuadrant quadrant;
        QString name;
        QPointF inside; // a place of the quadrant far from any point, name and line
        bool right;     // the quadrant lies right of the vertical line
        bool above;
    };
    // The HighX and HighY names are built from the axis titles, the first for x and the second for
    // y.
    const Case cases[] = {
        {GoZoneQuadrant::Go, QStringLiteral("Go"), {3.6, 3.6}, true, true},
        {GoZoneQuadrant::HighX, QStringLiteral("Importance seulement"), {3.6, 2.4}, true, false},
        {GoZoneQuadrant::HighY, QStringLiteral("Faisabilité seulement"), {2.4, 3.6}, false, true},
        {GoZoneQuadrant::Neither, QStringLiteral("Ni l'un ni l'autre"), {2.6, 2.0}, false, false},
    };
    const ChartPlacement placement = PlaceChart(model, kSize);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(GoZoneQuadrantName(c.quadrant, QStringLiteral("Importance"), QStringLiteral("Faisabilité")),
                  c.name);
        // The pixel at a free spot of the quadrant shows its shade, so the shade lies under the
        // quadrant with nothing else drawn there.
        EXPECT_EQ(PixelAt(image, layout.ToPixel(c.inside.x(), c.inside.y())),
                  GoZoneShadeColor(c.quadrant).rgb());
        const auto label = std::find_if(placement.labels.begin(), placement.labels.end(),
                                        [&](const PlacementLabel& l) { return l.text == c.name; });
        ASSERT_NE(label, placement.labels.end()) << "every name shows on a roomy chart";
        EXPECT_TRUE(placement.plot.contains(label->rect));
        // The label lies wholly on its quadrant's side of the crossing, both horizontally and
        // vertically.
        EXPECT_EQ(label->rect.left() >= crossing.x(), c.right);
        EXPECT_EQ(label->rect.right() <= crossing.x(), !c.right);
        EXPECT_EQ(label->rect.bottom() <= crossing.y(), c.above);
        EXPECT_EQ(label->rect.top() >= crossing.y(), !c.above);
        // The quadrant's name covers no statement's bubble.
        for (const PlacementBubble& bubble : placement.bubbles)
            EXPECT_FALSE(LabelCoversBubble(label->rect, bubble.centre, bubble.radius))
                << bubble.cluster.toStdString();
    }
    // « Go » is the quadrant the eye finds first: more colour than the others, none lighter.
    const QColor go = GoZoneShadeColor(GoZoneQuadrant::Go);
    for (const GoZoneQuadrant other :
         {GoZoneQuadrant::HighX, GoZoneQuadrant::HighY, GoZoneQuadrant::Neither}) {
        // More saturated and darker than each other shade.
        EXPECT_GT(go.hsvSaturation(), GoZoneShadeColor(other).hsvSaturation());
        EXPECT_LT(go.lightness(), GoZoneShadeColor(other).lightness());
    }
}

// The split lines run across the whole plot at the means of the plotted values, dashed, and nowhere else.
TEST(GoZoneChart, TheSplitLinesCrossAtTheMeans) {
    SmallZone s = MakeSmallZone();
    // Means that are not the middle of the plot, so that a line drawn there by mistake would show.
    s.zone.xMean = 2.5;
    s.zone.yMean = 3.4;
    ChartModel model = GoZoneChart(s.zone, s.clusters, QStringLiteral("X"), QStringLiteral("Y"));
    // Without smoothing, a pixel on a line shows the line's own colour.
    model.antialias = false;
    ASSERT_EQ(model.lines.size(), 2u);
    const QImage image = RenderToImage(model, kSize);
    const ChartLayout layout(model, CanvasOf(kSize), &image);
    const QRectF plot = layout.PlotRect();
    const QPointF crossing = layout.ToPixel(2.5, 3.4);
    // The first line is the vertical one at xMean, the second the horizontal one at yMean.
    const std::optional<QLineF> vertical = LinePlace(model.lines[0], layout);
    const std::optional<QLineF> horizontal = LinePlace(model.lines[1], layout);
    ASSERT_TRUE(vertical && horizontal);
    EXPECT_DOUBLE_EQ(vertical->x1(), crossing.x());
    EXPECT_DOUBLE_EQ(vertical->x2(), crossing.x());
    // The vertical line runs exactly from the plot's top to its bottom, in either direction.
    EXPECT_DOUBLE_EQ(std::min(vertical->y1(), vertical->y2()), plot.top());
    EXPECT_DOUBLE_EQ(std::max(vertical->y1(), vertical->y2()), plot.bottom());
    EXPECT_DOUBLE_EQ(horizontal->y1(), crossing.y());
    EXPECT_DOUBLE_EQ(std::min(horizontal->x1(), horizontal->x2()), plot.left());
    EXPECT_DOUBLE_EQ(std::max(horizontal->x1(), horizontal->x2()), plot.right());

    // In the picture: dark dashes along the column of the vertical line, none a few pixels beside it.
    const auto darkShare = [&](double x) {
        int dark = 0;
        int rows = 0;
        // Skips 10 rows at each end of the line. A row counts as dark when any of the three
        // columns around x has red below 0x90; the result is the dark rows' share.
        for (int y = static_cast<int>(plot.top()) + 10; y < static_cast<int>(plot.bottom()) - 10; ++y) {
            ++rows;
            for (int dx = -1; dx <= 1; ++dx) {
                if (qRed(image.pixel(static_cast<int>(std::floor(x)) + dx, y)) < 0x90) {
                    ++dark;
                    break;
                }
            }
        }
        return static_cast<double>(dark) / rows;
    };
    // More than half dark yet below 0.95 means a line made of dashes with gaps.
    EXPECT_GT(darkShare(crossing.x()), 0.5);
    EXPECT_LT(darkShare(crossing.x()), 0.95) << "dashed";
    // 15 px aside nearly nothing is dark, so no second line is drawn there.
    EXPECT_LT(darkShare(crossing.x() + 15), 0.1);
}

TEST(GoZoneChart, NoLabelCoversAnotherOnACrowdedChart) {
    // Sixty statements spread over [1, 5] with a fixed seed, all marked Neither whatever their
    // place. Their means are the exact averages of the values.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> mean(1.0, 5.0);
    GoZone zone;
    double sx = 0.0, sy = 0.0;
    for (int i = 1; i <= 60; ++i) {
        const double x = mean(random);
        const double y = mean(random);
        zone.statements.push_back({i, x, y, GoZoneQuadrant::Neither});
        sx += x;
        sy += y;
    }
    zone.xMean = sx / 60;
    zone.yMean = sy / 60;
    ClusterSummaryList clusters;
    // Six clusters of ten consecutive statements each: cluster c holds c × 10 + 1 through c × 10 +
    // 10.
    for (int c = 0; c < 6; ++c) {
        std::vector<std::int32_t> members;
        for (int k = 1; k <= 10; ++k)
            members.push_back(c * 10 + k);
        clusters.emplace_back(QStringLiteral("Grappe %1").arg(c + 1), Numbered(c + 1, members));
    }
    // A long x title makes the quadrant names long as well.
    const ChartModel model = GoZoneChart(zone, clusters, QStringLiteral("Importance pour les soignants"),
                                         QStringLiteral("Faisabilité"));
    for (const QSize size : {QSize(1000, 800), QSize(640, 480), QSize(320, 240)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const ChartPlacement placement = PlaceChart(model, size);
        // Every statement keeps its bubble at each size, while labels may be dropped.
        EXPECT_EQ(placement.bubbles.size(), 60u);
        EXPECT_FALSE(placement.labels.empty());
        ExpectNoTwoOverlap(placement.labels, CanvasOf(size));
    }
}

TEST(GoZoneChart, WithoutAStatementThereAreNoQuadrants) {
    GoZone zone;
    // NaN means with no statements: there is nothing to split.
    zone.xMean = kNaN;
    zone.yMean = kNaN;
    // No quadrant shades, no split lines and no names, yet the chart still renders.
    const ChartModel model = GoZoneChart(zone, {}, QStringLiteral("X"), QStringLiteral("Y"));
    EXPECT_TRUE(model.shades.empty());
    EXPECT_TRUE(model.lines.empty());
    EXPECT_TRUE(PlaceChart(model, kSize).labels.empty());
    EXPECT_FALSE(RenderToImage(model, kSize).isNull());
}

TEST(ComparisonTables, ASidesMeansByStatementAndByCluster) {
    const DefaultLocale locale(kFrench);
    SideMeans means;
    // Each entry gives a count, a mean and a standard deviation, in statement order. NaN leaves
    // its cell empty. 1.125 and 0.125 show as 1,13 and 0,13.
    means.statements = {{3, 3.25, 0.5}, {1, 4.0, kNaN}, {0, kNaN, kNaN}, {2, 1.125, 0.125}};
    // Cluster means with their counts. The second cluster has no data.
    means.clusters = {{3.625, 2}, {kNaN, 0}};
    const QStringList texts = {QStringLiteral("Accueil"), QStringLiteral("Horaires"),
                               QStringLiteral("Parking"), QStringLiteral("Écoute")};
    // The No column numbers the rows from 1, and each row's text comes from texts at the same
    // index.
    const TableContent statements = SideStatementsTable(means, texts);
    const QList<QStringList> expected = {
        {"No", "Énoncé", "N", "Moyenne", "Écart type"},
        {"1", "Accueil", "3", "3,25", "0,50"},
        {"2", "Horaires", "1", "4,00", ""},
        {"3", "Parking", "0", "", ""},
        {"4", "Écoute", "2", "1,13", "0,13"},
    };
    EXPECT_EQ(statements.rows, expected);
    // Numbers are centred, while statement texts are left-aligned.
    EXPECT_EQ(statements.StyleOf(SideStatementsColumn::kMean, 1).alignment, Qt::AlignHCenter);
    EXPECT_EQ(statements.StyleOf(SideStatementsColumn::kText, 1).alignment, Qt::AlignLeft);

    // Stationnement lists one member, yet its table row shows 0 statements: names come from this
    // list, while counts and means come from means.clusters by position.
    const ClusterSummaryList clusters = {{QStringLiteral("Accès"), Numbered(1, {1, 4})},
                                         {QStringLiteral("Stationnement"), Numbered(2, {3})}};
    const TableContent byCluster = SideClustersTable(means, clusters);
    const QList<QStringList> expectedClusters = {
        {"Grappe", "N énoncés", "Moyenne"}, {"Accès", "2", "3,63"}, {"Stationnement", "0", ""}};
    EXPECT_EQ(byCluster.rows, expectedClusters);
}

TEST(ComparisonTables, APatternMatchOneRowPerClusterThenR) {
    const DefaultLocale locale(kFrench);
    const SmallMatch s = MakeSmallMatch();
    const TableContent table =
        PatternMatchTable(s.match, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
    const QList<QStringList> expected = {
        {"Grappe", "Importance", "Faisabilité", "Faisabilité − Importance"},
        {"Accès", "3,00", "5,00", "2,00"},
        {"Formation", "4,00", "3,00", "-1,00"},
        {"Qualité", "2,00", "7,00", "5,00"},
        {"Coûts", "", "4,00", ""},
        {"r", "-0,50", "", ""},
    };
    ASSERT_EQ(table.rows.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QStringList row = expected[i];
        // The expected rows are written with an ASCII hyphen and take the locale's own negative
        // sign before comparison.
        for (QString& cell : row)
            cell.replace(u'-', kFrench.negativeSign());
        EXPECT_EQ(table.rows[i], row) << i;
    }
    // StyleOf takes a column, then a row. Row 5, the r row, is bold and ruled off from the
    // clusters.
    EXPECT_TRUE(table.StyleOf(0, 5).bold);
    EXPECT_TRUE(table.StyleOf(0, 5).lineAbove);

    PatternMatch none = s.match;
    none.r = std::nullopt;
    // Without r, its cell shows the same dash as the chart titles.
    EXPECT_EQ(PatternMatchTable(none, QStringLiteral("A"), QStringLiteral("B")).rows.last(),
              (QStringList{"r", "—", "", ""}));
}

TEST(ComparisonTables, AGoZoneListsItsStatementsQuadrantByQuadrantGoFirst) {
    const DefaultLocale locale(kFrench);
    const SmallZone s = MakeSmallZone();
    QStringList texts;
    // Text of statement n sits at index n − 1.
    for (int i = 1; i <= 6; ++i)
        texts.append(QStringLiteral("Énoncé %1").arg(i));
    const TableContent table =
        GoZoneTable(s.zone, texts, QStringLiteral("Importance"), QStringLiteral("Faisabilité"));
    // Rows are grouped Go, Importance seulement, Faisabilité seulement, then Ni l'un ni l'autre,
    // keeping statement order within each group. Statement 4 (HighX) therefore comes before 3
    // (HighY).
    const QList<QStringList> expected = {
        {"Zone", "No", "Énoncé", "Importance", "Faisabilité"},
        {"Go", "1", "Énoncé 1", "4,50", "4,50"},
        {"Go", "2", "Énoncé 2", "4,00", "4,20"},
        {"Importance seulement", "4", "Énoncé 4", "4,40", "1,60"},
        {"Faisabilité seulement", "3", "Énoncé 3", "1,50", "4,40"},
        {"Ni l'un ni l'autre", "5", "Énoncé 5", "1,60", "1,50"},
        {"Ni l'un ni l'autre", "6", "Énoncé 6", "2,20", "2,40"},
    };
    EXPECT_EQ(table.rows, expected);
    // Indexed by row. A rule appears above the first row of each zone after Go, that is rows 3, 4
    // and 5, but not between rows within the same zone.
    const bool linesAbove[] = {false, false, false, true, true, true, false};
    for (int row = 1; row < 7; ++row)
        EXPECT_EQ(table.StyleOf(GoZoneColumn::kNumber, row).lineAbove, linesAbove[row]) << row;
    // A zone cell takes its quadrant's shade as background, matching the chart.
    EXPECT_EQ(table.StyleOf(GoZoneColumn::kZone, 1).background, GoZoneShadeColor(GoZoneQuadrant::Go));
}
