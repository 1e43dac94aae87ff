#include "ClusterRun.h"

#include "AnalysisState.h"
#include "ClusterTable.h"
#include "LeafOrder.h"
#include "Numbers.h"
#include "Ratings.h"
#include "Similarity.h"
#include "Study.h"
#include "UserDialogs.h"

#include <algorithm>

bool RunClusterClick(Study& study, AnalysisState& analysis, UserDialogs& dialogs, int clusters) {
    const int n = study.SGrid.RowCount() - 1;
    if (n < 2) {
        dialogs.Message(kTooFewStatementsNotice);
        return false;
    }
    if (study.AdjustmentCount > 0 && !dialogs.AskYesNo(kDiscardAdjustmentsQuestion))
        return false;

    analysis.FitClusterRows = true;
    // A ratings header that cannot be read has been reported; the statements are grouped all the same, with
    // the ratings table as it was.
    BuildRatingTable(study, dialogs);
    study.ClusterTablePresent = false;
    study.ClustersComputed = false;
    study.AdjustmentCount = 0;

    ComputeSimilarityMatrices(study, analysis.similarity, dialogs);
    ClusteringTree& tree = analysis.tree;
    Agglomerate(analysis.similarity.SimilarityTable, study.MergeSchedule, tree.history);
    tree.n = n;
    tree.LeafOrder = ComputeLeafOrder(tree.history, n);

    FillClusterTable(study, tree.LeafOrder, n);
    study.NbCluster = clusters > 0
                          ? std::clamp(clusters, Study::kNbClusterMin, std::min(n, Study::kNbClusterLimit))
                          : DefaultClusterCount(n);
    CutClusterTable(study, analysis, study.NbCluster);
    study.ClustersComputed = true;
    study.ClusterTablePresent = true;
    study.Modified = true;
    ConvertMergeSchedule(study.MergeSchedule);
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
