#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

struct SorterPiles;

// The pairs of n statements i < j in one flat upper triangle, row after row: (0, 1), (0, 2) … (n − 2, n − 1).
inline std::size_t PairCount(int n) {
    return n < 2 ? 0 : static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2;
}

// Which pairs of statements each of the given sorts puts in one pile, kept as the sorts' piles rather than
// pair by pair: a bit per pair and sorter would be a gigabyte in the largest study (5,000 statements, 600
// sorters), the piles take a few tens of megabytes there. A pair a sort puts together in several of its
// piles counts once, as in CountValidSorts; a statement written twice in a pile is in it once.
class CoSortedPairs {
  public:
    // PileOf for a statement the sort leaves out, and for one it places in more than one pile.
    static constexpr int kNoPile = -1;
    static constexpr int kSeveralPiles = -2;

    CoSortedPairs(const std::vector<SorterPiles>& sorts, int statements);

    int Statements() const { return statements_; }
    int Sorters() const { return static_cast<int>(sorts_.size()); }
    std::size_t Pairs() const { return PairCount(statements_); }

    // The sort's piles in the order written, each its statements (from 0) in increasing order, each once.
    int PileCount(int sorter) const { return static_cast<int>(sort(sorter).pileStart.size()) - 1; }
    std::span<const int> Pile(int sorter, int pile) const {
        const Sort& s = sort(sorter);
        const auto begin = static_cast<std::size_t>(s.pileStart[static_cast<std::size_t>(pile)]);
        const auto end = static_cast<std::size_t>(s.pileStart[static_cast<std::size_t>(pile) + 1]);
        return std::span<const int>(s.members).subspan(begin, end - begin);
    }
    // The one pile holding the statement, or kNoPile, or kSeveralPiles; PileOfEach gives it for every
    // statement.
    int PileOf(int sorter, int statement) const {
        return sort(sorter).pileOf[static_cast<std::size_t>(statement)];
    }
    std::span<const int> PileOfEach(int sorter) const { return sort(sorter).pileOf; }
    // Some statement in several piles: the sort's pairs are then not those of one pile per statement.
    bool PilesOverlap(int sorter) const { return !sort(sorter).several.empty(); }

    // Whether the sort puts the two (different) statements in one pile.
    bool Together(int sorter, int i, int j) const;

    // Calls visit(j) once for every statement j > after, other than i, that the sort puts in one pile with
    // i, in increasing order. ForEachLaterPartner: row i of the triangle as the sort fills it.
    template <class Visit> void ForEachPartner(int sorter, int i, int after, Visit visit) const {
        const int pile = PileOf(sorter, i);
        if (pile == kNoPile)
            return;
        if (pile != kSeveralPiles) {
            const std::span<const int> members = Pile(sorter, pile);
            for (auto it = std::upper_bound(members.begin(), members.end(), after); it != members.end(); ++it)
                if (*it != i)
                    visit(*it);
            return;
        }
        // In several piles: their statements after `after` merged, each once.
        std::vector<std::span<const int>> rests = pileEndsHolding(sorter, i, after);
        for (;;) {
            int next = std::numeric_limits<int>::max();
            for (const std::span<const int>& rest : rests)
                if (!rest.empty())
                    next = std::min(next, rest.front());
            if (next == std::numeric_limits<int>::max())
                return;
            for (std::span<const int>& rest : rests)
                if (!rest.empty() && rest.front() == next)
                    rest = rest.subspan(1);
            if (next != i)
                visit(next);
        }
    }
    template <class Visit> void ForEachLaterPartner(int sorter, int i, Visit visit) const {
        ForEachPartner(sorter, i, i, visit);
    }

    // T, how many sorters put i and j in one pile, for the rows i = first … last − 1 of the triangle:
    // T(i, j) at totals[(i − first)·n + j] for j > i, 0 for j ≤ i. A few rows at a time keep each sort's
    // piles and the rows at hand while they are counted; a row at a time would read every sort's piles anew.
    void RowTotals(int first, int last, std::vector<std::int32_t>& totals) const;

  private:
    struct Sort {
        std::vector<int> pileStart; // pile p holds members[pileStart[p] .. pileStart[p + 1])
        std::vector<int> members;
        std::vector<int> pileOf; // per statement
        // (statement, pile) for each pile of each statement in several piles, in that order.
        std::vector<std::pair<int, int>> several;
    };

    const Sort& sort(int sorter) const { return sorts_[static_cast<std::size_t>(sorter)]; }
    // The statements after `after` of each pile holding i.
    std::vector<std::span<const int>> pileEndsHolding(int sorter, int i, int after) const;

    int statements_ = 0;
    std::vector<Sort> sorts_;
};
