#include "Smacof2D.h"

#include "PrimaryMonotoneFit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace {

std::size_t firstPairOf(std::int32_t i) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(i - 1) / 2;
}

// The passes over the pairs cost a square root or a division per pair: where the compiler can, one copy of
// each per instruction set, the loader picking the widest the processor has. Their sums run in four lanes of
// their own whatever the vector width (Lanes below), so every copy gives the same bits.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define TESSARO_VECTOR_CLONES __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define TESSARO_VECTOR_CLONES
#endif

TESSARO_VECTOR_CLONES void measureDistances(std::int32_t n, const double* x, const double* y,
                                            double* distances) {
    for (std::int32_t i = 1; i < n; ++i) {
        double* d = distances + firstPairOf(i);
        const double xi = x[i];
        const double yi = y[i];
#pragma omp simd
        for (std::int32_t j = 0; j < i; ++j) {
            const double dx = x[j] - xi;
            const double dy = y[j] - yi;
            d[j] = std::sqrt(dx * dx + dy * dy);
        }
    }
}

// Where the fit is not a number, the pair fits itself.
double fitOrDistance(double distance, double fit) {
    return fit == fit ? fit : distance;
}

struct FitSums {
    double distanceSquares;
    double residualSquares;
    double fitSquares;
};

// Four doubles, whatever the vector width: GCC and Clang spell the operations out over the registers the
// instruction set has.
using Lanes = double __attribute__((vector_size(32)));
using LaneMask = std::int64_t __attribute__((vector_size(32)));

// The monotone fit (a pool's mean, or the distance itself), the sums of squares of stress-1 and of the
// fit's scale, and the sums of the Guttman transform with w = fit / d (0 for a zero distance), in one pass
// over the pairs, row by row as guttmanSums goes. Every sum runs in four lanes whatever the vector width, so
// that every copy of the pass adds in the same order.
TESSARO_VECTOR_CLONES FitSums fitAndGuttmanSums(std::int32_t n, const double* distances,
                                                const std::int32_t* fitAt, const double* fits,
                                                const double* x, const double* y, double* rowSums,
                                                double* weightedX, double* weightedY) {
    Lanes distanceSquares = {};
    Lanes residualSquares = {};
    Lanes fitSquares = {};
    const Lanes zero = {};
    for (std::int32_t i = 1; i < n; ++i) {
        const std::size_t first = firstPairOf(i);
        const double* d = distances + first;
        const std::int32_t* of = fitAt + first;
        const double xi = x[i];
        const double yi = y[i];
        const Lanes xiLanes = {xi, xi, xi, xi};
        const Lanes yiLanes = {yi, yi, yi, yi};
        Lanes sumI = {};
        Lanes weightedXI = {};
        Lanes weightedYI = {};
        std::int32_t j = 0;
        for (; j + 4 <= i; j += 4) {
            Lanes dj, xj, yj, s, wx, wy;
            std::memcpy(&dj, d + j, sizeof dj);
            // Built from four values: lanes written one by one would go through memory.
            const Lanes f = {fitOrDistance(d[j], fits[of[j]]), fitOrDistance(d[j + 1], fits[of[j + 1]]),
                             fitOrDistance(d[j + 2], fits[of[j + 2]]),
                             fitOrDistance(d[j + 3], fits[of[j + 3]])};
            const Lanes residual = dj - f;
            distanceSquares += dj * dj;
            residualSquares += residual * residual;
            fitSquares += f * f;
            const Lanes r = (Lanes)((LaneMask)(f / dj) & (LaneMask)(dj > zero));
            std::memcpy(&xj, x + j, sizeof xj);
            std::memcpy(&yj, y + j, sizeof yj);
            std::memcpy(&s, rowSums + j, sizeof s);
            std::memcpy(&wx, weightedX + j, sizeof wx);
            std::memcpy(&wy, weightedY + j, sizeof wy);
            sumI += r;
            weightedXI += r * xj;
            weightedYI += r * yj;
            s += r;
            wx += r * xiLanes;
            wy += r * yiLanes;
            std::memcpy(rowSums + j, &s, sizeof s);
            std::memcpy(weightedX + j, &wx, sizeof wx);
            std::memcpy(weightedY + j, &wy, sizeof wy);
        }
        for (int lane = 0; j < i; ++j, ++lane) {
            const double f = fitOrDistance(d[j], fits[of[j]]);
            const double residual = d[j] - f;
            distanceSquares[lane] += d[j] * d[j];
            residualSquares[lane] += residual * residual;
            fitSquares[lane] += f * f;
            const double r = d[j] > 0.0 ? f / d[j] : 0.0;
            sumI[lane] += r;
            weightedXI[lane] += r * x[j];
            weightedYI[lane] += r * y[j];
            rowSums[j] += r;
            weightedX[j] += r * xi;
            weightedY[j] += r * yi;
        }
        rowSums[i] += (sumI[0] + sumI[1]) + (sumI[2] + sumI[3]);
        weightedX[i] += (weightedXI[0] + weightedXI[1]) + (weightedXI[2] + weightedXI[3]);
        weightedY[i] += (weightedYI[0] + weightedYI[1]) + (weightedYI[2] + weightedYI[3]);
    }
    // Vectors are not handed to functions: without AVX they are passed differently.
    return {(distanceSquares[0] + distanceSquares[1]) + (distanceSquares[2] + distanceSquares[3]),
            (residualSquares[0] + residualSquares[1]) + (residualSquares[2] + residualSquares[3]),
            (fitSquares[0] + fitSquares[1]) + (fitSquares[2] + fitSquares[3])};
}

