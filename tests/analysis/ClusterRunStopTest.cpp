/*
 * Checks what stopping does to a cluster run and to the similarity computation. A run stopped at
 * any progress report must leave the study and the analysis exactly as they were, and nothing more
 * may be computed after the stop. A run that reports and goes on must equal a silent one. The
 * similarities of an opened project must go on when asked to stop. The fixture clusters a study
 * once, then adds participant P9, so that another run would change the study. AnalysisCopy
 * snapshots the analysis so that it can be compared after a run.
 */
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "RandomStudies.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The dialogs of the command-line tool as far as progress goes: nothing shown, never stopped.
class QuietDialogs : public ScriptedDialogs {
  public:
    // The qualified call takes UserDialogs's version instead of ScriptedDialogs's override, so the
    // scripted recording and its stop are skipped.
    std::unique_ptr<Progress> StartProgress(const QString& text, CanCancel cancel) override {
        return UserDialogs::StartProgress(text, cancel);
    }
};

// What the analysis holds, taken out so that it can be compared after a run.
struct AnalysisCopy {
    int N = 0;
    SquareTable<std::int32_t> counts;
    SquareTable<double> similarity;
    // The pointer is compared too, so a run that replaced the matrix block would show even with
    // equal values.
    const T2dMatrix* matrix = nullptr; // the same block must still be there
    std::vector<double> matrixValues;
    ClusteringTree tree;
    bool fitClusterRows = false;

    explicit AnalysisCopy(const AnalysisState& a)
        : N(a.similarity.N), counts(a.similarity.CooccurrenceMatrix),
          similarity(a.similarity.SimilarityTable), matrix(a.similarity.SimilarityMatrix.get()), tree(a.tree),
          fitClusterRows(a.FitClusterRows) {
        // Rows and columns are 1-based: Row(r) + 1 points at column 1.
        if (matrix)
            for (int r = 1; r <= matrix->Rows(); ++r)
                matrixValues.insert(matrixValues.end(), matrix->Row(r) + 1,
                                    matrix->Row(r) + 1 + matrix->Cols());
    }
    // The tree is compared by n, history and LeafOrder only.
    bool operator==(const AnalysisCopy& o) const {
        return N == o.N && counts == o.counts && similarity == o.similarity && matrix == o.matrix &&
               matrixValues == o.matrixValues && tree.n == o.tree.n && tree.history == o.tree.history &&
               tree.LeafOrder == o.tree.LeafOrder && fitClusterRows == o.fitClusterRows;
    }
};

class ClusterRunStopTest : public ::testing::Test {
  protected:
    static constexpr int kStatements = 60;
    static constexpr int kParticipants = 8;

    // A study clustered once, then sorted by one more participant, so that another run would change it.
    void SetUp() override {
        std::mt19937 rng(20240611);
        QStringList sorts;
        for (int p = 0; p < kParticipants; ++p)
            sorts << RandomSort(kStatements, rng);
        // A header line comes first, then every third statement is rated (p·s) mod 5 + 1; p = 2, s
        // = 4 gives 8 mod 5 + 1 = 4.
        QStringList ratings{QStringLiteral("1\tPriorité")};
        for (int p = 1; p <= kParticipants; ++p)
            for (int s = 1; s <= kStatements; s += 3)
                ratings << QStringLiteral("%1\t%2\t%3").arg(p).arg(s).arg(1 + (p * s) % 5);
        study = ClusterStudy(NumberedStatements(kStatements), sorts, ratings);
        ScriptedDialogs first;
        ASSERT_TRUE(RunClusterClick(study, analysis, first, 6));
        // A later run sets FitClusterRows back to true, so a run that went through would show in
        // the copy.
        analysis.FitClusterRows = false; // the window has fitted the rows
        study.Modified = false;

        // The new participant goes in at index RowCount, after the existing rows, in both grids.
        const int row = study.PGrid.RowCount();
        study.PGrid.SetRowCount(row + 1);
        study.PGrid.SetRow(row, {QString::number(row), QStringLiteral("P9"), RandomSort(kStatements, rng)});
        study.UGrid.SetRowCount(row + 1);
        study.UGrid.SetRow(row, {QString::number(row), QStringLiteral("P9"), QStringLiteral("G")});
    }

    Study study;
    AnalysisState analysis;
};

TEST_F(ClusterRunStopTest, StoppingAtAnyReportLeavesTheStudyAndTheAnalysisAsTheyWere) {
    study.AdjustmentCount = 2;
    const Study before = study;
    const AnalysisCopy analysisBefore(analysis);

    // A full run on a copy counts how many reports there are, so that the stops below can reach
    // the last one.
    int reports = 0;
    {
        Study scratch = study;
        AnalysisState scratchAnalysis;
        ScriptedDialogs counting;
        // Yes lets the adjustments go, without which the run would not start.
        counting.yesNoAnswers = {true};
        ASSERT_TRUE(RunClusterClick(scratch, scratchAnalysis, counting));
        reports = counting.advances;
        ASSERT_GT(reports, kStatements) << "the sorts, the statements and the merges are reported";
    }

    // The stops cover the first reports, one in the middle, the one before last and the last.
    for (const int stopAt : {1, 2, kParticipants + 3, reports / 2, reports - 1, reports}) {
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers = {true}; // the adjustments may go: the run then starts
        dialogs.stopAtAdvance = stopAt;
        EXPECT_FALSE(RunClusterClick(study, analysis, dialogs)) << stopAt;
        EXPECT_TRUE(study == before) << "stopped at report " << stopAt;
        EXPECT_TRUE(AnalysisCopy(analysis) == analysisBefore) << "stopped at report " << stopAt;
        EXPECT_EQ(study.AdjustmentCount, 2) << "the adjustments stay: " << stopAt;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << stopAt;
        ASSERT_EQ(dialogs.progress.size(), 1u) << stopAt;
        EXPECT_TRUE(dialogs.progress[0].stopped) << stopAt;
        EXPECT_TRUE(dialogs.progress[0].finished) << stopAt;
        EXPECT_EQ(dialogs.advances, stopAt) << "nothing more is computed after the stop";
    }
}

