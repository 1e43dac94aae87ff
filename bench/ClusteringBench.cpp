// "Exécuter" on the page "Grouper" at the size of a large study, and the clustering alone at 1,000
// statements, beside the stored-matrix method it replaces.
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "RandomStudies.h"
#include "StoredMatrixClustering.h"
#include "Study.h"
#include "UserDialogs.h"

#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// n statements, p participants with a random sort each and a rating of every statement on two variables.
Study largeStudy(int n, int p) {
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> rating(1, 5);
    Study s;
    s.SGrid.SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k)
        s.SGrid.SetRow(k, {QString::number(k), QStringLiteral("ÉNONCÉ NUMÉRO %1 DE L'ÉTUDE").arg(k)});
    s.UGrid.SetRowCount(p + 1);
    s.PGrid.SetRowCount(p + 1);
    s.RatingList = {QStringLiteral("2\tPriorite\tFaisabilité")};
    for (int u = 1; u <= p; ++u) {
        const QString name = QStringLiteral("P%1").arg(u);
        s.UGrid.SetRow(u, {QString::number(u), name, QStringLiteral("G")});
        s.PGrid.SetRow(u, {QString::number(u), name, RandomSort(n, rng, 15)});
        for (int k = 1; k <= n; ++k)
            s.RatingList.append(
                QStringLiteral("%1\t%2\t%3\t%4").arg(u).arg(k).arg(rating(rng)).arg(rating(rng)));
    }
    return s;
}

// The whole handler: ratings table, similarities, clustering, leaf order, table, cut and statistics.
void BM_RunClusterClick(benchmark::State& state) {
    Study study = largeStudy(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    AnalysisState analysis;
    QuietDialogs dialogs;
    for (auto _ : state) {
        RunClusterClick(study, analysis, dialogs);
        benchmark::DoNotOptimize(study.CGrid.RowCount());
    }
}
BENCHMARK(BM_RunClusterClick)->Args({300, 100})->Args({600, 150})->Unit(benchmark::kMillisecond);

// A change of the cluster count on the same tree.
void BM_NBClusterChange(benchmark::State& state) {
    Study study = largeStudy(static_cast<int>(state.range(0)), 100);
    AnalysisState analysis;
    QuietDialogs dialogs;
    RunClusterClick(study, analysis, dialogs);
    int k = 10;
    for (auto _ : state) {
        NBClusterChange(study, analysis, k, dialogs);
        k = k == 10 ? 40 : 10;
    }
}
BENCHMARK(BM_NBClusterChange)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

// n statements sorted by p participants; few participants make ties everywhere.
SquareTable<double> studySimilarities(const benchmark::State& state) {
    std::mt19937 rng(7);
    return SortedStudySimilarities(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), rng);
}

// The agglomeration alone (a copy of the similarities is consumed by each run).
void BM_Agglomerate(benchmark::State& state) {
    const SquareTable<double> similarities = studySimilarities(state);
    std::vector<ScheduleInfo> schedule;
    MergeHistory history;
    for (auto _ : state) {
        SquareTable<double> s = similarities;
        Agglomerate(s, schedule, history);
        benchmark::DoNotOptimize(schedule.data());
    }
}
BENCHMARK(BM_Agglomerate)
    ->Args({300, 100})
    ->Args({1000, 100})
    ->Args({1000, 3})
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
    ->Args({300, 100})
    ->Args({1000, 100})
    ->Args({1000, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
