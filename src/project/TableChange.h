#pragma once

#include "Grid.h"

#include <QMetaType>

// How one table went from one state to the next: rows [first, first + removed) of the old table became rows
// [first, first + inserted) of the new one (grid rows, from 1; row 0 is the header). Rows outside that range
// hold the same texts in both states, so a view of the table only has to read that range again.
struct TableChange {
    bool whole = false; // the columns changed (count or hidden ones): the table is shown again whole
    bool headerChanged = false;
    bool mergesChanged = false;
    int first = 0; // 0 when no data row changed
    int removed = 0;
    int inserted = 0;

    // Nothing at all changed.
    bool None() const { return !whole && !headerChanged && !mergesChanged && removed == 0 && inserted == 0; }
    bool operator==(const TableChange&) const = default;
};
Q_DECLARE_METATYPE(TableChange)

// The change from `before` to `after`, from the longest unchanged run of data rows at either end. Rows are
// compared as rows: a table copied from the other shares its unchanged rows, and those compare at once.
TableChange CompareTables(const Grid& before, const Grid& after);
