// The plain-text formats of the table export: aligned text and delimited text.
#include "TableWriters.h"

#include "AtomicFile.h"
#include "DelimitedText.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF"); // so that spreadsheet programs take the text as UTF-8

// CR LF and a lone CR both become LF, so any break style splits; an empty cell gives one empty
// line.
QStringList cellLines(const QString& cell) {
    QString text = cell;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.split(u'\n');
}

} // namespace

// The stage counts rows × passes units, e.g. 1000 rows over 2 passes gives 2000, and RowSetOut
// numbers them across the passes.
void StartRows(Progress& progress, qsizetype rows, int passes) {
    progress.Stage(QCoreApplication::translate("TableExport", "Écriture des lignes du tableau…"),
                   static_cast<qint64>(rows) * passes);
}

// Unit 0 is checked too, so a stop asked before the writing begins is seen at once; between
// checks, up to 255 rows are set out.
void RowSetOut(Progress& progress, qsizetype done) {
    // A row costs far less than drawing the progress: every 256th is enough for the window to answer.
    if (done % 256 == 0 && !progress.Advance(done))
        throw WorkCancelled();
}

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("TableExport",
                                       "Impossible d'écrire le fichier «\u00a0%1\u00a0»\u00a0: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The file error becomes the runtime_error the callers expect, carrying the message shown to the
// user.
void WriteFileWhole(const QString& path, const QByteArray& bytes) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        throw std::runtime_error(CannotWriteMessage(path, e.Reason()).toStdString());
    }
}

void WriteTextTable(const TableContent& table, const QString& path, Progress& progress) {
    const int columns = table.ColumnCount();
    const qsizetype rows = table.rows.size();
    // The second pass numbers its units from `rows` on: with 1000 rows, the widths are units 0–999
    // and the lines are 1000–1999.
    StartRows(progress, rows, 2); // the widths, then the lines
    std::vector<qsizetype> width(static_cast<std::size_t>(columns), 0);
    for (qsizetype r = 0; r < rows; ++r) {
        RowSetOut(progress, r);
        const QStringList& row = table.rows[r];
        for (int c = 0; c < columns && c < row.size(); ++c)
            for (const QString& line : cellLines(row[c]))
                width[c] = std::max(width[c], line.size());
    }

    QString out;
    for (qsizetype r = 0; r < rows; ++r) {
        RowSetOut(progress, rows + r);
        const QStringList& row = table.rows[r];
        QList<QStringList> cells;
        qsizetype height = 1;
        for (int c = 0; c < columns; ++c) {
            // Missing cells become empty columns; the row takes as many lines as its tallest cell.
            cells.append(cellLines(c < row.size() ? row[c] : QString()));
            height = std::max(height, cells.last().size());
        }
        for (qsizetype l = 0; l < height; ++l) {
            QString line;
            for (int c = 0; c < columns; ++c) {
                const QString part = l < cells[c].size() ? cells[c][l] : QString();
                // Each column is padded to its widest line plus one space: with a width of 3, "ab"
                // becomes "ab  ", so the columns never touch.
                line += part.leftJustified(width[c] + 1, u' ');
            }
            // Trailing spaces of the last column carry nothing.
            while (line.endsWith(u' '))
                line.chop(1);
            out += line + QStringLiteral("\r\n");
        }
    }
    WriteFileWhole(path, kUtf8Mark + out.toUtf8());
}

// Each row is written with its own number of cells, with no padding to the table's column count.
void WriteDelimitedTable(const TableContent& table, const QString& path, QChar delimiter,
                         Progress& progress) {
    StartRows(progress, table.rows.size());
    QString out;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        RowSetOut(progress, r);
        const QStringList& row = table.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += delimiter;
            QString cell = GuardedSpreadsheetCell(row[c]);
            if (cell.contains(delimiter) || cell.contains(u'"') || cell.contains(u'\n') ||
                cell.contains(u'\r'))
                cell = u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
            out += cell;
        }
        out += QStringLiteral("\r\n");
    }
    WriteFileWhole(path, kUtf8Mark + out.toUtf8());
}
