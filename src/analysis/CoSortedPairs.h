#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SorterPiles;

// The pairs of n statements i < j in one flat upper triangle, row after row: (0, 1), (0, 2) … (n − 2, n − 1).
inline std::size_t PairCount(int n) {
    return n < 2 ? 0 : static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2;
}

// For every pair of statements, which of the given sorts put both in one pile: one bit per sort, in the
// order given, so that the pairs a half of the sorters shares are counted with a few word operations instead
// of a pass over each sort. Pairs a sort puts together in several of its piles count once, as in
// CountValidSorts.
class CoSortedPairs {
  public:
    CoSortedPairs(const std::vector<SorterPiles>& sorts, int statements);

    int Statements() const { return statements_; }
    int Sorters() const { return sorters_; }
    std::size_t Pairs() const { return PairCount(statements_); }
    // The words of a set of sorters as TogetherAmong reads it: bit s % 64 of word s / 64 for sort s.
    int Words() const { return words_; }

    bool Together(std::size_t pair, int sorter) const {
        return (bits_[pair * static_cast<std::size_t>(words_) + static_cast<std::size_t>(sorter / 64)] >>
                (sorter % 64)) &
               1u;
    }
    // How many of the sorters marked in `chosen` (Words() words) put the pair in one pile.
    int TogetherAmong(std::size_t pair, const std::vector<std::uint64_t>& chosen) const {
        const std::uint64_t* bits = &bits_[pair * static_cast<std::size_t>(words_)];
        int count = 0;
        for (int w = 0; w < words_; ++w)
            count += std::popcount(bits[w] & chosen[static_cast<std::size_t>(w)]);
        return count;
    }
    // T: per pair, how many sorters put it in one pile.
    const std::vector<std::int32_t>& Total() const { return total_; }

  private:
    int statements_ = 0;
    int sorters_ = 0;
    int words_ = 0;
    std::vector<std::uint64_t> bits_; // pair after pair, Words() words each
    std::vector<std::int32_t> total_;
};
