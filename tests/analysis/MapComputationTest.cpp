/*
 * Tests the cluster map computation. It derives dissimilarities between clusters from statement
 * similarities, raises them to a sharpening power, writes locale-aware status texts, and runs the
 * 2-D and 3-D maps on an AnalysisState. Summary and Similarity build cluster lists and symmetric
 * 1-based similarity matrices. MapFixture seeds six statements in three well-separated pairs
 * before each ComputeMDS2 or ComputeMDS3 call. The callbacks passed to those calls show which
 * status panel each map writes. The last test routes a failing classical start of either engine to
 * scripted dialogs.
 */
#include "MapComputation.h"
#include "AnalysisState.h"
#include "ScriptedDialogs.h"
#include "Study.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace {

// Builds one ClusterInfo per member list, named "Grappe #k" with k counted from 1, with Values {1,
// member count}; for example {{1, 2}, {3}} gives two entries, the first with Values {1.0, 2.0}.
ClusterSummaryList Summary(const std::vector<std::vector<std::int32_t>>& members) {
    ClusterSummaryList list;
    for (std::size_t k = 0; k < members.size(); ++k) {
        ClusterInfo info;
        info.Members = members[k];
        info.Values = {1.0, static_cast<double>(members[k].size())};
        list.emplace_back(QStringLiteral("Grappe #%1").arg(k + 1), info);
    }
    return list;
}

// A statement similarity matrix from its upper triangle, 1 on the diagonal.
T2dMatrix Similarity(int n, std::initializer_list<std::tuple<int, int, double>> pairs) {
    // Rows and columns count from 1 here, as the diagonal loop shows. Each listed pair is written
    // both ways so the matrix stays symmetric. The tests rely on unlisted pairs reading as 0: in
    // the first test, pair (3, 4) is unlisted and clusters {3} and {4} come out at dissimilarity
    // 1.
    T2dMatrix s(n, n);
    for (int i = 1; i <= n; ++i)
        s.Row(i)[i] = 1.0;
    for (const auto& [i, j, v] : pairs) {
        s.Row(i)[j] = v;
        s.Row(j)[i] = v;
    }
    return s;
}

} // namespace

TEST(ClusterDissimilarity, IsOneLessTheMeanSimilarityBetweenMembers) {
    // 1 and 2 always sorted together with 3; 4 never with anyone.
    const T2dMatrix s = Similarity(4, {{1, 2, 1.0}, {1, 3, 1.0}, {2, 3, 1.0}, {1, 4, 0.2}, {2, 4, 0.4}});
    // Cluster {1, 2} against {4} averages the similarities of the cross pairs (1, 4) = 0.2 and (2,
    // 4) = 0.4, giving 1 − 0.3 = 0.7; the diagonal stays 0.
    const T2dMatrix d = ClusterDissimilarities(Summary({{1, 2}, {3}, {4}}), &s);
    ASSERT_EQ(d.Rows(), 3);
    EXPECT_EQ(d.GetValue(1, 1), 0.0);
    EXPECT_EQ(d.GetValue(1, 2), 0.0) << "clusters whose members were always together";
    EXPECT_DOUBLE_EQ(d.GetValue(1, 3), 1.0 - (0.2 + 0.4) / 2);
    EXPECT_EQ(d.GetValue(3, 1), d.GetValue(1, 3));
    EXPECT_EQ(d.GetValue(2, 3), 1.0);
}

TEST(ClusterDissimilarity, MembersOutsideTheMatrixAreLeftOut) {
    // The table kept the numbers 7 and 9 of statements deleted since: the matrix has 3 rows.
    const T2dMatrix s = Similarity(3, {{1, 2, 0.5}, {1, 3, 0.25}, {2, 3, 0.75}});
    // Statements 7 and 9 lie beyond the 3 rows and are skipped, so the first cluster is {1} and
    // the second {2, 3}: their cross pairs 0.5 and 0.25 give 1 − 0.375; the third cluster keeps no
    // member at all.
    const T2dMatrix d = ClusterDissimilarities(Summary({{1, 7}, {2, 3}, {9}}), &s);
    EXPECT_DOUBLE_EQ(d.GetValue(1, 2), 1.0 - (0.5 + 0.25) / 2)
        << "only statement 1 of the first cluster counts";
    EXPECT_EQ(d.GetValue(1, 3), 1.0) << "a cluster with no member left is at 1 from every other";
    EXPECT_EQ(d.GetValue(2, 3), 1.0);
    // With no similarity matrix, every off-diagonal dissimilarity is 1.
    const T2dMatrix none = ClusterDissimilarities(Summary({{1}, {2}}), nullptr);
    EXPECT_EQ(none.GetValue(1, 2), 1.0) << "no similarities at all";
}

