/*
 * Counts the statements from the statements table, then reads each sorts-table row's piles against
 * that count, keeping the rows that yield piles.
 */
#include "ValidSorts.h"

#include "Similarity.h"
#include "Study.h"

#include <algorithm>

int SortedStatementCount(const Study& study) {
    // The header row is not a statement; an empty table gives 0, not −1.
    return std::max(0, study.SGrid.RowCount() - 1);
}

std::vector<SorterPiles> ReadValidSorts(const Study& study) {
    const int n = SortedStatementCount(study);
    std::vector<SorterPiles> sorts;
    for (int row = 1; row < study.PGrid.RowCount(); ++row) {
        std::vector<std::vector<int>> piles = ReadPiles(study.PGrid.Cells(SortColumn::kPiles, row), n);
        if (piles.empty())
            continue;
        sorts.push_back({row, study.PGrid.Cells(SortColumn::kParticipant, row), std::move(piles)});
    }
    return sorts;
}
