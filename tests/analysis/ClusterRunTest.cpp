/*
 * Drives the clustering run and the change of cluster count through their entry points, answering
 * dialogs from a script, then checks the study's flags, tables and merge schedule. Each test
 * starts from the fixture's study of five statements and three participants. RunClusterClick must
 * succeed before NBClusterChange has a table to cut. asIfLoaded rebuilds the state left by reading
 * a saved project, where a cut table exists but no merge tree does. ScriptedDialogs records every
 * message and question and answers yes/no questions from a queue, so a test can check both what
 * was shown and what changed.
 */
#include "ClusterRun.h"
#include "AnalysisState.h"
#include "ClusterStudy.h"
#include "Numbers.h"
#include "ScriptedDialogs.h"
#include "StatementRatings.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh study, analysis state and dialog script, so state set in one test never
// reaches another.
class ClusterRunTest : public ::testing::Test {
  protected:
    // Each sort holds one pile per line, with statements separated by spaces; statements 1 and 2,
    // and 4 and 5, share a pile in all three sorts. The rating store's first line gives the
    // variable count and names, and each later line gives participant, statement and ratings.
    Study study = ClusterStudy({"A", "B", "C", "D", "E"}, {"1 2 3\r\n4 5", "1 2\r\n3 4 5", "1 2 3\r\n4 5"},
                               {"1\tPriorite", "1\t1\t5", "2\t4\t3"});
    AnalysisState analysis;
    ScriptedDialogs dialogs;

    // The study as it is after reading a project holding a cut: the table, no tree in memory.
    void asIfLoaded() {
        ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
        ASSERT_EQ(NBClusterChange(study, analysis, 3, dialogs), ClusterCountOutcome::Cut);
        // A false ClustersComputed is what makes the next NBClusterChange run again before
        // cutting, as ALoadedTableIsClusteredAgainThenCutIntoTheChosenCount checks.
        study.ClustersComputed = false;
        study.Modified = false;
        analysis = AnalysisState();
    }
};

TEST_F(ClusterRunTest, ARunSetsItsFlagsAndKeepsTheMergesByStatementNumber) {
    // A marked cell in the adjusted table shows whether the run writes over it.
    study.CGrid2.SetCell(2, 1, QStringLiteral("ajusté"));
    study.AdjustedTablePresent = true;
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing to discard";
    EXPECT_TRUE(study.ClustersComputed);
    EXPECT_TRUE(study.ClusterTablePresent);
    EXPECT_TRUE(study.Modified);
    EXPECT_TRUE(analysis.FitClusterRows) << "for the window, at this cut";
    EXPECT_EQ(study.CGrid2.Cells(2, 1), QStringLiteral("ajusté")) << "the adjusted table is left as it was";
    // 3 participants × 5 statements gives 15 rows, plus the header row.
    EXPECT_EQ(study.ZGrid.RowCount(), 3 * 5 + 1) << "the ratings table is rebuilt";
    // Each entry gives the cluster kept, named by its lower statement number, the cluster
    // absorbed, and the level. The pairs sorted together by all three participants merge first, at
    // 1.0. The last entry pairs 1 with itself at level 0.
    const std::vector<ScheduleInfo> schedule = {
        {1, 2, 1.0}, {4, 5, 1.0}, {1, 3, 0.5}, {1, 4, 0.2 / 3}, {1, 1, 0.0}};
    ASSERT_EQ(study.MergeSchedule.size(), schedule.size());
    for (std::size_t k = 0; k < schedule.size(); ++k) {
        EXPECT_EQ(study.MergeSchedule[k].Kept, schedule[k].Kept) << k;
        EXPECT_EQ(study.MergeSchedule[k].Absorbed, schedule[k].Absorbed) << k;
        // EXPECT_DOUBLE_EQ allows a few units of rounding, so 0.2 / 3 compares against a level
        // computed another way.
        EXPECT_DOUBLE_EQ(study.MergeSchedule[k].Level, schedule[k].Level) << k;
    }
}

