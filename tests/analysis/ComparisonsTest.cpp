#include "ClusterSummary.h"
#include "GoZone.h"
#include "PatternMatch.h"
#include "Ratings.h"
#include "ScriptedDialogs.h"
#include "SideMeans.h"
#include "StatementRatings.h"
#include "Study.h"
#include "Subgroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kEps = 1e-12;

// Seven statements in three clusters, four participants in two groups (and two sites), two variables.
//
//   participants  1 ANNE (A, Nord)   2 BRUNO (A, Sud)   3 CLAIRE (B, Nord)   4 DAVID (B, Sud)
//   clusters      Accès {1 2 3}   Prévention {4 5}   Suivi {6 7}
//
//   Importance / Faisabilité     ANNE   BRUNO  CLAIRE  DAVID
//   1                            5 2    4 2    2 4     1 5
//   2                            4 3    4 3    3 4     . 4
//   3                            3 1    5 2    . 5     . «3,5»   (no whole number: no rating)
//   4                            2 5    1 4    4 1     5 2
//   5                            1 4    2 5    5 2     5 .
//   6                            3 3    3 4    . .     . .
//   7                            4 2    2 2    . .     . .
class ComparisonsTest : public ::testing::Test {
  protected:
    Study study;
    ClusterSummaryList clusters;

    void SetUp() override {
        study.SGrid.SetRowCount(8);
        for (int s = 1; s <= 7; ++s)
            study.SGrid.SetRow(s, {QString::number(s), QStringLiteral("ÉNONCÉ %1").arg(s)});
        study.GroupVarCount = 2;
        study.UGrid = Grid({"No.", "Nom", "Groupe", "Site"});
        study.UGrid.SetRowCount(5);
        study.UGrid.SetRow(1, {"1", "ANNE", "A", "Nord"});
        study.UGrid.SetRow(2, {"2", "BRUNO", "A", "Sud"});
        study.UGrid.SetRow(3, {"3", "CLAIRE", "B", "Nord"});
        study.UGrid.SetRow(4, {"4", "DAVID", "B", "Sud"});
        study.RatingList = QStringList{"2\tImportance\tFaisabilité",
                                       "1\t1\t5\t2",
                                       "2\t1\t4\t2",
                                       "3\t1\t2\t4",
                                       "4\t1\t1\t5", //
                                       "1\t2\t4\t3",
                                       "2\t2\t4\t3",
                                       "3\t2\t3\t4",
                                       "4\t2\t\t4", //
                                       "1\t3\t3\t1",
                                       "2\t3\t5\t2",
                                       "3\t3\t\t5",
                                       "4\t3\t\t3,5", //
                                       "1\t4\t2\t5",
                                       "2\t4\t1\t4",
                                       "3\t4\t4\t1",
                                       "4\t4\t5\t2", //
                                       "1\t5\t1\t4",
                                       "2\t5\t2\t5",
                                       "3\t5\t5\t2",
                                       "4\t5\t5\t", //
                                       "1\t6\t3\t3",
                                       "2\t6\t3\t4",
                                       "1\t7\t4\t2",
                                       "2\t7\t2\t2"};
        study.CGrid2 = adjustedTable({{"Accès", {1, 2, 3}}, {"Prévention", {4, 5}}, {"Suivi", {6, 7}}});
        clusters = BuildClusterSummaryList(study.CGrid2);
        ASSERT_EQ(clusters.size(), 3u);
    }

    // The adjusted table as "Ajuster" shows it: the name in a cluster's first row, each cluster closed by its
    // mean row (its means do not matter here), two variables and the three hidden columns.
    static Grid adjustedTable(const std::vector<std::pair<QString, std::vector<int>>>& groups) {
        Grid t({"No.", "", "Énoncés", "Importance", "Faisabilité", "Spécificité", "", "3"});
        int rows = 1;
        for (const auto& [name, members] : groups)
            rows += static_cast<int>(members.size()) + 1;
        t.SetRowCount(rows);
        int r = 1;
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const QString number = QString::number(k + 1);
            for (std::size_t i = 0; i < groups[k].second.size(); ++i) {
                const int s = groups[k].second[i];
                t.SetRow(r++, {QString::number(s), i == 0 ? groups[k].first : QString(),
                               QStringLiteral("ÉNONCÉ %1").arg(s), "", "", "", "", number});
            }
            t.SetRow(r++, {"", "", "MOYENNE", "", "", "", "", number});
        }
        t.HideColumnsFrom(5);
        return t;
    }

    static Subgroup group(const QString& value) { return Subgroup{"Groupe " + value, {{"Groupe", {value}}}}; }

    SideMeans means(const QString& variable, const Subgroup& subgroup) const {
        return ComputeSideMeans(study, Side{variable + " " + subgroup.name, variable, subgroup}, clusters);
    }
};

