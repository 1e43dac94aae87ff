/*
 * Stores each sort as flat, sorted piles and answers co-sorting questions from them. The
 * constructor filters, sorts and deduplicates each pile. It records each statement's single pile
 * or a several-piles mark, and lists (statement, pile) pairs for statements that overlap.
 * ForEachPartner and RowTotals walk those sorted piles, merging the piles of an overlapping
 * statement so that each partner counts once.
 */
#include "CoSortedPairs.h"

#include "ValidSorts.h"

#include <iterator>
#include <utility>

CoSortedPairs::CoSortedPairs(const std::vector<SorterPiles>& sorts, int statements)
    : statements_(std::max(statements, 0)) {
    const std::size_t n = static_cast<std::size_t>(statements_);
    sorts_.reserve(sorts.size());
    std::vector<int> pile;
    for (const SorterPiles& given : sorts) {
        Sort s;
        s.pileOf.assign(n, kNoPile);
        s.pileStart.push_back(0);
        for (const std::vector<int>& written : given.piles) {
            pile.clear();
            // Statements outside 0..n−1 are dropped. A pile left empty gets no index, so pile
            // indexes count only nonempty piles.
            for (const int k : written)
                if (k >= 0 && k < statements_)
                    pile.push_back(k);
            std::sort(pile.begin(), pile.end());
            pile.erase(std::unique(pile.begin(), pile.end()), pile.end());
            if (pile.empty())
                continue;
            // The index is the number of piles stored so far.
            const int index = static_cast<int>(s.pileStart.size()) - 1;
            for (const int k : pile) {
                int& of = s.pileOf[static_cast<std::size_t>(k)];
                // The first pile seen sets the index and any further pile sets kSeveralPiles; for
                // example, a statement in piles 0 and 2 ends as kSeveralPiles.
                of = of == kNoPile ? index : kSeveralPiles;
            }
            s.members.insert(s.members.end(), pile.begin(), pile.end());
            s.pileStart.push_back(static_cast<int>(s.members.size()));
        }
        // This is a second pass because kSeveralPiles is known only after all piles are read.
        // several gets one entry per pile holding such a statement.
        for (int p = 0; p + 1 < static_cast<int>(s.pileStart.size()); ++p)
            for (int m = s.pileStart[static_cast<std::size_t>(p)];
                 m < s.pileStart[static_cast<std::size_t>(p) + 1]; ++m) {
                const int k = s.members[static_cast<std::size_t>(m)];
                if (s.pileOf[static_cast<std::size_t>(k)] == kSeveralPiles)
                    s.several.emplace_back(k, p);
            }
        // Sorted by statement and then pile, so a statement's entries are adjacent and can be
        // found by binary search.
        std::sort(s.several.begin(), s.several.end());
        sorts_.push_back(std::move(s));
    }
}

bool CoSortedPairs::Together(int sorter, int i, int j) const {
    bool together = false;
    // The smaller statement's later partners are walked, so the order of i and j does not matter.
    ForEachLaterPartner(sorter, std::min(i, j), [&](int k) { together = together || k == std::max(i, j); });
    return together;
}

void CoSortedPairs::RowTotals(int first, int last, std::vector<std::int32_t>& totals) const {
    const auto n = static_cast<std::size_t>(statements_);
    totals.assign(static_cast<std::size_t>(std::max(last - first, 0)) * n, 0);
    auto row = [&](int i) { return totals.data() + static_cast<std::size_t>(i - first) * n; };
    for (int s = 0; s < Sorters(); ++s) {
        const Sort& sort = sorts_[static_cast<std::size_t>(s)];
        // Pile by pile, each statement of the rows with the pile's later ones; a statement in several piles
        // once with each of its partners, below.
        for (int p = 0; p < PileCount(s); ++p) {
            const std::span<const int> pile = Pile(s, p);
            for (auto i = std::lower_bound(pile.begin(), pile.end(), first); i != pile.end() && *i < last;
                 ++i) {
                // Overlapping statements are skipped here, because a pair sharing two piles would
                // be counted twice. For example, with piles {0,1,2} and {1,2}, row 0 gets 1 and 2
                // here, and row 1 gets 2 once through the merge below.
                if (sort.pileOf[static_cast<std::size_t>(*i)] == kSeveralPiles)
                    continue;
                std::int32_t* counts = row(*i);
                for (auto j = i + 1; j != pile.end(); ++j)
                    ++counts[*j];
            }
        }
        // Only the first entry of each statement calls ForEachLaterPartner, so its row is filled
        // once per sorter.
        for (auto it = std::lower_bound(sort.several.begin(), sort.several.end(), std::pair{first, 0});
             it != sort.several.end() && it->first < last; ++it)
            if (it == sort.several.begin() || std::prev(it)->first != it->first)
                ForEachLaterPartner(s, it->first, [&](int j) { ++row(it->first)[j]; });
    }
}

std::vector<std::span<const int>> CoSortedPairs::pileEndsHolding(int sorter, int i, int after) const {
    const Sort& s = sort(sorter);
    // Because the comparator looks only at the statement, the range spans every pile holding i.
    const auto [first, last] =
        std::equal_range(s.several.begin(), s.several.end(), std::pair{i, 0},
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::span<const int>> ends;
    for (auto it = first; it != last; ++it) {
        const std::span<const int> members = Pile(sorter, it->second);
        // upper_bound drops members up to and including `after`.
        ends.push_back(members.subspan(static_cast<std::size_t>(
            std::upper_bound(members.begin(), members.end(), after) - members.begin())));
    }
    return ends;
}