TEST_F(ClusterRunTest, AdjustmentsAreDiscardedOnlyOnYes) {
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    // A nonzero adjustment count is what makes the run ask before going on.
    study.AdjustmentCount = 2;
    study.Modified = false;
    // The copy lets the refused run be checked against the whole study rather than one flag.
    const Study before = study;
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(RunClusterClick(study, analysis, dialogs));
    EXPECT_EQ(dialogs.questions,
              QStringList{"Des ajustements ont déjà été faits. Voulez-vous les effacer\u00a0?"});
    EXPECT_TRUE(study == before) << "No changes nothing";

    // A yes answer lets the run clear the adjustments and mark the study modified.
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(RunClusterClick(study, analysis, dialogs));
    EXPECT_EQ(study.AdjustmentCount, 0);
    EXPECT_TRUE(study.Modified);
}

TEST_F(ClusterRunTest, FewerThanTwoStatementsAreToldAndChangeNothing) {
    for (const QStringList& statements : {QStringList{}, QStringList{"SEUL"}}) {
        study = ClusterStudy(statements, {"1", "1", "1"});
        if (statements.isEmpty())
            study.SGrid.SetRowCount(2); // the blank row of an empty table
        // A nonzero adjustment count would bring the discard question, but the statement check
        // comes before it.
        study.AdjustmentCount = 1;
        const Study before = study;
        EXPECT_FALSE(RunClusterClick(study, analysis, dialogs));
        EXPECT_TRUE(study == before);
    }
    // One notice is given for each refused run, so two in all.
    EXPECT_EQ(dialogs.messages, QStringList(2, kTooFewStatementsNotice));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "no question before a run that cannot happen";
}

TEST_F(ClusterRunTest, AChangeOfTheCountWhileReadingOrWithoutATableCutsNothing) {
    // While a project is being read, a count change is ignored, and not even NbCluster is stored.
    study.Loading = true;
    Study before = study;
    EXPECT_EQ(NBClusterChange(study, analysis, 4, dialogs), ClusterCountOutcome::Ignored);
    EXPECT_TRUE(study == before);

    study.Loading = false;
    before = study;
    // Without a table the new count is only remembered, and the next run uses it.
    EXPECT_EQ(NBClusterChange(study, analysis, 2, dialogs), ClusterCountOutcome::NoTable);
    EXPECT_EQ(study.NbCluster, 2) << "kept for the next run";
    before.NbCluster = 2;
    EXPECT_TRUE(study == before) << "no table appears";
    EXPECT_FALSE(study.ClusterTablePresent);
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    EXPECT_EQ(study.NbCluster, 2);
}

TEST_F(ClusterRunTest, ALoadedTableIsClusteredAgainThenCutIntoTheChosenCount) {
    asIfLoaded();
    // ClustersComputed is false here, so this call reruns before cutting. The table then has 1
    // header row, 5 statement rows and 4 mean rows.
    EXPECT_EQ(NBClusterChange(study, analysis, 4, dialogs), ClusterCountOutcome::Cut);
    EXPECT_TRUE(study.ClustersComputed);
    EXPECT_EQ(study.NbCluster, 4);
    EXPECT_EQ(study.CGrid.Cells(study.ClusterColumn, 0), QStringLiteral("4"));
    EXPECT_EQ(study.CGrid.RowCount(), 1 + 5 + 4);

    Study fresh = ClusterStudy({"A", "B", "C", "D", "E"}, {"1 2 3\r\n4 5", "1 2\r\n3 4 5", "1 2 3\r\n4 5"},
                               {"1\tPriorite", "1\t1\t5", "2\t4\t3"});
    AnalysisState freshAnalysis;
    ASSERT_TRUE(RunClusterClick(fresh, freshAnalysis, dialogs));
    NBClusterChange(fresh, freshAnalysis, 4, dialogs);
    // The rerun table must equal the table from a fresh run cut to the same count.
    EXPECT_EQ(TableRows(study.CGrid), TableRows(fresh.CGrid));
}