struct StatementCase {
    int statement;
    int count;
    double mean; // NaN: none
    double sd;   // NaN: none
};

void expectSame(double actual, double expected, const std::string& what) {
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    else
        EXPECT_NEAR(actual, expected, kEps) << what;
}

void expectStatements(const SideMeans& side, const std::vector<StatementCase>& cases,
                      const std::string& name) {
    ASSERT_EQ(side.statements.size(), cases.size()) << name;
    for (const StatementCase& c : cases) {
        const StatementSideMean& m = side.statements[std::size_t(c.statement - 1)];
        const std::string what = name + ", statement " + std::to_string(c.statement);
        EXPECT_EQ(m.count, c.count) << what;
        expectSame(m.mean, c.mean, what + " mean");
        expectSame(m.sd, c.sd, what + " sd");
    }
}

struct ClusterCase {
    double mean;
    int statements;
};

void expectClusters(const SideMeans& side, const std::vector<ClusterCase>& cases, const std::string& name) {
    ASSERT_EQ(side.clusters.size(), cases.size()) << name;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string what = name + ", cluster " + std::to_string(k + 1);
        expectSame(side.clusters[k].mean, cases[k].mean, what);
        EXPECT_EQ(side.clusters[k].statements, cases[k].statements) << what;
    }
}

