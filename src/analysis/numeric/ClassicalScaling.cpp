#include "ClassicalScaling.h"

#include "LcgRandom.h"
#include "TridiagonalEigen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

namespace {

// The Krylov space never needs to be large for the two extreme eigenvalues of a matrix of this kind; the cap
// bounds the memory and the small eigenproblems at n in the hundreds.
constexpr std::int32_t MaxLanczosSteps = 200;
// How often the Ritz pairs are judged, in steps.
constexpr std::int32_t CheckEvery = 5;
// A Ritz pair is final when its residual is below this share of the matrix's Frobenius norm; a new Lanczos
// vector shorter than the other share means the space found so far is invariant.
constexpr double ResidualShare = 1e-10;
constexpr double BreakdownShare = 1e-12;
// The spread, relative to the first axis, of an axis that has no positive eigenvalue.
constexpr double FlatAxisShare = 1e-3;
// The Lanczos process starts from a fixed pseudo-random vector: any vector with a component along the wanted
// eigenvectors will do, and one drawn at random has, where a regular one may be orthogonal to them.
constexpr std::uint32_t StartSeed = 20240611u;

// B = J(−δ²/2)J, n × n, row after row.
std::vector<double> doubleCentred(std::int32_t n, const std::vector<double>& dissimilarities) {
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> b(size * size, 0.0);
    std::size_t pair = 0;
    for (std::size_t i = 1; i < size; ++i)
        for (std::size_t j = 0; j < i; ++j, ++pair) {
            const double value = -0.5 * (dissimilarities[pair] * dissimilarities[pair]);
            b[i * size + j] = value;
            b[j * size + i] = value;
        }
    std::vector<double> rowMean(size, 0.0);
    double total = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < size; ++j)
            sum += b[i * size + j];
        rowMean[i] = sum / n;
        total += sum;
    }
    const double grandMean = total / (double(n) * double(n));
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = 0; j < size; ++j)
            b[i * size + j] = b[i * size + j] - rowMean[i] - rowMean[j] + grandMean;
    return b;
}

double dot(const double* a, const double* b, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

// Takes out of w its components along the constant vector (B's null direction, which no axis may use) and
// along the `count` orthonormal vectors of q; twice, which is enough in floating point.
void orthogonalise(double* w, const std::vector<double>& q, std::size_t count, std::size_t n) {
    for (int pass = 0; pass < 2; ++pass) {
        double mean = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            mean += w[i];
        mean /= double(n);
        for (std::size_t i = 0; i < n; ++i)
            w[i] -= mean;
        for (std::size_t k = 0; k < count; ++k) {
            const double* v = q.data() + k * n;
            const double projection = dot(v, w, n);
            for (std::size_t i = 0; i < n; ++i)
                w[i] -= projection * v[i];
        }
    }
}

// Positions of the largest and the second largest values (the lower position first among equals).
std::pair<std::size_t, std::size_t> twoLargest(const std::vector<double>& values) {
    std::size_t first = 0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (values[k] > values[first])
            first = k;
    std::size_t second = first == 0 ? 1 : 0;
    for (std::size_t k = 0; k < values.size(); ++k)
        if (k != first && values[k] > values[second])
            second = k;
    return {first, second};
}

class Lanczos {
  public:
    Lanczos(const std::vector<double>& matrix, std::int32_t n)
        : matrix_(matrix), n_(static_cast<std::size_t>(n)),
          maxSteps_(static_cast<std::size_t>(std::min<std::int32_t>(n - 1, MaxLanczosSteps))),
          vectors_((maxSteps_ + 1) * n_, 0.0), w_(n_) {
        for (double value : matrix)
            norm_ += value * value;
        norm_ = std::sqrt(norm_);
        random_.Seed(StartSeed);
    }

    double Norm() const { return norm_; }

    // Runs until the two largest Ritz values are final or the space is exhausted. The Ritz pairs then
    // follow from Values() and Vector().
    void Run() {
        if (!newDirection(0))
            return;
        for (std::size_t k = 0; k < maxSteps_; ++k) {
            const double* q = vectors_.data() + k * n_;
            for (std::size_t i = 0; i < n_; ++i)
                w_[i] = dot(matrix_.data() + i * n_, q, n_);
            alpha_.push_back(dot(q, w_.data(), n_));
            orthogonalise(w_.data(), vectors_, k + 1, n_);
            const double beta = std::sqrt(dot(w_.data(), w_.data(), n_));
            const std::size_t steps = k + 1;
            if (steps == maxSteps_)
                return;
            if (beta <= BreakdownShare * norm_) {
                // An invariant subspace: go on from a fresh direction, the tridiagonal matrix uncoupled.
                beta_.push_back(0.0);
                if (!newDirection(steps))
                    return;
                continue;
            }
            beta_.push_back(beta);
            if (steps >= 2 && steps % CheckEvery == 0 && converged(beta))
                return;
            double* next = vectors_.data() + steps * n_;
            for (std::size_t i = 0; i < n_; ++i)
                next[i] = w_[i] / beta;
        }
    }

    std::size_t Steps() const { return alpha_.size(); }
    const std::vector<double>& Alpha() const { return alpha_; }
    std::vector<double> Beta() const { return {beta_.begin(), beta_.begin() + (alpha_.size() - 1)}; }
    const double* Vector(std::size_t k) const { return vectors_.data() + k * n_; }

  private:
    // Lanczos vector k from the fixed random sequence, made orthogonal to those before. False when nothing
    // is left of it: the space is exhausted.
    bool newDirection(std::size_t k) {
        double* v = vectors_.data() + k * n_;
        for (std::size_t i = 0; i < n_; ++i)
            v[i] = random_.Next() - 0.5;
        orthogonalise(v, vectors_, k, n_);
        const double length = std::sqrt(dot(v, v, n_));
        if (length <= 1e-8)
            return false;
        for (std::size_t i = 0; i < n_; ++i)
            v[i] /= length;
        return true;
    }

    // Whether the two largest Ritz values have residuals below the threshold; `beta` is the coupling to the
    // next Lanczos vector, times each eigenvector's last component.
    bool converged(double beta) const {
        std::vector<double> values = alpha_;
        const std::size_t m = values.size();
        std::vector<double> lastRow(m, 0.0);
        lastRow[m - 1] = 1.0;
        if (!TridiagonalEigen(values, Beta(), lastRow.data(), 1))
            return false;
        const auto [first, second] = twoLargest(values);
        const double limit = ResidualShare * norm_;
        return std::fabs(beta * lastRow[first]) <= limit && std::fabs(beta * lastRow[second]) <= limit;
    }

    const std::vector<double>& matrix_;
    std::size_t n_;
    std::size_t maxSteps_;
    std::vector<double> vectors_; // the Lanczos vectors, one n-row each
    std::vector<double> w_;
    std::vector<double> alpha_;
    std::vector<double> beta_;
    double norm_ = 0.0;
    LcgRandom random_;
};

} // namespace

