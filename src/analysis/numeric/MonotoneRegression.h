#pragma once

#include <cstdint>
#include <vector>

// Least-squares monotone (isotonic) regression with unit weights, by pooling adjacent violators: the
// non-decreasing sequence nearest to the values, given in order. The pools live in the object, so a fit
// allocates nothing. (The non-metric scaling fits its disparities with PrimaryMonotoneFit, which reaches the
// same regression without putting the pairs in order; the tests hold the one to the other.)
class MonotoneRegression {
  public:
    explicit MonotoneRegression(std::int32_t capacity);

    // fitted[k] for values[k], 0 <= k < count <= capacity; `fitted` may be `values` itself. The same values
    // give the same bits.
    void Fit(const double* values, double* fitted, std::int32_t count);

  private:
    // Of each pool: the sum of its values, its size.
    std::vector<double> sums_;
    std::vector<std::int32_t> sizes_;
};
