#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Excel holds at most this many characters in a cell, in both of its formats.
inline constexpr qsizetype kSpreadsheetCellCharacters = 32767;

// Refuses, before anything is written, a table that a workbook could not hold whole: throws
// std::runtime_error naming the file, the first cell too long (row and column as the spreadsheet numbers
// them, with the column's header) and the formats that keep it.
void CheckSpreadsheetCells(const QString& path, const QList<QStringList>& rows);
