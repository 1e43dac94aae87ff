/*
 * Exercises the adjusted cluster table: splitting a cluster above or below a row, dragging a
 * statement into another cluster, keeping typed cluster names, recomputing mean rows and the
 * cluster summary, deriving split marks from the merge schedule, and copying the cut table into
 * the adjusted one. Most tests build a small table with AdjustedStudy, act through the click
 * handlers and compare the clusters read back by Clusters as "name: statements". Rows are found
 * through RowOf, because mean rows appear and disappear and shift the statements below them.
 */
#include "AdjustedTable.h"
#include "AdjustedStudy.h"
#include "ClusterRun.h"
#include "ClusterSummary.h"
#include "ScriptedDialogs.h"
#include "SplitMarks.h"

#include <gtest/gtest.h>

namespace {

// Builds from UTF-8 literals, so expectations holding accented names compare equal.
QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

// ---- splitting --------------------------------------------------------------------------------------------

struct SplitCase {
    const char* what;
    // Chooses Splitabove1Click when true, Splitbelow1Click otherwise.
    bool above;
    int statement; // the selected row, by its statement
    QStringList expected;
};

// Splitting above a statement and splitting below the one before it cut at the same place, so each
// pair of cases expects the same four clusters; default names below the cut shift by one, {5}
// going from "Grappe #3" to "Grappe #4".
TEST(AdjustedTableSplit, SplitsMakeNewClustersAndTheClustersBelowFollow) {
    const SplitCase cases[] = {
        {"above the second of two", true, 2,
         list({"Grappe #1: 1", "Grappe #2: 2", "Grappe #3: 3 4", "Grappe #4: 5"})},
        {"below the first of two", false, 1,
         list({"Grappe #1: 1", "Grappe #2: 2", "Grappe #3: 3 4", "Grappe #4: 5"})},
        {"above the second of a cluster further down", true, 4,
         list({"Grappe #1: 1 2", "Grappe #2: 3", "Grappe #3: 4", "Grappe #4: 5"})},
        {"below the first of a cluster further down", false, 3,
         list({"Grappe #1: 1 2", "Grappe #2: 3", "Grappe #3: 4", "Grappe #4: 5"})},
    };
    for (const SplitCase& c : cases) {
        // A fresh table for each case, with Modified cleared and no adjustment counted.
        Study study = AdjustedStudy({{1, 2}, {3, 4}, {5}});
        const int row = RowOf(study.CGrid2, c.statement);
        const bool done = c.above ? Splitabove1Click(study, row) : Splitbelow1Click(study, row);
        ASSERT_TRUE(done) << c.what;
        EXPECT_EQ(Clusters(study.CGrid2), c.expected) << c.what;
        EXPECT_EQ(study.AdjustmentCount, 1) << c.what;
        EXPECT_TRUE(study.Modified) << c.what;
        // The header cell of the cluster-number column read "3" before the split.
        EXPECT_EQ(study.CGrid2.Cells(ClusterNumberColumn(study.CGrid2), 0), QStringLiteral("4"))
            << c.what << ": the header keeps the cluster count";
    }
}

TEST(AdjustedTableSplit, EachPartGetsItsOwnMeanRow) {
    // Rows are 1 = statement 1, 2 = statement 2, 3 = mean, 4 = statement 3, 5 = mean; splitting
    // above row 2 gives three one-statement clusters.
    Study study = AdjustedStudy({{1, 2}, {3}});
    ASSERT_TRUE(Splitabove1Click(study, 2));
    const QStringList rows = [&] {
        QStringList out;
        for (int r = 1; r < study.CGrid2.RowCount(); ++r)
            out.append(study.CGrid2.Cells(0, r) + u'|' + study.CGrid2.Cells(2, r) + u'|' +
                       study.CGrid2.Cells(3, r) + u'|' + study.CGrid2.Cells(6, r));
        return out;
    }();
    // Statement cells keep the text they were given ("1"), while each recomputed mean row shows
    // two decimals with a point ("1.00"), and the cluster-number column is renumbered 1 to 3.
    EXPECT_EQ(rows, list({"1|S1|1|1", "|MOYENNE|1.00|1", "2|S2|2|2", "|MOYENNE|2.00|2", "3|S3|3|3",
                          "|MOYENNE|3.00|3"}));
}

// What each row offers, in the table {1 2 3} {4} {5 6 7}: rows 1..4 = 1 2 3 mean, 5..6 = 4 mean,
// 7..10 = 5 6 7 mean.
TEST(AdjustedTableSplit, CommandsAreOfferedWhereSomethingStaysOnEachSide) {
    // "Above" needs another statement of the same cluster above the row, "below" one under it
    // before the mean row; header, mean rows, one-statement clusters and rows past the end offer
    // neither.
    const Study study = AdjustedStudy({{1, 2, 3}, {4}, {5, 6, 7}});
    struct Offer {
        const char* what;
        int row;
        bool above;
        bool below;
    };
    const Offer offers[] = {
        {"header", 0, false, false},
        {"first row of the table", 1, false, true},
        {"middle statement", 2, true, true},
        {"last statement of a cluster", 3, true, false},
        {"mean row", 4, false, false},
        {"one-statement cluster", 5, false, false},
        {"first row of the last cluster", 7, false, true},
        {"statement before the last one of the table", 8, true, true},
        {"last statement of the table", 9, true, false},
        {"last mean row", 10, false, false},
        {"past the end", 11, false, false},
    };
    for (const Offer& o : offers) {
        const SplitCommands commands = UpdateSplitCommands(study.CGrid2, o.row);
        EXPECT_EQ(commands.above, o.above) << o.what;
        EXPECT_EQ(commands.below, o.below) << o.what;
        EXPECT_EQ(commands.any(), o.above || o.below) << o.what;
    }
}

TEST(AdjustedTableSplit, ACommandNotOfferedChangesNothing) {
    // Row 1 has nothing above it, row 2 nothing below it, and row 3 is a mean row: each refused
    // command must leave the grid and the adjustment count unchanged.
    Study study = AdjustedStudy({{1, 2}, {3}});
    const Grid before = study.CGrid2;
    EXPECT_FALSE(Splitabove1Click(study, 1));
    EXPECT_FALSE(Splitbelow1Click(study, 2));
    EXPECT_FALSE(Splitabove1Click(study, 3)) << "a mean row";
    EXPECT_EQ(study.CGrid2, before);
    EXPECT_EQ(study.AdjustmentCount, 0);
}

// ---- moving statements
// --------------------------------------------------------------------------------------

TEST(AdjustedTableMove, AMeanRowIsNeitherDraggedNorADropTarget) {
    // Row 3 is the first cluster's mean and row 5 the second's; a move from a row onto itself is
    // refused too.
    Study study = AdjustedStudy({{1, 2}, {3}});
    EXPECT_FALSE(CanStartRowMove(study.CGrid2, 3));
    EXPECT_FALSE(CanDropRowOn(study.CGrid2, 3));
    EXPECT_TRUE(CanStartRowMove(study.CGrid2, 1));
    EXPECT_TRUE(CanDropRowOn(study.CGrid2, 4));
    const Grid before = study.CGrid2;
    EXPECT_FALSE(CGrid2RowMoved(study, 3, 1));
    EXPECT_FALSE(CGrid2RowMoved(study, 1, 5));
    EXPECT_FALSE(CGrid2RowMoved(study, 1, 1));
    EXPECT_EQ(study.CGrid2, before);
    EXPECT_EQ(study.AdjustmentCount, 0);
}

TEST(AdjustedTableMove, AStatementJoinsTheClusterItIsDroppedOn) {
    struct MoveCase {
        const char* what;
        int statement;
        int onto;
        QStringList expected;
    };
    // From {1 2}{3}{4 5}: a move down lands after the target, a move up onto a first row lands
    // before it, and emptying {3} removes that cluster and renumbers {4 5} as "Grappe #2".
    const MoveCase cases[] = {
        {"down onto a statement: placed after it", 1, 4,
         list({"Grappe #1: 2", "Grappe #2: 3", "Grappe #3: 4 1 5"})},
        {"up onto a first row: placed before it", 5, 3,
         list({"Grappe #1: 1 2", "Grappe #2: 5 3", "Grappe #3: 4"})},
        {"the only statement away: its cluster goes, those below are renumbered", 3, 1,
         list({"Grappe #1: 3 1 2", "Grappe #2: 4 5"})},
    };
    for (const MoveCase& c : cases) {
        Study study = AdjustedStudy({{1, 2}, {3}, {4, 5}});
        ASSERT_TRUE(CGrid2RowMoved(study, RowOf(study.CGrid2, c.statement), RowOf(study.CGrid2, c.onto)))
            << c.what;
        EXPECT_EQ(Clusters(study.CGrid2), c.expected) << c.what;
        EXPECT_EQ(study.AdjustmentCount, 1) << c.what;
    }
}

TEST(AdjustedTableMove, TheEmptiedClustersMeanRowGoesAndMeansFollow) {
    Study study = AdjustedStudy({{1, 2}, {3}, {4, 5}});
    ASSERT_TRUE(CGrid2RowMoved(study, RowOf(study.CGrid2, 3), RowOf(study.CGrid2, 1)));
    const Grid& t = study.CGrid2;
    // {3 1 2} plus its mean is 4 rows and {4 5} plus its mean 3, under the header: 8 rows.
    EXPECT_EQ(t.RowCount(), 1 + 4 + 3);
    EXPECT_EQ(t.Cells(3, 4), QStringLiteral("2.00")) << "(3 + 1 + 2) / 3";
    // (4 + 5) / 2 = 4.50, on the second cluster's mean row, row 7.
    EXPECT_EQ(t.Cells(3, 7), QStringLiteral("4.50"));
    // One split mark for each of the two remaining clusters.
    EXPECT_EQ(study.SplitMarks.size(), 2);
}

// ---- names
// --------------------------------------------------------------------------------------------------

TEST(AdjustedTableNames, TypedNamesStayWithTheirClusterDefaultNamesFollowThePosition) {
    Study study = AdjustedStudy({{1, 2}, {3, 4}, {5, 6}});
    Grid& t = study.CGrid2;
    t.SetCell(1, RowOf(t, 3), QStringLiteral("Transport"));
    // A typed name beginning like a default name; the test expects it to be replaced by the
    // positional default once clusters are renumbered.
    t.SetCell(1, RowOf(t, 5), QStringLiteral("Grappe #3 et logement"));
    ASSERT_TRUE(Splitabove1Click(study, RowOf(t, 2)));
    EXPECT_EQ(Clusters(t), list({"Grappe #1: 1", "Grappe #2: 2", "Transport: 3 4", "Grappe #4: 5 6"}));
    // Statement 1 joins "Transport"; the cluster left holding only statement 2 keeps the default
    // "Grappe #1", and "Grappe #4" becomes "Grappe #3".
    ASSERT_TRUE(CGrid2RowMoved(study, RowOf(t, 1), RowOf(t, 4)));
    EXPECT_EQ(Clusters(t), list({"Grappe #1: 2", "Transport: 3 4 1", "Grappe #3: 5 6"}));
    // With the name cleared, AdjustScores is expected to give the cluster its default, "Grappe
    // #2".
    t.SetCell(1, RowOf(t, 3), QString());
    AdjustScores(study);
    EXPECT_EQ(Clusters(t), list({"Grappe #1: 2", "Grappe #2: 3 4 1", "Grappe #3: 5 6"})) << "a cleared name";
}

TEST(AdjustedTableNames, AFirstRowCarriesItsNameAlong) {
    Study study = AdjustedStudy({{1, 2}, {3, 4}});
    Grid& t = study.CGrid2;
    t.SetCell(1, 1, QStringLiteral("Santé"));
    t.SetCell(SuggestionsColumn(t), 1, QStringLiteral("soins"));
    // Statement 1 lands after 4, so it no longer heads a cluster and its name is not shown, yet
    // its suggestion cell travels with it.
    ASSERT_TRUE(CGrid2RowMoved(study, 1, RowOf(t, 4)));
    EXPECT_EQ(Clusters(t), list({"Grappe #1: 2", "Grappe #2: 3 4 1"}))
        << "the cluster left behind gets the default, the new one keeps its own";
    EXPECT_EQ(t.Cells(SuggestionsColumn(t), RowOf(t, 1)), QStringLiteral("soins"));
    // Moving up onto statement 2, the first row of its cluster, places 1 before it, so 1 heads a
    // cluster again and "Santé" reappears.
    ASSERT_TRUE(CGrid2RowMoved(study, RowOf(t, 1), RowOf(t, 2)));
    EXPECT_EQ(Clusters(t), list({"Santé: 1 2", "Grappe #2: 3 4"})) << "first row again: its name is shown";
    // The two expected ranges match the clusters' row spans, 1–3 and 4–6, mean rows included.
    EXPECT_EQ(t.MergedRanges(), (std::vector<Grid::MergedRange>{{1, 1, 3}, {1, 4, 6}}));
}

// ---- means ----------------------------------------------------------------------------------------------

TEST(AdjustedTableMeans, UnratedStatementsAreLeftOutOfTheClusterMean) {
    // Statements 2 and 4 are unrated; the others read "1,5" and "3,5", with a French decimal
    // comma.
    Study study = AdjustedStudy(
        {{1, 2, 3}, {4}}, [](int s) { return s == 2 || s == 4 ? QString() : QStringLiteral("%1,5").arg(s); });
    const Grid& t = study.CGrid2;
    EXPECT_EQ(t.Cells(3, 4), QStringLiteral("2.50")) << "(1.5 + 3.5) / 2; a French cell reads back";
    EXPECT_EQ(t.Cells(3, 6), QString()) << "nobody rated the cluster";
    const ClusterSummaryList summary = BuildClusterSummaryList(t);
    ASSERT_EQ(summary.size(), 2u);
    EXPECT_EQ(summary[0].first, QStringLiteral("Grappe #1"));
    // The mean 2.5 comes first; the value after it matches the cluster's statement count in each
    // case here (3, and 1 and 2 below).
    EXPECT_EQ(summary[0].second.Values, (std::vector<double>{2.5, 3.0}));
    EXPECT_EQ(summary[0].second.Members, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(summary[0].second.Number, 1) << "numbered from the top, as the charts colour them";
    EXPECT_EQ(summary[1].second.Number, 2);
    ASSERT_EQ(summary[1].second.Values.size(), 2u);
    EXPECT_FALSE(HasValue(summary[1].second.Values[0])) << "an unrated cluster has no mean, not 0";
    EXPECT_EQ(summary[1].second.Values[1], 1.0);
}

TEST(AdjustedTableMeans, TheSummaryReadsTheTablesOwnVariables) {
    Study study = AdjustedStudy({{1, 2}});
    // The study now has more rating variables than the table, but the summary still returns a
    // single mean per cluster.
    study.ZGrid = Grid(5, 2); // three rating variables now; the table was made with one
    const ClusterSummaryList summary = BuildClusterSummaryList(study.CGrid2);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].second.Values, (std::vector<double>{1.5, 2.0}));
}

