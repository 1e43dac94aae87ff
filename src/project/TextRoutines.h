#pragma once

#include "Grid.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The small text routines shared by the project file, the tables and the entry pages.
//
// Cells of one row are separated by one TAB; field n (from 1) is the text between the (n-1)-th and the
// n-th TAB. A line break inside a cell (CR LF) is written as the character U+00FF ("ÿ", byte 0xFF in
// Windows-1252) so that a cell always stays on one line of a file.

// The line-break mark.
inline constexpr QChar kLineBreakMark = QChar(0x00FF);

// Field n of a line, counted from 1; "" beyond the last field.
QString GetField(QStringView line, int n);
// The same without a copy, for loops over many lines.
QStringView FieldView(QStringView line, int n);
// Number of fields: a line with k TABs has k + 1 fields.
int FieldCount(QStringView line);

// While `oldPart` occurs in the text its first occurrence is replaced by `newPart`, so replacements
// that create a new occurrence are replaced too. When `newPart` itself contains `oldPart` only the first
// occurrence is replaced, so the routine always ends.
QString ReplaceAll(QString text, QStringView oldPart, QStringView newPart);

// CR LF -> U+00FF and back.
QString EncodeLineBreaks(const QString& text);
QString DecodeLineBreaks(const QString& text);

// The whole grid, hidden columns included, one CR LF-terminated line per row (header first), cells
// TAB-separated and passed through EncodeLineBreaks. The grid's hidden columns are left as they were.
QString GridToText(const Grid& grid);
// Fills a grid from section lines: trailing empty lines are dropped, every column is shown, the row count
// becomes the number of lines and the column count the field count of the first line; every cell is
// passed through DecodeLineBreaks.
void TextToGrid(QStringList lines, Grid& grid);

// Text typed or pasted into a cell. A TAB would split the cell in a file, so it becomes a space; a lone CR
// or LF would split the line, so it becomes CR LF; a "y" with a combining diaeresis is the form a file gives
// "ÿ" in, so it becomes "ÿ" as reading it back would make it. The text is kept in Unicode's composed form
// (NFC), so that texts differing only in how an accent was entered are the same.
QString NormaliseTypedText(QString text);
// The same for a one-line text (a name): TABs and line breaks become spaces.
QString NormaliseTypedLine(QString text);