bool ClassicalScaling2D(std::int32_t n, const std::vector<double>& dissimilarities, std::vector<double>& x,
                        std::vector<double>& y) {
    if (n < 2)
        return false;
    const std::vector<double> b = doubleCentred(n, dissimilarities);
    Lanczos lanczos(b, n);
    if (lanczos.Norm() == 0.0)
        return false;
    lanczos.Run();
    const std::size_t m = lanczos.Steps();
    if (m == 0)
        return false;
    std::vector<double> values = lanczos.Alpha();
    std::vector<double> vectors(m * m, 0.0);
    for (std::size_t k = 0; k < m; ++k)
        vectors[k * m + k] = 1.0;
    if (!TridiagonalEigen(values, lanczos.Beta(), vectors.data(), static_cast<std::int32_t>(m)))
        return false;
    std::size_t first = 0;
    std::size_t second = 0;
    if (m >= 2)
        std::tie(first, second) = twoLargest(values);
    if (!(values[first] > 0.0))
        return false;

    const std::size_t size = static_cast<std::size_t>(n);
    // The Ritz vector of column c: the Lanczos vectors weighted by the eigenvector of the small matrix.
    auto ritzVector = [&](std::size_t c, std::vector<double>& out) {
        out.assign(size, 0.0);
        for (std::size_t k = 0; k < m; ++k) {
            const double weight = vectors[k * m + c];
            const double* q = lanczos.Vector(k);
            for (std::size_t i = 0; i < size; ++i)
                out[i] += weight * q[i];
        }
    };
    const double firstScale = std::sqrt(values[first]);
    std::vector<double> u;
    ritzVector(first, u);
    std::vector<double> v;
    double secondScale = firstScale * FlatAxisShare;
    if (m >= 2) {
        ritzVector(second, v);
        if (values[second] > values[first] * FlatAxisShare * FlatAxisShare)
            secondScale = std::sqrt(values[second]);
    } else {
        // A one-dimensional space: the second axis takes a fixed direction across the first.
        v.assign(size, 0.0);
        LcgRandom random;
        random.Seed(StartSeed + 1u);
        for (double& value : v)
            value = random.Next() - 0.5;
        std::vector<double> basis = u;
        orthogonalise(v.data(), basis, 1, size);
        // Nothing left of it (two objects): the map is a line.
        const double length = std::sqrt(dot(v.data(), v.data(), size));
        for (double& value : v)
            value = length > 1e-8 ? value / length : 0.0;
    }
    x.resize(size);
    y.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        x[i] = u[i] * firstScale;
        y[i] = v[i] * secondScale;
    }
    return true;
}
