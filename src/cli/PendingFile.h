#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QString>

#include <memory>

// An output written into a temporary file beside its place and put there only by Commit: a command that
// fails before then leaves no file behind, and an existing file is replaced only by a complete one that
// reached the disk.
class PendingFile {
  public:
    // Throws InputError naming the file when it cannot be written.
    PendingFile(const QString& path, const QByteArray& bytes);
    // An empty one, written piece by piece.
    explicit PendingFile(const QString& path);
    // Throws InputError naming the file when a piece cannot be written.
    void Write(const char* data, qint64 size);
    void Commit();

  private:
    QString path_;
    std::unique_ptr<AtomicFile> file_;
};
