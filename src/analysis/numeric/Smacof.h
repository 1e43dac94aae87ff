#pragma once

#include "T2dMatrix.h"

#include <cstdint>
#include <vector>

// Stress majorization (SMACOF) with unit weights for n objects in dim dimensions, the disparities being
// fixed for the whole run.
//
// One pass over the pairs i > j does all the quadratic work of an iteration: the distances of the
// configuration, Kruskal's stress-1, and the row sums the next Guttman transform needs,
//   X'(i) = (1/n) sum_j B(i, j) X(j) = (1/n) (s(i) X(i) - sum_j r(i, j) X(j)),
// with r(i, j) = -B(i, j) = disparity(i, j) / distance(i, j), or 0 for a zero distance, and
// s(i) = sum_j r(i, j). The configuration is held by coordinates (coordinates.Row(c)[i] is coordinate c of
// object i) so that the pass runs over contiguous memory and vectorises. Its sums may be taken in any order,
// which moves results by a few units in the last place only.
class Smacof {
  public:
    // `disparities`: n x n, non-negative; the diagonal is never read. It must outlive this object.
    Smacof(const T2dMatrix& disparities, std::int32_t dim);

    // Kruskal's stress-1 of `coordinates` (dim x n) against the disparities, over the lower triangle; also
    // prepares the Guttman transform of these coordinates.
    double Measure(const T2dMatrix& coordinates);

    // The Guttman transform of the coordinates last measured.
    void GuttmanTransform(const T2dMatrix& coordinates, T2dMatrix& transformed) const;

  private:
    double measureAnyDimension(const T2dMatrix& coordinates);

    const T2dMatrix& disparities_;
    // Row i holds column i of the disparities, so that B(j, i) for j < i is read along a row as well.
    T2dMatrix transposed_;
    std::int32_t n_;
    std::int32_t dim_;
    // s(i), and sum_j r(i, j) X(c, j) in row c.
    std::vector<double> rowSums_;
    T2dMatrix weightedSums_;
};
