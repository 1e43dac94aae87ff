/*
 * Estimates split-half reliability for sorts and for rating variables by drawing many random
 * halves, correlating what the two halves say and averaging the r values. Each entry point seeds
 * its own LcgRandom with the options' seed and calls DrawHalf once per split. SplitTally collects
 * each split's optional r and applies Spearman–Brown once, at the end. Sorts take each split's
 * sums from SharedPairCounts. Ratings are regrouped per rater, and the second half's means come
 * from the totals less the first half's sums.
 */
#include "SplitHalf.h"

#include "CountCorrelation.h"
#include "QualityOptions.h"
#include "SharedPairCounts.h"
#include "SideMeans.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Gathers the r of each split into the reliability.
class SplitTally {
  public:
    // At least one split is counted when the options ask for zero or fewer, as the loops below
    // also do.
    SplitTally(const QualityOptions& options, int members) {
        result_.splits = std::max(options.splits, 1);
        result_.seed = options.seed;
        result_.members = members;
    }

    // A split that gave no r is left out of both the sum and the count.
    void Add(const std::optional<double>& r) {
        if (!r)
            return;
        sum_ += *r;
        ++result_.splitsWithR;
    }

    // Example: splits with r 0.6 and 0.8 give meanR 0.7 and Spearman–Brown 1.4 / 1.7 ≈ 0.824.
    SplitHalfReliability Result() {
        if (result_.splitsWithR > 0) {
            result_.meanR = sum_ / double(result_.splitsWithR);
            result_.spearmanBrown = SpearmanBrown(*result_.meanR);
        }
        return result_;
    }

  private:
    SplitHalfReliability result_;
    double sum_ = 0.0;
};

} // namespace

std::optional<double> SpearmanBrown(double r) {
    // The negated comparison returns none for NaN as well as for r ≤ −1, where the denominator is
    // zero or negative.
    if (!(1.0 + r > 0.0))
        return std::nullopt;
    return 2.0 * r / (1.0 + r);
}

std::vector<int> DrawHalf(int members, LcgRandom& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(members, 0)));
    std::iota(order.begin(), order.end(), 0);
    const int half = members / 2;
    // Only the first `half` positions are shuffled: each i swaps with a uniform pick from i ..
    // members − 1, so the kept prefix is a uniform random subset. Example: members 5 gives half 2,
    // with i = 0 picking among 5 and i = 1 among 4.
    for (int i = 0; i < half; ++i) {
        const int left = members - i;
        // Next() < 1, so the product stays below `left`; the bound guards the last bit of rounding.
        const int j = i + std::min(left - 1, static_cast<int>(random.Next() * left));
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    }
    order.resize(static_cast<std::size_t>(half));
    return order;
}

std::optional<SplitHalfReliability> SortSplitHalf(const SharedPairCounts& shared,
                                                  const QualityOptions& options) {
    const int sorters = shared.Sorters();
    if (sorters < kMinimumSplitMembers || shared.Statements() < 3)
        return std::nullopt;
    SplitTally tally(options, sorters);
    LcgRandom random;
    random.Seed(options.seed);
    for (int split = 0; split < std::max(options.splits, 1); ++split)
        tally.Add(CountCorrelation(shared.HalfAgainstRest(DrawHalf(sorters, random))).R());
    return tally.Result();
}

std::optional<SplitHalfReliability> RatingSplitHalf(const std::vector<VariableRating>& ratings,
                                                    int statements, const QualityOptions& options) {
    if (statements < 3)
        return std::nullopt;
    // The raters in the order of their participant numbers, each with the ratings they gave.
    std::map<int, std::vector<std::pair<int, int>>> byParticipant;
    // Ratings outside 1 .. statements are dropped; statements are stored from 0 so that they index
    // the per-statement vectors directly.
    for (const VariableRating& rating : ratings)
        if (rating.statement >= 1 && rating.statement <= statements)
            byParticipant[rating.participant].emplace_back(rating.statement - 1, rating.value);
    std::vector<std::vector<std::pair<int, int>>> raters;
    raters.reserve(byParticipant.size());
    for (auto& [participant, given] : byParticipant)
        raters.push_back(std::move(given));
    const int members = static_cast<int>(raters.size());
    // Participants whose ratings all fell outside the range do not count as raters.
    if (members < kMinimumSplitMembers)
        return std::nullopt;

    // Sums of whole numbers are exact: the second half's are the totals less the first's.
    const std::size_t n = static_cast<std::size_t>(statements);
    std::vector<long long> totalSum(n, 0);
    std::vector<int> totalCount(n, 0);
    for (const auto& given : raters)
        for (const auto& [s, value] : given) {
            totalSum[static_cast<std::size_t>(s)] += value;
            ++totalCount[static_cast<std::size_t>(s)];
        }

    SplitTally tally(options, members);
    LcgRandom random;
    random.Seed(options.seed);
    std::vector<long long> sum(n);
    std::vector<int> rated(n);
    std::vector<double> first(n);
    std::vector<double> second(n);
    for (int split = 0; split < std::max(options.splits, 1); ++split) {
        // The half's sums and counts are reset on each split, while the totals stay fixed.
        std::fill(sum.begin(), sum.end(), 0);
        std::fill(rated.begin(), rated.end(), 0);
        for (const int rater : DrawHalf(members, random))
            for (const auto& [s, value] : raters[static_cast<std::size_t>(rater)]) {
                sum[static_cast<std::size_t>(s)] += value;
                ++rated[static_cast<std::size_t>(s)];
            }
        // A statement not rated in both halves has no pair of means: NaN, which the correlation leaves out.
        for (std::size_t s = 0; s < n; ++s) {
            const int others = totalCount[s] - rated[s];
            const bool both = rated[s] > 0 && others > 0;
            // Example: a statement rated 4 and 2 within the half and 5 by its one other rater has
            // totals 11 and 3, so first is 3 and second is 5.
            first[s] = both ? double(sum[s]) / double(rated[s]) : kNaN;
            second[s] = both ? double(totalSum[s] - sum[s]) / double(others) : kNaN;
        }
        tally.Add(Pearson(first, second));
    }
    return tally.Result();
}
