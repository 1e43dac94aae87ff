#pragma once

#include "PrimaryMonotoneFit.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// Two-dimensional stress majorization (SMACOF, unit weights) of n objects against dissimilarities given as
// whole levels, with the disparities refitted at every iteration:
// - Monotone: non-metric scaling. The disparities are the monotone regression of the distances on the order
//   of the dissimilarities, primary approach to ties (pairs of equal dissimilarity are ordered by their
//   current distance first, so they may take any order); see PrimaryMonotoneFit.
// - Ratio: metric scaling. The disparities are the dissimilarities times one factor.
// The disparities handed to the Guttman transform are normalised to a sum of squares equal to the number of
// pairs, the usual guard of non-metric SMACOF against shrinking to a point; stress-1 itself,
//   σ = √( Σ (d − d̂)² / Σ d² ), with d̂ the fit to the current distances, does not depend on the scale.
//
// Pairs are numbered i(i − 1)/2 + j for j < i (objects from 0), and every per-pair quantity is one array in
// that order, read row by row: a row's distances, fit, sums of squares and Guttman sums run in vector lanes.
// The monotone fit measures its stress and the Guttman sums in the same pass. A run allocates its work space
// once; an iteration allocates nothing. Every sum runs in a fixed order, four lanes wide whatever the vector
// unit, so the same start gives the same bits whichever thread runs it and whatever the processor.
enum class DisparityFit { Monotone, Ratio };

class Smacof2D {
  public:
    // `levels`: one per pair, in pair order, from 0 to maxLevel.
    Smacof2D(std::int32_t n, std::vector<std::int32_t> levels, std::int32_t maxLevel, DisparityFit fit);

    static std::int64_t PairCount(std::int32_t n) { return std::int64_t(n) * (n - 1) / 2; }

    std::int32_t Size() const { return n_; }
    const std::vector<std::int32_t>& Levels() const { return levels_; }

    struct Limits {
        std::int32_t maxIterations = 1000;
        double tolerance = 1e-6; // the run stops when stress-1 improves by less
    };
    // What a run may be told and tells while it runs on a thread of its own; both may be left out.
    struct Signals {
        std::atomic<std::int64_t>* iterationsDone = nullptr; // one more after each iteration
        const std::atomic<bool>* stop = nullptr;             // read before each iteration
    };
    struct Run {
        std::vector<double> x;
        std::vector<double> y;
        double stress = 0.0; // of (x, y), as Stress() computes it (for the monotone fit, to the last places)
        std::int32_t iterations = 0;
        bool stopped = false; // by the signal, before it converged
    };

    // Iterates from (x, y) until stress-1 improves by less than the tolerance, or stops improving, or the
    // iterations run out. A last step that made the stress worse is taken back.
    Run Minimise(std::vector<double> x, std::vector<double> y, const Limits& limits,
                 const Signals& shared) const;

    // Stress-1 of a configuration against the dissimilarities, with the best fit of its own distances.
    double Stress(const std::vector<double>& x, const std::vector<double>& y) const;

  private:
    class Workspace;

    std::int32_t n_;
    std::vector<std::int32_t> levels_;
    std::int32_t maxLevel_;
    DisparityFit fit_;
    // Monotone: how the pairs fall into levels, for every run's fit.
    std::optional<PrimaryMonotoneFit::Layout> layout_;
    // Ratio: the levels as numbers, and the factor that gives them a sum of squares equal to the pair count
    // (0 when they are all 0).
    std::vector<double> dissimilarities_;
    double ratioScale_ = 0.0;
};
