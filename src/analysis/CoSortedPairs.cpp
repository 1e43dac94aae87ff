#include "CoSortedPairs.h"

#include "ValidSorts.h"

#include <algorithm>

CoSortedPairs::CoSortedPairs(const std::vector<SorterPiles>& sorts, int statements)
    : statements_(std::max(statements, 0)), sorters_(static_cast<int>(sorts.size())),
      words_((static_cast<int>(sorts.size()) + 63) / 64) {
    const std::size_t pairs = Pairs();
    const std::size_t words = static_cast<std::size_t>(words_);
    bits_.assign(pairs * words, 0);
    const std::size_t n = static_cast<std::size_t>(statements_);
    for (int s = 0; s < sorters_; ++s) {
        const std::uint64_t bit = std::uint64_t{1} << (s % 64);
        const std::size_t word = static_cast<std::size_t>(s / 64);
        for (const std::vector<int>& pile : sorts[static_cast<std::size_t>(s)].piles)
            for (std::size_t p = 0; p < pile.size(); ++p)
                for (std::size_t q = p + 1; q < pile.size(); ++q) {
                    if (pile[p] == pile[q])
                        continue; // a statement written twice in its pile
                    const std::size_t i = static_cast<std::size_t>(std::min(pile[p], pile[q]));
                    const std::size_t j = static_cast<std::size_t>(std::max(pile[p], pile[q]));
                    // Row i of the triangle starts after the i rows above it, of n − 1 … n − i pairs.
                    const std::size_t pair = i * (2 * n - i - 1) / 2 + (j - i - 1);
                    bits_[pair * words + word] |= bit;
                }
    }
    total_.resize(pairs);
    for (std::size_t pair = 0; pair < pairs; ++pair) {
        int count = 0;
        for (std::size_t w = 0; w < words; ++w)
            count += std::popcount(bits_[pair * words + w]);
        total_[pair] = count;
    }
}
