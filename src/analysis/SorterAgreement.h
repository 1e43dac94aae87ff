#pragma once

#include <QString>

#include <optional>
#include <vector>

class SharedPairCounts;
struct SorterPiles;

// Individual-to-total agreement: how well each sorter's piles follow the whole group's. For every pair of
// statements a sorter gives 1 (same pile) or 0, the group T (how many sorters put the pair in one pile, the
// sorter included); r is Pearson's correlation of the two over the N(N − 1)/2 pairs.
struct SorterAgreement {
    int row = 0;         // of the sorts table, from 1
    QString participant; // the name the sort is stored under
    // None when the sorter's values are all the same (all in one pile, every statement alone) or T's are:
    // such a sort says nothing about agreement.
    std::optional<double> r;
    // r below the threshold, or no r.
    bool flagged = false;
};

struct SorterAgreements {
    std::vector<SorterAgreement> sorters; // in the order of the sorts; empty below 3 statements
    // Over the sorters that have an r: their mean; with two of them or more, the sample standard deviation
    // (n − 1) and the mean minus two of them, below which a sorter is flagged.
    std::optional<double> mean;
    std::optional<double> sd;
    std::optional<double> threshold;
};

// The agreement of every sort of `shared`, which was built from `sorts`: each r from the sums over the pairs
// that SharedPairCounts gives, P steps a sorter.
SorterAgreements ComputeSorterAgreement(const SharedPairCounts& shared,
                                        const std::vector<SorterPiles>& sorts);
