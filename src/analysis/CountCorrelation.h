#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

// Pearson's r of paired whole numbers (how many sorters put a pair in one pile, 0 or 1 for one sorter),
// gathered pair by pair. The sums are whole numbers too and kept exactly, so a constant side is seen as
// such, not as a spread of roundings, and the only rounding is in the last division; it is the
// correlation of SideMeans' Pearson without a copy of the pairs, which a split of 180,000 pairs would make
// a hundred times.
class CountCorrelation {
  public:
    void Add(std::int64_t a, std::int64_t b) {
        ++n_;
        sumA_ += a;
        sumB_ += b;
        sumAA_ += a * a;
        sumBB_ += b * b;
        sumAB_ += a * b;
    }

    // None with fewer than 3 pairs or either side constant.
    std::optional<double> R() const {
        if (n_ < 3)
            return std::nullopt;
        // n² times the covariance and the variances, exact: the sums fit in 64 bits at any size a study may
        // have, their products only in 128.
        const __int128 covariance = __int128{n_} * sumAB_ - __int128{sumA_} * sumB_;
        const __int128 varianceA = __int128{n_} * sumAA_ - __int128{sumA_} * sumA_;
        const __int128 varianceB = __int128{n_} * sumBB_ - __int128{sumB_} * sumB_;
        if (varianceA <= 0 || varianceB <= 0)
            return std::nullopt;
        return std::clamp(double(covariance) / std::sqrt(double(varianceA) * double(varianceB)), -1.0, 1.0);
    }

  private:
    std::int64_t n_ = 0;
    std::int64_t sumA_ = 0;
    std::int64_t sumB_ = 0;
    std::int64_t sumAA_ = 0;
    std::int64_t sumBB_ = 0;
    std::int64_t sumAB_ = 0;
};