TEST_F(ComparisonsTest, EveryStatementAndClusterMeanOfASideIsWorkedOutByHand) {
    const double r2 = std::sqrt(2.0);
    const double half = std::sqrt(0.5);

    // Importance, group A (ANNE, BRUNO): 5 4 | 4 4 | 3 5 | 2 1 | 1 2 | 3 3 | 4 2.
    // sd of two ratings a, b is |a − b| / √2. Clusters: Accès (4.5 + 4 + 4) / 3 = 25/6, Prévention 1.5,
    // Suivi 3.
    const SideMeans a = means("Importance", group("A"));
    expectStatements(a,
                     {{1, 2, 4.5, half},
                      {2, 2, 4.0, 0.0},
                      {3, 2, 4.0, r2},
                      {4, 2, 1.5, half},
                      {5, 2, 1.5, half},
                      {6, 2, 3.0, 0.0},
                      {7, 2, 3.0, r2}},
                     "Importance A");
    expectClusters(a, {{25.0 / 6, 3}, {1.5, 2}, {3.0, 2}}, "Importance A");

    // Importance, group B (CLAIRE, DAVID): 2 1 | 3 . | . . | 4 5 | 5 5 | . . | . .
    // Statement 2 rests on one rating (no sd), 3, 6 and 7 on none. Clusters: Accès (1.5 + 3) / 2 = 2.25 on
    // two statements, Prévention (4.5 + 5) / 2 = 4.75, Suivi none.
    const SideMeans b = means("Importance", group("B"));
    expectStatements(b,
                     {{1, 2, 1.5, half},
                      {2, 1, 3.0, kNaN},
                      {3, 0, kNaN, kNaN},
                      {4, 2, 4.5, half},
                      {5, 2, 5.0, 0.0},
                      {6, 0, kNaN, kNaN},
                      {7, 0, kNaN, kNaN}},
                     "Importance B");
    expectClusters(b, {{2.25, 2}, {4.75, 2}, {kNaN, 0}}, "Importance B");

    // Importance, everyone.
    // 1: 5 4 2 1, mean 3, deviations 2 1 −1 −2, sd √(10/3).   2: 4 4 3, mean 11/3, deviations 1/3 1/3 −2/3,
    // sd √((6/9)/2) = √(1/3).   3: 3 5, mean 4, sd √2.   4: 2 1 4 5, mean 3, sd √(10/3).
    // 5: 1 2 5 5, mean 13/4, deviations −9/4 −5/4 7/4 7/4, squares 204/16 = 12.75, sd √(12.75/3) = √4.25.
    // 6: 3 3, sd 0.   7: 4 2, mean 3, sd √2.
    // Clusters: Accès (3 + 11/3 + 4) / 3 = 32/9, Prévention (3 + 13/4) / 2 = 25/8, Suivi 3.
    const SideMeans ti = means("Importance", Everyone());
    expectStatements(ti,
                     {{1, 4, 3.0, std::sqrt(10.0 / 3)},
                      {2, 3, 11.0 / 3, std::sqrt(1.0 / 3)},
                      {3, 2, 4.0, r2},
                      {4, 4, 3.0, std::sqrt(10.0 / 3)},
                      {5, 4, 3.25, std::sqrt(4.25)},
                      {6, 2, 3.0, 0.0},
                      {7, 2, 3.0, r2}},
                     "Importance Tous");
    expectClusters(ti, {{32.0 / 9, 3}, {25.0 / 8, 2}, {3.0, 2}}, "Importance Tous");

    // Faisabilité, everyone; DAVID's «3,5» on statement 3 is no rating, nor his blank on 5.
    // 1: 2 2 4 5, mean 13/4, deviations −5/4 −5/4 3/4 7/4, squares 108/16 = 6.75, sd √2.25 = 1.5.
    // 2: 3 3 4 4, mean 7/2, sd √(1/3).   3: 1 2 5, mean 8/3, deviations −5/3 −2/3 7/3, squares 78/9,
    // sd √(13/3).   4: 5 4 1 2, mean 3, sd √(10/3).   5: 4 5 2, mean 11/3, deviations 1/3 4/3 −5/3,
    // squares 42/9, sd √(7/3).   6: 3 4, mean 7/2, sd √(1/2).   7: 2 2, sd 0.
    // Clusters: Accès (13/4 + 7/2 + 8/3) / 3 = 113/36, Prévention (3 + 11/3) / 2 = 10/3, Suivi
    // (7/2 + 2) / 2 = 11/4.
    const SideMeans tf = means("Faisabilité", Everyone());
    expectStatements(tf,
                     {{1, 4, 3.25, 1.5},
                      {2, 4, 3.5, std::sqrt(1.0 / 3)},
                      {3, 3, 8.0 / 3, std::sqrt(13.0 / 3)},
                      {4, 4, 3.0, std::sqrt(10.0 / 3)},
                      {5, 3, 11.0 / 3, std::sqrt(7.0 / 3)},
                      {6, 2, 3.5, half},
                      {7, 2, 2.0, 0.0}},
                     "Faisabilité Tous");
    expectClusters(tf, {{113.0 / 36, 3}, {10.0 / 3, 2}, {11.0 / 4, 2}}, "Faisabilité Tous");
}

TEST_F(ComparisonsTest, APatternMatchCorrelatesTheClusterMeansOfTwoSides) {
    // Importance against Faisabilité, everyone: Accès 32/9 and 113/36, Prévention 25/8 and 10/3, Suivi 3 and
    // 11/4. Over 216 and 108: x = 768 675 648, mean 697, deviations 71 −22 −49; y = 339 360 297, mean 332,
    // deviations 7 28 −35. Σdxdy = 497 − 616 + 1715 = 1596, Σdx² = 5041 + 484 + 2401 = 7926,
    // Σdy² = 49 + 784 + 1225 = 2058: r = 1596 / √(7926 · 2058).
    const PatternMatch match =
        MatchPatterns(means("Importance", Everyone()), means("Faisabilité", Everyone()), clusters);
    ASSERT_TRUE(match.r);
    EXPECT_NEAR(*match.r, 1596.0 / std::sqrt(7926.0 * 2058.0), kEps);
    EXPECT_TRUE(match.leftOut.isEmpty());
    ASSERT_EQ(match.clusters.size(), 3u);
    EXPECT_EQ(match.clusters[0].name, QStringLiteral("Accès"));
    EXPECT_EQ(match.clusters[2].name, QStringLiteral("Suivi"));
    EXPECT_NEAR(match.clusters[0].left, 32.0 / 9, kEps);
    EXPECT_NEAR(match.clusters[0].right, 113.0 / 36, kEps);
    EXPECT_NEAR(match.clusters[1].difference(), 10.0 / 3 - 25.0 / 8, kEps) << "B − A";
    EXPECT_EQ(match.clusters[1].leftStatements, 2);
    EXPECT_EQ(match.clusters[0].rightStatements, 3);
}

