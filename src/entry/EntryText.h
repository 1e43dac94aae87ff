#pragma once

#include "Grid.h"

#include <QString>

// Small rules shared by the entry pages.

// Without leading and trailing spaces, line breaks and control characters.
QString TrimBlank(const QString& text);
// Empty once trimmed so.
bool IsBlank(const QString& text);
// The key two texts are compared by for duplicates: trimmed and upper-cased by Unicode's rules.
QString DuplicateKey(const QString& text);

// The row a new item goes to: data row 1 when the table holds only its blank row, else a new last row.
int ChooseEntryRow(Grid& grid);
// Removes a data row, or blanks it when it is the table's only one.
void RemoveOrBlankRow(Grid& grid, int row);
// Column 0 of every data row := its row number; the blank row of an empty table is left without one.
void RenumberRows(Grid& grid);
