/*
 * Computes the look of each cell of the cluster table and wraps it as a styler for exports. Each
 * look comes from the grid alone: the hidden cluster column picks the band, an empty "No." cell
 * marks a mean row, and a different cluster number on the next row draws a line. The styler turns
 * the row above's lineBelow into this row's lineAbove and leaves header row 0 unstyled.
 */
#include "ClusterTableStyle.h"

#include "Grid.h"
#include "Numbers.h"
#include "Study.h"

QColor ClusterBandColor(const QString& clusterNumber) {
    // A number that does not parse falls back to 1 and so bands white.
    return ParseInteger(clusterNumber).value_or(1) % 2 == 0 ? kEvenClusterColor : QColor(Qt::white);
}

ClusterCellLook ClusterTableCellLook(const Grid& CGrid, int clusterColumn, int col, int row) {
    const QString& cluster = CGrid.Cells(clusterColumn, row);
    // Mean rows are recognised as the cut makes them, by their empty "No." cell: a statement whose text
    // happens to be "MOYENNE" is still a statement.
    const bool mean = CGrid.Cells(ClusterTableColumn::kNumber, row).isEmpty();
    ClusterCellLook look;
    look.bold = mean;
    if (col == ClusterTableColumn::kText)
        look.alignment = (mean ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    else
        look.alignment = Qt::AlignCenter;
    if (col > ClusterTableColumn::kNumber) {
        look.background = ClusterBandColor(cluster);
        // The last row never gets a line, having no next row to differ from.
        look.lineBelow = row + 1 < CGrid.RowCount() && CGrid.Cells(clusterColumn, row + 1) != cluster;
    }
    return look;
}

CellStyler ClusterTableStyler(const Study& study) {
    return [&study](int col, int row) {
        CellStyle style;
        if (row == 0)
            return style;
        const ClusterCellLook look = ClusterTableCellLook(study.CGrid, study.ClusterColumn, col, row);
        style.bold = look.bold;
        if (look.background.isValid())
            style.background = look.background;
        style.alignment = look.alignment & Qt::AlignHorizontal_Mask;
        style.lineAbove =
            row >= 2 && ClusterTableCellLook(study.CGrid, study.ClusterColumn, col, row - 1).lineBelow;
        return style;
    };
}
