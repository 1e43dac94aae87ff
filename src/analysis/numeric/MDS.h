#pragma once

#include "LcgRandom.h"
#include "T2dMatrix.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Metric multidimensional scaling: places n objects in dim dimensions so that their Euclidean distances
// approximate a matrix of dissimilarities. Stress majorization (SMACOF, unit weights, the dissimilarities
// themselves as disparities) started from a classical scaling and judged by Kruskal's stress-1.
//
// The engine knows nothing of windows: its owner plugs in the hooks (busy cursor, error message, progress).
class TMDS {
  public:
    // Called after every iteration with its number, once Stress() and Iterations() describe it.
    std::function<void(std::int32_t iteration)> OnProgress;
    // Called with "Error" when the classical start fails; the run then goes on from the random start.
    std::function<void(const std::string& text)> OnError;
    // Called when a run starts and when it ends, whichever way it ends: the owner shows a busy cursor.
    std::function<void()> OnBusyBegin;
    std::function<void()> OnBusyEnd;

    // One complete scaling of the square, symmetric, non-negative `dissimilarities` (left unchanged). On
    // return Configuration() holds the coordinates, every column scaled to +-10, Stress() and Iterations()
    // the last iteration. `tolerance` is the smallest change of stress that lets the iteration go on; at
    // least two iterations run unless maxIterations <= 0. A failure ends the run silently, keeping what was
    // reached; callers read Stress().
    void Execute(const T2dMatrix& dissimilarities, std::int32_t dim, double tolerance,
                 std::int32_t maxIterations);

    // Scales every column of the configuration so that its largest magnitude becomes 10; a column of zeros
    // stays as it is.
    void RescaleConfiguration();

    double Stress() const { return stress_; }
    std::int32_t Iterations() const { return iterations_; }
    // One row per object, one column per dimension; none before the first run. Others may change it in
    // place (the map display turns and swaps its columns).
    T2dMatrix* Configuration() { return configuration_ ? &*configuration_ : nullptr; }
    const T2dMatrix* Configuration() const { return configuration_ ? &*configuration_ : nullptr; }

  private:
    void run(const T2dMatrix& dissimilarities, std::int32_t dim, double tolerance,
             std::int32_t maxIterations);
    void fillRandomStart();
    void classicalStart(const T2dMatrix& dissimilarities);
    void iterate(const T2dMatrix& dissimilarities, double tolerance, std::int32_t maxIterations);

    std::optional<T2dMatrix> configuration_;
    double stress_ = 0.0;
    std::int32_t iterations_ = 0;
    LcgRandom random_;
};
