// The page "Ajuster" at the three sizes: " Initialiser" from the cut of "Grouper", and a split, which
// recomputes the whole adjusted table (AdjustScores).
#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "Study.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ImportClustersClick(benchmark::State& state) {
    AnalysisState analysis;
    Study study = AnalysedStudy(SizeOf(state), analysis);
    QuietDialogs dialogs;
    for (auto _ : state)
        ImportClustersClick(study, dialogs);
}
BENCHMARK(BM_ImportClustersClick)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// "Scinder en dessous" at the first statement of the largest cluster, on the table " Initialiser" left.
void BM_SplitAndAdjustScores(benchmark::State& state) {
    AnalysisState analysis;
    Study study = AnalysedStudy(SizeOf(state), analysis);
    const Grid initial = study.CGrid2;
    const int cc = ClusterNumberColumn(initial);
    int row = 1;
    int largest = 0;
    for (int r = 1, first = 1; r < initial.RowCount(); ++r)
        if (IsMeanRow(initial, r)) {
            if (r - first > largest) {
                largest = r - first;
                row = first;
            }
            first = r + 1;
        }
    for (auto _ : state) {
        state.PauseTiming();
        study.CGrid2 = initial;
        study.AdjustmentCount = 0;
        state.ResumeTiming();
        if (!Splitbelow1Click(study, row))
            state.SkipWithError("no split at the chosen row");
    }
    state.counters["clusters"] = initial.Cells(cc, 0).toInt();
}
BENCHMARK(BM_SplitAndAdjustScores)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace
