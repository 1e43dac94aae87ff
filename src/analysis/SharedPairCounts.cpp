#include "SharedPairCounts.h"

#include "CoSortedPairs.h"
#include "StudyLimits.h"

#include <algorithm>
#include <limits>
#include <span>

// A count is at most the N(N − 1)/2 pairs.
static_assert(std::int64_t{kMaxStatements} * (kMaxStatements - 1) / 2 <=
              std::numeric_limits<std::int32_t>::max());

namespace {

// The bits set in a word, summed bit-parallel: std::popcount is a library call on the plain x86-64 the
// program is built for, twice as slow, and the pairs of statements in several piles are counted a word at a
// time for every sort beside each sort with overlapping piles.
int bitsSet(std::uint64_t word) {
    word -= (word >> 1) & 0x5555555555555555u;
    word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
    word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((word * 0x0101010101010101u) >> 56);
}

} // namespace

SharedPairCounts::SharedPairCounts(const CoSortedPairs& pairs, std::size_t blockBytes)
    : statements_(pairs.Statements()), sorters_(pairs.Sorters()) {
    const auto sorters = static_cast<std::size_t>(sorters_);
    shared_.assign(sorters * (sorters + 1) / 2, 0);
    // The sorts that place a statement in several piles, and those statements.
    std::vector<bool> overlapping(sorters);
    std::vector<std::uint8_t> inSeveral(static_cast<std::size_t>(statements_), 0);
    bool anyOverlap = false;
    for (int s = 0; s < sorters_; ++s) {
        if (!pairs.PilesOverlap(s))
            continue;
        overlapping[static_cast<std::size_t>(s)] = true;
        anyOverlap = true;
        for (int k = 0; k < statements_; ++k)
            if (pairs.PileOf(s, k) == CoSortedPairs::kSeveralPiles)
                inSeveral[static_cast<std::size_t>(k)] = 1;
    }
    countByPiles(pairs, overlapping, inSeveral);
    if (anyOverlap)
        countPairsOfSeveral(pairs, overlapping, inSeveral, blockBytes);

    laterSum_.assign(sorters, 0);
    rowSum_.assign(sorters, 0);
    for (int s = 0; s < sorters_; ++s) {
        const std::int64_t own = shared_[at(s, s)];
        rowSum_[static_cast<std::size_t>(s)] += own;
        totalSum_ += own;
        for (int t = s + 1; t < sorters_; ++t) {
            const std::int64_t both = shared_[at(s, t)];
            laterSum_[static_cast<std::size_t>(s)] += both;
            rowSum_[static_cast<std::size_t>(s)] += both;
            rowSum_[static_cast<std::size_t>(t)] += both;
        }
    }
    for (const std::int64_t row : rowSum_)
        totalSquares_ += row;
}

CountSums SharedPairCounts::SorterAgainstTotal(int s) const {
    const std::int64_t own = shared_[at(s, s)];
    return {static_cast<std::int64_t>(PairCount(statements_)),
            own,
            totalSum_,
            own,
            totalSquares_,
            rowSum_[static_cast<std::size_t>(s)]};
}

CountSums SharedPairCounts::HalfAgainstRest(const std::vector<int>& half) const {
    // All ones for the half's sorters: a count masked by it is the count or 0, without a branch.
    std::vector<std::int64_t> inHalf(static_cast<std::size_t>(sorters_), 0);
    for (const int s : half)
        inHalf[static_cast<std::size_t>(s)] = -1;
    CountSums sums;
    sums.n = static_cast<std::int64_t>(PairCount(statements_));
    for (int s = 0; s < sorters_; ++s) {
        const std::int32_t* row = &shared_[at(s, s)];
        const std::int64_t* later = inHalf.data() + s;
        std::int64_t towardHalf = 0;
        for (int k = 1; k < sorters_ - s; ++k)
            towardHalf += row[k] & later[k];
        const std::int64_t towardRest = laterSum_[static_cast<std::size_t>(s)] - towardHalf;
        const std::int64_t own = row[0];
        // Each pair of sorters once, from the earlier one's row; within a half, both ways.
        if (inHalf[static_cast<std::size_t>(s)] != 0) {
            sums.a += own;
            sums.aa += own + 2 * towardHalf;
            sums.ab += towardRest;
        } else {
            sums.b += own;
            sums.bb += own + 2 * towardRest;
            sums.ab += towardHalf;
        }
    }
    return sums;
}

