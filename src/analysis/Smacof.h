#pragma once

#include "T2dMatrix.h"

#include <cstdint>
#include <vector>

// The two halves of a stress-majorization (SMACOF) step with unit weights, for n objects in dim dimensions.
// The configuration is held by coordinates (coordinates.Row(c)[i] is coordinate c of object i) so that the
// loops over objects run over contiguous memory and vectorise; sums in these loops may be taken in any
// order, which moves results by a few units in the last place only.
class Smacof {
  public:
    // `disparities` is n x n, symmetric, non-negative off the diagonal; it must outlive this object.
    Smacof(const T2dMatrix& disparities, std::int32_t dim);

    // Distances of `coordinates` (dim x n), kept for the next Guttman transform, and Kruskal's stress-1 of
    // those distances against the disparities over the lower triangle.
    double UpdateDistances(const T2dMatrix& coordinates);

    // X' = (1/n) B X with B(i, j) = -disparity / distance off the diagonal (0 for a zero distance) and
    // B(i, i) = -sum of the row's other entries, from the distances of the last UpdateDistances.
    void GuttmanTransform(const T2dMatrix& coordinates, T2dMatrix& transformed);

  private:
    const T2dMatrix& disparities_;
    std::int32_t n_;
    std::int32_t dim_;
    // 1 / distance (0 for a zero distance, and on the diagonal), both triangles.
    T2dMatrix inverseDistances_;
    std::vector<double> scratch_;
};
