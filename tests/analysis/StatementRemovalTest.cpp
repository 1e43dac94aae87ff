/*
 * Checks that removing a statement from the cluster tables drops its row, moves every higher
 * number down by one, rewrites or drops the merges that name it, and hands a cluster's name and
 * suggestions to the statement that becomes its first row. Each case builds a study with
 * AdjustedStudy, sets the flags and schedule the removal must change, calls
 * RemoveStatementFromClusterTables and reads the tables back through numbers and Clusters.
 */
#include "StatementRemoval.h"
#include "AdjustedStudy.h"

#include <gtest/gtest.h>

namespace {

// The "No." column of a table, mean rows as "-".
QStringList numbers(const Grid& t) {
    QStringList out;
    // Row 0 is the header, so reading starts at row 1; a blank first cell marks a cluster's mean
    // row.
    for (int r = 1; r < t.RowCount(); ++r)
        out.append(t.Cells(0, r).isEmpty() ? QStringLiteral("-") : t.Cells(0, r));
    return out;
}

TEST(StatementRemoval, TheTablesAndMergesForgetTheStatementAndRenumberTheOthers) {
    struct Case {
        const char* what;
        int deleted;
        QStringList adjusted;
        QStringList clusters;
        std::vector<std::pair<int, int>> merges;
    };
    // Deleting 2 turns 5 into 4, 3 into 2 and 4 into 3, so (1,5) becomes (1,4) and (3,4) becomes
    // (2,3). A merge that names the deleted statement on either side is dropped: (1,2) for 2,
    // (3,4) for 3, (1,5) for 5.
    const Case cases[] = {
        {"a statement in the middle",
         2,
         {"1", "4", "-", "2", "-", "3", "-"},
         {"Grappe #1: 1 4", "Grappe #2: 2", "Grappe #3: 3"},
         {{1, 4}, {2, 3}, {1, 1}}},
        {"the only statement of a cluster",
         3,
         {"1", "4", "2", "-", "3", "-"},
         {"Grappe #1: 1 4 2", "Grappe #2: 3"},
         {{1, 2}, {1, 4}, {1, 1}}},
        {"the highest number",
         5,
         {"1", "2", "-", "3", "-", "4", "-"},
         {"Grappe #1: 1 2", "Grappe #2: 3", "Grappe #3: 4"},
         {{1, 2}, {3, 4}, {1, 1}}},
    };
    for (const Case& c : cases) {
        // Statements 1 5 2 | 3 | 4, merged (1,2) (1,5) (3,4) then closed.
        Study study = AdjustedStudy({{1, 5, 2}, {3}, {4}});
        // The cluster table gets the adjusted table's first column copied row by row, so the
        // second check sees both tables renumbered alike.
        study.CGrid = Grid(4, 1);
        study.CGrid.SetRowCount(study.CGrid2.RowCount());
        for (int r = 0; r < study.CGrid2.RowCount(); ++r)
            study.CGrid.SetCell(0, r, study.CGrid2.Cells(0, r));
        study.ClusterTablePresent = true;
        study.ClustersComputed = true;
        study.MergeSchedule = {{1, 2}, {1, 5}, {3, 4}, {1, 1}};
        // Cleared so the check below proves the removal marks the study as changed.
        study.Modified = false;

        RemoveStatementFromClusterTables(study, c.deleted);
        EXPECT_EQ(numbers(study.CGrid2), c.adjusted) << c.what;
        EXPECT_EQ(numbers(study.CGrid), c.adjusted) << c.what << ": the cluster table alike";
        EXPECT_EQ(Clusters(study.CGrid2), c.clusters) << c.what;
        std::vector<std::pair<int, int>> merges;
        for (const ScheduleInfo& m : study.MergeSchedule)
            merges.emplace_back(m.Kept, m.Absorbed);
        EXPECT_EQ(merges, c.merges) << c.what;
        EXPECT_FALSE(study.ClustersComputed) << c.what << ": the pages that read the run close";
        EXPECT_TRUE(study.Modified) << c.what;
    }
}

TEST(StatementRemoval, TheFirstStatementOfANamedClusterLeavesItsNameAndSuggestionsToTheNext) {
    // Statements 1 5 2 | 3 | 4; the first cluster is named and has suggestions on its first row.
    Study study = AdjustedStudy({{1, 5, 2}, {3}, {4}});
    study.CGrid2.SetCell(kNameColumn, 1, QStringLiteral("Communication"));
    study.CGrid2.SetCell(SuggestionsColumn(study.CGrid2), 1, QStringLiteral("idée 1\r\nidée 2"));

    // 5 2 become 4 1, and 4 is now on row 1, the row that keeps the name and suggestions.
    RemoveStatementFromClusterTables(study, 1);
    EXPECT_EQ(Clusters(study.CGrid2), QStringList({"Communication: 4 1", "Grappe #2: 2", "Grappe #3: 3"}));
    EXPECT_EQ(study.CGrid2.Cells(SuggestionsColumn(study.CGrid2), 1), QStringLiteral("idée 1\r\nidée 2"));

    // The last statement of a cluster takes its name with it: the cluster is gone.
    RemoveStatementFromClusterTables(study, 2);
    EXPECT_EQ(Clusters(study.CGrid2), QStringList({"Communication: 3 1", "Grappe #2: 2"}));
}

} // namespace
