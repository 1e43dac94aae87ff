#pragma once

#include "CountCorrelation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class CoSortedPairs;

// The bits of one block of pairs, for every sorter, where sorts whose piles overlap are compared pair by
// pair.
inline constexpr std::size_t kSharedPairBlockBytes = std::size_t{16} << 20;

// C(s, t): how many pairs of statements sorts s and t both put in one pile; C(s, s) is how many s puts
// together. Every sum over the N(N − 1)/2 pairs that the sorters' agreement and the sorts' split-half
// reliability take is a sum of these. With x_s the 0 or 1 of sorter s on a pair, T = Σ x_s over all sorters
// and T_A over the sorters of A: Σ x_s·T = Σ_t C(s, t), Σ T = Σ_s C(s, s), Σ T² = Σ_{s,t} C(s, t),
// Σ T_A·T_B = Σ_{s∈A, t∈B} C(s, t). So each figure takes P² steps instead of a pass over the pairs, and the
// sums are the same whole numbers, hence the same r.
//
// Two sorts that place each statement in one pile at most share Σ C(|p ∩ q|, 2) over the first's piles p and
// the second's q: one pass over the first's statements. Where one of the two places some statement in
// several piles, the pairs of those statements (any sort's) are no such contingency's: the contingency counts
// the pairs of the other statements, and the pairs of these are set as bits, every sorter's, a block of
// them at a time (about `blockBytes`, the pairs of one statement at least), and counted word by word.
//
// Time: P²·N/2 steps for the contingencies (5,000 statements and 600 sorters: 9·10⁸, a few seconds), and
// for each sort with overlapping piles, P·M/64 words, M being the pairs of the statements some sort places in
// several piles: at that size, half a minute more when most sorts write one statement in two piles, minutes
// when every sort writes every statement twice. Memory: P(P + 1)/2 counts and one block, never a bit per
// pair and sorter.
class SharedPairCounts {
  public:
    explicit SharedPairCounts(const CoSortedPairs& pairs, std::size_t blockBytes = kSharedPairBlockBytes);

    int Statements() const { return statements_; }
    int Sorters() const { return sorters_; }
    std::int64_t operator()(int s, int t) const { return shared_[at(s, t)]; }

    // Over the pairs: sorter s's 0 or 1 against T.
    CountSums SorterAgainstTotal(int s) const;
    // Over the pairs: T_A against T_B, for A the sorters listed in `half` and B the others.
    CountSums HalfAgainstRest(const std::vector<int>& half) const;

  private:
    // In the upper triangle with its diagonal, row after row.
    std::size_t at(int s, int t) const {
        const auto low = static_cast<std::size_t>(std::min(s, t));
        const auto high = static_cast<std::size_t>(std::max(s, t));
        return low * (2 * static_cast<std::size_t>(sorters_) - low + 1) / 2 + (high - low);
    }
    void countByPiles(const CoSortedPairs& pairs, const std::vector<bool>& overlapping,
                      const std::vector<std::uint8_t>& inSeveral);
    void countPairsOfSeveral(const CoSortedPairs& pairs, const std::vector<bool>& overlapping,
                             const std::vector<std::uint8_t>& inSeveral, std::size_t blockBytes);

    int statements_ = 0;
    int sorters_ = 0;
    std::vector<std::int32_t> shared_;
    std::vector<std::int64_t> laterSum_; // per s: Σ C(s, t) over t > s
    std::vector<std::int64_t> rowSum_;   // per s: Σ C(s, t) over every t
    std::int64_t totalSum_ = 0;          // Σ T
    std::int64_t totalSquares_ = 0;      // Σ T²
};