// The sums of the Guttman transform, s(i) = Σ_j w(i, j) and Σ_j w(i, j) X(j) per coordinate, in pair order,
// row by row: what row i adds to every j < i runs in vector lanes, and row i's own sums in four lanes.
TESSARO_VECTOR_CLONES void guttmanSums(std::int32_t n, const double* weights, const double* x,
                                       const double* y, double* rowSums, double* weightedX,
                                       double* weightedY) {
    for (std::int32_t i = 1; i < n; ++i) {
        const double* w = weights + firstPairOf(i);
        const double xi = x[i];
        const double yi = y[i];
        const Lanes xiLanes = {xi, xi, xi, xi};
        const Lanes yiLanes = {yi, yi, yi, yi};
        Lanes sumI = {};
        Lanes weightedXI = {};
        Lanes weightedYI = {};
        std::int32_t j = 0;
        for (; j + 4 <= i; j += 4) {
            Lanes r, xj, yj, s, wx, wy;
            std::memcpy(&r, w + j, sizeof r);
            std::memcpy(&xj, x + j, sizeof xj);
            std::memcpy(&yj, y + j, sizeof yj);
            std::memcpy(&s, rowSums + j, sizeof s);
            std::memcpy(&wx, weightedX + j, sizeof wx);
            std::memcpy(&wy, weightedY + j, sizeof wy);
            sumI += r;
            weightedXI += r * xj;
            weightedYI += r * yj;
            s += r;
            wx += r * xiLanes;
            wy += r * yiLanes;
            std::memcpy(rowSums + j, &s, sizeof s);
            std::memcpy(weightedX + j, &wx, sizeof wx);
            std::memcpy(weightedY + j, &wy, sizeof wy);
        }
        for (int lane = 0; j < i; ++j, ++lane) {
            const double r = w[j];
            sumI[lane] += r;
            weightedXI[lane] += r * x[j];
            weightedYI[lane] += r * y[j];
            rowSums[j] += r;
            weightedX[j] += r * xi;
            weightedY[j] += r * yi;
        }
        rowSums[i] += (sumI[0] + sumI[1]) + (sumI[2] + sumI[3]);
        weightedX[i] += (weightedXI[0] + weightedXI[1]) + (weightedXI[2] + weightedXI[3]);
        weightedY[i] += (weightedYI[0] + weightedYI[1]) + (weightedYI[2] + weightedYI[3]);
    }
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Stress-1 from its sums of squares: 0 when every distance is 0; not a number when a distance is not, so that
// no run takes such a configuration for a good one.
double stressOf(double residualSquares, double distanceSquares) {
    if (distanceSquares > 0.0)
        return std::sqrt(residualSquares / distanceSquares);
    return distanceSquares == 0.0 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

// Everything a run writes, made once per run.
class Smacof2D::Workspace {
  public:
    explicit Workspace(const Smacof2D& problem)
        : problem_(problem), n_(problem.n_), pairs_(static_cast<std::size_t>(PairCount(problem.n_))),
          distances_(pairs_), weights_(problem.fit_ == DisparityFit::Ratio ? pairs_ : 0),
          rowSums_(static_cast<std::size_t>(n_)), weightedX_(static_cast<std::size_t>(n_)),
          weightedY_(static_cast<std::size_t>(n_)) {
        if (problem.fit_ == DisparityFit::Monotone) {
            fit_.emplace(*problem.layout_);
            lastX_.resize(static_cast<std::size_t>(n_));
            lastY_.resize(static_cast<std::size_t>(n_));
        }
    }

    // Stress-1 of (x, y); leaves behind what the Guttman transform of (x, y) needs.
    double Evaluate(const double* x, const double* y) {
        measureDistances(n_, x, y, distances_.data());
        return fit_ ? fitMonotone(x, y) : fitRatio();
    }

    // The Guttman transform of the configuration last evaluated:
    //   X'(i) = (1/n) Σ_j w(i, j) (X(i) − X(j)),  w = d̂ / d (0 for a zero distance),
    // with the weights' common factor applied to the sums.
    void Transform(const double* x, const double* y, double* toX, double* toY) {
        double* rowSums = rowSums_.data();
        double* weightedX = weightedX_.data();
        double* weightedY = weightedY_.data();
        if (!fit_) {
            // The monotone fit adds them up as it evaluates.
            clearSums();
            guttmanSums(n_, weights_.data(), x, y, rowSums, weightedX, weightedY);
        }
        const double size = n_;
        const double scale = weightScale_;
        for (std::int32_t i = 0; i < n_; ++i) {
            toX[i] = scale * (rowSums[i] * x[i] - weightedX[i]) / size;
            toY[i] = scale * (rowSums[i] * y[i] - weightedY[i]) / size;
        }
    }

  private:
    void clearSums() {
        std::fill(rowSums_.begin(), rowSums_.end(), 0.0);
        std::fill(weightedX_.begin(), weightedX_.end(), 0.0);
        std::fill(weightedY_.begin(), weightedY_.end(), 0.0);
    }

    // The fit's scale normalises it to a sum of squares equal to the pair count.
    double fitMonotone(const double* x, const double* y) {
        // No distance moved by more than both its ends did since the configuration evaluated last.
        double moved = Infinity;
        if (evaluated_) {
            double farthest = 0.0;
            for (std::int32_t i = 0; i < n_; ++i) {
                const double dx = x[i] - lastX_[static_cast<std::size_t>(i)];
                const double dy = y[i] - lastY_[static_cast<std::size_t>(i)];
                farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
            }
            moved = 2.0 * farthest * (1.0 + 1e-9);
        }
        std::copy(x, x + n_, lastX_.begin());
        std::copy(y, y + n_, lastY_.begin());
        evaluated_ = true;
        fit_->Fit(distances_.data(), moved);
        clearSums();
        const FitSums sums = fitAndGuttmanSums(n_, distances_.data(), fit_->FitOf(), fit_->Fits(), x, y,
                                               rowSums_.data(), weightedX_.data(), weightedY_.data());
        weightScale_ = sums.fitSquares > 0.0 ? std::sqrt(double(pairs_) / sums.fitSquares) : 0.0;
        return stressOf(sums.residualSquares, sums.distanceSquares);
    }

    double fitRatio() {
        const double* delta = problem_.dissimilarities_.data();
        const double* d = distances_.data();
        double crossProducts = 0.0;
        double distanceSquares = 0.0;
        double dissimilaritySquares = 0.0;
        for (std::size_t p = 0; p < pairs_; ++p) {
            crossProducts += d[p] * delta[p];
            distanceSquares += d[p] * d[p];
            dissimilaritySquares += delta[p] * delta[p];
        }
        const double factor = dissimilaritySquares > 0.0 ? crossProducts / dissimilaritySquares : 0.0;
        const double scale = problem_.ratioScale_;
        double residualSquares = 0.0;
        double* weights = weights_.data();
        for (std::size_t p = 0; p < pairs_; ++p) {
            const double residual = d[p] - factor * delta[p];
            residualSquares += residual * residual;
            weights[p] = d[p] > 0.0 ? scale * delta[p] / d[p] : 0.0;
        }
        return stressOf(residualSquares, distanceSquares);
    }

    const Smacof2D& problem_;
    std::int32_t n_;
    std::size_t pairs_;
    // In pair order: the distances and, for the ratio fit, w = d̂ / d.
    std::vector<double> distances_;
    std::vector<double> weights_;
    std::vector<double> rowSums_;
    std::vector<double> weightedX_;
    std::vector<double> weightedY_;
    double weightScale_ = 1.0; // the weights' common factor, left out of them (1 for the ratio fit)
    // Monotone fit only: the fit, and the configuration evaluated last.
    std::optional<PrimaryMonotoneFit> fit_;
    std::vector<double> lastX_;
    std::vector<double> lastY_;
    bool evaluated_ = false;
};

Smacof2D::Smacof2D(std::int32_t n, std::vector<std::int32_t> levels, std::int32_t maxLevel, DisparityFit fit)
    : n_(n), levels_(std::move(levels)), maxLevel_(maxLevel), fit_(fit) {
    assert(static_cast<std::int64_t>(levels_.size()) == PairCount(n));
    if (fit_ == DisparityFit::Monotone)
        layout_.emplace(n_, levels_.data(), maxLevel_);
    if (fit_ == DisparityFit::Ratio) {
        dissimilarities_.assign(levels_.begin(), levels_.end());
        double squares = 0.0;
        for (double value : dissimilarities_)
            squares += value * value;
        ratioScale_ = squares > 0.0 ? std::sqrt(double(levels_.size()) / squares) : 0.0;
    }
}

Smacof2D::Run Smacof2D::Minimise(std::vector<double> x, std::vector<double> y, const Limits& limits,
                                 const Signals& shared) const {
    Workspace work(*this);
    Run run;
    run.x = std::move(x);
    run.y = std::move(y);
    std::vector<double> nextX(run.x.size());
    std::vector<double> nextY(run.y.size());
    run.stress = work.Evaluate(run.x.data(), run.y.data());
    while (run.iterations < limits.maxIterations) {
        if (shared.stop && shared.stop->load(std::memory_order_relaxed)) {
            run.stopped = true;
            break;
        }
        work.Transform(run.x.data(), run.y.data(), nextX.data(), nextY.data());
        const double stress = work.Evaluate(nextX.data(), nextY.data());
        ++run.iterations;
        if (shared.iterationsDone)
            shared.iterationsDone->fetch_add(1, std::memory_order_relaxed);
        // A step that made the stress worse is not taken: the run ends on the best configuration it reached.
        if (!(stress <= run.stress))
            break;
        std::swap(run.x, nextX);
        std::swap(run.y, nextY);
        const double improvement = run.stress - stress;
        run.stress = stress;
        if (improvement < limits.tolerance)
            break;
    }
    return run;
}

double Smacof2D::Stress(const std::vector<double>& x, const std::vector<double>& y) const {
    assert(static_cast<std::int32_t>(x.size()) == n_ && static_cast<std::int32_t>(y.size()) == n_);
    Workspace work(*this);
    return work.Evaluate(x.data(), y.data());
}
