/*
 * Tests the two-dimensional statement map from start to end. The map starts from CountValidSorts,
 * the number of valid sorts in which each pair shares a pile. Then come the cases that give a
 * message and no map, and the multi-start scaling under the ordinal or ratio method with its
 * stress. Further sections cover the normal form of the result, bridging values per statement and
 * cluster, progress and cancelling, and reading options from the "PointMap" section. The last
 * section checks the numeric parts against simple references: monotone regression, the
 * primary-approach monotone fit, the tridiagonal eigen solver, classical scaling and the normal
 * form. themedSorts makes reproducible noisy sorts; expectNormalForm checks the invariants every
 * map must meet.
 */
#include "StatementMap.h"

#include "ClassicalScaling.h"
#include "IniFile.h"
#include "MapNormalForm.h"
#include "MonotoneRegression.h"
#include "PrimaryMonotoneFit.h"
#include "Progress.h"
#include "SortedStudy.h"
#include "StatementMapStarts.h"
#include "Study.h"
#include "TridiagonalEigen.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Builds a study from n statements and the sorts, and counts its valid sorts.
SortCounts countsOf(int n, const QStringList& sorts) {
    return CountValidSorts(studyWith(n, sorts));
}

// Piles as the sorts table holds them: statement numbers from 1, one pile per line.
QString pilesText(const std::vector<std::vector<int>>& piles) {
    QStringList lines;
    for (const std::vector<int>& pile : piles) {
        QStringList numbers;
        for (int s : pile)
            numbers.append(QString::number(s));
        // Empty piles produce no line, so pile numbers never turn into blank lines.
        if (!numbers.isEmpty())
            lines.append(numbers.join(u' '));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Participants who sort n statements by `groups` themes (statement s belongs to theme (s − 1) % groups), each
// statement put in a pile drawn at random instead with probability `noise`; for each pair (a, b) of
// `alwaysWith`, b follows a wherever it goes.
QStringList themedSorts(int n, int groups, int participants, double noise, std::mt19937& rng,
                        const std::vector<std::pair<int, int>>& alwaysWith = {}) {
    // With no noise, n = 6 and 3 groups give the piles "1 4", "2 5" and "3 6".
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> anyPile(0, groups - 1);
    QStringList sorts;
    for (int p = 0; p < participants; ++p) {
        // Indexed by statement number from 1, so slot 0 is unused.
        std::vector<int> pileOf(static_cast<std::size_t>(n) + 1);
        for (int s = 1; s <= n; ++s)
            pileOf[s] = chance(rng) < noise ? anyPile(rng) : (s - 1) % groups;
        // The pairs are applied after the noise, in order, so b takes a's pile even if b was drawn
        // elsewhere; a chain such as (1, 2), (2, 3) puts 3 with 1.
        for (const auto& [a, b] : alwaysWith)
            pileOf[b] = pileOf[a];
        std::vector<std::vector<int>> piles(static_cast<std::size_t>(groups));
        for (int s = 1; s <= n; ++s)
            piles[pileOf[s]].push_back(s);
        sorts.append(pilesText(piles));
    }
    return sorts;
}

// Reads y at the same indices as x, so y must be at least as long.
std::vector<MapPoint> pointsOf(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<MapPoint> points;
    for (std::size_t i = 0; i < x.size(); ++i)
        points.push_back({x[i], y[i]});
    return points;
}

double distance(const MapPoint& a, const MapPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Records what the computation reports, and answers false from the `stopAt`-th report on (never when 0).
class RecordingProgress : public Progress {
  public:
    int stopAt = 0;
    QStringList stages;
    qint64 size = -1;
    std::vector<qint64> reports;
    void Stage(const QString& text, qint64 stageSize) override {
        stages.append(text);
        size = stageSize;
    }
    bool Advance(qint64 done) override {
        reports.push_back(done);
        // Each Advance is recorded before the answer. With stopAt = 1 the very first report
        // already answers false, since the count is 1 and not below 1.
        return stopAt == 0 || static_cast<int>(reports.size()) < stopAt;
    }
};

// Uses a progress that never stops, so the result is either a map or a message.
StatementMapResult compute(const SortCounts& counts, const StatementMapOptions& options = {}) {
    RecordingProgress progress;
    return ComputeStatementMap(counts, options, progress);
}

// What every map must be: one finite point per statement, in normal form.
void expectNormalForm(const std::vector<MapPoint>& points, const std::string& what) {
    const double n = double(points.size());
    double sx = 0, sy = 0;
    for (const MapPoint& p : points) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what;
        sx += p.x;
        sy += p.y;
    }
    // Centred: both coordinate means are 0 to within 1e-12.
    EXPECT_NEAR(sx / n, 0.0, 1e-12) << what << ": centred";
    EXPECT_NEAR(sy / n, 0.0, 1e-12) << what << ": centred";
    double xx = 0, xy = 0, yy = 0;
    for (const MapPoint& p : points) {
        xx += p.x * p.x;
        xy += p.x * p.y;
        yy += p.y * p.y;
    }
    // Scale: the mean squared distance from the centre is 1.
    EXPECT_NEAR((xx + yy) / n, 1.0, 1e-12) << what << ": mean squared distance from the centre";
    // A zero cross product xy means the axes are the principal axes; the next check orders them by
    // spread.
    EXPECT_NEAR(xy / n, 0.0, 1e-12) << what << ": principal axes";
    EXPECT_GE(xx, yy) << what << ": the first axis has the larger spread";
    // For each axis, the first point whose coordinate is not 0 (beyond 1e-12) must lie on the
    // positive side, which fixes the reflection.
    for (auto coordinate : {&MapPoint::x, &MapPoint::y}) {
        const auto off = std::find_if(points.begin(), points.end(),
                                      [&](const MapPoint& p) { return std::fabs(p.*coordinate) > 1e-12; });
        if (off != points.end()) {
            EXPECT_GT((*off).*coordinate, 0.0)
                << what << ": the first point off an axis is on its positive side";
        }
    }
}

const StatementMapMethod bothMethods[] = {StatementMapMethod::Ordinal, StatementMapMethod::Ratio};

std::string nameOf(StatementMapMethod method) {
    return method == StatementMapMethod::Ordinal ? "ordinal" : "ratio";
}

// Seed 1 unless given, so that runs are reproducible.
StatementMapOptions optionsFor(StatementMapMethod method, std::uint32_t seed = 1) {
    StatementMapOptions options;
    options.method = method;
    options.seed = seed;
    return options;
}

// --- The counts -------------------------------------------------------------------------------------------

TEST(StatementMapCountsTest, EachValidSortCountsAPairOnceAtMost) {
    struct Pair {
        int a, b, together; // statement numbers from 1
    };
    struct Case {
        const char* what;
        int n;
        QStringList sorts;
        int validSorts;
        std::vector<Pair> pairs;
    };
    // A pair counts once per valid sort, however often it meets in that sort. "1 2\r\n1 2 3" gives
    // 1 for the pair 1–2 although two piles hold it. A blank sort, or one of bad tokens only,
    // places nothing and is not a valid sort, while a sort of a single statement is.
    const Case cases[] = {
        {"a statement in two piles", 3, {"1 2\r\n1 2 3"}, 1, {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}}},
        {"a statement written twice in one pile", 3, {"1 1 2\r\n3"}, 1, {{1, 2, 1}, {1, 3, 0}}},
        {"blank sorts and sorts of bad tokens place nothing",
         3,
         {"", "  \r\n", "x y", "1 2\r\n3"},
         1,
         {{1, 2, 1}, {2, 3, 0}}},
        {"a sort of one statement is valid", 3, {"2", "1 2 3"}, 2, {{1, 2, 1}, {1, 3, 1}}},
        {"a pile stops at its first bad token", 4, {"1 2 x 3\r\n4"}, 1, {{1, 2, 1}, {1, 3, 0}, {2, 3, 0}}},
        {"a number beyond the statements", 3, {"1 9 2\r\n3"}, 1, {{1, 2, 0}}},
        {"several participants",
         4,
         {"1 2\r\n3 4", "1 2 3\r\n4", "1\r\n2\r\n3\r\n4"},
         3,
         {{1, 2, 2}, {3, 4, 1}, {1, 3, 1}, {1, 4, 0}}},
    };
    for (const Case& c : cases) {
        const SortCounts counts = countsOf(c.n, c.sorts);
        EXPECT_EQ(counts.sorts, c.validSorts) << c.what;
        ASSERT_EQ(counts.together.Size(), c.n) << c.what;
        for (const Pair& p : c.pairs) {
            EXPECT_EQ(counts.together(p.a - 1, p.b - 1), p.together) << c.what << " " << p.a << "-" << p.b;
            EXPECT_EQ(counts.together(p.b - 1, p.a - 1), p.together) << c.what << " " << p.b << "-" << p.a;
        }
        for (int i = 0; i < c.n; ++i)
            for (int j = 0; j < c.n; ++j) {
                if (i != j) {
                    // No pair can be together in more sorts than there are valid sorts.
                    EXPECT_LE(counts.together(i, j), counts.sorts) << c.what;
                }
            }
    }
}

// --- No map -----------------------------------------------------------------------------------------------

TEST(StatementMapTest, TooFewStatementsOrNoValidSortGiveAMessageAndNoMap) {
    const QString tooFew = QString::fromUtf8("Il faut au moins trois énoncés pour la carte des énoncés.");
    const QString noSort =
        QString::fromUtf8("Aucun tri valide\u00a0: la carte des énoncés ne peut pas être calculée.");
    struct Case {
        const char* what;
        SortCounts counts;
        QString message;
    };
    // "No statement" also has no sort yet gets the statement message, so the statement check comes
    // first.
    const Case cases[] = {
        {"no statement", countsOf(0, {}), tooFew},
        {"two statements", countsOf(2, {"1 2", "1\r\n2"}), tooFew},
        {"no sort", countsOf(4, {}), noSort},
        {"only blank sorts", countsOf(4, {"", "x"}), noSort},
    };
    for (const Case& c : cases) {
        const StatementMapResult result = compute(c.counts);
        EXPECT_FALSE(result.map.has_value()) << c.what;
        EXPECT_FALSE(result.cancelled) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
    }
}

// --- The map ----------------------------------------------------------------------------------------------

class StatementMapRunsTest : public ::testing::Test {
  protected:
    // A fixed seed of 7 gives the same counts on every call: 18 statements in 3 themes, sorted by
    // 12 participants with a noise of 0.25.
    static SortCounts themedCounts(int n = 18, int groups = 3, int participants = 12, double noise = 0.25) {
        std::mt19937 rng(7);
        return countsOf(n, themedSorts(n, groups, participants, noise, rng));
    }
};

TEST_F(StatementMapRunsTest, TheStressReportedIsTheStressOfTheCoordinatesAndNoStartDoesBetter) {
    const SortCounts counts = themedCounts();
    for (StatementMapMethod method : bothMethods) {
        const StatementMapOptions options = optionsFor(method);
        const StatementMapResult result = compute(counts, options);
        ASSERT_TRUE(result.map.has_value()) << nameOf(method) << result.message.toStdString();
        const StatementMap& map = *result.map;
        EXPECT_TRUE(result.message.isEmpty());
        // One start more than the random starts.
        EXPECT_EQ(map.starts, options.randomStarts + 1);
        EXPECT_EQ(map.options, options);
        EXPECT_GE(map.iterations, 1);
        EXPECT_LE(map.iterations, options.maxIterations);
        EXPECT_GT(map.stress, 0.0) << nameOf(method) << ": noisy sorts cannot be drawn exactly";
        EXPECT_LT(map.stress, 0.5) << nameOf(method);
        // The reported stress is recomputed from the final coordinates, so the normal form applied
        // afterwards must leave the stress unchanged.
        EXPECT_NEAR(map.stress, StatementMapStress(counts, map.coordinates, method), 1e-12) << nameOf(method);

        const Smacof2D problem = StatementMapProblem(counts, method);
        for (int start = 0; start <= options.randomStarts; ++start) {
            // Each start is run again on its own. Its stored stress must match its coordinates,
            // and the kept map must be no worse than any start.
            const Smacof2D::Run run = RunStatementMapStart(problem, options, start);
            const double stress = StatementMapStress(counts, pointsOf(run.x, run.y), method);
            EXPECT_NEAR(stress, run.stress, 1e-12) << nameOf(method) << " start " << start;
            EXPECT_GE(stress, map.stress - 1e-12) << nameOf(method) << " start " << start;
        }
    }
}

// The map is the best start's configuration in normal form, bit for bit, however the starts were spread over
// the threads; and the same input gives the same bits again.
TEST_F(StatementMapRunsTest, TheMapIsTheBestStartInNormalFormBitForBit) {
    const SortCounts counts = themedCounts();
    for (StatementMapMethod method : bothMethods) {
        const StatementMapOptions options = optionsFor(method, 12345u);
        const StatementMapResult first = compute(counts, options);
        const StatementMapResult second = compute(counts, options);
        ASSERT_TRUE(first.map && second.map);
        // Two computations from the same options must agree bit for bit.
        EXPECT_EQ(first.map->coordinates, second.map->coordinates) << nameOf(method);
        EXPECT_EQ(first.map->stress, second.map->stress) << nameOf(method);
        EXPECT_EQ(first.map->bridging, second.map->bridging) << nameOf(method);

        const Smacof2D problem = StatementMapProblem(counts, method);
        Smacof2D::Run best;
        best.stress = std::numeric_limits<double>::infinity();
        for (int start = 0; start <= options.randomStarts; ++start) {
            Smacof2D::Run run = RunStatementMapStart(problem, options, start);
            // Strict < keeps the earliest start among equal stresses; the computation must choose
            // the same way, or a tie would give different bits.
            if (run.stress < best.stress)
                best = std::move(run);
        }
        // Normal form comes after choosing the best start, and the map must equal this result
        // exactly, with that start's iterations.
        ToMapNormalForm(best.x, best.y);
        EXPECT_EQ(first.map->coordinates, pointsOf(best.x, best.y)) << nameOf(method);
        EXPECT_EQ(first.map->iterations, best.iterations) << nameOf(method);
    }
}

TEST_F(StatementMapRunsTest, EveryMapIsInNormalForm) {
    struct Case {
        const char* what;
        SortCounts counts;
        StatementMapOptions options;
    };
    StatementMapOptions classicalOnly;
    // No random start: the classical start is the only run.
    classicalOnly.randomStarts = 0;
    StatementMapOptions fewIterations = optionsFor(StatementMapMethod::Ratio, 99);
    fewIterations.maxIterations = 3;
    const Case cases[] = {
        {"ordinal", themedCounts(), optionsFor(StatementMapMethod::Ordinal)},
        {"ratio", themedCounts(), optionsFor(StatementMapMethod::Ratio)},
        {"another seed", themedCounts(), optionsFor(StatementMapMethod::Ordinal, 4000000000u)},
        {"the classical start alone", themedCounts(25, 4, 9, 0.3), classicalOnly},
        {"three iterations", themedCounts(25, 4, 9, 0.3), fewIterations},
        {"three statements", countsOf(3, {"1 2\r\n3", "1\r\n2 3"}), optionsFor(StatementMapMethod::Ordinal)},
        {"one pile each", countsOf(5, {"1 2 3 4 5"}), optionsFor(StatementMapMethod::Ordinal)},
        {"one statement per pile", countsOf(6, {"1\r\n2\r\n3\r\n4\r\n5\r\n6"}),
         optionsFor(StatementMapMethod::Ratio)},
    };
    for (const Case& c : cases) {
        const StatementMapResult result = compute(c.counts, c.options);
        ASSERT_TRUE(result.map.has_value()) << c.what;
        ASSERT_EQ(result.map->coordinates.size(), static_cast<std::size_t>(c.counts.together.Size()))
            << c.what;
        expectNormalForm(result.map->coordinates, c.what);
        EXPECT_NEAR(result.map->stress,
                    StatementMapStress(c.counts, result.map->coordinates, c.options.method), 1e-12)
            << c.what;
    }
}

TEST_F(StatementMapRunsTest, AnotherSeedGivesAValidMapToo) {
    const SortCounts counts = themedCounts();
    const StatementMapResult one = compute(counts, optionsFor(StatementMapMethod::Ordinal, 1));
    const StatementMapResult other = compute(counts, optionsFor(StatementMapMethod::Ordinal, 2));
    ASSERT_TRUE(one.map && other.map);
    expectNormalForm(other.map->coordinates, "seed 2");
    EXPECT_EQ(other.map->options.seed, 2u);
    // Both runs keep the classical start among theirs, so neither can be much worse than the other.
    EXPECT_LT(std::fabs(one.map->stress - other.map->stress), 0.05);
}

// The two statements' dissimilarities to every other are the same and 0 to each other: the maps the scaling
// converges to put them on one point. Run to convergence: at the default tolerance a run may stop while an
// ordinal map still holds them a thousandth of its scale apart.
TEST_F(StatementMapRunsTest, StatementsAlwaysSortedTogetherShareTheirPoint) {
    std::mt19937 rng(11);
    const SortCounts counts = countsOf(16, themedSorts(16, 4, 10, 0.3, rng, {{1, 2}, {9, 16}}));
    // Statements 1 and 2, and 9 and 16, are together in every valid sort, so their dissimilarity
    // is 0.
    ASSERT_EQ(counts.together(0, 1), counts.sorts);
    ASSERT_EQ(counts.together(8, 15), counts.sorts);
    for (StatementMapMethod method : bothMethods) {
        StatementMapOptions options = optionsFor(method);
        // A tolerance of 1e-10 and up to 100,000 iterations let the runs converge, as the comment
        // above requires.
        options.tolerance = 1e-10;
        options.maxIterations = 100000;
        const StatementMapResult result = compute(counts, options);
        ASSERT_TRUE(result.map.has_value());
        const std::vector<MapPoint>& points = result.map->coordinates;
        // The map's scale is 1: the mean squared distance from its centre.
        EXPECT_LT(distance(points[0], points[1]), 1e-6) << nameOf(method);
        EXPECT_LT(distance(points[8], points[15]), 1e-6) << nameOf(method);
        // The two pairs must not collapse onto each other: 0.1 is a tenth of the map's unit scale.
        EXPECT_GT(distance(points[0], points[8]), 0.1) << nameOf(method);
    }
}

TEST_F(StatementMapRunsTest, TwoHalvesSortedApartByEveryoneSeparate) {
    // Everyone puts 1..6 and 7..12 in different piles; some split a half further.
    const QStringList sorts = {"1 2 3 4 5 6\r\n7 8 9 10 11 12", "1 2 3\r\n4 5 6\r\n7 8 9 10 11 12",
                               "1 2 3 4 5 6\r\n7 8\r\n9 10 11 12", "6 5 4 3 2 1\r\n12 11 10 9 8 7",
                               "1 4\r\n2 3 5 6\r\n7 10 11\r\n8 9 12"};
    const SortCounts counts = countsOf(12, sorts);
    for (StatementMapMethod method : bothMethods) {
        const StatementMapResult result = compute(counts, optionsFor(method));
        ASSERT_TRUE(result.map.has_value());
        const std::vector<MapPoint>& points = result.map->coordinates;
        MapPoint centre[2];
        // s / 6 is 0 for statements 1 to 6 and 1 for statements 7 to 12.
        for (int s = 0; s < 12; ++s) {
            centre[s / 6].x += points[s].x / 6;
            centre[s / 6].y += points[s].y / 6;
        }
        for (int s = 0; s < 12; ++s)
            EXPECT_LT(distance(points[s], centre[s / 6]), distance(points[s], centre[1 - s / 6]))
                << nameOf(method) << " statement " << s + 1;
        // A line across the segment between the centres separates the halves: along that segment every
        // point of the first half comes before every point of the second.
        const double dx = centre[1].x - centre[0].x;
        const double dy = centre[1].y - centre[0].y;
        double lastOfFirst = -std::numeric_limits<double>::infinity();
        double firstOfSecond = std::numeric_limits<double>::infinity();
        for (int s = 0; s < 12; ++s) {
            // Projects each point onto the direction from the first centre to the second. The
            // separation holds if the first half's largest projection is below the second half's
            // smallest.
            const double along = points[s].x * dx + points[s].y * dy;
            if (s < 6)
                lastOfFirst = std::max(lastOfFirst, along);
            else
                firstOfSecond = std::min(firstOfSecond, along);
        }
        EXPECT_LT(lastOfFirst, firstOfSecond) << nameOf(method);
    }
}

// Counts whose dissimilarities are the distances of a 3 × 4 rectangle (1 (0, 0), 2 (3, 0), 3 (0, 4), 4 (3,
// 4)): sides 3 and 4, diagonals 5, over 5 sorts. The ratio map must draw the rectangle itself, the ordinal
// map something no worse.
TEST_F(StatementMapRunsTest, DissimilaritiesOfAPlaneFigureAreDrawnExactly) {
    SortCounts counts{SquareTable<std::int32_t>(4), 5};
    // Each count is 5 minus the side it should give: 2 for sides of 3, 1 for sides of 4, and 0 for
    // the diagonals of 5.
    const int pairs[][3] = {{1, 2, 5 - 3}, {3, 4, 5 - 3}, {1, 3, 5 - 4}, {2, 4, 5 - 4}, {1, 4, 0}, {2, 3, 0}};
    for (const auto& [a, b, t] : pairs)
        counts.together(a - 1, b - 1) = counts.together(b - 1, a - 1) = t;
    for (StatementMapMethod method : bothMethods) {
        const StatementMapResult result = compute(counts, optionsFor(method));
        ASSERT_TRUE(result.map.has_value());
        // Both methods can draw these counts with no error, so the stress is near 0.
        EXPECT_LT(result.map->stress, 1e-6) << nameOf(method);
        if (method == StatementMapMethod::Ratio) {
            const std::vector<MapPoint>& p = result.map->coordinates;
            // The map is scaled to its normal form, so lengths are compared as ratios to side 1–2,
            // which stands for 3.
            const double side = distance(p[0], p[1]);
            EXPECT_NEAR(distance(p[2], p[3]) / side, 1.0, 1e-4);
            EXPECT_NEAR(distance(p[0], p[2]) / side, 4.0 / 3.0, 1e-4);
            EXPECT_NEAR(distance(p[1], p[3]) / side, 4.0 / 3.0, 1e-4);
            EXPECT_NEAR(distance(p[0], p[3]) / side, 5.0 / 3.0, 1e-4);
            EXPECT_NEAR(distance(p[1], p[2]) / side, 5.0 / 3.0, 1e-4);
        }
    }
}

// Every Guttman step of a run lowers the stress: a run allowed k iterations makes k of them (it ends early on
// a step that would raise the stress), each ending lower than the one before.
TEST_F(StatementMapRunsTest, EachIterationLowersTheStress) {
    const SortCounts counts = themedCounts();
    for (StatementMapMethod method : bothMethods) {
        StatementMapOptions options = optionsFor(method);
        // A tolerance of 0 rules out convergence, so each run must use all k iterations it is
        // allowed.
        options.tolerance = 0.0;
        const Smacof2D problem = StatementMapProblem(counts, method);
        // The comma expression sets maxIterations to 1 before the options are passed. Every run
        // uses start 3, so each longer run repeats the shorter one's steps.
        double previous = RunStatementMapStart(problem, (options.maxIterations = 1, options), 3).stress;
        for (int k = 2; k <= 25; ++k) {
            options.maxIterations = k;
            const Smacof2D::Run run = RunStatementMapStart(problem, options, 3);
            ASSERT_EQ(run.iterations, k) << nameOf(method);
            EXPECT_LT(run.stress, previous) << nameOf(method) << " iteration " << k;
            previous = run.stress;
        }
    }
}

// The stress against a hand-worked configuration of 3 statements sorted by 2 participants: T(1, 2) = 2,
// T(1, 3) = T(2, 3) = 1, so the dissimilarities are δ(1, 2) = 0 and δ(1, 3) = δ(2, 3) = 1.
TEST(StatementMapStressTest, HandWorkedStresses) {
    const SortCounts counts = countsOf(3, {"1 2 3", "1 2\r\n3"});
    ASSERT_EQ(counts.together(0, 1), 2);
    ASSERT_EQ(counts.together(0, 2), 1);
    struct Case {
        const char* what;
        std::vector<MapPoint> points;
        StatementMapMethod method;
        double stress;
    };
    const Case cases[] = {
        // d = (1, 2, √5) in the order of δ: already monotone. Equal δ at unequal distances is no fault
        // under the primary approach to ties.
        {"monotone", {{0, 0}, {1, 0}, {0, 2}}, StatementMapMethod::Ordinal, 0.0},
        // d(1, 2) = 3 above d(1, 3) = 1: both pool at 2, d(2, 3) = √10 keeps its own value.
        // σ² = (1² + 1²) / (9 + 1 + 10).
        {"one violation", {{0, 0}, {3, 0}, {0, 1}}, StatementMapMethod::Ordinal, std::sqrt(0.1)},
        // Ratio: d̂ = bδ with b = (2 + √5) / 2; residuals 1 and ±(√5 − 2) / 2 over Σd² = 10.
        {"ratio",
         {{0, 0}, {1, 0}, {0, 2}},
         StatementMapMethod::Ratio,
         std::sqrt((11 - 4 * std::sqrt(5.0)) / 20)},
        {"all on one point", {{1, 1}, {1, 1}, {1, 1}}, StatementMapMethod::Ordinal, 0.0},
    };
    // "All on one point" has every distance 0 and must give a stress of 0 rather than 0/0.
    for (const Case& c : cases)
        EXPECT_NEAR(StatementMapStress(counts, c.points, c.method), c.stress, 1e-14) << c.what;
    // The stress does not depend on the map's scale, position or turn.
    for (const Case& c : cases) {
        std::vector<MapPoint> moved;
        for (const MapPoint& p : c.points)
            moved.push_back({3 + 2.5 * (0.6 * p.x - 0.8 * p.y), -1 + 2.5 * (0.8 * p.x + 0.6 * p.y)});
        EXPECT_NEAR(StatementMapStress(counts, moved, c.method), c.stress, 1e-13) << c.what;
    }
}

// --- Bridging ---------------------------------------------------------------------------------------------

// Five statements at 1 (0, 0), 2 (3, 0), 3 (0, 4), 4 (3, 4), 5 (6, 0); distances d12 = 3, d13 = 4, d14 = 5,
// d23 = 5, d24 = 4, d25 = 3, d34 = 3, d45 = 5. Sorted together: T12 = 2, T13 = 1, T24 = 1, T34 = 3, T45 = 1,
// every other pair 0.
//   b1 = (2·3 + 1·4) / 3 = 10/3      b2 = (2·3 + 1·4) / 3 = 10/3     b3 = (1·4 + 3·3) / 4 = 13/4
//   b4 = (1·4 + 3·3 + 1·5) / 5 = 18/5    b5 = 1·5 / 1 = 5
// min 13/4, max 5, range 7/4: B = (1/21, 1/21, 0, 1/5, 1).
TEST(StatementMapBridgingTest, HandWorkedFiveStatements) {
    SquareTable<std::int32_t> together(5);
    const int pairs[][3] = {{1, 2, 2}, {1, 3, 1}, {2, 4, 1}, {3, 4, 3}, {4, 5, 1}};
    for (const auto& [a, b, t] : pairs)
        together(a - 1, b - 1) = together(b - 1, a - 1) = t;
    const std::vector<MapPoint> points = {{0, 0}, {3, 0}, {0, 4}, {3, 4}, {6, 0}};
    // Each statement's b is its distances to the statements it was sorted with, weighted by the
    // counts. The values are then rescaled so that the lowest b gives 0 and the highest 1.
    const std::vector<double> bridging = BridgingValues(together, points);
    const std::vector<double> expected = {1.0 / 21, 1.0 / 21, 0.0, 0.2, 1.0};
    ASSERT_EQ(bridging.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(bridging[i], expected[i], 1e-14) << "statement " << i + 1;

    ClusterSummaryList clusters = {{"A", ClusterInfo{{}, {1, 2}, 1}},
                                   {"B", ClusterInfo{{}, {5, 3, 4}, 2}},
                                   {"Vide", ClusterInfo{{}, {}, 3}},
                                   {"Hors carte", ClusterInfo{{}, {9}, 4}}};
    // Cluster means of the bridging values. An empty cluster, or one whose members all lie beyond
    // the map, such as statement 9, gives NaN rather than 0.
    const std::vector<double> means = ClusterBridging(bridging, clusters);
    ASSERT_EQ(means.size(), 4u);
    EXPECT_NEAR(means[0], 1.0 / 21, 1e-14);
    EXPECT_NEAR(means[1], (0.0 + 0.2 + 1.0) / 3, 1e-14);
    EXPECT_TRUE(std::isnan(means[2]));
    EXPECT_TRUE(std::isnan(means[3]));
}

TEST(StatementMapBridgingTest, EdgeCases) {
    const std::vector<MapPoint> points = {{0, 0}, {1, 0}, {0, 1}, {5, 5}};
    // Nobody sorted anything together: every b is 0, so every B is 0.
    const std::vector<double> none = BridgingValues(SquareTable<std::int32_t>(4), points);
    EXPECT_EQ(none, std::vector<double>(4, 0.0));
    // Statement 4, never sorted with another, gets b = 0: the lowest, whatever its place.
    SquareTable<std::int32_t> together(4);
    together(0, 1) = together(1, 0) = 1; // b1 = b2 = 1
    together(0, 2) = together(2, 0) = 1; // b1 = 1, b3 = 1
    together(1, 2) = together(2, 1) = 2; // b2 = (1 + 2√2) / 3, b3 = (1 + 2√2) / 3
    const std::vector<double> values = BridgingValues(together, points);
    ASSERT_EQ(values.size(), 4u);
    // Statement 4 has no count, so its b is 0, the minimum, although it lies farthest away. b2 and
    // b3 share the maximum, (1 + 2√2)/3, so both get 1.
    EXPECT_EQ(values[3], 0.0);
    EXPECT_NEAR(values[0], 1.0 / ((1 + 2 * std::sqrt(2.0)) / 3), 1e-14);
    EXPECT_EQ(values[1], 1.0);
    EXPECT_EQ(values[2], 1.0);
}

TEST_F(StatementMapRunsTest, TheMapCarriesTheBridgingOfItsCoordinates) {
    const SortCounts counts = themedCounts();
    const StatementMapResult result = compute(counts);
    ASSERT_TRUE(result.map.has_value());
    // The bridging is taken from the final normal-form coordinates, so it rescales to exactly 0
    // and 1.
    EXPECT_EQ(result.map->bridging, BridgingValues(counts.together, result.map->coordinates));
    EXPECT_EQ(*std::min_element(result.map->bridging.begin(), result.map->bridging.end()), 0.0);
    EXPECT_EQ(*std::max_element(result.map->bridging.begin(), result.map->bridging.end()), 1.0);
}

// --- Progress and cancelling ------------------------------------------------------------------------------

TEST_F(StatementMapRunsTest, ReportsOneStageAndSpendsItsWholeBudget) {
    const SortCounts counts = themedCounts();
    StatementMapOptions options;
    options.randomStarts = 4;
    options.maxIterations = 300;
    RecordingProgress progress;
    const StatementMapResult result = ComputeStatementMap(counts, options, progress);
    ASSERT_TRUE(result.map.has_value());
    EXPECT_EQ(progress.stages, QStringList{QString::fromUtf8("Carte des énoncés")});
    // The stage size is the whole budget: (4 random starts + 1) × 300 iterations.
    EXPECT_EQ(progress.size, 5 * 300);
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_TRUE(std::is_sorted(progress.reports.begin(), progress.reports.end()));
    // Reports never go back, and the last one reaches the full size even if runs end before their
    // iterations are used up.
    EXPECT_EQ(progress.reports.back(), progress.size);
}

TEST_F(StatementMapRunsTest, AStopAskedByTheProgressLeavesNoMap) {
    struct Case {
        const char* what;
        SortCounts counts;
        StatementMapOptions options;
    };
    // Runs far longer than the first report: the workers must stop in the middle.
    StatementMapOptions long_;
    // A hundred random starts, up to 100,000 iterations each, with no early convergence.
    long_.randomStarts = 100;
    long_.maxIterations = 100000;
    long_.tolerance = 0.0;
    const Case cases[] = {
        {"at the only report of a short computation", countsOf(4, {"1 2\r\n3 4", "1 3\r\n2 4"}), {}},
        {"in the middle of a long one", themedCounts(60, 5, 20, 0.4), long_},
    };
    for (const Case& c : cases) {
        RecordingProgress progress;
        // The first report already asks to stop.
        progress.stopAt = 1;
        const StatementMapResult result = ComputeStatementMap(c.counts, c.options, progress);
        EXPECT_TRUE(result.cancelled) << c.what;
        EXPECT_FALSE(result.map.has_value()) << c.what;
        // A cancelled computation has no map and no message.
        EXPECT_TRUE(result.message.isEmpty()) << c.what;
        // Exactly one report means no worker reports again once the stop is seen.
        EXPECT_EQ(progress.reports.size(), 1u) << c.what;
    }
}

// --- Options ----------------------------------------------------------------------------------------------

TEST(StatementMapOptionsTest, RoundTripThroughTheOptionsFile) {
    StatementMapOptions options;
    options.method = StatementMapMethod::Ratio;
    options.randomStarts = 37;
    options.seed = 4000000000u;
    options.maxIterations = 2500;
    // A third of 1e-7 has no short decimal form, so the round trip must keep full precision.
    options.tolerance = 1.0 / 3.0 * 1e-7;
    IniFile ini;
    WriteStatementMapOptions(ini, options);
    EXPECT_EQ(ReadStatementMapOptions(IniFile::FromText(ini.Text())), options);
    EXPECT_TRUE(ini.HasSection(QStringLiteral("PointMap")));

    // An empty file gives the defaults, and writing the defaults reads back as the defaults.
    EXPECT_EQ(ReadStatementMapOptions(IniFile()), StatementMapOptions{});
    WriteStatementMapOptions(ini, StatementMapOptions{});
    EXPECT_EQ(ReadStatementMapOptions(IniFile::FromText(ini.Text())), StatementMapOptions{});
}

TEST(StatementMapOptionsTest, AbsentOrUnreadableValuesTakeTheDefaultsAndCountsAreClamped) {
    struct Case {
        const char* key;
        const char* value;
        StatementMapOptions expected;
    };
    // Applies one change to default options, so each case states only what differs.
    auto with = [](auto change) {
        StatementMapOptions options;
        change(options);
        return options;
    };
    const StatementMapOptions defaults;
    // The method accepts "ratio" in any case and with blanks around it, and any other word leaves
    // the default. Starts are clamped to 0–100 and iterations to 1–100,000, but "2.5" is rejected,
    // not truncated. The seed takes the full unsigned 32-bit range and rejects anything outside
    // it. The tolerance accepts a decimal comma and 0, but rejects negative, NaN and infinite
    // values.
    const Case cases[] = {
        {"Method", "ratio", with([](auto& o) { o.method = StatementMapMethod::Ratio; })},
        {"Method", " Ratio ", with([](auto& o) { o.method = StatementMapMethod::Ratio; })},
        {"Method", "ordinal", defaults},
        {"Method", "metric", defaults},
        {"Starts", "abc", defaults},
        {"Starts", "", defaults},
        {"Starts", "2.5", defaults},
        {"Starts", "0", with([](auto& o) { o.randomStarts = 0; })},
        {"Starts", "-5", with([](auto& o) { o.randomStarts = 0; })},
        {"Starts", "1000", with([](auto& o) { o.randomStarts = 100; })},
        {"Starts", "99999999999999", with([](auto& o) { o.randomStarts = 100; })},
        {"Seed", "4294967295", with([](auto& o) { o.seed = 4294967295u; })},
        {"Seed", "0", with([](auto& o) { o.seed = 0; })},
        {"Seed", "4294967296", defaults},
        {"Seed", "-1", defaults},
        {"Seed", "graine", defaults},
        {"MaxIterations", "0", with([](auto& o) { o.maxIterations = 1; })},
        {"MaxIterations", "200000", with([](auto& o) { o.maxIterations = 100000; })},
        {"MaxIterations", "50", with([](auto& o) { o.maxIterations = 50; })},
        {"MaxIterations", "beaucoup", defaults},
        {"Tolerance", "1e-9", with([](auto& o) { o.tolerance = 1e-9; })},
        {"Tolerance", "0,0005", with([](auto& o) { o.tolerance = 0.0005; })},
        {"Tolerance", "0", with([](auto& o) { o.tolerance = 0.0; })},
        {"Tolerance", "-1", defaults},
        {"Tolerance", "nan", defaults},
        {"Tolerance", "inf", defaults},
        {"Tolerance", "x", defaults},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ini.WriteString(QStringLiteral("PointMap"), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(ReadStatementMapOptions(ini), c.expected) << c.key << "=" << c.value;
    }
}

// --- The numeric pieces -----------------------------------------------------------------------------------

// The isotonic fit's closed form: f(k) = max over i ≤ k of min over j ≥ k of mean(values[i..j]).
std::vector<double> isotonicByMinMax(const std::vector<double>& values) {
    // A cubic-time reference. For {3, 1}: at k = 0 the means from i = 0 are 3 and 2, the lowest is
    // 2; at k = 1 they are 2 (i = 0) and 1 (i = 1), the highest is 2; so the fit is {2, 2}.
    const std::size_t n = values.size();
    std::vector<double> fitted(n);
    for (std::size_t k = 0; k < n; ++k) {
        double best = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i <= k; ++i) {
            double lowest = std::numeric_limits<double>::infinity();
            double sum = 0.0;
            for (std::size_t j = i; j < n; ++j) {
                sum += values[j];
                // Only means of ranges that reach position k take part in the minimum.
                if (j >= k)
                    lowest = std::min(lowest, sum / double(j - i + 1));
            }
            best = std::max(best, lowest);
        }
        fitted[k] = best;
    }
    return fitted;
}

TEST(MonotoneRegressionTest, FitsTheNearestNonDecreasingSequence) {
    struct Case {
        std::vector<double> values;
        std::vector<double> fitted;
    };
    // In {1, 3, 2, 4, 0} the last four values pool to 9/4 = 2.25, since no shorter pool stays
    // non-decreasing.
    const Case cases[] = {
        {{}, {}},
        {{5}, {5}},
        {{1, 2, 2, 7}, {1, 2, 2, 7}},
        {{3, 1}, {2, 2}},
        {{1, 3, 2, 4, 0}, {1, 2.25, 2.25, 2.25, 2.25}},
        {{4, 3, 2, 1}, {2.5, 2.5, 2.5, 2.5}},
    };
    // Each Fit call gets a length up to the constructor's argument: at most 5 here and 40 for
    // large.
    MonotoneRegression regression(8);
    for (const Case& c : cases) {
        std::vector<double> fitted(c.values.size());
        regression.Fit(c.values.data(), fitted.data(), static_cast<std::int32_t>(c.values.size()));
        EXPECT_EQ(fitted, c.fitted);
    }
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> level(0, 6);
    MonotoneRegression large(40);
    for (int round = 0; round < 50; ++round) {
        // Lengths 1 to 40 with integer values 0 to 6, so ties and long pools are frequent.
        std::vector<double> values(1 + round % 40);
        for (double& v : values)
            v = level(rng);
        const std::vector<double> expected = isotonicByMinMax(values);
        // In place, as the scaling does not, but may.
        large.Fit(values.data(), values.data(), static_cast<std::int32_t>(values.size()));
        for (std::size_t k = 0; k < values.size(); ++k)
            EXPECT_NEAR(values[k], expected[k], 1e-12) << "round " << round << " position " << k;
    }
}

// Whatever the points did since the last fit, small moves or a reshuffle, however the distances tie and
// however the levels pool, the fit is the regression over the order a full sort by (level, distance, pair)
// gives. The points of the pooling case move like those of a scaling run: about a hidden map that the levels
// describe, with noise, so that pools reach across levels and stop inside them.
TEST(PrimaryMonotoneFitTest, FitsAsTheRegressionOverTheFullySortedOrder) {
    struct Case {
        const char* what;
        std::int32_t n;
        std::int32_t maxLevel;
        int grid;     // points on a grid of this many steps a side, so that distances tie; 0 for anywhere
        double noise; // of the levels about the hidden map's distances, in levels; below 0: levels at random
        double step;  // how far each coordinate moves at most between fits
    };
    const Case cases[] = {
        {"levels at random, distances tied", 40, 4, 6, -1.0, 0.05},
        {"levels of a hidden map", 160, 40, 0, 3.0, 0.01},
        {"levels of a hidden map, large steps", 120, 25, 0, 1.5, 0.2},
        {"noisy levels of a hidden map, large steps", 114, 29, 0, 5.4, 0.13},
        {"one level", 30, 0, 0, -1.0, 0.02},
        {"every pair a level of its own", 12, 65, 0, -1.0, 0.02},
    };
    for (const Case& c : cases) {
        std::mt19937 rng(5);
        // Pairs are numbered with i from 1 and j below i, so pair p of (i, j) is i(i − 1)/2 + j;
        // every loop over pairs uses this order.
        const std::int32_t pairs = c.n * (c.n - 1) / 2;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<double> x(c.n), y(c.n);
        for (int i = 0; i < c.n; ++i) {
            x[i] = c.grid > 0 ? std::uniform_int_distribution<int>(0, c.grid)(rng) : unit(rng);
            y[i] = c.grid > 0 ? std::uniform_int_distribution<int>(0, c.grid)(rng) : unit(rng);
        }
        std::vector<std::int32_t> levels(pairs);
        std::normal_distribution<double> noise(0.0, std::max(c.noise, 0.0));
        for (std::int32_t i = 1, p = 0; i < c.n; ++i)
            for (std::int32_t j = 0; j < i; ++j, ++p) {
                // The level is either the hidden map's distance scaled to maxLevel plus Gaussian
                // noise, or uniform over −0.5 to maxLevel + 0.5. Either way it is rounded and
                // clamped to 0…maxLevel.
                const double level =
                    c.noise >= 0.0
                        ? std::hypot(x[j] - x[i], y[j] - y[i]) / std::sqrt(2.0) * c.maxLevel + noise(rng)
                        : unit(rng) * (c.maxLevel + 1) - 0.5;
                levels[p] = std::clamp(static_cast<std::int32_t>(std::lround(level)), 0, c.maxLevel);
            }
        // In the last case, 12 statements give 66 pairs and maxLevel is 65, so each pair gets its
        // own level.
        if (c.maxLevel + 1 == pairs)
            std::iota(levels.begin(), levels.end(), 0);
        // The scaling starts away from the hidden map.
        if (c.noise >= 0.0)
            for (int i = 0; i < c.n; ++i) {
                x[i] += 0.3 * (unit(rng) - 0.5);
                y[i] += 0.3 * (unit(rng) - 0.5);
            }
        const PrimaryMonotoneFit::Layout layout(c.n, levels.data(), c.maxLevel);
        PrimaryMonotoneFit fit(layout);
        MonotoneRegression regression(pairs);
        std::uniform_real_distribution<double> move(-c.step, c.step);
        std::vector<double> distances(pairs), fitted(pairs), sortedDistances(pairs), expected(pairs);
        std::vector<std::int32_t> order(pairs);
        for (int round = 0; round < 40; ++round) {
            // Infinity tells the fit nothing about the move: used on the first round and for the
            // reshuffle.
            double moved = std::numeric_limits<double>::infinity();
            if (round == 20) {
                // Told nothing of the reshuffle: the fit must take it as a move of unknown size.
                std::shuffle(x.begin(), x.end(), rng);
            } else if (round > 0) {
                double farthest = 0.0;
                for (int i = 0; i < c.n; ++i) {
                    const double dx = move(rng);
                    const double dy = move(rng);
                    x[i] += dx;
                    y[i] += dy;
                    farthest = std::max(farthest, std::hypot(dx, dy));
                }
                // A distance changes by at most twice the farthest move of any one point, since
                // both ends may move. The factor 1 + 1e-9 absorbs rounding.
                moved = 2.0 * farthest * (1.0 + 1e-9);
            }
            for (std::int32_t i = 1, p = 0; i < c.n; ++i)
                for (std::int32_t j = 0; j < i; ++j, ++p)
                    distances[p] = std::sqrt((x[j] - x[i]) * (x[j] - x[i]) + (y[j] - y[i]) * (y[j] - y[i]));
            fit.Fit(distances.data(), moved);
            fit.Fitted(distances.data(), fitted.data());

            // The reference sorts pairs by (level, distance, pair number) and fits the regression
            // over that order. The fit's values are then compared at the pairs' own positions.
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
                return std::tie(levels[a], distances[a], a) < std::tie(levels[b], distances[b], b);
            });
            for (std::int32_t k = 0; k < pairs; ++k)
                sortedDistances[k] = distances[order[k]];
            regression.Fit(sortedDistances.data(), expected.data(), pairs);
            for (std::int32_t k = 0; k < pairs; ++k)
                ASSERT_NEAR(fitted[order[k]], expected[k], 1e-12 * (1.0 + expected[k]))
                    << c.what << ", round " << round << ", place " << k;
        }
    }
}