TEST(ClusterDissimilarity, SharpeningPowerBringsTheClosestPairToAHalf) {
    const struct {
        double m;
        int p;
    } cases[] = {{0.9, 7}, {0.95, 10}, {0.4, 1}, {0.0, 1}, {0.5, 1}, {0.51, 2}, {1.0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(SharpeningPower(c.m), c.p) << "m = " << c.m;
    // Repeated squaring: x^7 = (x · x²) · (x²)², in that order of operations.
    const double x = 0.9, x2 = x * x, x4 = x2 * x2;
    // Exact equality pins the grouping of the multiplications, because floating-point rounding
    // depends on it; the next check only compares with std::pow to within a few ulps.
    EXPECT_EQ(IntegerPower(x, 7), (x * x2) * x4);
    EXPECT_DOUBLE_EQ(IntegerPower(0.9, 7), std::pow(0.9, 7));
    EXPECT_EQ(IntegerPower(3.0, 0), 1.0);
}

TEST(ClusterDissimilarity, SharpeningRaisesEveryOffDiagonalEntry) {
    T2dMatrix d(3, 3);
    auto set = [&d](int a, int b, double v) {
        d.Row(a)[b] = v;
        d.Row(b)[a] = v;
    };
    set(1, 2, 0.9);
    set(1, 3, 0.95);
    set(2, 3, 1.0);
    // The smallest off-diagonal value, 0.9, sets the power 7, which is returned and applied to
    // every off-diagonal entry; 1.0 stays 1 and the zero diagonal stays 0.
    EXPECT_EQ(SharpenDissimilarities(d), 7);
    EXPECT_EQ(d.GetValue(1, 2), IntegerPower(0.9, 7));
    EXPECT_EQ(d.GetValue(3, 1), IntegerPower(0.95, 7));
    EXPECT_EQ(d.GetValue(2, 3), 1.0);
    EXPECT_EQ(d.GetValue(2, 2), 0.0);

    T2dMatrix one(1, 1);
    // With one cluster there is no pair to choose a power from, so the power is 1 and the matrix
    // is left as it was.
    EXPECT_EQ(SharpenDissimilarities(one), 1) << "a single cluster has no pair";
    EXPECT_EQ(one.GetValue(1, 1), 0.0);
}

TEST(ClusterDissimilarity, StatusTextsUseTheLocale) {
    // The default locale is copied first and restored at the end, so later tests see the locale
    // they started with. Failed EXPECTs do not return early, so the restore still runs.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // The stress text has three decimals and the iteration text four, with the decimal separator
    // of the default locale: a comma in French and a point in the C locale.
    EXPECT_EQ(StressText(0.1234), QStringLiteral("Stress = 0,123"));
    EXPECT_EQ(IterationText(12, 0.12345), QStringLiteral("Itération 12     Stress = 0,1235"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(StressText(0.1236), QStringLiteral("Stress = 0.124"));
    QLocale::setDefault(saved);
}

// ---- the two computations -------------------------------------------------------------------------------

namespace {

// Both panels start as "untouched", so a test can see which status callback wrote and which did
// not.
struct MapFixture : ::testing::Test {
    Study study;
    AnalysisState analysis;
    QString panel2d = QStringLiteral("untouched");
    QString panel3d = QStringLiteral("untouched");
    QStringList progress;

    void SetUp() override {
        // Six statements with strong similarity inside the pairs 1–2, 3–4 and 5–6 and weak
        // similarity across them; the clusters are those three pairs.
        analysis.similarity.SimilarityMatrix = std::make_unique<T2dMatrix>(
            Similarity(6, {{1, 2, 0.8}, {3, 4, 0.7}, {5, 6, 0.9}, {1, 3, 0.2}, {2, 5, 0.1}, {4, 6, 0.3}}));
        analysis.ClusterSummary = Summary({{1, 2}, {3, 4}, {5, 6}});
    }
};

} // namespace

TEST_F(MapFixture, TheThreeDimensionalMapTouchesOnlyItsOwnPanelAndFlag) {
    // Iteration texts are collected as progress, while panel3d keeps whatever text came last,
    // which must be the final stress text.
    ComputeMDS3(study, analysis, [this](const QString& text) {
        if (text.startsWith(QStringLiteral("Itération ")))
            progress.append(text);
        panel3d = text;
    });
    EXPECT_TRUE(study.Map3DCurrent);
    EXPECT_FALSE(study.Map2DCurrent);
    EXPECT_EQ(panel2d, QStringLiteral("untouched"));
    EXPECT_TRUE(panel3d.startsWith(QStringLiteral("Stress = "))) << panel3d.toStdString();
    EXPECT_FALSE(progress.isEmpty()) << "the panel follows the iterations";
    ASSERT_NE(analysis.maps.Map3DEngine.Configuration(), nullptr);
    EXPECT_EQ(analysis.maps.Map3DEngine.Configuration()->Cols(), 3);
    EXPECT_EQ(analysis.maps.Map2DEngine.Configuration(), nullptr);
    // The cluster dissimilarity matrix has one row per cluster: three here.
    EXPECT_EQ(analysis.maps.ClusterDissimilarityMatrix->Rows(), 3);
}

TEST_F(MapFixture, AMapKeepsTheClusterOrderItWasComputedFor) {
    ComputeMDS2(study, analysis, [this](const QString& text) { panel2d = text; });
    EXPECT_TRUE(study.Map2DCurrent);
    EXPECT_FALSE(study.Map3DCurrent);
    // The copy is taken before reversing, so the check shows that Map2DClusters holds its own copy
    // of the order the map was computed for, not a view of the current summary.
    const ClusterSummaryList computedFor = analysis.ClusterSummary;
    std::reverse(analysis.ClusterSummary.begin(), analysis.ClusterSummary.end()); // the bar chart re-sorts
    EXPECT_EQ(analysis.maps.Map2DClusters, computedFor);
}

TEST_F(MapFixture, ASingleClusterSitsAtTheOrigin) {
    analysis.ClusterSummary = Summary({{1, 2, 3, 4, 5, 6}});
    // Runs both engines in turn, each with an empty callback. A single cluster of all six
    // statements must come out as one row of zeros.
    for (const bool threeD : {false, true}) {
        TMDS& engine = threeD ? analysis.maps.Map3DEngine : analysis.maps.Map2DEngine;
        if (threeD)
            ComputeMDS3(study, analysis, {});
        else
            ComputeMDS2(study, analysis, {});
        const T2dMatrix* x = engine.Configuration();
        ASSERT_NE(x, nullptr);
        ASSERT_EQ(x->Rows(), 1);
        for (int c = 1; c <= x->Cols(); ++c)
            EXPECT_EQ(x->GetValue(1, c), 0.0);
    }
}

TEST_F(MapFixture, NoClustersComputeNothingToDraw) {
    // With no cluster at all the computation still finishes and reports a stress text, but records
    // no cluster to draw.
    analysis.ClusterSummary.clear();
    ComputeMDS2(study, analysis, [this](const QString& text) { panel2d = text; });
    EXPECT_TRUE(analysis.maps.Map2DClusters.empty());
    EXPECT_TRUE(panel2d.startsWith(QStringLiteral("Stress = ")));
}

// The engines' owners are told of a failed classical start, and the map still goes on from its random start.
TEST(ClassicalStartError, IsToldThroughTheDialogsOfEachMap) {
    AnalysisState analysis;
    ScriptedDialogs dialogs;
    // Connects both engines' classical-start errors to the same dialogs.
    TellClassicalStartErrors(analysis.maps, dialogs);
    // 50,000 objects and no columns: the start's n x n work matrix is beyond what the containers hold.
    const T2dMatrix delta(50000, 0);
    for (TMDS* engine : {&analysis.maps.Map2DEngine, &analysis.maps.Map3DEngine}) {
        // Messages are cleared before each engine, so each must produce exactly one message on its
        // own.
        dialogs.messages.clear();
        engine->Execute(delta, 2, 1e-6, 100);
        EXPECT_EQ(dialogs.messages, QStringList{kClassicalStartError});
        ASSERT_NE(engine->Configuration(), nullptr);
        // After the failed classical start the configuration is still present with one row per
        // object.
        EXPECT_EQ(engine->Configuration()->Rows(), 50000) << "the random start is kept";
    }
}
