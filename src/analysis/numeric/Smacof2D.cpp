#include "Smacof2D.h"

#include "MonotoneRegression.h"
#include "PrimaryTieOrder.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

std::size_t firstPairOf(std::int32_t i) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(i - 1) / 2;
}

} // namespace

// Everything a run writes, made once per run.
class Smacof2D::Workspace {
  public:
    explicit Workspace(const Smacof2D& problem)
        : problem_(problem), n_(problem.n_), pairs_(static_cast<std::size_t>(PairCount(problem.n_))),
          distances_(problem.fit_ == DisparityFit::Ratio ? pairs_ : 0),
          weights_(problem.fit_ == DisparityFit::Ratio ? pairs_ : 0), rowSums_(static_cast<std::size_t>(n_)),
          weightedX_(static_cast<std::size_t>(n_)), weightedY_(static_cast<std::size_t>(n_)) {
        if (problem.fit_ == DisparityFit::Monotone) {
            order_.emplace(n_, problem.levels_.data(), problem.maxLevel_);
            regression_.emplace(static_cast<std::int32_t>(pairs_));
            sequence_.resize(pairs_);
            fitted_.resize(pairs_);
        }
    }

    // Stress-1 of (x, y); leaves behind what the Guttman transform of (x, y) needs.
    double Evaluate(const double* x, const double* y) {
        if (problem_.fit_ == DisparityFit::Monotone)
            return fitMonotone(x, y);
        measureDistances(x, y);
        return fitRatio();
    }

    // The Guttman transform of the configuration last evaluated:
    //   X'(i) = (1/n) Σ_j w(i, j) (X(i) − X(j)),  w = d̂ / d (0 for a zero distance).
    void Transform(const double* x, const double* y, double* toX, double* toY) {
        double* rowSums = rowSums_.data();
        double* weightedX = weightedX_.data();
        double* weightedY = weightedY_.data();
        for (std::int32_t i = 0; i < n_; ++i) {
            rowSums[i] = 0.0;
            weightedX[i] = 0.0;
            weightedY[i] = 0.0;
        }
        if (order_)
            sumInOrder(x, y);
        else
            sumInPairOrder(x, y);
        const double size = n_;
        for (std::int32_t i = 0; i < n_; ++i) {
            toX[i] = (rowSums[i] * x[i] - weightedX[i]) / size;
            toY[i] = (rowSums[i] * y[i] - weightedY[i]) / size;
        }
    }

  private:
    // The sums of the Guttman transform: s(i) = Σ_j w(i, j), and Σ_j w(i, j) X(j) per coordinate.
    // Monotone fit: over the pairs in the regression's order, where the fit is. The configuration is small
    // enough to stay in the fastest cache however it is read.
    void sumInOrder(const double* x, const double* y) {
        double* rowSums = rowSums_.data();
        double* weightedX = weightedX_.data();
        double* weightedY = weightedY_.data();
        const std::vector<PrimaryTieOrder::Entry>& entries = order_->Entries();
        const double* fitted = fitted_.data();
        const double scale = fitScale_;
        for (std::size_t k = 0; k < pairs_; ++k) {
            const double d = entries[k].distance;
            const double w = d > 0.0 ? scale * fitted[k] / d : 0.0;
            const std::int32_t i = entries[k].i;
            const std::int32_t j = entries[k].j;
            rowSums[i] += w;
            rowSums[j] += w;
            weightedX[i] += w * x[j];
            weightedX[j] += w * x[i];
            weightedY[i] += w * y[j];
            weightedY[j] += w * y[i];
        }
    }

    // Ratio fit: in pair order, row by row, so that a row's sums run in vector lanes.
    void sumInPairOrder(const double* x, const double* y) {
        double* rowSums = rowSums_.data();
        double* weightedX = weightedX_.data();
        double* weightedY = weightedY_.data();
        for (std::int32_t i = 1; i < n_; ++i) {
            const double* w = weights_.data() + firstPairOf(i);
            const double xi = x[i];
            const double yi = y[i];
            double sumI = 0.0;
            double weightedXI = 0.0;
            double weightedYI = 0.0;
#pragma omp simd reduction(+ : sumI, weightedXI, weightedYI)
            for (std::int32_t j = 0; j < i; ++j) {
                const double r = w[j];
                sumI += r;
                weightedXI += r * x[j];
                weightedYI += r * y[j];
                rowSums[j] += r;
                weightedX[j] += r * xi;
                weightedY[j] += r * yi;
            }
            rowSums[i] += sumI;
            weightedX[i] += weightedXI;
            weightedY[i] += weightedYI;
        }
    }

    void measureDistances(const double* x, const double* y) {
        for (std::int32_t i = 1; i < n_; ++i) {
            double* d = distances_.data() + firstPairOf(i);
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

    // The fit is left in the regression's order, beside the entries, with the factor that normalises it.
    double fitMonotone(const double* x, const double* y) {
        order_->Update(x, y);
        const std::vector<PrimaryTieOrder::Entry>& entries = order_->Entries();
        double* sequence = sequence_.data();
        double* fitted = fitted_.data();
        for (std::size_t k = 0; k < pairs_; ++k)
            sequence[k] = entries[k].distance;
        regression_->Fit(sequence, fitted, static_cast<std::int32_t>(pairs_));
        double distanceSquares = 0.0;
        double residualSquares = 0.0;
        double fitSquares = 0.0;
        for (std::size_t k = 0; k < pairs_; ++k) {
            const double residual = sequence[k] - fitted[k];
            distanceSquares += sequence[k] * sequence[k];
            residualSquares += residual * residual;
            fitSquares += fitted[k] * fitted[k];
        }
        fitScale_ = fitSquares > 0.0 ? std::sqrt(double(pairs_) / fitSquares) : 0.0;
        return distanceSquares > 0.0 ? std::sqrt(residualSquares / distanceSquares) : 0.0;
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
        return distanceSquares > 0.0 ? std::sqrt(residualSquares / distanceSquares) : 0.0;
    }

    const Smacof2D& problem_;
    std::int32_t n_;
    std::size_t pairs_;
    // Ratio fit only: the distances and w = d̂ / d, in pair order.
    std::vector<double> distances_;
    std::vector<double> weights_;
    std::vector<double> rowSums_;
    std::vector<double> weightedX_;
    std::vector<double> weightedY_;
    // Monotone fit only: the order of the pairs, their distances in that order, the fit and the factor that
    // normalises it (d̂ = fitScale_ × fit).
    std::optional<PrimaryTieOrder> order_;
    std::optional<MonotoneRegression> regression_;
    std::vector<double> sequence_;
    std::vector<double> fitted_;
    double fitScale_ = 0.0;
};

Smacof2D::Smacof2D(std::int32_t n, std::vector<std::int32_t> levels, std::int32_t maxLevel, DisparityFit fit)
    : n_(n), levels_(std::move(levels)), maxLevel_(maxLevel), fit_(fit) {
    assert(static_cast<std::int64_t>(levels_.size()) == PairCount(n));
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
