// The Excel 2007+ workbook of the table export, through libxlsxwriter.
#include "TableWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <stdexcept>

void WriteXlsxTable(const TableContent& table, const QString& path) {
    // libxlsxwriter writes to a name of its own: a temporary file beside the target, renamed when complete.
    QTemporaryFile temporary(QFileInfo(path).absolutePath() + QStringLiteral("/.tessaro-XXXXXX.xlsx"));
    if (!temporary.open())
        throw std::runtime_error(CannotWriteMessage(path, temporary.errorString()).toStdString());
    const QString temporaryName = temporary.fileName();
    temporary.close();

    const QByteArray name = QFile::encodeName(temporaryName);
    lxw_workbook* workbook = workbook_new(name.constData());
    if (!workbook)
        throw std::runtime_error(CannotWriteMessage(path, QStringLiteral("création du classeur")).toStdString());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Feuil1");
    lxw_format* wrap = workbook_add_format(workbook);
    format_set_text_wrap(wrap);
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < table.rows[r].size(); ++c) {
            QString cell = table.rows[r][c];
            if (cell.isEmpty())
                continue;
            const bool multiLine = cell.contains(u'\n');
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QByteArray utf8 = cell.toUtf8();
            worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), utf8.constData(),
                                   multiLine ? wrap : nullptr);
        }
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        QFile::remove(temporaryName);
        throw std::runtime_error(CannotWriteMessage(path, QString::fromUtf8(lxw_strerror(error))).toStdString());
    }
    // rename() replaces the old file in one step: there is never a moment without a file.
    if (std::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporaryName);
        throw std::runtime_error(CannotWriteMessage(path, QStringLiteral("renommage impossible")).toStdString());
    }
}
