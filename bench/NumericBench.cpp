// The scaling engine and the eigen solver at the sizes of real cluster maps (up to 300 clusters).
#include "HugeArrays.h"
#include "LinearAlgebra.h"
#include "MDS.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// Dissimilarities of n points spread unevenly over three axes, with noise, as cluster maps give them.
T2dMatrix clusterDissimilarities(int n) {
    std::mt19937_64 rng(20261213);
    std::normal_distribution<double> normal;
    std::vector<std::array<double, 3>> points(n);
    for (auto& p : points)
        p = {3.0 * normal(rng), 2.0 * normal(rng), 1.0 * normal(rng)};
    T2dMatrix d(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j) {
            double sum = 0;
            for (int c = 0; c < 3; ++c)
                sum += (points[i - 1][c] - points[j - 1][c]) * (points[i - 1][c] - points[j - 1][c]);
            const double value = std::sqrt(sum) * (1.0 + 0.1 * std::fabs(normal(rng)));
            d.SetValue(i, j, value);
            d.SetValue(j, i, value);
        }
    return d;
}

// A complete run in 3 dimensions with exactly 1,000 iterations (tolerance 0), as a 3-D map of n clusters.
void BM_Execute3D(benchmark::State& state) {
    const T2dMatrix d = clusterDissimilarities(static_cast<int>(state.range(0)));
    TMDS engine;
    for (auto _ : state) {
        engine.Execute(d, 3, 0.0, 1000);
        benchmark::DoNotOptimize(engine.Stress());
    }
    state.counters["iterations"] = engine.Iterations();
    state.counters["stress"] = engine.Stress();
}
BENCHMARK(BM_Execute3D)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

// The classical start's eigen problem: three pairs of the double-centred matrix.
void BM_FindEigenvectors(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    T2dMatrix centred = clusterDissimilarities(n);
    DoubleCenter(centred);
    T2dMatrix vectors(n, 3);
    THugeDoubleArray values(3);
    for (auto _ : state) {
        FindEigenvectors(centred, vectors, values, 1e-8, 1000, 3);
        benchmark::DoNotOptimize(values.GetValue(1));
    }
    state.counters["lambda1"] = values.GetValue(1);
    state.counters["lambda3"] = values.GetValue(3);
}
BENCHMARK(BM_FindEigenvectors)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

// The slow end: dissimilarities with no structure give eigenvalues close together, and the power iteration
// runs long (up to its cap of 1,000 steps per pair).
void BM_FindEigenvectorsUnstructured(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> uniform(0.5, 3.5);
    T2dMatrix centred(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j < i; ++j) {
            const double value = uniform(rng);
            centred.SetValue(i, j, value);
            centred.SetValue(j, i, value);
        }
    DoubleCenter(centred);
    T2dMatrix vectors(n, 3);
    THugeDoubleArray values(3);
    for (auto _ : state) {
        FindEigenvectors(centred, vectors, values, 1e-8, 1000, 3);
        benchmark::DoNotOptimize(values.GetValue(1));
    }
    state.counters["lambda1"] = values.GetValue(1);
    state.counters["lambda3"] = values.GetValue(3);
}
BENCHMARK(BM_FindEigenvectorsUnstructured)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
