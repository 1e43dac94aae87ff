// "Exécuter" on the page "Grouper" and its steps at the three sizes, and the clustering alone up to 2,000
// statements beside the stored-matrix method it replaces.
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "RandomStudies.h"
#include "Similarity.h"
#include "StoredMatrixClustering.h"
#include "Study.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

// The whole handler: ratings table, similarities, clustering, leaf order, table, cut and statistics.
void BM_RunClusterClick(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    AnalysisState analysis;
    QuietDialogs dialogs;
    for (auto _ : state) {
        RunClusterClick(study, analysis, dialogs);
        benchmark::DoNotOptimize(study.CGrid.RowCount());
    }
}
BENCHMARK(BM_RunClusterClick)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// Counting the piles of every sort and the Jaccard similarities, the first step of a run.
void BM_ComputeSimilarityMatrices(benchmark::State& state) {
    const Study study = GeneratedStudy(SizeOf(state));
    SimilarityTables tables;
    QuietDialogs dialogs;
    for (auto _ : state) {
        ComputeSimilarityMatrices(study, tables, dialogs);
        benchmark::DoNotOptimize(tables.SimilarityTable(0, 1));
    }
}
BENCHMARK(BM_ComputeSimilarityMatrices)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// A change of the cluster count on the same tree: the cut and the statistics again.
void BM_NBClusterChange(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    AnalysisState analysis;
    QuietDialogs dialogs;
    RunClusterClick(study, analysis, dialogs);
    const int few = std::max(2, study.NbCluster / 2);
    const int many = std::min(study.SGrid.RowCount() - 1, study.NbCluster * 2);
    int k = few;
    for (auto _ : state) {
        NBClusterChange(study, analysis, k, dialogs);
        k = k == few ? many : few;
    }
}
BENCHMARK(BM_NBClusterChange)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// n statements sorted by p participants; few participants make ties everywhere.
SquareTable<double> studySimilarities(const benchmark::State& state) {
    std::mt19937 rng(7);
    return SortedStudySimilarities(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), rng);
}

// The agglomeration alone. Each run consumes its table: the similarities are copied back in between, untimed,
// into memory already in use (at 2,000 statements the copy into fresh memory costs as much as the run).
void BM_Agglomerate(benchmark::State& state) {
    const SquareTable<double> similarities = studySimilarities(state);
    SquareTable<double> s = similarities;
    std::vector<ScheduleInfo> schedule;
    MergeHistory history;
    for (auto _ : state) {
        state.PauseTiming();
        s = similarities;
        state.ResumeTiming();
        Agglomerate(s, schedule, history);
        benchmark::DoNotOptimize(schedule.data());
    }
}
BENCHMARK(BM_Agglomerate)
    ->ArgNames({"statements", "participants"})
    ->Args({300, 100})
    ->Args({1000, 100})
    ->Args({1000, 3})
    ->Args({2000, 100})
    ->Args({2000, 3})
    ->Unit(benchmark::kMillisecond);

// The same merges by the stored-matrix method, scanning the whole triangle at every step.
void BM_StoredMatrixAgglomerate(benchmark::State& state) {
    const SquareTable<double> similarities = studySimilarities(state);
    std::vector<ScheduleInfo> schedule;
    MergeHistory history;
    for (auto _ : state) {
        StoredMatrixAgglomerate(similarities, schedule, history);
        benchmark::DoNotOptimize(schedule.data());
    }
}
BENCHMARK(BM_StoredMatrixAgglomerate)
    ->ArgNames({"statements", "participants"})
    ->Args({300, 100})
    ->Args({1000, 100})
    ->Args({1000, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
