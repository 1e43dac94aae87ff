/*
 * Writes a grid as tab-separated text with CR LF after each row, quoting cells where needed, and
 * puts that text on the system clipboard.
 */
#include "GridClipboard.h"

#include <QApplication>
#include <QClipboard>

namespace {

QString clipboardCell(const QString& cell) {
    // A cell with no TAB, CR, LF or quote goes as it is. Otherwise its quotes are doubled and the
    // whole cell is quoted, so a"b becomes "a""b".
    if (!cell.contains(u'\t') && !cell.contains(u'\r') && !cell.contains(u'\n') && !cell.contains(u'"'))
        return cell;
    QString quoted = cell;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString GridClipboardText(const Grid& grid) {
    QString text;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.VisibleColCount(); ++c) {
            if (c > 0)
                text += u'\t';
            text += clipboardCell(grid.Cells(c, r));
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void CopyGridToClipboard(const Grid& grid) {
    QApplication::clipboard()->setText(GridClipboardText(grid));
}
