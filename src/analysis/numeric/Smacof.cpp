#include "Smacof.h"

#include <algorithm>
#include <cmath>

Smacof::Smacof(const T2dMatrix& disparities, std::int32_t dim)
    : disparities_(disparities), transposed_(disparities.Rows(), disparities.Rows()), n_(disparities.Rows()),
      dim_(dim), rowSums_(static_cast<std::size_t>(n_) + 1), weightedSums_(dim, n_) {
    for (std::int32_t i = 1; i <= n_; ++i)
        for (std::int32_t j = 1; j <= n_; ++j)
            transposed_.Row(j)[i] = disparities.Row(i)[j];
}

namespace {

// What one pass over the pairs reads and writes, for the dimension-specific kernels below.
struct Pass {
    std::int32_t n;
    const T2dMatrix* disparities;
    const T2dMatrix* transposed;
    const double* x[3];
    double* rowSums;
    double* weighted[3];
};

// The pass costs a square root and a division per pair, and vector units of newer processors take four or
// eight pairs at a time where the baseline takes two: where the compiler can, build one copy of the pass per
// instruction set (the kernel is inlined into each) and let the loader pick. Their sums differ from one
// another in the last place only.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__)
#define TESSARO_VECTOR_CLONES __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#define TESSARO_INLINE_INTO_CLONES __attribute__((always_inline))
#else
#define TESSARO_VECTOR_CLONES
#define TESSARO_INLINE_INTO_CLONES
#endif

// The maps have 2 or 3 dimensions; with the count known, the coordinates of a pair stay in registers and
// every sum of the pass runs in vector lanes. The coordinates are spelt out one by one: a loop over them,
// even of fixed length, can keep the compiler from vectorising the pass.
template <int Dim> TESSARO_INLINE_INTO_CLONES inline double measurePass(const Pass& pass) {
    static_assert(Dim >= 1 && Dim <= 3);
    const double* x0 = pass.x[0];
    const double* x1 = pass.x[1];
    const double* x2 = pass.x[2];
    double* weighted0 = pass.weighted[0];
    double* weighted1 = pass.weighted[1];
    double* weighted2 = pass.weighted[2];
    double* rowSum = pass.rowSums;
    double distanceSquares = 0.0;
    double residualSquares = 0.0;
    for (std::int32_t i = 2; i <= pass.n; ++i) {
        const double* lower = pass.disparities->Row(i); // disparity(i, j)
        const double* upper = pass.transposed->Row(i);  // disparity(j, i)
        const double xi0 = x0[i];
        const double xi1 = Dim > 1 ? x1[i] : 0.0;
        const double xi2 = Dim > 2 ? x2[i] : 0.0;
        double sumI = 0.0, weightedI0 = 0.0, weightedI1 = 0.0, weightedI2 = 0.0;
#pragma omp simd reduction(+ : distanceSquares, residualSquares, sumI, weightedI0, weightedI1, weightedI2)
        for (std::int32_t j = 1; j < i; ++j) {
            const double difference0 = x0[j] - xi0;
            double squared = difference0 * difference0;
            if constexpr (Dim > 1) {
                const double difference1 = x1[j] - xi1;
                squared += difference1 * difference1;
            }
            if constexpr (Dim > 2) {
                const double difference2 = x2[j] - xi2;
                squared += difference2 * difference2;
            }
            const double distance = std::sqrt(squared);
            const double residual = distance - lower[j];
            distanceSquares += distance * distance;
            residualSquares += residual * residual;

            const double inverse = distance != 0.0 ? 1.0 / distance : 0.0;
            const double ratioI = lower[j] * inverse;
            const double ratioJ = upper[j] * inverse;
            sumI += ratioI;
            rowSum[j] += ratioJ;
            weightedI0 += ratioI * x0[j];
            weighted0[j] += ratioJ * xi0;
            if constexpr (Dim > 1) {
                weightedI1 += ratioI * x1[j];
                weighted1[j] += ratioJ * xi1;
            }
            if constexpr (Dim > 2) {
                weightedI2 += ratioI * x2[j];
                weighted2[j] += ratioJ * xi2;
            }
        }
        rowSum[i] += sumI;
        weighted0[i] += weightedI0;
        if constexpr (Dim > 1)
            weighted1[i] += weightedI1;
        if constexpr (Dim > 2)
            weighted2[i] += weightedI2;
    }
    return distanceSquares != 0.0 ? std::sqrt(residualSquares / distanceSquares) : 0.0;
}

TESSARO_VECTOR_CLONES double measurePass1(const Pass& pass) {
    return measurePass<1>(pass);
}
TESSARO_VECTOR_CLONES double measurePass2(const Pass& pass) {
    return measurePass<2>(pass);
}
TESSARO_VECTOR_CLONES double measurePass3(const Pass& pass) {
    return measurePass<3>(pass);
}

} // namespace

double Smacof::Measure(const T2dMatrix& coordinates) {
    std::fill(rowSums_.begin(), rowSums_.end(), 0.0);
    for (std::int32_t c = 1; c <= dim_; ++c)
        std::fill_n(weightedSums_.Row(c) + 1, n_, 0.0);
    if (dim_ < 1 || dim_ > 3)
        return measureAnyDimension(coordinates);
    Pass pass{n_, &disparities_, &transposed_, {}, rowSums_.data(), {}};
    for (std::int32_t c = 1; c <= dim_; ++c) {
        pass.x[c - 1] = coordinates.Row(c);
        pass.weighted[c - 1] = weightedSums_.Row(c);
    }
    switch (dim_) {
    case 1:
        return measurePass1(pass);
    case 2:
        return measurePass2(pass);
    default:
        return measurePass3(pass);
    }
}

// Any other number of dimensions (none in the program): the same sums, one coordinate at a time.
double Smacof::measureAnyDimension(const T2dMatrix& coordinates) {
    double distanceSquares = 0.0;
    double residualSquares = 0.0;
    for (std::int32_t i = 2; i <= n_; ++i)
        for (std::int32_t j = 1; j < i; ++j) {
            double squared = 0.0;
            for (std::int32_t c = 1; c <= dim_; ++c) {
                const double difference = coordinates.Row(c)[j] - coordinates.Row(c)[i];
                squared += difference * difference;
            }
            const double distance = std::sqrt(squared);
            const double residual = distance - disparities_.Row(i)[j];
            distanceSquares += distance * distance;
            residualSquares += residual * residual;
            const double inverse = distance != 0.0 ? 1.0 / distance : 0.0;
            const double ratioI = disparities_.Row(i)[j] * inverse;
            const double ratioJ = transposed_.Row(i)[j] * inverse;
            rowSums_[i] += ratioI;
            rowSums_[j] += ratioJ;
            for (std::int32_t c = 1; c <= dim_; ++c) {
                weightedSums_.Row(c)[i] += ratioI * coordinates.Row(c)[j];
                weightedSums_.Row(c)[j] += ratioJ * coordinates.Row(c)[i];
            }
        }
    return distanceSquares != 0.0 ? std::sqrt(residualSquares / distanceSquares) : 0.0;
}

void Smacof::GuttmanTransform(const T2dMatrix& coordinates, T2dMatrix& transformed) const {
    const double size = n_;
    for (std::int32_t c = 1; c <= dim_; ++c) {
        const double* x = coordinates.Row(c);
        const double* weighted = weightedSums_.Row(c);
        double* target = transformed.Row(c);
        for (std::int32_t i = 1; i <= n_; ++i)
            target[i] = (rowSums_[i] * x[i] - weighted[i]) / size;
    }
}
