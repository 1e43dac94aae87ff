/*
 * Counts the data rows of the study's tables and lists the stored sorts that ValidateSort refuses,
 * in table order. Both treat a table holding only its blank row as empty.
 */
#include "StudyOverview.h"

#include "Sorts.h"
#include "TableColumns.h"

#include <algorithm>

namespace {

// An empty table keeps one row whose first text column is empty.
bool holdsOnlyBlankRow(const Grid& grid) {
    return grid.RowCount() == 2 && grid.Cells(EntryColumn::kFirstText, 1).isEmpty();
}

int dataRows(const Grid& grid) {
    return holdsOnlyBlankRow(grid) ? 0 : grid.RowCount() - 1;
}

} // namespace

StudyCounts CountStudy(const Study& study) {
    StudyCounts counts;
    counts.statements = dataRows(study.SGrid);
    counts.participants = dataRows(study.UGrid);
    counts.sorts = dataRows(study.PGrid);
    // The store's first line is its header, and an empty store gives 0 rather than -1.
    counts.ratingLines = std::max(0, static_cast<int>(study.RatingList.size()) - 1);
    return counts;
}

std::vector<SortProblem> InvalidSorts(const Study& study) {
    std::vector<SortProblem> problems;
    // A sorts table holding only its blank row reports nothing.
    if (holdsOnlyBlankRow(study.PGrid))
        return problems;
    // The statement count the page validates against.
    const int statementCount = study.SGrid.RowCount() - 1;
    for (int r = 1; r < study.PGrid.RowCount(); ++r)
        if (const std::optional<QString> message =
                ValidateSort(study.PGrid.Cells(SortColumn::kPiles, r), statementCount))
            problems.push_back({study.PGrid.Cells(SortColumn::kParticipant, r), *message});
    return problems;
}
