#include "LinearAlgebra.h"
#include "PowerIteration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// One eigenpair removed from the working matrix, kept to carry the later eigenvectors back to full length.
struct DeflationLevel {
    std::int32_t size;       // m: size of the matrix the pair was found in
    std::int32_t pivot;      // k: first position of the eigenvector's largest magnitude
    double eigenvalue;       // its eigenvalue
    THugeDoubleArray row;    // x = (row k of that matrix) / u(k), length m
    THugeDoubleArray vector; // u as found, length m
};

std::int32_t FirstLargestPosition(const double* v, std::int32_t m) {
    std::int32_t position = 1;
    for (std::int32_t i = 2; i <= m; ++i)
        if (std::fabs(v[i]) > std::fabs(v[position]))
            position = i;
    return position;
}

// The working copy of the matrix, held by columns for the power iteration's product.
class WorkingMatrix {
  public:
    explicit WorkingMatrix(const T2dMatrix& matrix) : columns_(matrix.Rows(), matrix.Rows()) {
        const std::int32_t n = matrix.Rows();
        for (std::int32_t i = 1; i <= n; ++i) {
            const double* row = matrix.Row(i);
            for (std::int32_t j = 1; j <= n; ++j)
                columns_.Row(j)[i] = row[j];
        }
    }

    double At(std::int32_t i, std::int32_t j) const { return columns_.Row(j)[i]; }
    const T2dMatrix& Columns() const { return columns_; }

    // Level record of eigenpair (lambda, u) of the current m x m block.
    DeflationLevel Level(std::int32_t m, double lambda, const double* u) const {
        DeflationLevel level{m, FirstLargestPosition(u, m), lambda, THugeDoubleArray(m), THugeDoubleArray(m)};
        const std::int32_t k = level.pivot;
        for (std::int32_t j = 1; j <= m; ++j)
            level.row.SetValue(j, At(k, j) / u[k]);
        std::copy_n(u + 1, m, level.vector.Values() + 1);
        return level;
    }

    // Wielandt deflation: A'(i, j) = A(i*, j*) - u(i*) x(j*) with row and column k left out, which removes
    // the level's eigenvalue and keeps the others. Done in place: every entry is read before it is
    // overwritten, since i* >= i and j* >= j.
    void Deflate(const DeflationLevel& level) {
        const std::int32_t m = level.size;
        const std::int32_t k = level.pivot;
        const double* u = level.vector.Values();
        const double* x = level.row.Values();
        for (std::int32_t j = 1; j < m; ++j) {
            const std::int32_t sourceJ = j < k ? j : j + 1;
            const double* source = columns_.Row(sourceJ);
            double* target = columns_.Row(j);
            for (std::int32_t i = 1; i < m; ++i) {
                const std::int32_t sourceI = i < k ? i : i + 1;
                target[i] = source[sourceI] - u[sourceI] * x[sourceJ];
            }
        }
    }

  private:
    T2dMatrix columns_;
};

// Takes an eigenvector `current` of the matrix deflated past level `newest`, with eigenvalue lambda, back
// through levels newest, newest - 1, ..., 0 to an eigenvector of the original matrix. At each level q, with
// w = current with a 0 put in at the level's pivot: current = (lambda - lambda_q) w + (x_q . w) u_q.
void CarryBack(const std::vector<DeflationLevel>& levels, std::int32_t newest, double lambda,
               THugeDoubleArray& current, THugeDoubleArray& scratch) {
    double* v = current.Values();
    double* w = scratch.Values();
    for (std::int32_t q = newest; q >= 0; --q) {
        const DeflationLevel& level = levels[q];
        const std::int32_t m = level.size;
        const std::int32_t k = level.pivot;
        std::copy_n(v + 1, k - 1, w + 1);
        w[k] = 0.0;
        std::copy_n(v + k, m - k, w + k + 1);
        const double* x = level.row.Values();
        const double* u = level.vector.Values();
        double dot = 0.0;
        for (std::int32_t j = 1; j <= m; ++j)
            dot += x[j] * w[j];
        const double factor = lambda - level.eigenvalue;
        for (std::int32_t i = 1; i <= m; ++i)
            v[i] = factor * w[i] + dot * u[i];
    }
}

struct ClosedFormPair {
    double eigenvalue;
    std::array<double, 3> vector; // [1] and [2]; [0] unused
};

// Roots of alpha l^2 + beta l + gamma, smaller first; none when they are complex.
std::optional<std::array<double, 2>> SolveQuadratic(double alpha, double beta, double gamma) {
    const double discriminant = beta * beta - 4.0 * alpha * gamma;
    if (discriminant < -EigenZero)
        return std::nullopt;
    if (std::fabs(discriminant) < EigenZero) {
        const double root = -beta / (2.0 * alpha);
        return std::array<double, 2>{root, root};
    }
    const double r1 = (-beta - std::sqrt(discriminant)) / (2.0 * alpha);
    const double r2 = -beta / alpha - r1;
    return std::array<double, 2>{r1, r2};
}

