/*
 * Reads and writes cluster names and suggestion texts in the first row of each cluster of the
 * adjusted table. A cluster's first row is found by walking up while the hidden cluster-number
 * cell matches. Renaming and saving mark an adjustment and invalidate both maps. The navigation
 * helpers move from one cluster's first row to the next or previous.
 */
#include "ClusterNames.h"

#include "AdjustedTable.h"
#include "Study.h"
#include "TextRoutines.h"
#include "UserDialogs.h"

namespace {

void nameChanged(Study& study) {
    // Counting it as an adjustment makes a later clustering run ask before discarding it.
    ++study.AdjustmentCount;
    study.Modified = true;
    // The maps show the names: they are drawn again.
    study.Map2DCurrent = false;
    study.Map3DCurrent = false;
}

} // namespace

int ClusterFirstRow(const Grid& CGrid2, int row) {
    const int cc = ClusterNumberColumn(CGrid2);
    const QString& number = CGrid2.Cells(cc, row);
    // Stops at row 1, because row 0 is the header and never belongs to a cluster.
    while (row > 1 && CGrid2.Cells(cc, row - 1) == number)
        --row;
    return row;
}

bool Renommer1Click(Study& study, int row, UserDialogs& dialogs) {
    Grid& table = study.CGrid2;
    // The header row and rows outside the table name no cluster.
    if (row < 1 || row >= table.RowCount())
        return false;
    const int first = ClusterFirstRow(table, row);
    const auto name = dialogs.InputQuery(kRenameCaption, kRenamePrompt, table.Cells(kNameColumn, first));
    if (!name)
        return false;
    // A TAB or a line break would not survive the project file: kept as the file keeps them.
    table.SetCell(kNameColumn, first, NormaliseTypedLine(*name));
    nameChanged(study);
    return true;
}

ClusterSheet RecoverNames(const Grid& CGrid2, int row) {
    ClusterSheet sheet;
    if (row < 1 || row >= CGrid2.RowCount())
        return sheet;
    int r = ClusterFirstRow(CGrid2, row);
    sheet.CurrentClusterRow = r;
    sheet.statements.append(CGrid2.Cells(kTextColumn, r));
    // Collects rows until the next one is a mean row; the bound keeps r + 1 before the table's
    // last row.
    while (r < CGrid2.RowCount() - 2 && !IsMeanRow(CGrid2, r + 1)) {
        ++r;
        sheet.statements.append(CGrid2.Cells(kTextColumn, r));
    }
    sheet.suggestions = CGrid2.Cells(SuggestionsColumn(CGrid2), sheet.CurrentClusterRow);
    sheet.name = CGrid2.Cells(kNameColumn, sheet.CurrentClusterRow);
    return sheet;
}

void SaveNames(Study& study, const ClusterSheet& sheet) {
    Grid& table = study.CGrid2;
    if (sheet.CurrentClusterRow < 1 || sheet.CurrentClusterRow >= table.RowCount())
        return;
    table.SetCell(SuggestionsColumn(table), sheet.CurrentClusterRow, NormaliseTypedText(sheet.suggestions));
    table.SetCell(kNameColumn, sheet.CurrentClusterRow, NormaliseTypedLine(sheet.name));
    nameChanged(study);
}

int NextClusterRow(const Grid& CGrid2, int currentClusterRow) {
    const int cc = ClusterNumberColumn(CGrid2);
    const QString& number = CGrid2.Cells(cc, currentClusterRow);
    int r = currentClusterRow;
    // In the last cluster the walk stops on the table's last row, which is still that cluster, so
    // ClusterFirstRow returns currentClusterRow and the cluster does not change.
    while (r < CGrid2.RowCount() - 1 && CGrid2.Cells(cc, r) == number)
        ++r;
    return ClusterFirstRow(CGrid2, r);
}

int PreviousClusterRow(const Grid& CGrid2, int currentClusterRow) {
    return currentClusterRow > 1 ? ClusterFirstRow(CGrid2, currentClusterRow - 1) : currentClusterRow;
}

NamesNavigation Checkbuttons(const Grid& CGrid2, int currentClusterRow) {
    const int cc = ClusterNumberColumn(CGrid2);
    NamesNavigation navigation;
    navigation.previous = currentClusterRow > 1;
    // The last row belongs to the last cluster, so "next" is offered only when the current
    // cluster's number differs from it.
    navigation.next = CGrid2.Cells(cc, currentClusterRow) != CGrid2.Cells(cc, CGrid2.RowCount() - 1);
    return navigation;
}
