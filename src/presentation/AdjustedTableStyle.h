#pragma once

#include "TableContent.h"

#include <QColor>

struct Study;

// The look of the adjusted cluster table of "Ajuster" (CGrid2), on the screen, printed and in the exports
// that keep a look: clusters banded white and light blue by the parity of their number, mean rows bold with
// "MOYENNE" on the right, a 2-pixel black line between clusters and, on the screen, a dotted 1-pixel line
// above the statement where a cluster splits into the two parts of its last merge; every column but the
// statements centred.

enum class AdjustedTopBorder { None, Cluster, SplitMark };

struct AdjustedCellLook {
    QColor background; // invalid for the "No." column, which keeps the header's look
    bool bold = false;
    Qt::Alignment alignment;
    AdjustedTopBorder top = AdjustedTopBorder::None;
};

// The look of data cell (col, row) of the adjusted table, row 1 its first data row.
AdjustedCellLook AdjustedTableCellLook(const Study& study, int col, int row);

// The look an export or a print keeps, for the adjusted table of `study` (which must outlive the styler).
CellStyler AdjustedTableStyler(const Study& study);
