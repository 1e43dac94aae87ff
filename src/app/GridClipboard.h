#pragma once

#include "Grid.h"

#include <QString>

// A table as the clipboard carries it to a spreadsheet: the header and every row, the visible columns only,
// TAB between cells and CR LF after each row. A cell holding a TAB, a line break or a quote is quoted the
// spreadsheet way, so a statement of several lines stays one cell.
QString GridClipboardText(const Grid& grid);

// Puts that text on the system clipboard.
void CopyGridToClipboard(const Grid& grid);
