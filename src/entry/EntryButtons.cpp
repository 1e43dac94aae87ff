/*
 * Derives, from the study's tables and the entry boxes' current content, which add and delete
 * buttons are enabled, how many grouping boxes are shown, and which box each of the Plus and Moins
 * buttons stands beside.
 */
#include "EntryButtons.h"

#include "TableColumns.h"

namespace {

// A selected data row whose given cell is filled.
bool filledRowSelected(const Grid& grid, int row, int col) {
    // Row 0 is the header, so a selection of -1 (none) or 0 fails, and so does an out-of-range
    // row.
    return row >= 1 && row < grid.RowCount() && !grid.Cells(col, row).isEmpty();
}

} // namespace

EntryButtons RefreshButtons(const Study& study, const EntryBoxes& boxes) {
    EntryButtons b;
    b.addStatement = !IsBlank(boxes.sMemo);
    b.deleteStatement = filledRowSelected(study.SGrid, boxes.sGridRow, StatementColumn::kNumber);
    b.addParticipant = !IsBlank(boxes.nameS) && !IsBlank(boxes.groupS);
    b.deleteParticipant = filledRowSelected(study.UGrid, boxes.uGridRow, ParticipantColumn::kNumber);
    b.addSort = boxes.nameListChosen && !IsBlank(boxes.memo2);
    b.deleteSort = filledRowSelected(study.PGrid, boxes.pGridRow, SortColumn::kParticipant);

    // Example: a GroupVarCount of 0 gives 1 box, Plus beside box 0 and Moins hidden at -1; 6 or
    // more gives 6 boxes with Plus hidden.
    const int variables = std::clamp(study.GroupVarCount, 1, 6);
    b.groupBoxesVisible = variables;
    b.moreVisible = variables < 6;
    b.lessVisible = variables > 1;
    b.moreBesideBox = variables - 1;
    b.lessBesideBox = variables - 2;
    return b;
}
