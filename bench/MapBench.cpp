// The cluster maps at the size of a large study: 600 statements grouped into K clusters, the whole
// computation of one map (cluster dissimilarities, sharpening, scaling with up to 1,000 iterations).
#include "AnalysisState.h"
#include "MapComputation.h"
#include "RandomStudies.h"
#include "Study.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Similarities of 600 statements sorted by 150 random participants, and K clusters of consecutive numbers.
AnalysisState mapInput(int clusters) {
    constexpr int n = 600;
    std::mt19937 rng(20261213);
    const SquareTable<double> table = SortedStudySimilarities(n, 150, rng);
    AnalysisState analysis;
    analysis.similarity.SimilarityMatrix = std::make_unique<T2dMatrix>(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            analysis.similarity.SimilarityMatrix->Row(i)[j] = table(i - 1, j - 1);
    for (int k = 0; k < clusters; ++k) {
        ClusterInfo info;
        for (int s = k * n / clusters; s < (k + 1) * n / clusters; ++s)
            info.Members.push_back(s + 1);
        info.Values = {3.0, static_cast<double>(info.Members.size())};
        analysis.ClusterSummary.emplace_back(QStringLiteral("Grappe #%1").arg(k + 1), info);
    }
    return analysis;
}

void BM_ComputeMDS2(benchmark::State& state) {
    AnalysisState analysis = mapInput(static_cast<int>(state.range(0)));
    Study study;
    for (auto _ : state)
        ComputeMDS2(study, analysis, {});
    state.counters["iterations"] = analysis.maps.Map2DEngine.Iterations();
}
BENCHMARK(BM_ComputeMDS2)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ComputeMDS3(benchmark::State& state) {
    AnalysisState analysis = mapInput(static_cast<int>(state.range(0)));
    Study study;
    for (auto _ : state)
        ComputeMDS3(study, analysis, {});
    state.counters["iterations"] = analysis.maps.Map3DEngine.Iterations();
}
BENCHMARK(BM_ComputeMDS3)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