// ---- split marks ----------------------------------------------------------------------------------------

TEST(AdjustedTableMarks, MarksComeFromTheLastMergeInsideTheCluster) {
    // Traced cases: {6 7} has only the pair (6, 7) inside and gets 7; {3 4 5}'s last inner pair is
    // (3, 5), giving 5; {3 4 9} has only (3, 4), giving 4; the whole {1 2 3 4 5} ends with (1, 3),
    // giving 3; a single statement gets 0.
    const std::vector<ScheduleInfo> schedule = {{1, 2}, {3, 4}, {3, 5}, {1, 3}, {6, 7}, {1, 1}};
    struct MarkCase {
        const char* what;
        std::vector<std::int32_t> members;
        std::int32_t mark;
    };
    const MarkCase cases[] = {
        {"two statements: the second", {6, 7}, 7},
        {"one statement", {6}, 0},
        {"formed by the first merges", {3, 4, 5}, 5},
        {"formed by the second merge only", {3, 4, 9}, 4},
        {"the whole", {1, 2, 3, 4, 5}, 3},
        {"first row not a representative", {2, 1, 3}, 0},
    };
    for (const MarkCase& c : cases)
        EXPECT_EQ(ComputeSplitMark(c.members, schedule), c.mark) << c.what;
    EXPECT_EQ(ComputeSplitMark({1, 2}, {}), 0) << "no merges";
    // The final schedule entry is not a merge, so a schedule holding only one entry yields 0.
    EXPECT_EQ(ComputeSplitMark({1, 2, 3}, {{1, 2}}), 0) << "the last entry carries no merge";
}

