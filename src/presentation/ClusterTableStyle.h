#pragma once

#include "TableContent.h"

#include <QColor>
#include <QString>

class Grid;
struct Study;

// The look of the cluster table of "Grouper" (CGrid), on the screen and in the exports that keep a look:
// clusters banded white and light blue by the parity of their number, mean rows bold with "MOYENNE" on the
// right, a line under each cluster's mean row, every column but the statements centred.

// Clusters are banded by the parity of their number; "Ajuster" bands its table the same way.
inline const QColor kEvenClusterColor{224, 235, 245};
QColor ClusterBandColor(const QString& clusterNumber);

struct ClusterCellLook {
    QColor background; // invalid for the "No." column, which keeps the header's look
    bool bold = false;
    Qt::Alignment alignment;
    bool lineBelow = false;
};

// The look of data cell (col, row) of the table, row 1 its first data row; `clusterColumn` is its hidden
// column of cluster numbers.
ClusterCellLook ClusterTableCellLook(const Grid& CGrid, int clusterColumn, int col, int row);

// The look an export keeps, for the table of `study` (which must outlive the styler).
CellStyler ClusterTableStyler(const Study& study);
