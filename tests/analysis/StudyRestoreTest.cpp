/*
 * Checks RestoreStudy, which puts a saved Study back into the open one and brings the
 * AnalysisState along with it. After undoing a second clustering run, the tree, leaf order and
 * co-occurrence counts are again those of the first run, so a later cut matches a cut of the first
 * run made directly. The open study keeps its own project file name, temp folder, options file and
 * first-activation flag. The 2-D and 3-D map flags stay current only when the state was current
 * and has the same cluster names and sorts. Every test builds its study through clusteredStudy,
 * which runs one clustering.
 */
#include "StudyRestore.h"

#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "ClusterNames.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "ScriptedDialogs.h"
#include "Sorts.h"

#include <gtest/gtest.h>

namespace {

// Four sorts of statements 1 to 8, one sort per string, each line of a string one group; no two
// are alike.
const QStringList kSorts = {"1 2 3\r\n4 5\r\n6 7 8", "1 2\r\n3 4 5\r\n6 7 8", "1 2 3 4\r\n5 6\r\n7 8",
                            "1 2 3\r\n4 5 6\r\n7 8"};

// Builds an eight-statement study from kSorts and runs one clustering on it, which fills analysis
// with its tree and similarity; EXPECT rather than ASSERT is used because a fatal assertion cannot
// leave a function that returns a value.
Study clusteredStudy(AnalysisState& analysis) {
    Study study = ClusterStudy(NumberedStatements(8), kSorts, {"1\tPriorite", "1\t1\t5", "2\t4\t3"});
    ScriptedDialogs dialogs;
    EXPECT_TRUE(RunClusterClick(study, analysis, dialogs));
    return study;
}

} // namespace

// Undoing a run must give back the earlier run's tree, or cutting again would show clusters that never were.
TEST(StudyRestore, UndoingARunGivesBackTheTreeOfTheRunBefore) {
    AnalysisState analysis;
    Study open = clusteredStudy(analysis);
    open.ProjectFileName = QStringLiteral("/études/santé.tsp");
    // Copies taken after the first run, to compare against once the second run has replaced the
    // analysis.
    const Study firstRun = open;
    const ClusteringTree firstTree = analysis.tree;
    const SquareTable<std::int32_t> firstCounts = analysis.similarity.CooccurrenceMatrix;

    ScriptedDialogs dialogs;
    // One scripted yes, for the yes/no question that may come while storing the new sort.
    dialogs.yesNoAnswers = {true};
    // A fifth sort unlike the others, so that the second run's merge history differs, as the
    // assertion after the run requires.
    ASSERT_EQ(StoreSort(open, QStringLiteral("P1"), QStringLiteral("1 8\n2 7\n3 6\n4 5"), dialogs),
              StoreSortResult::Stored);
    ASSERT_TRUE(RunClusterClick(open, analysis, dialogs));
    ASSERT_NE(analysis.tree.history, firstTree.history) << "the fixture needs two different runs";

    // The undo under test: the first-run copy goes back into the open study and the analysis.
    RestoreStudy(open, firstRun, analysis);
    EXPECT_EQ(open, firstRun);
    EXPECT_EQ(analysis.tree.n, firstTree.n);
    EXPECT_EQ(analysis.tree.history, firstTree.history);
    EXPECT_EQ(analysis.tree.LeafOrder, firstTree.LeafOrder);
    EXPECT_EQ(analysis.similarity.CooccurrenceMatrix, firstCounts);

    // Cutting again after the undo gives what cutting the first run gives.
    AnalysisState direct;
    // A fresh study clustered once gives the reference, the first run cut without any undo in
    // between.
    Study expected = clusteredStudy(direct);
    // Both are cut to three clusters; equal CGrid rows show that the restored tree cuts as the
    // original did.
    ASSERT_EQ(NBClusterChange(expected, direct, 3, dialogs), ClusterCountOutcome::Cut);
    ASSERT_EQ(NBClusterChange(open, analysis, 3, dialogs), ClusterCountOutcome::Cut);
    EXPECT_EQ(TableRows(open.CGrid), TableRows(expected.CGrid));
}

// The state differs from the open study in one SGrid cell and in its file, folders and
// first-activation flag; only the cell may come across.
TEST(StudyRestore, TheOpenFileTheFoldersAndTheFirstActivationStay) {
    AnalysisState analysis;
    Study open = clusteredStudy(analysis);
    Study state = open;
    state.SGrid.SetCell(1, 2, QStringLiteral("AUTRE"));
    state.ProjectFileName = QStringLiteral("/ancien.tsp");
    state.TempDir = QStringLiteral("/tmp/ancien/");
    state.OptionsFile = QStringLiteral("/tmp/ancien/TS.INI");
    state.FirstActivation = true;
    open.ProjectFileName = QStringLiteral("/nouveau.tsp");
    open.TempDir = QStringLiteral("/tmp/nouveau/");
    open.OptionsFile = QStringLiteral("/tmp/nouveau/TS.INI");
    open.FirstActivation = false;

    RestoreStudy(open, state, analysis);
    EXPECT_EQ(open.SGrid, state.SGrid);
    EXPECT_EQ(open.ProjectFileName, QStringLiteral("/nouveau.tsp"));
    EXPECT_EQ(open.TempDir, QStringLiteral("/tmp/nouveau/"));
    EXPECT_EQ(open.OptionsFile, QStringLiteral("/tmp/nouveau/TS.INI"));
    EXPECT_FALSE(open.FirstActivation);
}

// A map drawn for other clusters must be computed again; one drawn for the same clusters is still right.
TEST(StudyRestore, AMapStaysCurrentOnlyForTheSameClusters) {
    // Each case builds a state from an open study whose maps are current, and says whether the
    // maps are still current after restoring it.
    struct Case {
        const char* what;
        bool renamed;      // the state has another cluster name
        bool otherSorts;   // the state has other sorts
        bool stateCurrent; // the maps were current in the state
        bool expectCurrent;
    };
    const Case cases[] = {
        {"chart options only", false, false, true, true},
        {"a cluster renamed", true, false, true, false},
        {"other sorts", false, true, true, false},
        {"not drawn in that state", false, false, false, false},
    };
    for (const Case& c : cases) {
        AnalysisState analysis;
        Study open = clusteredStudy(analysis);
        ScriptedDialogs dialogs;
        // The clusters are imported before both maps are marked current in the open study.
        ASSERT_TRUE(ImportClustersClick(open, dialogs));
        open.Map2DCurrent = open.Map3DCurrent = true;
        Study state = open;
        // A chart option only; in the first case this is the sole difference, and the maps stay
        // current.
        state.BubbleScale2D = 0.4;
        state.Map2DCurrent = state.Map3DCurrent = c.stateCurrent;
        if (c.renamed) {
            dialogs.inputAnswers = {QStringLiteral("Accueil")};
            ASSERT_TRUE(Renommer1Click(state, 1, dialogs));
            // The flags are set again after the rename, so that they come from the case rather
            // than from whatever the rename left.
            state.Map2DCurrent = state.Map3DCurrent = c.stateCurrent;
        }
        if (c.otherSorts)
            state.PGrid.SetCell(2, 1, QStringLiteral("1 2 3 4 5 6 7 8"));
        RestoreStudy(open, state, analysis);
        EXPECT_EQ(open.Map2DCurrent, c.expectCurrent) << c.what;
        EXPECT_EQ(open.Map3DCurrent, c.expectCurrent) << c.what;
    }
}
