#include "TableChange.h"

#include <algorithm>

namespace {

int dataRows(const Grid& grid) {
    return std::max(0, grid.RowCount() - 1);
}

// A table without even a header row reads as one with an empty header.
bool sameHeader(const Grid& a, const Grid& b) {
    if (a.RowCount() == 0 || b.RowCount() == 0)
        return a.RowCount() == b.RowCount();
    return a.Row(0) == b.Row(0);
}

} // namespace

TableChange CompareTables(const Grid& before, const Grid& after) {
    TableChange change;
    // Equal tables that share their rows (a copy nobody changed since) compare without reading a row.
    if (before == after)
        return change;
    if (before.ColCount() != after.ColCount() || before.VisibleColCount() != after.VisibleColCount())
        change.whole = true;
    change.headerChanged = !sameHeader(before, after);
    change.mergesChanged = before.MergedRanges() != after.MergedRanges();

    const int oldRows = dataRows(before);
    const int newRows = dataRows(after);
    const int common = std::min(oldRows, newRows);
    int prefix = 0;
    while (prefix < common && before.Row(prefix + 1) == after.Row(prefix + 1))
        ++prefix;
    // The tail stops where the head ends: a row inserted beside an equal one, or removed from beside one, is
    // counted once, and the range is where rows went or came.
    int suffix = 0;
    while (suffix < common - prefix && before.Row(oldRows - suffix) == after.Row(newRows - suffix))
        ++suffix;
    change.removed = oldRows - prefix - suffix;
    change.inserted = newRows - prefix - suffix;
    if (change.removed > 0 || change.inserted > 0)
        change.first = prefix + 1;
    return change;
}
