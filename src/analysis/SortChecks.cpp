/*
 * Checks each sort for warning signs and gives their wording. CheckSort counts the distinct valid
 * statements in each pile, then tests the sizes and the number of piles against N. CheckSorts
 * applies it to each sort and keeps that sort's row and participant beside its warnings.
 */
#include "SortChecks.h"

#include "ValidSorts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>

QString SortWarningText(SortWarning warning, int statements) {
    switch (warning) {
    case SortWarning::AllInOnePile:
        return QCoreApplication::translate("SortChecks", "Tous les énoncés dans une seule pile");
    case SortWarning::LargePile:
        return QCoreApplication::translate("SortChecks", "Une pile contient au moins un tiers des énoncés");
    case SortWarning::EveryStatementAlone:
        return QCoreApplication::translate("SortChecks", "Chaque énoncé seul dans sa pile");
    case SortWarning::TooFewPiles:
        return QCoreApplication::translate("SortChecks", "Moins de 2 piles");
    case SortWarning::TooManyPiles:
        // The limit shown is N − 1, the same bound that CheckSort tests.
        return QCoreApplication::translate("SortChecks", "Plus de %1 piles").arg(statements - 1);
    }
    return {};
}

std::vector<SortWarning> CheckSort(const std::vector<std::vector<int>>& piles, int statements) {
    std::vector<SortWarning> warnings;
    // With fewer than 2 statements, no warning is returned.
    if (statements < 2)
        return warnings;
    // The pile (from 1) in which each statement was last counted, so that a repeat within a pile counts once.
    std::vector<int> countedIn(static_cast<std::size_t>(statements), 0);
    std::vector<bool> placed(static_cast<std::size_t>(statements), false);
    int placedCount = 0;
    int largest = 0;
    bool allSingles = true;
    for (std::size_t p = 0; p < piles.size(); ++p) {
        int size = 0;
        for (const int s : piles[p]) {
            // A statement outside 0 … N − 1 is skipped: it adds nothing to the pile's size and
            // does not count as placed.
            if (s < 0 || s >= statements)
                continue;
            const std::size_t k = static_cast<std::size_t>(s);
            // Marking with p + 1 keeps 0 free for "never counted". For example, the pile {3, 3, 5}
            // has size 2.
            if (countedIn[k] == static_cast<int>(p) + 1)
                continue;
            countedIn[k] = static_cast<int>(p) + 1;
            ++size;
            if (!placed[k]) {
                placed[k] = true;
                ++placedCount;
            }
        }
        largest = std::max(largest, size);
        // An empty pile (size 0) also clears allSingles.
        allSingles = allSingles && size == 1;
    }
    const int pileCount = static_cast<int>(piles.size());
    const bool everyStatement = placedCount == statements;
    if (everyStatement && pileCount == 1)
        warnings.push_back(SortWarning::AllInOnePile);
    // With 6 statements, a pile of 2 is enough (3·2 ≥ 6); with 5 or fewer statements, this warning
    // never appears.
    if (statements >= 6 && 3 * largest >= statements)
        warnings.push_back(SortWarning::LargePile);
    if (everyStatement && allSingles)
        warnings.push_back(SortWarning::EveryStatementAlone);
    if (pileCount < 2)
        warnings.push_back(SortWarning::TooFewPiles);
    // Empty piles count here too. With 10 statements, 10 piles trigger the warning.
    if (pileCount > statements - 1)
        warnings.push_back(SortWarning::TooManyPiles);
    return warnings;
}

std::vector<SortCheck> CheckSorts(const std::vector<SorterPiles>& sorts, int statements) {
    std::vector<SortCheck> checks;
    checks.reserve(sorts.size());
    for (const SorterPiles& sort : sorts)
        checks.push_back({sort.row, sort.participant, CheckSort(sort.piles, statements)});
    return checks;
}