void SharedPairCounts::countByPiles(const CoSortedPairs& pairs, const std::vector<bool>& overlapping,
                                    const std::vector<std::uint8_t>& inSeveral) {
    int mostPiles = 0;
    for (int s = 0; s < sorters_; ++s)
        mostPiles = std::max(mostPiles, pairs.PileCount(s));
    // Per pile of t, the statements of s's current pile met in it so far: each new one makes that many pairs.
    std::vector<std::int32_t> met(static_cast<std::size_t>(mostPiles), 0);
    // The pairs of s's piles that `pileInT` puts in one pile.
    auto sharedWith = [&](int s, auto pileInT) {
        std::int64_t shared = 0;
        for (int p = 0; p < pairs.PileCount(s); ++p) {
            const std::span<const int> pile = pairs.Pile(s, p);
            if (pile.size() < 2)
                continue;
            for (const int k : pile)
                if (const int q = pileInT(k); q >= 0)
                    shared += met[static_cast<std::size_t>(q)]++;
            for (const int k : pile)
                if (const int q = pileInT(k); q >= 0)
                    met[static_cast<std::size_t>(q)] = 0;
        }
        return static_cast<std::int32_t>(shared);
    };
    for (int s = 0; s < sorters_; ++s)
        for (int t = s; t < sorters_; ++t) {
            const std::span<const int> pileOf = pairs.PileOfEach(t);
            if (!overlapping[static_cast<std::size_t>(s)] && !overlapping[static_cast<std::size_t>(t)]) {
                shared_[at(s, t)] =
                    sharedWith(s, [pileOf](int k) { return pileOf[static_cast<std::size_t>(k)]; });
                continue;
            }
            // The statements in several piles are left to the bits.
            shared_[at(s, t)] = sharedWith(s, [pileOf, &inSeveral](int k) {
                return inSeveral[static_cast<std::size_t>(k)] ? CoSortedPairs::kNoPile
                                                              : pileOf[static_cast<std::size_t>(k)];
            });
        }
}

void SharedPairCounts::countPairsOfSeveral(const CoSortedPairs& pairs, const std::vector<bool>& overlapping,
                                           const std::vector<std::uint8_t>& inSeveral,
                                           std::size_t blockBytes) {
    // The statements in several piles, a row of pairs each: with every other statement, by its rank among
    // them, then with the later ones in several piles. Each statement's rank within its kind.
    std::vector<int> several;
    std::vector<int> rank(static_cast<std::size_t>(statements_));
    int others = 0;
    for (int k = 0; k < statements_; ++k) {
        if (inSeveral[static_cast<std::size_t>(k)]) {
            rank[static_cast<std::size_t>(k)] = static_cast<int>(several.size());
            several.push_back(k);
        } else {
            rank[static_cast<std::size_t>(k)] = others++;
        }
    }
    const int rows = static_cast<int>(several.size());
    auto rowLength = [&](int r) { return static_cast<std::size_t>(others + rows - 1 - r); };

    const auto sorters = static_cast<std::size_t>(sorters_);
    const std::size_t blockPairs = std::max<std::size_t>(blockBytes / sorters / 8, 1) * 64;
    // One block's bits, taken once: no more than all the rows' pairs, and one row may be longer than a block.
    std::size_t allPairs = 0;
    for (int r = 0; r < rows; ++r)
        allPairs += rowLength(r);
    const std::size_t mostPairs = std::min(allPairs, std::max(blockPairs, rowLength(0)));
    std::vector<std::uint64_t> bits(sorters * ((mostPairs + 63) / 64));
    for (int first = 0; first < rows;) {
        int last = first;
        std::size_t count = 0;
        do {
            count += rowLength(last);
            ++last;
        } while (last < rows && count + rowLength(last) <= blockPairs);
        const std::size_t words = (count + 63) / 64;
        std::fill_n(bits.begin(), sorters * words, 0);
        for (int t = 0; t < sorters_; ++t) {
            std::uint64_t* column = bits.data() + static_cast<std::size_t>(t) * words;
            std::size_t rowStart = 0;
            for (int r = first; r < last; ++r) {
                pairs.ForEachPartner(t, several[static_cast<std::size_t>(r)], -1, [&](int j) {
                    const int rankOfJ = rank[static_cast<std::size_t>(j)];
                    std::size_t bit = rowStart + static_cast<std::size_t>(rankOfJ);
                    if (inSeveral[static_cast<std::size_t>(j)]) {
                        if (rankOfJ < r)
                            return; // in j's row
                        bit = rowStart + static_cast<std::size_t>(others + rankOfJ - r - 1);
                    }
                    column[bit / 64] |= std::uint64_t{1} << (bit % 64);
                });
                rowStart += rowLength(r);
            }
        }
        for (int s = 0; s < sorters_; ++s) {
            if (!overlapping[static_cast<std::size_t>(s)])
                continue;
            const std::uint64_t* mine = bits.data() + static_cast<std::size_t>(s) * words;
            for (int t = 0; t < sorters_; ++t) {
                if (t < s && overlapping[static_cast<std::size_t>(t)])
                    continue; // counted in t's turn
                const std::uint64_t* theirs = bits.data() + static_cast<std::size_t>(t) * words;
                std::int64_t shared = 0;
                for (std::size_t w = 0; w < words; ++w)
                    shared += bitsSet(mine[w] & theirs[w]);
                shared_[at(s, t)] += static_cast<std::int32_t>(shared);
            }
        }
        first = last;
    }
}
