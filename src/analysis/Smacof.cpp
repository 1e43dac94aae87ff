/*
 * Computes one SMACOF iteration in two calls that share state: UpdateDistances turns a
 * configuration into pairwise distances, the stress-1, and the inverse distances kept in
 * inverseDistances_, and GuttmanTransform then reads those inverse distances to map the same
 * configuration to the next one. UpdateDistances must therefore run first, on the coordinates
 * later passed to GuttmanTransform. Both methods use scratch_ as a one-row work buffer indexed
 * from 1, so neither keeps anything in it between calls.
 */
#include "Smacof.h"

#include <algorithm>
#include <cmath>

// scratch_ holds n + 1 entries because rows are addressed from index 1 to n, and index 0 is left
// unused.
Smacof::Smacof(const T2dMatrix& disparities, std::int32_t dim)
    : disparities_(disparities), n_(disparities.Rows()), dim_(dim), inverseDistances_(n_, n_),
      scratch_(static_cast<std::size_t>(n_) + 1) {}

double Smacof::UpdateDistances(const T2dMatrix& coordinates) {
    double* squared = scratch_.data();
    double distanceSquares = 0.0;
    double residualSquares = 0.0;
    // Only the lower triangle (j < i) is computed, so the loop starts at row 2; row 1 has no entry
    // to its left.
    for (std::int32_t i = 2; i <= n_; ++i) {
        // Clears the squared sums of this row before they are summed over the dimensions.
        std::fill(squared + 1, squared + i, 0.0);
        for (std::int32_t c = 1; c <= dim_; ++c) {
            const double* x = coordinates.Row(c);
            const double xi = x[i];
#pragma omp simd
            for (std::int32_t j = 1; j < i; ++j) {
                const double difference = x[j] - xi;
                squared[j] += difference * difference;
            }
        }
        const double* disparity = disparities_.Row(i);
        double* inverse = inverseDistances_.Row(i);
#pragma omp simd reduction(+ : distanceSquares, residualSquares)
        for (std::int32_t j = 1; j < i; ++j) {
            const double distance = std::sqrt(squared[j]);
            const double residual = distance - disparity[j];
            distanceSquares += distance * distance;
            residualSquares += residual * residual;
            // A zero distance (two coinciding objects) gets inverse 0, so its B entry and its
            // share of the row sum are 0.
            inverse[j] = distance != 0.0 ? 1.0 / distance : 0.0;
        }
    }
    // Mirror the lower triangle in tiles, so that the strided writes stay within a few cache lines.
    constexpr std::int32_t tile = 32;
    // Copies each lower entry (i, j) to (j, i), so that GuttmanTransform can read whole rows.
    for (std::int32_t i0 = 1; i0 <= n_; i0 += tile)
        for (std::int32_t j0 = 1; j0 <= i0; j0 += tile)
            for (std::int32_t i = i0; i < std::min(i0 + tile, n_ + 1); ++i) {
                const double* lower = inverseDistances_.Row(i);
                for (std::int32_t j = j0; j < std::min(j0 + tile, i); ++j)
                    inverseDistances_.Row(j)[i] = lower[j];
            }
    // With every distance zero (all objects at one point), the stress comes out as 0.
    return distanceSquares != 0.0 ? std::sqrt(residualSquares / distanceSquares) : 0.0;
}

void Smacof::GuttmanTransform(const T2dMatrix& coordinates, T2dMatrix& transformed) {
    double* ratio = scratch_.data();
    const double size = n_;
    for (std::int32_t i = 1; i <= n_; ++i) {
        // B(i, j) = -ratio[j]; the diagonal of the inverse distances is 0, so ratio[i] adds nothing.
        const double* disparity = disparities_.Row(i);
        const double* inverse = inverseDistances_.Row(i);
        double rowSum = 0.0;
#pragma omp simd reduction(+ : rowSum)
        for (std::int32_t j = 1; j <= n_; ++j) {
            ratio[j] = disparity[j] * inverse[j];
            rowSum += ratio[j];
        }
        for (std::int32_t c = 1; c <= dim_; ++c) {
            const double* x = coordinates.Row(c);
            double weighted = 0.0;
#pragma omp simd reduction(+ : weighted)
            for (std::int32_t j = 1; j <= n_; ++j)
                weighted += ratio[j] * x[j];
            // rowSum·x[i] − weighted equals Σ_j ratio[j]·(x[i] − x[j]); every x[j] is read while
            // object i is written, so `transformed` must not be `coordinates`.
            transformed.Row(c)[i] = (rowSum * x[i] - weighted) / size;
        }
    }
}