// Every distance 0: each level's range is a point, from the first call and when told nothing moved.
TEST(PrimaryMonotoneFitTest, PointsOnOneSpotFitZero) {
    const std::int32_t n = 20;
    const std::int32_t pairs = n * (n - 1) / 2;
    std::vector<std::int32_t> levels(pairs);
    for (std::int32_t p = 0; p < pairs; ++p)
        levels[p] = p % 7;
    const PrimaryMonotoneFit::Layout layout(n, levels.data(), 6);
    PrimaryMonotoneFit fit(layout);
    const std::vector<double> distances(pairs, 0.0);
    std::vector<double> fitted(pairs, -1.0);
    // First a fit told nothing of the move, then twice one told that nothing moved; all must give
    // 0 everywhere.
    for (double moved : {std::numeric_limits<double>::infinity(), 0.0, 0.0}) {
        fit.Fit(distances.data(), moved);
        fit.Fitted(distances.data(), fitted.data());
        EXPECT_EQ(fitted, distances) << "moved " << moved;
    }
}

TEST(TridiagonalEigenTest, DiagonalisesSymmetricTridiagonalMatrices) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    for (int m : {1, 2, 3, 7, 30}) {
        std::vector<double> diagonal(m);
        // One off-diagonal entry fewer than the size, and none when m is 1.
        std::vector<double> off(std::max(0, m - 1));
        for (double& d : diagonal)
            d = value(rng);
        for (double& e : off)
            e = value(rng);
        if (m == 7)
            off[3] = 0.0; // two blocks
        std::vector<double> values = diagonal;
        // Starts as the identity, stored row by row; on return column c is the eigenvector of
        // values[c].
        std::vector<double> vectors(static_cast<std::size_t>(m) * m, 0.0);
        for (int k = 0; k < m; ++k)
            vectors[k * m + k] = 1.0;
        ASSERT_TRUE(TridiagonalEigen(values, off, vectors.data(), m));
        for (int c = 0; c < m; ++c) {
            for (int r = 0; r < m; ++r) {
                // Row r of T times column c must equal values[c] times that column; the loop after
                // checks that the columns are orthonormal.
                double product = diagonal[r] * vectors[r * m + c];
                if (r > 0)
                    product += off[r - 1] * vectors[(r - 1) * m + c];
                if (r + 1 < m)
                    product += off[r] * vectors[(r + 1) * m + c];
                EXPECT_NEAR(product, values[c] * vectors[r * m + c], 1e-12) << m << " " << c << " " << r;
            }
            for (int c2 = 0; c2 < m; ++c2) {
                double dot = 0.0;
                for (int r = 0; r < m; ++r)
                    dot += vectors[r * m + c] * vectors[r * m + c2];
                EXPECT_NEAR(dot, c == c2 ? 1.0 : 0.0, 1e-12);
            }
        }
    }
}

