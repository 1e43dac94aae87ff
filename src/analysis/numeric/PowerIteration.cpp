#include "PowerIteration.h"

#include <algorithm>
#include <cmath>

double LargestComponentFromTop(const double* v, std::int32_t m) {
    double largest = v[m];
    for (std::int32_t i = m - 1; i >= 1; --i)
        if (std::fabs(v[i]) > std::fabs(largest))
            largest = v[i];
    return largest;
}

namespace {

// w = A v on the top-left m x m block. Each w(i) adds A(i, 1) v(1), A(i, 2) v(2), ... in that order, as a
// row-by-row product would; walking the columns instead lets the compiler run the rows side by side.
void multiply(const T2dMatrix& columns, std::int32_t m, const double* v, double* w) {
    std::fill(w + 1, w + m + 1, 0.0);
    for (std::int32_t j = 1; j <= m; ++j) {
        const double* column = columns.Row(j);
        const double vj = v[j];
#pragma omp simd
        for (std::int32_t i = 1; i <= m; ++i)
            w[i] += column[i] * vj;
    }
}

} // namespace

PowerIteration::PowerIteration(std::int32_t n)
    : start_(n), v_(n), w_(n), history_{THugeDoubleArray(n), THugeDoubleArray(n), THugeDoubleArray(n)} {
    std::fill(start_.Values() + 1, start_.Values() + n + 1, 1.0);
}

// Aitken's delta-squared step from the last three iterates H0, H1, H2 (as stored by iteration number mod 3).
// At the first such step H0 has never been written and is still zero; that is part of the method as used.
void PowerIteration::extrapolate(std::int32_t m) {
    double* v = v_.Values();
    const double* h0 = history_[0].Values();
    const double* h1 = history_[1].Values();
    const double* h2 = history_[2].Values();
    for (std::int32_t i = 1; i <= m; ++i) {
        v[i] = h0[i];
        const double denominator = h0[i] - 2.0 * h1[i] + h2[i];
        if (std::fabs(denominator) > EigenZero) {
            const double step = h1[i] - h0[i];
            v[i] = h0[i] - step * step / denominator;
        }
    }
}

PowerIteration::Result PowerIteration::Run(const T2dMatrix& columns, std::int32_t m, double tolerance,
                                           std::int32_t maxIterations) {
    double* v = v_.Values();
    double* w = w_.Values();
    std::copy_n(start_.Values() + 1, m, v + 1);
    double lambda = LargestComponentFromTop(v, m);
    for (std::int32_t i = 1; i <= m; ++i)
        v[i] = v[i] / lambda;
    for (auto& h : history_)
        std::fill(h.Values() + 1, h.Values() + m + 1, 0.0);

    std::int32_t t = 0;
    bool converged = false;
    while (t < maxIterations && !converged) {
        ++t;
        const int r = t % 3;
        if (r == 0)
            extrapolate(m);
        multiply(columns, m, v, w);
        lambda = LargestComponentFromTop(w, m);
        if (std::fabs(lambda) < EigenZero) {
            lambda = 0.0;
            converged = true;
        } else {
            converged = true;
            for (std::int32_t i = 1; i <= m; ++i) {
                w[i] = w[i] / lambda;
                if (!(std::fabs(v[i] - w[i]) <= tolerance))
                    converged = false;
            }
            std::copy_n(w + 1, m, v + 1);
        }
        std::copy_n(w + 1, m, history_[r].Values() + 1);
    }
    return {lambda, t >= maxIterations};
}
