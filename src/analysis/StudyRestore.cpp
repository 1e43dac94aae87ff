/*
 * Makes the open study take the contents of a saved state while keeping the open study's file
 * name, folders, options file, first-activation and Modified flags. It first compares the two
 * studies' merge schedule, clustering flags, sorts table and statement count, and only when these
 * differ recomputes the analysis's similarity matrices and tree from the restored study.
 * SilentDialogs answers every prompt with no or nothing, so that recomputation stays quiet.
 */
#include "StudyRestore.h"

#include "AnalysisState.h"
#include "LeafOrder.h"
#include "Similarity.h"
#include "Study.h"
#include "UserDialogs.h"

namespace {

// The piles a run could not read were reported when it ran; computing its similarities again says nothing.
class SilentDialogs : public UserDialogs {
  public:
    bool AskYesNo(const QString&) override { return false; }
    void Message(const QString&) override {}
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return std::nullopt; }
};

// The merges of the run as the schedule keeps them, 1-based, the last entry without a merge.
void rebuildTree(const Study& state, ClusteringTree& tree) {
    const std::vector<ScheduleInfo>& schedule = state.MergeSchedule;
    const int n = static_cast<int>(schedule.size());
    tree.n = n;
    tree.history = MergeHistory();
    // The last schedule entry holds no merge, so n entries give n − 1 merges; the schedule's
    // 1-based numbers become 0-based here.
    for (int m = 0; m + 1 < n; ++m) {
        tree.history.MergeKeptRep.push_back(schedule[static_cast<std::size_t>(m)].Kept - 1);
        tree.history.MergeAbsorbedRep.push_back(schedule[static_cast<std::size_t>(m)].Absorbed - 1);
    }
    tree.LeafOrder = ComputeLeafOrder(tree.history, n);
}

// Statements are compared by count alone, so edited statement text with the same row count counts
// as the same inputs.
bool sameAnalysisInputs(const Study& a, const Study& b) {
    return a.MergeSchedule == b.MergeSchedule && a.ClustersComputed == b.ClustersComputed &&
           a.ClusterTablePresent == b.ClusterTablePresent && a.PGrid == b.PGrid &&
           a.SGrid.RowCount() == b.SGrid.RowCount();
}

} // namespace

void RestoreStudy(Study& open, const Study& state, AnalysisState& analysis) {
    const bool sameInputs = sameAnalysisInputs(open, state);
    // A map also depends on the adjusted table, so it must match as well.
    const bool sameClusters = sameInputs && open.CGrid2 == state.CGrid2;
    const bool map2D = open.Map2DCurrent && state.Map2DCurrent && sameClusters;
    const bool map3D = open.Map3DCurrent && state.Map3DCurrent && sameClusters;

    // Every flag above is computed before open is overwritten, since the comparisons read the open
    // study's old values.
    Study restored = state;
    restored.ProjectFileName = open.ProjectFileName;
    restored.TempDir = open.TempDir;
    restored.OptionsFile = open.OptionsFile;
    restored.FirstActivation = open.FirstActivation;
    restored.Loading = false;
    restored.Modified = open.Modified;
    restored.Map2DCurrent = map2D;
    restored.Map3DCurrent = map3D;
    open = std::move(restored);

    // Same inputs mean the similarities and tree already held by the analysis still fit the
    // restored study.
    if (sameInputs)
        return;
    // Similarities are recomputed only when there is a cluster table to give again.
    if (open.ClusterTablePresent) {
        SilentDialogs silent;
        ComputeSimilarityMatrices(open, analysis.similarity, silent);
    }
    if (open.ClustersComputed)
        rebuildTree(open, analysis.tree);
}
