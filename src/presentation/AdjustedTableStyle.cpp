/*
 * Computes the look of each cell of the adjusted cluster table CGrid2. AdjustedTableCellLook gives
 * the full screen look, and AdjustedTableStyler turns it into a CellStyler for prints and exports.
 * Both find a row's cluster in the column ClusterNumberColumn returns and mark a line where it
 * differs from the row above.
 */
#include "AdjustedTableStyle.h"

#include "AdjustedTable.h"
#include "ClusterTableStyle.h"
#include "Study.h"

AdjustedCellLook AdjustedTableCellLook(const Study& study, int col, int row) {
    const Grid& table = study.CGrid2;
    const int cc = ClusterNumberColumn(table);
    const QString& cluster = table.Cells(cc, row);
    AdjustedCellLook look;
    const bool mean = IsMeanRow(table, row);
    look.bold = mean;
    if (col == kTextColumn)
        look.alignment = (mean ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    else
        look.alignment = Qt::AlignCenter;
    // Only the columns after the number column get the cluster band and a top border.
    if (col > AdjustedColumn::kNumber) {
        look.background = ClusterBandColor(cluster);
        const QString& number = table.Cells(AdjustedColumn::kNumber, row);
        // A split mark wins over the cluster line when both fall on the same row.
        if (!number.isEmpty() && study.SplitMarks.contains(number))
            look.top = AdjustedTopBorder::SplitMark;
        else if (row >= 2 && table.Cells(cc, row - 1) != cluster)
            look.top = AdjustedTopBorder::Cluster;
    }
    return look;
}

CellStyler AdjustedTableStyler(const Study& study) {
    return [&study](int col, int row) {
        CellStyle style;
        // The header row keeps the default style.
        if (row == 0)
            return style;
        const AdjustedCellLook look = AdjustedTableCellLook(study, col, row);
        style.bold = look.bold;
        if (look.background.isValid())
            style.background = look.background;
        // Only the horizontal part of the alignment is passed on.
        style.alignment = look.alignment & Qt::AlignHorizontal_Mask;
        // A split mark is a help for adjusting on the screen; the line between clusters is part of the table.
        const int cc = ClusterNumberColumn(study.CGrid2);
        // This is recomputed rather than taken from look.top: where a split mark and a cluster
        // change coincide, look.top is SplitMark, but the export still needs the cluster line.
        style.lineAbove = col > AdjustedColumn::kNumber && row >= 2 &&
                          study.CGrid2.Cells(cc, row - 1) != study.CGrid2.Cells(cc, row);
        return style;
    };
}