// Distances between points of a plane are reproduced exactly by the classical scaling, up to a turn, a
// reflection and a shift.
TEST(ClassicalScalingTest, RecoversAPlanarConfiguration) {
    std::mt19937 rng(13);
    std::uniform_real_distribution<double> coordinate(-5.0, 5.0);
    for (int n : {2, 3, 4, 40, 150}) {
        std::vector<double> px(n), py(n);
        for (int i = 0; i < n; ++i) {
            px[i] = coordinate(rng);
            // The y coordinates get a smaller spread, so the two principal axes are distinct.
            py[i] = 0.3 * coordinate(rng);
        }
        std::vector<double> dissimilarities;
        // Dissimilarities are listed by i from 1 with j below i, the order the check below reads
        // them in.
        for (int i = 1; i < n; ++i)
            for (int j = 0; j < i; ++j)
                dissimilarities.push_back(std::hypot(px[i] - px[j], py[i] - py[j]));
        std::vector<double> x, y;
        ASSERT_TRUE(ClassicalScaling2D(n, dissimilarities, x, y)) << n;
        std::size_t pair = 0;
        for (int i = 1; i < n; ++i)
            for (int j = 0; j < i; ++j, ++pair)
                EXPECT_NEAR(std::hypot(x[i] - x[j], y[i] - y[j]), dissimilarities[pair], 1e-8) << n;
    }
    std::vector<double> x, y;
    // All dissimilarities 0 leave no positive eigenvalue, and the scaling reports failure.
    EXPECT_FALSE(ClassicalScaling2D(4, std::vector<double>(6, 0.0), x, y)) << "no positive eigenvalue";
}