TEST(AdjustedTableMarks, ATwoStatementClusterIsMarkedAboveItsSecondStatement) {
    Study study = AdjustedStudy({{2, 1}, {3}});
    EXPECT_EQ(study.SplitMarks, list({"0", "0"})) << "no merges known";
    // Once the merges are known, the cluster {2 1} is marked at its second statement, 1, and the
    // one-statement cluster keeps 0.
    study.MergeSchedule = {{1, 2}, {1, 3}, {1, 1}};
    AdjustScores(study);
    EXPECT_EQ(study.SplitMarks, list({"1", "0"}));
}

// ---- initialisation ------------------------------------------------------------------------------------

class ImportClustersTest : public ::testing::Test {
  protected:
    Study study;
    ScriptedDialogs dialogs;
    void SetUp() override {
        Grid& c = study.CGrid;
        // A cut table with clusters {2 1} and {3}: cells use French decimal commas, and column 4,
        // the cluster number, is hidden.
        c = Grid(5, 6);
        c.SetRow(0, list({"No.", "Énoncés", "Priorite", "Spécificité", "2"}));
        c.SetRow(1, list({"2", "B", "3,00", "1,50", "1"}));
        c.SetRow(2, list({"1", "A", "2,00", "", "1"}));
        c.SetRow(3, list({"", "MOYENNE", "2,50", "", "1"}));
        c.SetRow(4, list({"3", "C", "4,00", "", "2"}));
        c.SetRow(5, list({"", "MOYENNE", "4,00", "", "2"}));
        c.HideColumnsFrom(4);
        study.ClusterColumn = 4;
        study.ClusterTablePresent = true;
        study.MergeSchedule = {{1, 2}, {1, 3}, {1, 1}};
    }
};

