// The Excel 2007+ workbook of the table export, through libxlsxwriter.
#include "TableWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cstdio>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// Read and write for everyone the process's umask lets through, as open() gives a new file.
QFileDevice::Permissions NewFilePermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    if (mode & S_IRUSR)
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & S_IWUSR)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & S_IRGRP)
        permissions |= QFileDevice::ReadGroup;
    if (mode & S_IWGRP)
        permissions |= QFileDevice::WriteGroup;
    if (mode & S_IROTH)
        permissions |= QFileDevice::ReadOther;
    if (mode & S_IWOTH)
        permissions |= QFileDevice::WriteOther;
    return permissions;
}

} // namespace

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
    // The temporary file was made readable by its owner only; the workbook gets the permissions any new
    // file gets (those of the file it replaces, if any), as the other formats do.
    const QFileInfo existing(path);
    const QFileDevice::Permissions permissions =
        existing.exists() ? existing.permissions() : NewFilePermissions();
    QFile::setPermissions(temporaryName, permissions);
    // rename() replaces the old file in one step: there is never a moment without a file.
    if (std::rename(name.constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporaryName);
        throw std::runtime_error(CannotWriteMessage(path, QStringLiteral("renommage impossible")).toStdString());
    }
}
