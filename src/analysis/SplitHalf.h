#pragma once

#include "LcgRandom.h"

#include <cstdint>
#include <optional>
#include <vector>

class SharedPairCounts;
struct QualityOptions;
struct VariableRating;

// Split-half reliability: the members (sorters, or the raters of a variable) are split at random into two
// halves many times; each split correlates what the two halves say, and the mean r says how far another group
// of the same size would say the same. The Spearman–Brown correction 2r / (1 + r) takes it from half the
// group to the whole.
struct SplitHalfReliability {
    std::optional<double> meanR;         // over the splits that gave an r; none when none did
    std::optional<double> spearmanBrown; // of meanR
    int splits = 0;                      // drawn
    int splitsWithR = 0;                 // that gave an r
    std::uint32_t seed = 0;              // of the generator the splits were drawn from
    int members = 0;                     // split each time
};

// Below this many members one half would hold one member: there is then no reliability to give.
inline constexpr int kMinimumSplitMembers = 4;

// 2r / (1 + r); none where it does not exist (r = −1 and below).
std::optional<double> SpearmanBrown(double r);

// One uniformly random half of `members` (0 .. members − 1): ⌊members / 2⌋ of them, the others being the
// other half (of ⌈members / 2⌉), drawn by a partial Fisher–Yates shuffle from `random`. In drawing order.
std::vector<int> DrawHalf(int members, LcgRandom& random);

// The sorts: per split, r between the two halves' totals (how many of each half put a pair in one pile) over
// the statement pairs, from the sums SharedPairCounts gives in P² steps a split. The splits come from a
// generator seeded with the options' seed. None with fewer than kMinimumSplitMembers sorters or 3 statements.
std::optional<SplitHalfReliability> SortSplitHalf(const SharedPairCounts& shared,
                                                  const QualityOptions& options);

// A rating variable: its raters are the participants with at least one rating in `ratings` (one per
// participant and statement, statements from 1 to `statements`); per split, r between the two halves'
// statement means over the statements rated in both halves. The generator is seeded afresh with the options'
// seed, so a variable's figures do not depend on the others. None with fewer than kMinimumSplitMembers
// raters or 3 statements.
std::optional<SplitHalfReliability> RatingSplitHalf(const std::vector<VariableRating>& ratings,
                                                    int statements, const QualityOptions& options);
