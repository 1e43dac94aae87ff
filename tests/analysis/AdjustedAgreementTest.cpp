#include "AdjustedStudy.h"
#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "RandomStudies.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

using Members = std::set<std::int32_t>;

// The two parts joined by the last merge that happened inside `cluster`, replayed from the schedule alone.
std::pair<Members, Members> lastMergeParts(const Members& cluster,
                                           const std::vector<ScheduleInfo>& schedule) {
    std::map<std::int32_t, Members> parts; // representative -> its members so far
    for (std::int32_t s : cluster)
        parts[s] = {s};
    std::pair<Members, Members> last;
    for (std::size_t i = 0; i + 1 < schedule.size(); ++i) {
        const ScheduleInfo& m = schedule[i];
        if (!cluster.contains(m.Kept) || !cluster.contains(m.Absorbed))
            continue;
        last = {parts[m.Kept], parts[m.Absorbed]};
        parts[m.Kept].insert(parts[m.Absorbed].begin(), parts[m.Absorbed].end());
        parts.erase(m.Absorbed);
    }
    return last;
}

// After " Initialiser" on a fresh run, the dotted line of every cluster stands where splitting undoes its
// last merge: above it are exactly the members of one part, from it on those of the other.
TEST(AdjustedTableAgreement, EveryClusterIsMarkedWhereItsLastMergeSplits) {
    std::mt19937 rng(20261213);
    const int n = 60;
    QStringList sorts;
    for (int p = 0; p < 8; ++p)
        sorts.append(RandomSort(n, rng));
    Study study = ClusterStudy(NumberedStatements(n), sorts);
    AnalysisState analysis;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    for (int k : {2, 7, 15}) {
        ASSERT_EQ(NBClusterChange(study, analysis, k, dialogs), ClusterCountOutcome::Cut);
        study.AdjustmentCount = 0;
        ASSERT_TRUE(ImportClustersClick(study, dialogs));
        const Grid& t = study.CGrid2;
        ASSERT_EQ(study.SplitMarks.size(), k);
        int first = 1;
        for (int c = 0; c < k; ++c) {
            std::vector<std::int32_t> rows;
            int r = first;
            for (; !IsMeanRow(t, r); ++r)
                rows.push_back(t.Cells(0, r).toInt());
            const Members cluster(rows.begin(), rows.end());
            const QString where = QStringLiteral("K=%1 cluster %2").arg(k).arg(c + 1);
            if (rows.size() == 1) {
                EXPECT_EQ(study.SplitMarks[c], QStringLiteral("0")) << where.toStdString();
            } else {
                const auto [upper, lower] = lastMergeParts(cluster, study.MergeSchedule);
                const int mark = study.SplitMarks[c].toInt();
                const auto at = std::find(rows.begin(), rows.end(), mark);
                ASSERT_NE(at, rows.end()) << where.toStdString();
                EXPECT_EQ(Members(rows.begin(), at), upper) << where.toStdString();
                EXPECT_EQ(Members(at, rows.end()), lower) << where.toStdString();
                Study split = study;
                ASSERT_TRUE(Splitabove1Click(split, first + int(at - rows.begin()))) << where.toStdString();
            }
            first = r + 1;
        }
    }
}

} // namespace
