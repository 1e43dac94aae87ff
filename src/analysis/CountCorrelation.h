#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

// The sums over paired whole numbers (a, b) that Pearson's r needs: how many pairs, Σa, Σb, Σa², Σb², Σab.
struct CountSums {
    std::int64_t n = 0;
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::int64_t aa = 0;
    std::int64_t bb = 0;
    std::int64_t ab = 0;
    bool operator==(const CountSums&) const = default;
};

// Pearson's r of paired whole numbers (how many sorters put a pair in one pile, 0 or 1 for one sorter),
// gathered pair by pair or given as sums found another way (SharedPairCounts). The sums are whole numbers
// too and kept exactly, so a constant side is seen as such, not as a spread of roundings, and the only
// rounding is in the last division: the same sums give the same r to the bit, however they were found. It
// is the correlation of SideMeans' Pearson without a copy of the pairs.
class CountCorrelation {
  public:
    CountCorrelation() = default;
    explicit CountCorrelation(const CountSums& sums) : sums_(sums) {}

    void Add(std::int64_t a, std::int64_t b) {
        ++sums_.n;
        sums_.a += a;
        sums_.b += b;
        sums_.aa += a * a;
        sums_.bb += b * b;
        sums_.ab += a * b;
    }

    const CountSums& Sums() const { return sums_; }

    // None with fewer than 3 pairs or either side constant.
    std::optional<double> R() const {
        if (sums_.n < 3)
            return std::nullopt;
        // n² times the covariance and the variances, exact: the sums fit in 64 bits at any size a study may
        // have, their products only in 128.
        const __int128 covariance = __int128{sums_.n} * sums_.ab - __int128{sums_.a} * sums_.b;
        const __int128 varianceA = __int128{sums_.n} * sums_.aa - __int128{sums_.a} * sums_.a;
        const __int128 varianceB = __int128{sums_.n} * sums_.bb - __int128{sums_.b} * sums_.b;
        if (varianceA <= 0 || varianceB <= 0)
            return std::nullopt;
        return std::clamp(double(covariance) / std::sqrt(double(varianceA) * double(varianceB)), -1.0, 1.0);
    }

  private:
    CountSums sums_;
};
