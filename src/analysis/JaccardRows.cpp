#include "JaccardRows.h"

#include "ValidSorts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

JaccardRows::JaccardRows(const std::vector<SorterPiles>& sorts, int statements)
    : n_(std::max(statements, 0)), diagonal_(static_cast<std::size_t>(n_), 0) {
    pileStart_.push_back(0);
    for (const SorterPiles& sort : sorts)
        for (const std::vector<int>& pile : sort.piles) {
            const auto begin = static_cast<std::ptrdiff_t>(members_.size());
            std::copy_if(pile.begin(), pile.end(), std::back_inserter(members_),
                         [this](int k) { return k >= 0 && k < n_; });
            std::sort(members_.begin() + begin, members_.end());
            pileStart_.push_back(static_cast<std::int64_t>(members_.size()));
            // A statement written w times: its repeats side by side, w² on its diagonal.
            for (auto run = members_.begin() + begin; run != members_.end();) {
                const auto next = std::upper_bound(run, members_.end(), *run);
                const auto times = static_cast<std::int32_t>(next - run);
                diagonal_[static_cast<std::size_t>(*run)] += times * times;
                run = next;
            }
        }
}

const double* JaccardRows::Rows(int first, int last) {
    const auto n = static_cast<std::size_t>(n_);
    const std::size_t cells = static_cast<std::size_t>(std::max(last - first, 0)) * n;
    counts_.assign(cells, 0);
    rows_.resize(cells);
    // Each time a statement of the block is written in a pile, every statement written there with it, as
    // often as it is: CountPiles' counts, row by row. Pile after pile, so that each is read once a block.
    for (std::size_t p = 0; p + 1 < pileStart_.size(); ++p) {
        const auto begin = members_.begin() + static_cast<std::ptrdiff_t>(pileStart_[p]);
        const auto end = members_.begin() + static_cast<std::ptrdiff_t>(pileStart_[p + 1]);
        for (auto i = std::lower_bound(begin, end, first); i != end && *i < last; ++i) {
            std::int32_t* counts = counts_.data() + static_cast<std::size_t>(*i - first) * n;
            for (auto k = begin; k != end; ++k)
                ++counts[*k];
        }
    }
    for (int i = first; i < last; ++i) {
        const std::int32_t* counts = counts_.data() + static_cast<std::size_t>(i - first) * n;
        double* row = rows_.data() + static_cast<std::size_t>(i - first) * n;
        const std::int32_t own = diagonal_[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < n; ++j) {
            const std::int32_t together = counts[j];
            const std::int32_t either = own + diagonal_[j] - together;
            row[j] = either == 0 ? 0.0 : double(together) / double(either);
        }
        row[i] = 1.0;
    }
    return rows_.data();
}