TEST_F(ClusterRunTest, ALoadedTableStaysAsItIsWhenTheRunIsRefused) {
    asIfLoaded();
    // Refusing the discard question stops the rerun, so the loaded table and its count of 3 stay
    // as they were.
    study.AdjustmentCount = 1;
    const Grid table = study.CGrid;
    dialogs.yesNoAnswers = {false};
    EXPECT_EQ(NBClusterChange(study, analysis, 4, dialogs), ClusterCountOutcome::RunRefused);
    EXPECT_EQ(study.CGrid, table);
    EXPECT_EQ(study.NbCluster, 3) << "the count the table shows";
    EXPECT_FALSE(study.ClustersComputed);
    EXPECT_TRUE(study.ClusterTablePresent);
}

TEST_F(ClusterRunTest, RatingsThatAreNotWholeNumbersCountAsNotRatedAndOpeningSaysSo) {
    // Only "3,5" and "beaucoup" are faults; "+3" is read as a whole number.
    study.RatingList = {"1\tPriorite", "1\t1\t4", "2\t1\t3,5", "3\t1\tbeaucoup", "1\t2\t2", "2\t2\t+3"};
    ReportRatingFaults(study, dialogs);
    EXPECT_EQ(dialogs.messages,
              QStringList{"2 score(s) de ce projet ne sont pas des nombres entiers\u00a0: ils sont "
                          "comptés comme vides dans les moyennes des grappes.\n"
                          "- P2, énoncé 1, Priorite\u00a0: «\u00a03,5\u00a0»\n"
                          "- P3, énoncé 1, Priorite\u00a0: «\u00a0beaucoup\u00a0»"});
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    EXPECT_TRUE(study.ClusterTablePresent) << "the run goes to its end";
    // Column 0 holds the statement number and column 2 the Priorite mean. Statement 1 keeps only
    // its 4, because faulty cells are left out, and statement 2 averages 2 and +3.
    for (int r = 1; r < study.CGrid.RowCount(); ++r) {
        const QString& number = study.CGrid.Cells(0, r);
        if (number == QStringLiteral("1")) {
            EXPECT_EQ(ParseDecimal(study.CGrid.Cells(2, r)), 4.0) << "the whole numbers only";
        }
        if (number == QStringLiteral("2")) {
            EXPECT_EQ(ParseDecimal(study.CGrid.Cells(2, r)), 2.5) << "(2 + 3) / 2";
        }
    }

    // An empty cell is not a rating, so it is not reported.
    dialogs.messages.clear();
    study.RatingList = {"1\tPriorite", "1\t1\t4", "2\t1\t"};
    ReportRatingFaults(study, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ClusterRunTest, RatingsOutsideTheRangeAreToldWithTheFirstOnesAndCountAsTheyAre) {
    // Six cells fall outside 1 to 5: -2147483648, 6, 0, 0, 7 and 9. The unreadable x has its own
    // message, and the range list stops after five entries with an ellipsis line.
    study.RatingList = {"2\tPriorite\tCoût", "1\t1\t-2147483648\t3", "2\t1\t4\t6", "3\t1\tx\t5", "1\t2\t0\t0",
                        "2\t2\t7\t",         "3\t2\t9\t2",           "1\t3\t5\t1"};
    ReportRatingFaults(study, dialogs);
    EXPECT_EQ(
        dialogs.messages,
        QStringList(
            {"1 score(s) de ce projet ne sont pas des nombres entiers\u00a0: ils sont comptés comme vides "
             "dans les moyennes des grappes.\n- P3, énoncé 1, Priorite\u00a0: «\u00a0x\u00a0»",
             "6 score(s) de ce projet sont hors de la plage de 1 à 5\u00a0: ils comptent tels quels dans les "
             "moyennes des grappes ; corrigez-les sur la page «\u00a0Prioriser\u00a0».\n"
             "- P1, énoncé 1, Priorite\u00a0: «\u00a0-2147483648\u00a0»\n"
             "- P2, énoncé 1, Coût\u00a0: «\u00a06\u00a0»\n"
             "- P1, énoncé 2, Priorite\u00a0: «\u00a00\u00a0»\n"
             "- P1, énoncé 2, Coût\u00a0: «\u00a00\u00a0»\n"
             "- P2, énoncé 2, Priorite\u00a0: «\u00a07\u00a0»\n"
             "- …"}));

    // Inside the range, or after the range was widened to take them, nothing is said.
    dialogs.messages.clear();
    study.RatingList = {"1\tPriorite", "1\t1\t1", "2\t1\t5", "3\t1\t"};
    ReportRatingFaults(study, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // Widening RatingMinimum and RatingMaximum to 0..9 takes in both 0 and 9.
    study.RatingList = {"1\tPriorite", "1\t1\t0", "2\t1\t9"};
    study.RatingMinimum = 0;
    study.RatingMaximum = 9;
    ReportRatingFaults(study, dialogs);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Only the cells the ratings table shows count: those of the line kept for each present pair.
TEST_F(ClusterRunTest, UnreadableRatingsAreCountedInTheLinesTheTableShows) {
    // Each case gives a label, a rating store and the number of unreadable cells expected.
    struct Case {
        const char* what;
        QStringList ratingList;
        int unreadable;
    };
    // A cell counts only when its participant and statement exist and are written as plain digits,
    // and its column lies within the header's variable count. A later line for a pair already seen
    // is skipped. When the first line is the header, its "x" is a variable name, not a rating.
    const Case cases[] = {
        {"one cell", {"1\tPriorite", "1\t1\tx", "2\t1\t3"}, 1},
        {"the first line of a pair wins", {"1\tPriorite", "1\t1\t4", "1\t1\tx"}, 0},
        {"its unreadable cell counts once", {"1\tPriorite", "1\t1\tx", "1\t1\t4", "1\t1\ty"}, 1},
        {"absent participants and statements", {"1\tPriorite", "4\t1\tx", "1\t6\tx", "0\t1\tx"}, 0},
        {"pairs not written as plain numbers", {"1\tPriorite", "01\t1\tx", "1\t+2\tx", " 1\t3\tx"}, 0},
        {"every variable, empty cells not rated",
         {"2\tPriorite\tCoût", "1\t1\tx\t", "2\t2\t3\ty", "3\t3\t\t"},
         2},
        {"a cell beyond the variables", {"1\tPriorite", "1\t1\t4\tx"}, 0},
        {"the header is no rating line", {"1\t1\tx", "2\t2\t5"}, 0},
        {"an unreadable header", {"deux\tPriorite", "1\t1\tx"}, 0},
    };
    for (const Case& c : cases) {
        study.RatingList = c.ratingList;
        EXPECT_EQ(UnreadableRatingCount(study), c.unreadable) << c.what;
    }
}

TEST_F(ClusterRunTest, ARatingStoreWithoutAReadableHeaderIsReportedAndTheStatementsAreStillGrouped) {
    // The header's count is not a number, so the store is reported by its text while the run still
    // groups the statements. That gives 1 + 5 + 2 rows with the default two clusters.
    study.RatingList = {"deux\tPriorite\tCoût", "1\t1\t5\t1"};
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("deux"))) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(study.ClusterTablePresent);
    EXPECT_EQ(study.CGrid.RowCount(), 1 + 5 + 2);
}

TEST_F(ClusterRunTest, BadPilesAreReportedOnceAndTheRunGoesOn) {
    // Participant 2's sort names statement 9, beyond the five, and participant 3's sort separates
    // 4 and 5 with a tab.
    study.PGrid.SetCell(2, 2, QStringLiteral("1 2\r\n3 4 9"));
    study.PGrid.SetCell(2, 3, QStringLiteral("1 2 3\r\n4\t5"));
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    // The faulty pile lines are gathered into a single message, one per line.
    EXPECT_EQ(dialogs.messages, QStringList{"3 4 9\n4\t5"});
    EXPECT_TRUE(study.ClustersComputed);
}

} // namespace
