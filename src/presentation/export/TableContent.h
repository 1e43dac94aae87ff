#pragma once

#include "Grid.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// How a cell looks where an output keeps the look (HTML, printing).
struct CellStyle {
    bool bold = false;
    std::optional<QColor> background;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool lineAbove = false; // the 2-pixel line that ends the cluster above
};

using CellStyler = std::function<CellStyle(int col, int row)>;

// The table an export or a print shows: the visible columns of a grid, header row first, and its look.
struct TableContent {
    QList<QStringList> rows; // rows[0] is the header
    CellStyler style;        // may be empty: plain cells

    static TableContent FromGrid(const Grid& grid, CellStyler style = {});
    int ColumnCount() const { return rows.isEmpty() ? 0 : static_cast<int>(rows.first().size()); }
    CellStyle StyleOf(int col, int row) const { return style ? style(col, row) : CellStyle{}; }
    bool HasMultiLineCells() const;
};
