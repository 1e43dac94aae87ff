#pragma once

#include "TableChange.h"

#include <ostream>

// Readable failures for comparisons of table changes, and the change of a range of rows, to compare with.
inline void PrintTo(const TableChange& c, std::ostream* os) {
    *os << "{whole " << c.whole << ", header " << c.headerChanged << ", merges " << c.mergesChanged
        << ", first " << c.first << ", removed " << c.removed << ", inserted " << c.inserted << "}";
}

inline TableChange RowsChanged(int first, int removed, int inserted) {
    TableChange c;
    c.first = first;
    c.removed = removed;
    c.inserted = inserted;
    return c;
}