TEST_F(ClusterRunStopTest, ARunThatReportsAndGoesOnGivesWhatASilentRunGives) {
    Study silentStudy = study;
    AnalysisState silentAnalysis;
    QuietDialogs quiet;
    ASSERT_TRUE(RunClusterClick(silentStudy, silentAnalysis, quiet));

    ScriptedDialogs dialogs;
    ASSERT_TRUE(RunClusterClick(study, analysis, dialogs));
    EXPECT_TRUE(study == silentStudy);
    AnalysisCopy reported(analysis);
    AnalysisCopy silent(silentAnalysis);
    // Two analyses own two blocks, so only their contents are compared.
    reported.matrix = silent.matrix = nullptr; // two analyses, two blocks
    EXPECT_TRUE(reported == silent);
    EXPECT_TRUE(analysis.FitClusterRows);

    ASSERT_EQ(dialogs.progress.size(), 1u);
    const ScriptedDialogs::ProgressRecord& shown = dialogs.progress[0];
    EXPECT_EQ(shown.text, QStringLiteral("Formation des grappes"));
    EXPECT_EQ(shown.cancel, CanCancel::Yes);
    EXPECT_EQ(shown.stages, QStringList({"Préparation du tableau des scores…", "Calcul des similarités…",
                                         "Regroupement des énoncés…", "Calcul du tableau des grappes…"}));
    EXPECT_FALSE(shown.stopped);
    EXPECT_TRUE(shown.finished);
}

TEST_F(ClusterRunStopTest, AStoppedRunForANewCountKeepsTheLoadedTable) {
    ScriptedDialogs dialogs;
    ASSERT_EQ(NBClusterChange(study, analysis, 3, dialogs), ClusterCountOutcome::Cut);
    // Clearing ClustersComputed and the analysis imitates a study read from a file, so the new
    // count needs a full run.
    study.ClustersComputed = false; // as read from a file: no tree in memory
    analysis = AnalysisState();
    const Grid table = study.CGrid;

    // The stop comes five reports into that run.
    dialogs.stopAtAdvance = dialogs.advances + 5;
    EXPECT_EQ(NBClusterChange(study, analysis, 7, dialogs), ClusterCountOutcome::RunRefused);
    EXPECT_EQ(study.CGrid, table);
    EXPECT_EQ(study.NbCluster, 3) << "the count the table shows";
    EXPECT_FALSE(study.ClustersComputed);
    EXPECT_EQ(analysis.tree.n, 0) << "no tree appears";
}

// Computed for a project just opened, the similarities cannot be stopped: the study they belong to is open
// already. Asked to stop, they go on.
TEST_F(ClusterRunStopTest, TheSimilaritiesOfAnOpenedProjectCannotBeStopped) {
    // A silent run gives the reference tables.
    SimilarityTables silent;
    QuietDialogs quiet;
    ComputeSimilarityMatrices(study, silent, quiet);

    SimilarityTables tables;
    ScriptedDialogs dialogs;
    dialogs.stopAtAdvance = 3;
    ComputeSimilarityMatrices(study, tables, dialogs);
    EXPECT_EQ(tables.SimilarityTable, silent.SimilarityTable);
    EXPECT_EQ(tables.CooccurrenceMatrix, silent.CooccurrenceMatrix);
    ASSERT_EQ(dialogs.progress.size(), 1u);
    EXPECT_EQ(dialogs.progress[0].cancel, CanCancel::No);
    EXPECT_FALSE(dialogs.progress[0].stopped);
    EXPECT_GT(dialogs.advances, 3) << "it went on";
}

TEST_F(ClusterRunStopTest, StoppedSimilaritiesLeaveTheTablesAsTheyWere) {
    const AnalysisCopy before(analysis);
    for (const int stopAt : {1, kParticipants + 1, kParticipants + 1 + kStatements}) {
        ScriptedDialogs dialogs;
        dialogs.stopAtAdvance = stopAt;
        // The progress is passed in explicitly, created with CanCancel::Yes, so the stop can take
        // effect here, unlike for an opened project.
        const auto progress = dialogs.StartProgress(QStringLiteral("calcul"), CanCancel::Yes);
        EXPECT_FALSE(ComputeSimilarityMatrices(study, analysis.similarity, dialogs, *progress)) << stopAt;
        EXPECT_TRUE(AnalysisCopy(analysis) == before) << stopAt;
    }
}

} // namespace
