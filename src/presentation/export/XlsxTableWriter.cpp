// The Excel 2007+ workbook of the table export, through libxlsxwriter.
#include "AtomicFile.h"
#include "SpreadsheetCellLimit.h"
#include "TableWriters.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <stdexcept>

namespace {

[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
    throw std::runtime_error(CannotWriteMessage(path, reason).toStdString());
}

// libxlsxwriter writes to a name of its own and does not say every failed write: it writes into a private
// folder, and the complete workbook is read back and checked before it goes to its place.
QByteArray workbookBytes(const TableContent& table, const QString& path, Progress& progress) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        cannotWrite(path, scratch.errorString());
    const QString name = scratch.filePath(QStringLiteral("table.xlsx"));
    const QByteArray encodedName = QFile::encodeName(name);
    lxw_workbook* workbook = workbook_new(encodedName.constData());
    if (!workbook)
        cannotWrite(path, QCoreApplication::translate("TableExport", "création du classeur"));
    const QByteArray sheetName = QCoreApplication::translate("TableExport", "Feuil1").toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName.constData());
    lxw_format* wrap = workbook_add_format(workbook);
    format_set_text_wrap(wrap);
    lxw_error cellError = LXW_NO_ERROR;
    StartRows(progress, table.rows.size());
    for (int r = 0; r < table.rows.size() && cellError == LXW_NO_ERROR; ++r) {
        try {
            RowSetOut(progress, r);
        } catch (const WorkCancelled&) {
            // The workbook goes to its file only when closed: stopped before, it is dropped unwritten.
            lxw_workbook_free(workbook);
            throw;
        }
        for (int c = 0; c < table.rows[r].size() && cellError == LXW_NO_ERROR; ++c) {
            QString cell = table.rows[r][c];
            if (cell.isEmpty())
                continue;
            const bool multiLine = cell.contains(u'\n');
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QByteArray utf8 = cell.toUtf8();
            cellError = worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                               utf8.constData(), multiLine ? wrap : nullptr);
        }
    }
    const lxw_error closeError = workbook_close(workbook);
    if (cellError != LXW_NO_ERROR)
        cannotWrite(path, QString::fromUtf8(lxw_strerror(cellError)));
    if (closeError != LXW_NO_ERROR)
        cannotWrite(path, QString::fromUtf8(lxw_strerror(closeError)));
    QFile written(name);
    if (!written.open(QIODevice::ReadOnly))
        cannotWrite(path, written.errorString());
    const QByteArray bytes = written.readAll();
    // A ZIP archive without a comment ends with its 22-byte end-of-directory record.
    if (bytes.size() < 22 || !bytes.sliced(bytes.size() - 22).startsWith(QByteArrayLiteral("PK\x05\x06")))
        cannotWrite(path, QCoreApplication::translate("TableExport", "le classeur est incomplet"));
    return bytes;
}

} // namespace

void WriteXlsxTable(const TableContent& table, const QString& path, Progress& progress) {
    CheckSpreadsheetCells(path, table.rows);
    if (const QString reason = UnwritablePlaceReason(path); !reason.isEmpty())
        cannotWrite(path, reason);
    WriteFileWhole(path, workbookBytes(table, path, progress));
}