TEST_F(ComparisonsTest, AClusterNobodyOfASideRatedIsLeftOutOfThePatternMatchAndNamed) {
    // Group A against group B on Importance: Accès 25/6 and 9/4, Prévention 3/2 and 19/4; group B rated no
    // statement of Suivi. Two clusters are left: no r.
    const PatternMatch match =
        MatchPatterns(means("Importance", group("A")), means("Importance", group("B")), clusters);
    EXPECT_EQ(match.leftOut, QStringList{"Suivi"});
    EXPECT_FALSE(match.r) << "two clusters have both means";
    ASSERT_EQ(match.clusters.size(), 3u);
    EXPECT_NEAR(match.clusters[0].difference(), 9.0 / 4 - 25.0 / 6, kEps);
    EXPECT_NEAR(match.clusters[1].difference(), 19.0 / 4 - 3.0 / 2, kEps);
    EXPECT_EQ(match.clusters[2].left, 3.0);
    EXPECT_TRUE(std::isnan(match.clusters[2].right));
    EXPECT_EQ(match.clusters[2].rightStatements, 0);
    EXPECT_TRUE(std::isnan(match.clusters[2].difference()));
}

TEST_F(ComparisonsTest, AGoZonePutsEveryStatementInItsQuadrant) {
    // Importance (X) against Faisabilité (Y), everyone. Over 84, x = 252 308 336 252 273 252 252: the line
    // is 1925/84 / 7 = 275/84 ≈ 3.274, deviations −23 33 61 −23 −2 −23 −23. Over 12, y = 39 42 32 36 44 42
    // 24: the line is 259/12 / 7 = 37/12 ≈ 3.083, deviations 2 5 −5 −1 7 5 −13. Σdxdy = (−46 + 165 − 305 + 23
    // − 14 − 115 + 299) / 1008 = 7/1008, Σdx² = 6930/84², Σdy² = 298/144: r = 7 / √(6930 · 298).
    const GoZone zone =
        ComputeGoZone(means("Importance", Everyone()), means("Faisabilité", Everyone()), clusters);
    EXPECT_NEAR(zone.xMean, 275.0 / 84, kEps);
    EXPECT_NEAR(zone.yMean, 37.0 / 12, kEps);
    ASSERT_TRUE(zone.r);
    EXPECT_NEAR(*zone.r, 7.0 / std::sqrt(6930.0 * 298.0), kEps);
    EXPECT_TRUE(zone.leftOut.empty());
    using Q = GoZoneQuadrant;
    const std::vector<std::pair<int, Q>> expected = {
        {1, Q::HighY},   // 3 below 3.274, 13/4 above 3.083
        {2, Q::Go},      // 11/3 and 7/2
        {3, Q::HighX},   // 4, and 8/3 below
        {4, Q::Neither}, // 3 and 3
        {5, Q::HighY},   // 13/4 just below 3.274; 11/3
        {6, Q::HighY},   // 3; 7/2
        {7, Q::Neither}, // 3; 2
    };
    ASSERT_EQ(zone.statements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(zone.statements[i].statement, expected[i].first);
        EXPECT_EQ(zone.statements[i].quadrant, expected[i].second) << "statement " << expected[i].first;
    }
    EXPECT_NEAR(zone.statements[4].x, 3.25, kEps);
    EXPECT_NEAR(zone.statements[4].y, 11.0 / 3, kEps);
}

