/*
 * Builds table content from a grid, keeping only the leftmost visible columns of each row, and
 * tells whether any cell holds a line break, LF or CR.
 */
#include "TableContent.h"

TableContent TableContent::FromGrid(const Grid& grid, CellStyler style) {
    TableContent content;
    content.style = std::move(style);
    const int columns = grid.VisibleColCount();
    content.rows.reserve(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r)
        content.rows.append(grid.Row(r).mid(0, columns));
    return content;
}

bool TableContent::HasMultiLineCells() const {
    for (const QStringList& row : rows)
        for (const QString& cell : row)
            if (cell.contains(u'\n') || cell.contains(u'\r'))
                return true;
    return false;
}
