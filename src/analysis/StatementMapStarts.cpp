/*
 * Builds the statement map's scaling problem and the starting configuration of each run.
 * StatementMapProblem turns the together counts into dissimilarity levels. StatementMapStart gives
 * start 0 the classical solution and the other starts seeded random points. RunStatementMapStart
 * minimises from that start, with the options brought into range, so a run depends only on the
 * problem, the options and its start number.
 */
#include "StatementMapStarts.h"

#include "ClassicalScaling.h"
#include "LcgRandom.h"

#include <algorithm>
#include <cmath>

namespace {

// A generator seed for each (seed, start): neighbouring seeds and starts land far apart in the sequence
// (the finaliser of SplitMix64), instead of one draw apart.
std::uint32_t startSeed(std::uint32_t seed, int start) {
    // The seed fills the high 32 bits and the start the low 32, so each (seed, start) pair is a
    // distinct input before mixing.
    std::uint64_t z = (std::uint64_t(seed) << 32) | static_cast<std::uint32_t>(start);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

void randomStart(std::int32_t n, std::uint32_t seed, int start, std::vector<double>& x,
                 std::vector<double>& y) {
    LcgRandom random;
    random.Seed(startSeed(seed, start));
    x.resize(static_cast<std::size_t>(n));
    y.resize(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        // x and y are drawn alternately for each point, so changing this order would change every
        // random start.
        x[static_cast<std::size_t>(i)] = random.Next();
        y[static_cast<std::size_t>(i)] = random.Next();
    }
}

} // namespace

StatementMapOptions UsableStatementMapOptions(const StatementMapOptions& options) {
    StatementMapOptions usable = options;
    usable.randomStarts = std::clamp(options.randomStarts, 0, 100);
    usable.maxIterations = std::clamp(options.maxIterations, 1, 100000);
    // The negated test replaces NaN as well as infinite and negative tolerances.
    if (!(std::isfinite(options.tolerance) && options.tolerance >= 0.0))
        usable.tolerance = StatementMapOptions{}.tolerance;
    return usable;
}

Smacof2D StatementMapProblem(const SortCounts& counts, StatementMapMethod method) {
    const std::int32_t n = counts.together.Size();
    const std::int32_t sorts = std::max(counts.sorts, 0);
    std::vector<std::int32_t> levels;
    levels.reserve(static_cast<std::size_t>(Smacof2D::PairCount(n)));
    // Pairs are listed row by row below the diagonal, as (1,0), (2,0), (2,1), and the clamp keeps
    // each level within 0 .. sorts. Example: 10 sorts and a pair together 7 times give level 3.
    for (std::int32_t i = 1; i < n; ++i)
        for (std::int32_t j = 0; j < i; ++j)
            levels.push_back(std::clamp(sorts - counts.together(i, j), 0, sorts));
    return Smacof2D(n, std::move(levels), sorts,
                    method == StatementMapMethod::Ordinal ? DisparityFit::Monotone : DisparityFit::Ratio);
}

void StatementMapStart(const Smacof2D& problem, std::uint32_t seed, int start, std::vector<double>& x,
                       std::vector<double>& y) {
    if (start == 0) {
        const std::vector<double> dissimilarities(problem.Levels().begin(), problem.Levels().end());
        // If classical scaling fails, start 0 falls back to random points like the other starts.
        if (ClassicalScaling2D(problem.Size(), dissimilarities, x, y))
            return;
    }
    randomStart(problem.Size(), seed, start, x, y);
}

Smacof2D::Run RunStatementMapStart(const Smacof2D& problem, const StatementMapOptions& options, int start,
                                   const Smacof2D::Signals& shared) {
    const StatementMapOptions usable = UsableStatementMapOptions(options);
    std::vector<double> x;
    std::vector<double> y;
    StatementMapStart(problem, usable.seed, start, x, y);
    return problem.Minimise(std::move(x), std::move(y), {usable.maxIterations, usable.tolerance}, shared);
}