TEST_F(ComparisonsTest, AGoZoneOfOneClusterDrawsItsLinesAtThatClustersMeans) {
    // Accès: x = 3 11/3 4, line 32/9, deviations over 9: −5 1 4; y = 13/4 7/2 8/3, line 113/36, deviations
    // over 36: 4 13 −17. Σdxdy = (−20 + 13 − 68) / 324, Σdx² = 42/81, Σdy² = 474/1296: r = −75 / √(42 · 474).
    const GoZone zone =
        ComputeGoZone(means("Importance", Everyone()), means("Faisabilité", Everyone()), clusters, 0);
    EXPECT_NEAR(zone.xMean, 32.0 / 9, kEps);
    EXPECT_NEAR(zone.yMean, 113.0 / 36, kEps);
    ASSERT_TRUE(zone.r);
    EXPECT_NEAR(*zone.r, -75.0 / std::sqrt(42.0 * 474.0), kEps);
    ASSERT_EQ(zone.statements.size(), 3u);
    EXPECT_EQ(zone.statements[0].quadrant, GoZoneQuadrant::HighY); // 3 < 32/9, 13/4 > 113/36
    EXPECT_EQ(zone.statements[1].quadrant, GoZoneQuadrant::Go);    // 11/3 > 32/9, 7/2 > 113/36
    EXPECT_EQ(zone.statements[2].quadrant, GoZoneQuadrant::HighX); // 4 > 32/9, 8/3 < 113/36
    EXPECT_TRUE(zone.leftOut.empty());

    const GoZone none =
        ComputeGoZone(means("Importance", Everyone()), means("Faisabilité", Everyone()), clusters, 3);
    EXPECT_TRUE(none.statements.empty()) << "no fourth cluster";
    EXPECT_TRUE(std::isnan(none.xMean));
    EXPECT_FALSE(none.r);
}

TEST_F(ComparisonsTest, AStatementWithoutAMeanOnASideIsLeftOutOfTheGoZoneAndItsR) {
    // Group B: Importance 3/2 3 . 9/2 5 . .; Faisabilité 9/2 4 5 3/2 2 . . (3 has a Faisabilité but no
    // Importance). Plotted: 1 (1.5, 4.5), 2 (3, 4), 4 (4.5, 1.5), 5 (5, 2); lines 14/4 = 3.5 and 12/4 = 3.
    // Deviations: x −2 −0.5 1 1.5, y 1.5 1 −1.5 −1; Σdxdy = −6.5, Σdx² = 7.5, Σdy² = 6.5: r = −√(13/15).
    const GoZone zone =
        ComputeGoZone(means("Importance", group("B")), means("Faisabilité", group("B")), clusters);
    EXPECT_EQ(zone.leftOut, (std::vector<int>{3, 6, 7}));
    EXPECT_NEAR(zone.xMean, 3.5, kEps);
    EXPECT_NEAR(zone.yMean, 3.0, kEps);
    ASSERT_TRUE(zone.r);
    EXPECT_NEAR(*zone.r, -std::sqrt(13.0 / 15), kEps);
    ASSERT_EQ(zone.statements.size(), 4u);
    const int numbers[] = {1, 2, 4, 5};
    const GoZoneQuadrant quadrants[] = {GoZoneQuadrant::HighY, GoZoneQuadrant::HighY, GoZoneQuadrant::HighX,
                                        GoZoneQuadrant::HighX};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(zone.statements[i].statement, numbers[i]);
        EXPECT_EQ(zone.statements[i].quadrant, quadrants[i]) << "statement " << numbers[i];
    }

    // Suivi, which group B did not rate at all: nothing plotted, both statements left out.
    const GoZone suivi =
        ComputeGoZone(means("Importance", group("B")), means("Faisabilité", group("B")), clusters, 2);
    EXPECT_TRUE(suivi.statements.empty());
    EXPECT_EQ(suivi.leftOut, (std::vector<int>{6, 7}));
    EXPECT_TRUE(std::isnan(suivi.xMean) && std::isnan(suivi.yMean));
    EXPECT_FALSE(suivi.r);
}

