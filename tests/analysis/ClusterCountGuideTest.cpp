// The guide to the number of clusters: the silhouette on hand-worked partitions, the guide over a small tree
// worked by hand, the replay checked against the cuts of a real clustering, and schedules that are no tree.

#include "ClusterCountGuide.h"

#include "AnalysisState.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "ClusterTable.h"
#include "RandomStudies.h"
#include "ScriptedDialogs.h"
#include "StudyQuality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

// Statements {1, 2} and {3, 4} belong together. The dissimilarities 1 − s:
//        1     2     3     4
//   1    .    0.2   0.8   0.9
//   2   0.2    .    0.7   1.0
//   3   0.8   0.7    .    0.4
//   4   0.9   1.0   0.4    .
SquareTable<double> fourStatements() {
    const double s[4][4] = {
        {1.0, 0.8, 0.2, 0.1}, {0.8, 1.0, 0.3, 0.0}, {0.2, 0.3, 1.0, 0.6}, {0.1, 0.0, 0.6, 1.0}};
    SquareTable<double> table(4);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            table(i, j) = s[i][j];
    return table;
}

// {1, 2} {3, 4}: s(1) = (0.85 − 0.2) / 0.85 = 13/17 (b the mean of 0.8 and 0.9), s(2) = (0.85 − 0.2) / 0.85 =
// 13/17, s(3) = (0.75 − 0.4) / 0.75 = 7/15, s(4) = (0.95 − 0.4) / 0.95 = 11/19.
const double kTwoPairs = (13.0 / 17.0 + 13.0 / 17.0 + 7.0 / 15.0 + 11.0 / 19.0) / 4.0;
// {1, 2} {3} {4}: 3 and 4 are alone (0); s(1) = (0.8 − 0.2) / 0.8 = 3/4 (b the nearer of 3 and 4),
// s(2) = (0.7 − 0.2) / 0.7 = 5/7.
const double kPairAndTwoAlone = (3.0 / 4.0 + 5.0 / 7.0) / 4.0;

TEST(Silhouette, IsTheMeanWidthWorkedByHand) {
    const SquareTable<double> similarity = fourStatements();
    EXPECT_NEAR(MeanSilhouetteWidth({0, 0, 2, 2}, similarity), kTwoPairs, 1e-12);
    EXPECT_NEAR(MeanSilhouetteWidth({0, 0, 2, 3}, similarity), kPairAndTwoAlone, 1e-12);
    // The labels only name the clusters.
    EXPECT_NEAR(MeanSilhouetteWidth({3, 3, 1, 1}, similarity), kTwoPairs, 1e-12);
    // Pairs against the grain: each statement nearer the other cluster, so the width is negative.
    EXPECT_LT(MeanSilhouetteWidth({0, 1, 0, 1}, similarity), 0.0);
}

TEST(ClusterCountGuide, StepsFromThreeClustersToTwoOnTheHandWorkedTree) {
    const std::vector<ScheduleInfo> schedule{{1, 2, 0.8}, {3, 4, 0.6}, {1, 3, 0.15}, {1, 1, 0.0}};
    const std::vector<ClusterCountStep> guide = ComputeClusterCountGuide(schedule, fourStatements());
    ASSERT_EQ(guide.size(), std::size_t(2)) << "K from N − 1 = 3 down to 2";
    EXPECT_EQ(guide[0].clusters, 3);
    EXPECT_NEAR(guide[0].silhouette, kPairAndTwoAlone, 1e-12);
    EXPECT_EQ(guide[0].kept, std::vector<int>{3});
    EXPECT_EQ(guide[0].absorbed, std::vector<int>{4});
    EXPECT_EQ(guide[1].clusters, 2);
    EXPECT_NEAR(guide[1].silhouette, kTwoPairs, 1e-12);
    EXPECT_EQ(guide[1].kept, (std::vector<int>{1, 2}));
    EXPECT_EQ(guide[1].absorbed, (std::vector<int>{3, 4}));
}

