#include "ClusterRun.h"

#include "AnalysisState.h"
#include "ClusterTable.h"
#include "LeafOrder.h"
#include "Numbers.h"
#include "Progress.h"
#include "Ratings.h"
#include "Similarity.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

bool RunClusterClick(Study& study, AnalysisState& analysis, UserDialogs& dialogs, int clusters) {
    const int n = study.SGrid.RowCount() - 1;
    if (n < 2) {
        dialogs.Message(kTooFewStatementsNotice);
        return false;
    }
    if (study.AdjustmentCount > 0 && !dialogs.AskYesNo(kDiscardAdjustmentsQuestion))
        return false;

    // The run works beside the open study and the analysis, which take its results only once nothing can stop
    // it: the user may stop it at any stage, and the study and the analysis are then as they were.
    const std::unique_ptr<Progress> progress = dialogs.StartProgress(
        QCoreApplication::translate("ClusterRun", "Formation des grappes"), CanCancel::Yes);
    Study run = study;
    progress->Stage(QCoreApplication::translate("ClusterRun", "Préparation du tableau des scores…"), 0);
    // A ratings header that cannot be read has been reported; the statements are grouped all the same, with
    // the ratings table as it was.
    BuildRatingTable(run, dialogs);
    if (!progress->Advance(0))
        return false;
    run.ClusterTablePresent = false;
    run.ClustersComputed = false;
    run.AdjustmentCount = 0;

    SimilarityTables similarity;
    if (!ComputeSimilarityMatrices(run, similarity, dialogs, *progress))
        return false;
    ClusteringTree tree;
    progress->Stage(QCoreApplication::translate("ClusterRun", "Regroupement des énoncés…"), n - 1);
    if (!Agglomerate(similarity.SimilarityTable, run.MergeSchedule, tree.history, *progress))
        return false;
    tree.n = n;
    tree.LeafOrder = ComputeLeafOrder(tree.history, n);

    progress->Stage(QCoreApplication::translate("ClusterRun", "Calcul du tableau des grappes…"), 0);
    if (!progress->Advance(0))
        return false;
    FillClusterTable(run, tree.LeafOrder, n);
    run.NbCluster = clusters > 0
                        ? std::clamp(clusters, Study::kNbClusterMin, std::min(n, Study::kNbClusterLimit))
                        : DefaultClusterCount(n);
    CutClusterTable(run, tree, similarity.CooccurrenceMatrix, run.NbCluster);
    run.ClustersComputed = true;
    run.ClusterTablePresent = true;
    run.Modified = true;
    ConvertMergeSchedule(run.MergeSchedule);

    study = std::move(run);
    analysis.similarity = std::move(similarity);
    analysis.tree = std::move(tree);
    analysis.FitClusterRows = true;
    return true;
}

ClusterCountOutcome NBClusterChange(Study& study, AnalysisState& analysis, int clusters,
                                    UserDialogs& dialogs) {
    if (study.Loading)
        return ClusterCountOutcome::Ignored;
    study.NbCluster = clusters;
    if (!study.ClusterTablePresent)
        return ClusterCountOutcome::NoTable;
    if (!study.ClustersComputed) {
        // The count the loaded table was cut into, shown again if the run does not happen.
        const int tableCount = ParseInteger(study.CGrid.Cells(study.ClusterColumn, 0)).value_or(clusters);
        if (!RunClusterClick(study, analysis, dialogs)) {
            study.NbCluster = std::clamp(tableCount, Study::kNbClusterMin, Study::kNbClusterLimit);
            return ClusterCountOutcome::RunRefused;
        }
        study.NbCluster = clusters;
    }
    CutClusterTable(study, analysis, clusters);
    return ClusterCountOutcome::Cut;
}