TEST_F(ComparisonsTest, MembershipNeedsEveryConditionAndAKnownVariable) {
    struct Case {
        const char* name;
        Subgroup subgroup;
        std::vector<int> members;
    };
    const Case cases[] = {
        {"everyone", Everyone(), {1, 2, 3, 4}},
        {"an empty value set accepts any value", {"g", {{"Groupe", {}}}}, {1, 2, 3, 4}},
        {"one value", {"g", {{"Groupe", {"A"}}}}, {1, 2}},
        {"either of two values", {"g", {{"Site", {"Sud", "Nord"}}}}, {1, 2, 3, 4}},
        {"values are compared as typed", {"g", {{"Groupe", {"a", "A "}}}}, {}},
        {"two variables", {"g", {{"Groupe", {"B"}}, {"Site", {"Sud"}}}}, {4}},
        {"two conditions on one variable", {"g", {{"Site", {"Nord"}}, {"Site", {"Sud"}}}}, {}},
        {"a condition of any value beside another", {"g", {{"Groupe", {"A"}}, {"Site", {}}}}, {1, 2}},
        {"an unknown variable", {"g", {{"Région", {}}}}, {}},
        {"an unknown variable beside a known one", {"g", {{"Groupe", {"A"}}, {"Région", {"Nord"}}}}, {}},
        {"a participant's name is no grouping variable", {"g", {{"Nom", {"ANNE"}}}}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MembersOf(study, c.subgroup), c.members) << c.name;
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(BelongsTo(study, p, c.subgroup),
                      std::find(c.members.begin(), c.members.end(), p) != c.members.end())
                << c.name << ", participant " << p;
    }
    EXPECT_FALSE(BelongsTo(study, 0, Everyone())) << "the header is nobody";
    EXPECT_FALSE(BelongsTo(study, 5, Everyone()));

    // A column past the variables in use is no longer a grouping variable.
    study.GroupVarCount = 1;
    EXPECT_EQ(GroupingVariables(study), QStringList{"Groupe"});
    EXPECT_TRUE(MembersOf(study, {"g", {{"Site", {}}}}).empty());

    // The blank row of an empty table is nobody.
    const Study empty;
    EXPECT_TRUE(MembersOf(empty, Everyone()).empty());
    EXPECT_TRUE(GroupingValues(empty, "Groupe").isEmpty());
}

TEST_F(ComparisonsTest, TheVariablesAndTheirValuesAreListedForChoosing) {
    EXPECT_EQ(GroupingVariables(study), (QStringList{"Groupe", "Site"}));
    EXPECT_EQ(GroupingValues(study, "Groupe"), (QStringList{"A", "B"}));
    EXPECT_EQ(GroupingValues(study, "Région"), QStringList());

    study.UGrid.SetRowCount(9);
    study.UGrid.SetRow(5, {"5", "EVE", "A", "sud"});
    study.UGrid.SetRow(6, {"6", "FABIEN", "A", "Étang"});
    study.UGrid.SetRow(7, {"7", "GABRIEL", "A", ""});
    study.UGrid.SetRow(8, {"8", "HUGO", "A", "Est"});
    EXPECT_EQ(GroupingValues(study, "Site"), (QStringList{"", "Est", "Étang", "Nord", "Sud", "sud"}))
        << "accents and case aside, then as typed; every spelling kept";
    EXPECT_EQ(Everyone().name, QStringLiteral("Tous"));
    EXPECT_TRUE(Everyone().conditions.empty());
}

TEST_F(ComparisonsTest, OnlyWholeNumbersOfPresentPairsAreRatingsAndTheFirstLineOfAPairWins) {
    // One statement, eight participants; range 1..5.
    study.SGrid.SetRowCount(2);
    study.UGrid.SetRowCount(9);
    for (int p = 1; p <= 8; ++p)
        study.UGrid.SetRow(p, {QString::number(p), QStringLiteral("P%1").arg(p), "A", "Nord"});
    study.RatingList = QStringList{
        "1\tImportance",
        "1\t1\t4",   // counts
        "1\t1\t2",   // a second line for the pair: the table shows the first
        "2\t1\t 5 ", // a whole number with spaces
        "3\t1\t9",   // outside the range: counts as it is, as in the cluster means
        "4\t1\t3,5", // no whole number: not rated
        "5\t1\t",    // not rated, and it stays so
        "5\t1\t3",   //
        "6\t1\tabc", // not rated
        "07\t1\t1",  // "07" is no participant number the table reads
        "8\t1\t+2",  // a whole number
        "9\t1\t1",   // no such participant
        "8\t2\t1",   // no such statement
    };
    clusters.clear();
    const SideMeans side = means("Importance", Everyone());
    // 4, 5, 9, 2: mean 5, deviations −1 0 4 −3, sd √(26/3).
    expectStatements(side, {{1, 4, 5.0, std::sqrt(26.0 / 3)}}, "ratings");

    // The ratings table reads the store the same way: its mean for the statement is the side's.
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    const std::optional<double> tableMean = StatementRatings(study.ZGrid, 1).Mean(study.SGrid.Cells(1, 1), 1);
    ASSERT_TRUE(tableMean);
    EXPECT_DOUBLE_EQ(*tableMean, side.statements[0].mean);

    // A variable the store does not name: no rating anywhere.
    const SideMeans unknown = means("Priorité", Everyone());
    expectStatements(unknown, {{1, 0, kNaN, kNaN}}, "unknown variable");
}

