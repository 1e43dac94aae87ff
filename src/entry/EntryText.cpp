#include "EntryText.h"

#include "TableColumns.h"
#include "TextRoutines.h"

namespace {
bool isBlankChar(QChar c) {
    return c <= u' ' || c.isSpace() || c.category() == QChar::Other_Control;
}
} // namespace

QString TrimBlank(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankChar(text[first]))
        ++first;
    while (last > first && isBlankChar(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool IsBlank(const QString& text) {
    for (QChar c : text)
        if (!isBlankChar(c))
            return false;
    return true;
}

QString DuplicateKey(const QString& text) {
    // A typed text breaks lines with LF, a stored cell with CR LF: compare them in the stored form.
    return TrimBlank(NormaliseTypedText(text)).toUpper();
}

int ChooseEntryRow(Grid& grid) {
    if (grid.RowCount() == 2 && grid.Cells(EntryColumn::kFirstText, 1).isEmpty())
        return 1;
    grid.SetRowCount(grid.RowCount() + 1);
    return grid.RowCount() - 1;
}

void RemoveOrBlankRow(Grid& grid, int row) {
    if (grid.RowCount() <= 2) {
        for (int c = 0; c < grid.ColCount(); ++c)
            grid.SetCell(c, 1, QString());
        return;
    }
    grid.RemoveRow(row);
}

void RenumberRows(Grid& grid) {
    // The blank row of an empty table is no item and has no number, as when the table is read from a file.
    if (grid.RowCount() == 2) {
        bool blank = true;
        for (int c = EntryColumn::kFirstText; c < grid.ColCount() && blank; ++c)
            blank = grid.Cells(c, 1).isEmpty();
        if (blank) {
            grid.SetCell(EntryColumn::kNumber, 1, QString());
            return;
        }
    }
    for (int r = 1; r < grid.RowCount(); ++r)
        grid.SetCell(EntryColumn::kNumber, r, QString::number(r));
}
