#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// An output written into a temporary file beside its place and put there only by Commit: a command that
// fails before then leaves no file behind, and an existing file is replaced only by a complete one.
class PendingFile {
public:
    // Throws InputError naming the file when it cannot be written.
    PendingFile(const QString& path, const QByteArray& bytes);
    void Commit();

private:
    QString path_;
    QSaveFile file_;
};