// Cluster means given directly: NaN for a cluster without one.
SideMeans clusterMeans(const std::vector<double>& values) {
    SideMeans side;
    for (const double v : values)
        side.clusters.push_back({v, std::isnan(v) ? 0 : 1});
    return side;
}

ClusterSummaryList namedClusters(int count) {
    ClusterSummaryList list;
    for (int k = 1; k <= count; ++k)
        list.emplace_back(QStringLiteral("G%1").arg(k), ClusterInfo());
    return list;
}

TEST(PatternMatchR, IsNoneWithFewerThanThreeClustersOrAZeroVariance) {
    struct Case {
        const char* name;
        std::vector<double> left;
        std::vector<double> right;
        std::optional<double> r;
        QStringList leftOut;
    };
    const Case cases[] = {
        {"three clusters", {1, 2, 3}, {3, 2, 1}, -1.0, {}},
        {"two clusters", {1, 2}, {2, 4}, std::nullopt, {}},
        {"two with both", {1, 2, kNaN, 4}, {2, 4, 5, kNaN}, std::nullopt, {"G3", "G4"}},
        // (1, 2) (2, 4) (4, 6): deviations −4/3 −1/3 5/3 and −2 0 2; Σdxdy = 6, Σdx² = 42/9, Σdy² = 8.
        {"three with both of four", {1, 2, kNaN, 4}, {2, 4, 5, 6}, 6 / std::sqrt(42.0 / 9 * 8), {"G3"}},
        {"no variance on the left", {2, 2, 2}, {1, 2, 3}, std::nullopt, {}},
        {"no variance on the right", {1, 2, 3}, {4, 4, 4}, std::nullopt, {}},
        // 0.1 + 0.2 and 0.3 are one mean reached by two sums: their last digit is no variance.
        {"no variance but a rounding", {1, 2, 3}, {0.1 + 0.2, 0.3, 0.3}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const ClusterSummaryList list = namedClusters(static_cast<int>(c.left.size()));
        const PatternMatch match = MatchPatterns(clusterMeans(c.left), clusterMeans(c.right), list);
        EXPECT_EQ(match.r.has_value(), c.r.has_value()) << c.name;
        if (match.r && c.r) {
            EXPECT_NEAR(*match.r, *c.r, kEps) << c.name;
        }
        EXPECT_EQ(match.leftOut, c.leftOut) << c.name;
        EXPECT_EQ(match.clusters.size(), c.left.size()) << c.name;
    }
}

TEST(GoZoneLines, AStatementOnItsLineIsNotAboveItWhateverTheRounding) {
    // The mean of 1, 9/7 and 11/7 is 9/7, but the sum of their doubles divided by 3 falls a rounding below
    // the double of 9/7: statement 2 would be "above" a line it lies on.
    SideMeans x;
    SideMeans y;
    const double xs[] = {1.0, 9.0 / 7, 11.0 / 7};
    const double ys[] = {1.0, 2.0, 3.0};
    for (int i = 0; i < 3; ++i) {
        x.statements.push_back({7, xs[i], 0.0});
        y.statements.push_back({7, ys[i], 0.0});
    }
    const GoZone zone = ComputeGoZone(x, y, {});
    ASSERT_EQ(zone.statements.size(), 3u);
    EXPECT_EQ(zone.statements[0].quadrant, GoZoneQuadrant::Neither);
    EXPECT_EQ(zone.statements[1].quadrant, GoZoneQuadrant::Neither) << "on both lines";
    EXPECT_EQ(zone.statements[2].quadrant, GoZoneQuadrant::Go);
}

} // namespace
