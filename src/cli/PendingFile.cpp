/*
 * Wraps AtomicFile so that a failure to create, write or commit is rethrown as an InputError
 * naming the path in the platform's separators, together with the reason. The bytes constructor
 * delegates to the path constructor and then writes everything in one piece.
 */
#include "PendingFile.h"

#include "CliErrors.h"

#include <QDir>

namespace {

InputError writeError(const QString& path, const QString& reason) {
    return InputError(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

// Commit is still left to the caller.
PendingFile::PendingFile(const QString& path, const QByteArray& bytes) : PendingFile(path) {
    Write(bytes.constData(), bytes.size());
}

PendingFile::PendingFile(const QString& path) : path_(path) {
    try {
        file_ = std::make_unique<AtomicFile>(path);
    } catch (const FileWriteError& e) {
        throw writeError(path_, e.Reason());
    }
}

void PendingFile::Write(const char* data, qint64 size) {
    try {
        file_->Write(data, size);
    } catch (const FileWriteError& e) {
        throw writeError(path_, e.Reason());
    }
}

void PendingFile::Commit() {
    try {
        file_->Commit();
    } catch (const FileWriteError& e) {
        throw writeError(path_, e.Reason());
    }
}