// Both eigenpairs of [[a, b], [c, d]], in the order they take as pairs n - 1 and n; none for complex roots.
std::optional<std::array<ClosedFormPair, 2>> SolveTwoByTwo(double a, double b, double c, double d) {
    using Pairs = std::array<ClosedFormPair, 2>;
    const bool bZero = std::fabs(b) < EigenZero;
    const bool cZero = std::fabs(c) < EigenZero;
    const bool equalDiagonal = std::fabs(a - d) < EigenZero;
    if (bZero && cZero)
        return Pairs{{{d, {0.0, 0.0, 1.0}}, {a, {0.0, 1.0, 0.0}}}};
    if (bZero)
        return Pairs{{{d, {0.0, 0.0, 1.0}},
                      {a, equalDiagonal ? std::array{0.0, 0.0, 1.0} : std::array{0.0, 1.0, c / (a - d)}}}};
    if (cZero)
        return Pairs{{{a, {0.0, 1.0, 0.0}},
                      {d, equalDiagonal ? std::array{0.0, 1.0, 0.0} : std::array{0.0, b / (d - a), 1.0}}}};
    const auto roots = SolveQuadratic(1.0, -(a + d), a * d - b * c);
    if (!roots)
        return std::nullopt;
    const double r1 = (*roots)[0];
    const double r2 = (*roots)[1];
    return Pairs{{{r1, {0.0, 1.0, (r1 - a) / b}}, {r2, {0.0, 1.0, (r2 - a) / b}}}};
}

// Divides a vector by its first largest-magnitude component, making that one exactly +1; a vector with
// nothing above the zero threshold stays as it is.
void Normalise(double* v, std::int32_t n) {
    if (n < 1)
        return;
    const double largest = v[FirstLargestPosition(v, n)];
    if (std::fabs(largest) <= EigenZero)
        return;
    for (std::int32_t i = 1; i <= n; ++i)
        v[i] = v[i] / largest;
}

// The eigenpairs found so far: pair p is values[p - 1] with row p of `vectors`; pairs never reached stay
// 0 with a zero vector.
struct Eigenpairs {
    Eigenpairs(std::int32_t pairs, std::int32_t n) : values(pairs, 0.0), vectors(pairs, n) {}
    std::vector<double> values;
    T2dMatrix vectors;
};

void Solve(const T2dMatrix& matrix, double tolerance, std::int32_t maxIterations, Eigenpairs& pairs) {
    const std::int32_t n = matrix.Rows();
    const std::int32_t count = static_cast<std::int32_t>(pairs.values.size());
    WorkingMatrix working(matrix);
    PowerIteration power(n);
    std::vector<DeflationLevel> levels;
    THugeDoubleArray current(n);
    THugeDoubleArray scratch(n);
    auto store = [&](std::int32_t p, double lambda) {
        pairs.values[p - 1] = lambda;
        std::copy_n(current.Values() + 1, n, pairs.vectors.Row(p) + 1);
    };

    std::int32_t found = 0;
    bool failed = false;
    while (found < n - 2 && found < count && !failed) {
        const std::int32_t p = found + 1;
        const std::int32_t m = n - p + 1;
        const PowerIteration::Result result = power.Run(working.Columns(), m, tolerance, maxIterations);
        failed = result.failed;
        levels.push_back(working.Level(m, result.eigenvalue, power.Vector()));
        if (m > 2)
            working.Deflate(levels.back());
        std::copy_n(power.Vector() + 1, m, current.Values() + 1);
        CarryBack(levels, static_cast<std::int32_t>(levels.size()) - 2, result.eigenvalue, current, scratch);
        store(p, result.eigenvalue);
        found = p;
    }

    if (failed || found != n - 2 || found >= count)
        return;
    const auto block = SolveTwoByTwo(working.At(1, 1), working.At(1, 2), working.At(2, 1), working.At(2, 2));
    if (!block)
        return;
    const ClosedFormPair& first = (*block)[0];
    const ClosedFormPair& second = (*block)[1];
    levels.push_back(working.Level(2, first.eigenvalue, first.vector.data()));
    const auto blockLevel = static_cast<std::int32_t>(levels.size()) - 1;

    std::copy_n(first.vector.data() + 1, 2, current.Values() + 1);
    CarryBack(levels, blockLevel - 1, first.eigenvalue, current, scratch);
    store(n - 1, first.eigenvalue);
    if (n > count)
        return;
    // The 1 x 1 matrix left after the block's deflation: its eigenvector is the first component of the
    // closed-form vector.
    current.SetValue(1, second.vector[1]);
    CarryBack(levels, blockLevel, second.eigenvalue, current, scratch);
    store(n, second.eigenvalue);
}

} // namespace

void FindEigenvectors(const T2dMatrix& matrix, T2dMatrix& vectors, THugeDoubleArray& values, double tolerance,
                      std::int32_t maxIterations, std::int32_t count) {
    const std::int32_t n = matrix.Rows();
    const bool valid = n >= 1 && tolerance > 0.0 && maxIterations >= 1 && count >= 1 && count <= n;
    // A 1 x 1 matrix is its own eigenvalue, whatever else was asked; otherwise invalid arguments leave every
    // requested pair at zero.
    const std::int32_t computed = n == 1 ? std::min<std::int32_t>(count, 1) : valid ? count : 0;
    Eigenpairs pairs(std::max<std::int32_t>(computed, 0), n);
    if (n == 1 && computed == 1) {
        pairs.values[0] = matrix.GetValue(1, 1);
        pairs.vectors.SetValue(1, 1, 1.0);
    } else if (computed > 0) {
        Solve(matrix, tolerance, maxIterations, pairs);
    }

    for (std::int32_t p = 1; p <= count; ++p) {
        const bool reached = p <= computed;
        if (reached)
            Normalise(pairs.vectors.Row(p), n);
        values.SetValue(p, reached ? pairs.values[p - 1] : 0.0);
        for (std::int32_t i = 1; i <= n; ++i)
            vectors.SetValue(i, p, reached ? pairs.vectors.GetValue(p, i) : 0.0);
    }
}
