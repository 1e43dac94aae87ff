/*
 * Tests the rules that decide which notebook pages and controls a study unlocks, which entry
 * buttons its boxes and selected rows enable, the participant choice list, how entering the
 * cluster page bounds the cluster count, the chart variables, and what a new project keeps. Each
 * test builds a Study by hand, mostly through setDataRows, calls one function and compares its
 * result, or the fields it changed, with expected values.
 */
#include "PageAccess.h"
#include "EntryButtons.h"
#include "NotebookRules.h"
#include "UserList.h"

#include <gtest/gtest.h>

namespace {

// Gives the grid a header row plus one numbered data row per filled entry. With zero filled it
// still sets two rows, so the grid keeps the single blank row an empty table has. For filled = 3
// the count is 4: the header at row 0, then rows 1 to 3 numbered 1 to 3 holding ITEM 1 to ITEM 3.
void setDataRows(Grid& grid, int filled) {
    grid.SetRowCount(std::max(2, filled + 1));
    for (int r = 1; r <= filled; ++r) {
        grid.SetCell(0, r, QString::number(r));
        grid.SetCell(1, r, QStringLiteral("ITEM %1").arg(r));
    }
}

// One row of the page-access table: the counts passed to setDataRows, the three clustering flags,
// the seven expected page states and the two expected control states.
struct AccessCase {
    const char* name;
    int statements, participants, sorts;
    bool clusterTable, clustersComputed, adjustedTable;
    // Indexed like PageAccess::pageEnabled. Page 4 also decides clusterControlsVisible, as the
    // loop checks.
    std::array<bool, 7> pages;
    bool clusterControls, adjustControls;
};

// The cases show that pages 2 and 3 need three statements and three participants together (3 and 2
// leaves them off), page 4 follows three sorts alone, pages 5 and 6 need both a cluster table and
// ClustersComputed, the cluster table controls follow the table flag alone, and the adjust
// controls follow only the adjusted-table flag.
TEST(PageAccess, FollowsTheCountsAndTheClusteringFlags) {
    const AccessCase cases[] = {
        {"fresh start", 0, 0, 0, false, false, false, {1, 1, 0, 0, 0, 0, 0}, false, false},
        {"three statements and three participants",
         3,
         3,
         0,
         false,
         false,
         false,
         {1, 1, 1, 1, 0, 0, 0},
         false,
         false},
        {"one short of three participants",
         3,
         2,
         0,
         false,
         false,
         false,
         {1, 1, 0, 0, 0, 0, 0},
         false,
         false},
        {"three sorts on their own", 2, 0, 3, false, false, false, {1, 1, 0, 0, 1, 0, 0}, false, false},
        {"a cluster table read from a file", 5, 4, 4, true, false, false, {1, 1, 1, 1, 1, 0, 0}, true, false},
        {"clustered in this session", 5, 4, 4, true, true, false, {1, 1, 1, 1, 1, 1, 1}, true, false},
        {"adjusted, read from a file", 5, 4, 4, true, false, true, {1, 1, 1, 1, 1, 0, 0}, true, true},
        {"computed but no table (during a run)",
         5,
         4,
         4,
         false,
         true,
         false,
         {1, 1, 1, 1, 1, 0, 0},
         false,
         false},
    };
    // Each case gets a fresh Study, so no grid or flag carries over from the previous case.
    for (const auto& c : cases) {
        Study study;
        setDataRows(study.SGrid, c.statements);
        setDataRows(study.UGrid, c.participants);
        setDataRows(study.PGrid, c.sorts);
        study.ClusterTablePresent = c.clusterTable;
        study.ClustersComputed = c.clustersComputed;
        study.AdjustedTablePresent = c.adjustedTable;
        const PageAccess access = CheckAccess(study);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(access.pageEnabled[i], c.pages[i]) << c.name << ", page " << i;
        EXPECT_EQ(access.clusterTableVisible, c.clusterControls) << c.name;
        EXPECT_EQ(access.clusterControlsVisible, c.pages[4]) << c.name << ": the count comes with its page";
        EXPECT_EQ(access.adjustControlsVisible, c.adjustControls) << c.name;
    }
}

// Starts from empty boxes, where every button is off. It then shows that whitespace, control
// characters and a no-break space count as blank, and that a delete button needs a selected row
// that is a data row holding data.
TEST(EntryButtons, AreEnabledByFilledBoxesAndFilledSelectedRows) {
    Study study;
    setDataRows(study.SGrid, 2);
    setDataRows(study.UGrid, 1);
    EntryBoxes boxes;
    EXPECT_EQ(RefreshButtons(study, boxes), EntryButtons{});

    boxes.sMemo = QStringLiteral(" \t\r\n ");
    boxes.nameS = QStringLiteral("ANNE");
    // A no-break space alone is blank too, so the first grouping value is still missing and
    // addParticipant stays off.
    boxes.groupS = QStringLiteral("\u00A0");
    boxes.memo2 = QStringLiteral("1 2");
    EntryButtons b = RefreshButtons(study, boxes);
    EXPECT_FALSE(b.addStatement) << "spaces and control characters are blank";
    EXPECT_FALSE(b.addParticipant) << "a name needs its first grouping value";
    EXPECT_FALSE(b.addSort) << "a participant must be chosen";

    boxes.sMemo = QStringLiteral("IDÉE");
    boxes.groupS = QStringLiteral("G1");
    // With a name chosen from the list and memo2 already holding piles, addSort turns on.
    boxes.nameListChosen = true;
    boxes.sGridRow = 2;
    boxes.uGridRow = 1;
    boxes.pGridRow = 1; // the blank row of the sorts table
    b = RefreshButtons(study, boxes);
    EXPECT_TRUE(b.addStatement);
    EXPECT_TRUE(b.addParticipant);
    EXPECT_TRUE(b.addSort);
    EXPECT_TRUE(b.deleteStatement);
    EXPECT_TRUE(b.deleteParticipant);
    // deleteSort stays off although a row is selected: PGrid was never filled, so its row 1 holds
    // no sort.
    EXPECT_FALSE(b.deleteSort);
    boxes.sGridRow = 0;
    EXPECT_FALSE(RefreshButtons(study, boxes).deleteStatement) << "the header is no data row";
}

// For n variables the test expects n boxes shown, a More button up to five variables and a Less
// button from two. More sits beside box n-1 and Less beside box n-2; for example, three variables
// put More beside box 2 and Less beside box 1.
TEST(EntryButtons, LayTheGroupingBoxesOutForOneToSixVariables) {
    Study study;
    for (int variables = 1; variables <= 6; ++variables) {
        study.GroupVarCount = variables;
        // Only GroupVarCount changes between iterations; the boxes are always empty.
        const EntryButtons b = RefreshButtons(study, {});
        EXPECT_EQ(b.groupBoxesVisible, variables);
        EXPECT_EQ(b.moreVisible, variables < 6) << variables;
        EXPECT_EQ(b.lessVisible, variables > 1) << variables;
        EXPECT_EQ(b.moreBesideBox, variables - 1);
        EXPECT_EQ(b.lessBesideBox, variables - 2);
    }
}

// Duplicates are found without regard to case, accented capitals included, and the first spelling
// is kept. An empty name is skipped. RatingFilterList puts the all-participants entry <tous>
// before the names.
TEST(UserList, NamesEachParticipantOnceWithoutRegardToCase) {
    Study study;
    study.UGrid.SetRowCount(5);
    study.UGrid.SetCell(1, 1, QStringLiteral("Élise"));
    study.UGrid.SetCell(1, 2, QStringLiteral("MARC"));
    study.UGrid.SetCell(1, 3, QStringLiteral("élise"));
    study.UGrid.SetCell(1, 4, QString());
    EXPECT_EQ(GetUserList(study), QStringList({"Élise", "MARC"}));
    EXPECT_EQ(RatingFilterList(GetUserList(study)), QStringList({"<tous>", "Élise", "MARC"}));
    EXPECT_TRUE(GetUserList(Study()).isEmpty()) << "the blank row of an empty table gives no choice";
}

struct ClusterCountCase {
    int statements, value;
    int expectedMax, expectedValue;
    bool changed;
};

// Entering the cluster page sets NbClusterMax to the statement count and returns true only when
// NbCluster had to change. A count above the maximum falls back to 2 with eight statements and to
// 1 with a single statement; a count within the maximum is kept.
TEST(NotebookRules, EnteringTheClusterPageBoundsTheClusterCount) {
    const ClusterCountCase cases[] = {
        {8, 10, 8, 2, true},
        {8, 8, 8, 8, false},
        {400, 10, 400, 10, false},
        {1, 10, 1, 1, true},
    };
    for (const auto& c : cases) {
        Study study;
        setDataRows(study.SGrid, c.statements);
        study.NbCluster = c.value;
        EXPECT_EQ(EnterClusterPage(study), c.changed) << c.statements;
        EXPECT_EQ(study.NbClusterMax, c.expectedMax) << c.statements;
        EXPECT_EQ(study.NbCluster, c.expectedValue) << c.statements;
    }
}

// Only the visible rating columns are read, from column 3 on, past the statements column at 2.
// Hiding columns from 5 drops Spécificité, the unnamed column and the last one, and the chart adds
// Nb énoncés at the end.
TEST(NotebookRules, ChartVariablesAreTheRatingColumnsOfTheAdjustedTable) {
    Study study;
    study.CGrid2 = Grid({"No.", "", "Énoncés", "Priorite", "Coût", "Spécificité", "", "4"});
    study.CGrid2.HideColumnsFrom(5);
    EXPECT_EQ(ChartVariables(study), QStringList({"Priorite", "Coût", "Nb énoncés"}));
}

// NewProject keeps the temporary folder, the options file, the rating maximum and the cluster
// count. Every other field must equal a default Study's, as the whole-struct comparison checks.
TEST(NotebookRules, ANewProjectForgetsEverythingButTheProgramsSettings) {
    Study study;
    study.TempDir = "/tmp/x/";
    study.OptionsFile = "/tmp/x/TS.INI";
    study.RatingMaximum = 7;
    study.NbCluster = 12;
    setDataRows(study.SGrid, 4);
    study.ClusterTablePresent = study.AdjustedTablePresent = study.ClustersComputed = study.Modified = true;
    study.AdjustmentCount = 3;
    study.MergeSchedule = {{1, 2, 0.5}};
    study.ProjectFileName = "/tmp/old.tsp";
    study.GroupVarCount = 4;
    NewProject(study);

    Study expected;
    expected.TempDir = "/tmp/x/";
    expected.OptionsFile = "/tmp/x/TS.INI";
    expected.RatingMaximum = 7;
    expected.NbCluster = 12;
    EXPECT_EQ(study, expected);
}

} // namespace
