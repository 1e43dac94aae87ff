#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Text files of rows and cells as spreadsheets and online forms save them (CSV, TAB-separated text).
//
// The bytes are read as UTF-16 when they begin with its byte-order mark, as UTF-8 when they are valid UTF-8
// (a byte-order mark dropped), else as Windows-1252. The separator is the one of TAB, ";" and "," that occurs
// most often outside quotes on the first non-empty line; ties go to TAB, then ";"; a line without any of them
// gives TAB, so a plain list of texts stays one cell per line. Fields follow RFC 4180: a field that begins
// with a double quote (spaces before it allowed) runs to the matching quote, "" inside it is one quote, and
// separators and line breaks inside it belong to the cell. Lines end with CR LF, LF or CR; empty lines at the
// end of the file are left out, other empty lines are rows of one empty cell.

// Larger files are refused before they are read: no study comes near this size.
inline constexpr qint64 kMaxDelimitedBytes = 64LL * 1024 * 1024;
// A row with more cells is refused: no table of a study is that wide, a file that is must be something else.
inline constexpr int kMaxDelimitedCells = 10000;
// So is a file with more cells in all: the ratings of the largest studies take half a million. Each cell is a
// separate text in memory, and a file of nothing but separators would otherwise take gigabytes.
inline constexpr qint64 kMaxDelimitedFileCells = 2000000;

// A cell that a spreadsheet would take for a formula — it begins with "=", "+", "-", "@", a TAB or a CR and
// is not a plain number such as "-1,5" — is written with an apostrophe in front, which spreadsheets show as
// text and do not run. The reading below takes that apostrophe off again, so that an exported table imports
// back as it was.
QString GuardedSpreadsheetCell(const QString& cell);
QString UnguardedSpreadsheetCell(QString cell);

enum class TextEncoding { Utf8, Utf16, Windows1252 };

struct DelimitedRow {
    int line = 0; // where the row begins in the file, from 1; a row with line breaks in a cell spans more
    QStringList cells;
    bool operator==(const DelimitedRow&) const = default;
};

struct DelimitedText {
    std::vector<DelimitedRow> rows;
    QChar separator = u'\t';
    TextEncoding encoding = TextEncoding::Utf8;
    QString error;     // why the file could not be read (rows are then empty); empty when it was
    int errorLine = 0; // the line the error is on, 0 when it concerns the whole file

    bool ok() const { return error.isEmpty(); }
};

// The text of the bytes in the encoding found as described above.
QString DecodeText(QByteArrayView bytes, TextEncoding* encoding = nullptr);

// The separator of a decoded text, found on its first non-empty line.
QChar DetectSeparator(QStringView text);

DelimitedText ParseDelimitedText(QByteArrayView bytes);

// Reads and parses a file; one larger than kMaxDelimitedBytes is refused without being read.
DelimitedText ReadDelimitedFile(const QString& path);