TEST(ClusterCountGuide, AScheduleThatIsNoTreeOfTheseStatementsGivesNoGuide) {
    const std::vector<std::vector<ScheduleInfo>> schedules{
        {{1, 2}, {3, 4}, {1, 3}},                 // three statements' worth
        {{1, 2}, {3, 4}, {1, 3}, {1, 1}, {1, 1}}, // five
        {{2, 1}, {3, 4}, {1, 3}, {1, 1}},         // the kept one must be the lower
        {{1, 2}, {2, 3}, {1, 3}, {1, 1}},         // 2 no longer names a cluster
        {{1, 2}, {1, 2}, {1, 3}, {1, 1}},         // nor can it be absorbed again
        {{1, 2}, {3, 5}, {1, 3}, {1, 1}},         // no statement 5
        {{0, 2}, {3, 4}, {1, 3}, {1, 1}},         // nor 0
    };
    for (std::size_t k = 0; k < schedules.size(); ++k)
        EXPECT_TRUE(ComputeClusterCountGuide(schedules[k], fourStatements()).empty()) << k;
    SquareTable<double> two(2);
    EXPECT_TRUE(ComputeClusterCountGuide({{1, 2}, {1, 1}}, two).empty()) << "no K between 2 and N − 1";
}

// A real run on 30 statements: for K = 20 down to 2, the two clusters the replay joins are clusters of the
// table cut into K, named by the schedule's merge n − K, and the width is that of the cut with the run's
// own similarities.
TEST(ClusterCountGuide, TheReplayAgreesWithTheTreeOfARealClustering) {
    std::mt19937 rng(2024);
    QStringList sorts;
    for (int p = 0; p < 12; ++p)
        sorts.append(RandomSort(30, rng, 7));
    Study study = ClusterStudy(NumberedStatements(30), sorts);
    AnalysisState analysis;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    const int n = 30;

    const std::vector<ClusterCountStep> guide = ComputeStudyQuality(study, nullptr, {}).clusterGuide;
    ASSERT_EQ(guide.size(), std::size_t(19));
    SquareTable<double> similarity(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            similarity(i, j) = analysis.similarity.SimilarityMatrix->GetValue(i + 1, j + 1);

    for (std::size_t k = 0; k < guide.size(); ++k) {
        const ClusterCountStep& step = guide[k];
        const int clusters = 20 - static_cast<int>(k);
        ASSERT_EQ(step.clusters, clusters);
        const ScheduleInfo& merge = study.MergeSchedule[static_cast<std::size_t>(n - clusters)];
        ASSERT_FALSE(step.kept.empty());
        ASSERT_FALSE(step.absorbed.empty());
        EXPECT_EQ(step.kept.front(), merge.Kept) << clusters;
        EXPECT_EQ(step.absorbed.front(), merge.Absorbed) << clusters;

        ASSERT_TRUE(CutClusterTable(study, analysis, clusters));
        std::map<int, std::vector<int>> cut;
        std::vector<int> clusterOf(static_cast<std::size_t>(n));
        for (int r = 1; r < study.CGrid.RowCount(); ++r) {
            const QString number = study.CGrid.Cells(ClusterTableColumn::kNumber, r);
            if (number.isEmpty())
                continue; // a mean row
            const int cluster = study.CGrid.Cells(study.ClusterColumn, r).toInt();
            cut[cluster].push_back(number.toInt());
            clusterOf[static_cast<std::size_t>(number.toInt() - 1)] = cluster;
        }
        ASSERT_EQ(cut.size(), std::size_t(clusters));
        int found = 0;
        for (auto& [cluster, members] : cut) {
            std::sort(members.begin(), members.end());
            found += members == step.kept ? 1 : 0;
            found += members == step.absorbed ? 1 : 0;
        }
        EXPECT_EQ(found, 2) << "both joined clusters are clusters of the cut into " << clusters;
        EXPECT_DOUBLE_EQ(step.silhouette, MeanSilhouetteWidth(clusterOf, similarity)) << clusters;
    }
}

} // namespace