TEST_F(ImportClustersTest, CopiesTheCutNamesTheClustersAndHidesThreeColumns) {
    study.Map2DCurrent = study.Map3DCurrent = true;
    QStringList progress;
    ASSERT_TRUE(ImportClustersClick(study, dialogs, [&](const QString& p) { progress << p; }));
    const Grid& t = study.CGrid2;
    QStringList rows;
    for (int r = 0; r < t.RowCount(); ++r)
        rows << t.Row(r).join(u'|');
    // A name column is inserted at 1 and an empty column at 5; member cells are copied as they
    // stand ("3,00"), while mean rows are recomputed with a point ("2.50").
    EXPECT_EQ(rows,
              list({"No.||Énoncés|Priorite|Spécificité||2", "2|Grappe #1|B|3,00|1,50||1", "1||A|2,00|||1",
                    "||MOYENNE|2.50|||1", "3|Grappe #2|C|4,00|||2", "||MOYENNE|4.00|||2"}));
    // Three of the seven columns are hidden.
    EXPECT_EQ(t.VisibleColCount(), 4);
    EXPECT_EQ(t.MergedRanges(), (std::vector<Grid::MergedRange>{{1, 1, 3}, {1, 4, 5}}));
    EXPECT_EQ(study.SplitMarks, list({"1", "0"}));
    EXPECT_TRUE(study.AdjustedTablePresent);
    EXPECT_TRUE(study.Modified);
    // Copying a new table makes both maps out of date.
    EXPECT_FALSE(study.Map2DCurrent || study.Map3DCurrent);
    EXPECT_EQ(progress.value(0), QStringLiteral("6 - 0"));
    // The first copy, with no adjustments to lose, asks nothing.
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(ImportClustersTest, AdjustmentsAreDiscardedOnlyOnYes) {
    ASSERT_TRUE(ImportClustersClick(study, dialogs));
    ASSERT_TRUE(Splitbelow1Click(study, 1));
    const Grid adjusted = study.CGrid2;
    // After one split, re-copying asks first: the No keeps the adjusted table and count, the Yes
    // replaces it and resets the count to 0.
    dialogs.yesNoAnswers = {false, true};
    EXPECT_FALSE(ImportClustersClick(study, dialogs));
    EXPECT_EQ(study.CGrid2, adjusted);
    EXPECT_EQ(study.AdjustmentCount, 1);
    EXPECT_TRUE(ImportClustersClick(study, dialogs));
    EXPECT_EQ(study.AdjustmentCount, 0);
    EXPECT_EQ(Clusters(study.CGrid2), list({"Grappe #1: 2 1", "Grappe #2: 3"}));
    EXPECT_EQ(dialogs.questions, QStringList(2, kDiscardAdjustmentsQuestion));
}

TEST_F(ImportClustersTest, WithoutACutThereIsNothingToCopy) {
    // Without a cut table the copy is refused and no adjusted table appears.
    study.ClusterTablePresent = false;
    EXPECT_FALSE(ImportClustersClick(study, dialogs));
    EXPECT_FALSE(study.AdjustedTablePresent);
}

} // namespace
