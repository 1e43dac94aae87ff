#pragma once

#include "Progress.h"

#include <QList>
#include <QString>
#include <QStringList>

// A workbook of one sheet holding the rows from cell A1, every cell as text exactly as given.
// Writes through a temporary file and a rename (a failed write leaves no partial file and an existing file
// whole); throws std::runtime_error with a clear message naming the file on failure.
//
// The Excel 97-2003 format holds at most 65,536 rows and 256 columns: a larger table is refused (the .xlsx
// export has no such limit). A cell holds at most 32,767 characters: a table with a longer text is refused
// too, rather than cut. A CR LF line break is stored as LF, as Excel stores it; an empty cell is not written.
// The sheet name loses the characters Excel forbids in it (: \ / ? * [ ] and a leading or trailing quote) and
// is cut to Excel's 31; a blank name gives the default one, « Feuil1 » in the user's language.
// Tells `progress` of the rows set out; throws WorkCancelled when the user stopped it, before anything was
// written.
void WriteXlsTable(const QString& path, const QList<QStringList>& rows, const QString& sheetName = QString(),
                   Progress& progress = SilentProgress::Instance());