// Configurations that differ by a shift, a turn, a reflection and a scale share one normal form.
TEST(MapNormalFormTest, OneFormPerShapeWhateverItsPlaceTurnAndScale) {
    const std::vector<double> x0 = {0.0, 4.0, 1.0, -2.0, 3.0, 0.5};
    const std::vector<double> y0 = {0.0, 1.0, -1.5, 0.5, 2.0, -0.25};
    std::vector<double> x = x0, y = y0;
    // The reference normal form of the original points.
    ToMapNormalForm(x, y);
    expectNormalForm(pointsOf(x, y), "normal form");
    for (double angle : {0.3, 2.0, -1.2, 3.14159}) {
        for (double mirror : {1.0, -1.0}) {
            std::vector<double> mx, my;
            for (std::size_t i = 0; i < x0.size(); ++i) {
                const double u = x0[i] * mirror;
                // The x coordinate is mirrored, then the points are turned by the angle, scaled by
                // 0.4 and shifted by (7, −3); every version must reach the same normal form.
                mx.push_back(7.0 + 0.4 * (std::cos(angle) * u - std::sin(angle) * y0[i]));
                my.push_back(-3.0 + 0.4 * (std::sin(angle) * u + std::cos(angle) * y0[i]));
            }
            ToMapNormalForm(mx, my);
            for (std::size_t i = 0; i < x0.size(); ++i) {
                EXPECT_NEAR(mx[i], x[i], 1e-12) << angle << " " << mirror;
                EXPECT_NEAR(my[i], y[i], 1e-12) << angle << " " << mirror;
            }
        }
    }
    // Points on one spot stay there, centred.
    std::vector<double> sx = {2.0, 2.0, 2.0}, sy = {-1.0, -1.0, -1.0};
    // A configuration with no spread is only centred, since there is no scale to divide by.
    ToMapNormalForm(sx, sy);
    EXPECT_EQ(sx, std::vector<double>(3, 0.0));
    EXPECT_EQ(sy, std::vector<double>(3, 0.0));
}

} // namespace
