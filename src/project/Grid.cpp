/*
 * Stores a table as a list of rows, each kept exactly colCount_ cells wide, plus a count of hidden
 * trailing columns and a list of merged row ranges. Changing counts trims the hidden count and the
 * merges to fit. Inserting, removing or moving a row drops every merge. Reads outside the table
 * return a shared empty text, and writes outside it throw std::out_of_range.
 */
#include "Grid.h"

#include <algorithm>
#include <stdexcept>

namespace {
// Out-of-range reads return a reference to this, so it must outlive every caller.
const QString kEmpty;
}

Grid::Grid(int colCount, int rowCount) {
    SetColCount(colCount);
    SetRowCount(rowCount);
}

// This gives a header row plus one empty data row.
Grid::Grid(std::initializer_list<QString> header) : Grid(static_cast<int>(header.size()), 2) {
    rows_[0] = QStringList(header);
}

void Grid::SetColCount(int count) {
    if (count < 0)
        throw std::invalid_argument("Grid: negative column count");
    // With hidden columns, the visible ones stay visible and the change falls on the hidden tail.
    if (hiddenCount_ > 0)
        hiddenCount_ = count - std::min(colCount_ - hiddenCount_, count);
    colCount_ = count;
    // Rows already that wide are left alone: a table shared with an undo step stays shared.
    const auto narrowOrWide = [count](const QStringList& row) { return row.size() != count; };
    // any_of runs first because looping over rows_ by non-const reference would detach a shared
    // list even when no row changes.
    if (std::any_of(rows_.cbegin(), rows_.cend(), narrowOrWide))
        for (auto& row : rows_)
            if (narrowOrWide(row))
                row.resize(count);
    std::erase_if(merged_, [count](const MergedRange& m) { return m.col >= count; });
}

void Grid::SetRowCount(int count) {
    if (count < 0)
        throw std::invalid_argument("Grid: negative row count");
    // New rows are filled to the current width.
    rows_.resize(count, QStringList(colCount_, QString()));
    for (auto& m : merged_)
        m.lastRow = std::min(m.lastRow, count - 1);
    std::erase_if(merged_, [](const MergedRange& m) { return m.lastRow <= m.firstRow; });
}

const QString& Grid::Cells(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_)
        return kEmpty;
    return rows_[row][col];
}

void Grid::checkCell(int col, int row) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_)
        throw std::out_of_range("Grid: cell (" + std::to_string(col) + ", " + std::to_string(row) +
                                ") outside a table of " + std::to_string(colCount_) + " x " +
                                std::to_string(RowCount()));
}

void Grid::SetCell(int col, int row, const QString& text) {
    checkCell(col, row);
    rows_[row][col] = text;
}

void Grid::SetRow(int row, QStringList cells) {
    checkCell(0, row);
    cells.resize(colCount_);
    rows_[row] = std::move(cells);
}

void Grid::InsertRow(int row) {
    if (row < 0 || row > RowCount())
        throw std::out_of_range("Grid: row insertion outside the table");
    rows_.insert(row, QStringList(colCount_, QString()));
    merged_.clear();
}

void Grid::RemoveRow(int row) {
    checkCell(0, row);
    rows_.removeAt(row);
    merged_.clear();
}

void Grid::MoveRow(int from, int to) {
    checkCell(0, from);
    checkCell(0, to);
    // With from = 1 and to = 3, rows [1, 2, 3] become [2, 3, 1]: the moved row lands at `to` and
    // the rows between shift by one.
    if (from < to)
        std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
    else if (from > to)
        std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
    merged_.clear();
}

void Grid::ClearDataRows() {
    for (qsizetype r = 1; r < rows_.size(); ++r)
        for (auto& cell : rows_[r])
            cell.clear();
}

void Grid::HideColumnsFrom(int firstHidden) {
    // With 6 columns, HideColumnsFrom(4) hides 2. An index at or past the end hides none, and a
    // negative index hides all.
    hiddenCount_ = std::clamp(colCount_ - firstHidden, 0, colCount_);
}

void Grid::MergeRows(int col, int firstRow, int lastRow) {
    checkCell(col, firstRow);
    checkCell(col, lastRow);
    // Bounds are checked first, so a one-row range still throws when out of range, then is
    // ignored.
    if (lastRow <= firstRow)
        return;
    // Overlap is tested only within one column: rows 2..4 and 4..6 share row 4 and throw, while
    // the same rows in another column are allowed.
    for (const auto& m : merged_)
        if (m.col == col && m.firstRow <= lastRow && firstRow <= m.lastRow)
            throw std::invalid_argument("Grid: merged ranges overlap");
    merged_.push_back({col, firstRow, lastRow});
}
