#include "PendingFile.h"

#include "CliErrors.h"

#include <QDir>

namespace {

InputError writeError(const QString& path, const QString& reason) {
    return InputError(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

PendingFile::PendingFile(const QString& path, const QByteArray& bytes) : path_(path), file_(path) {
    if (!file_.open(QIODevice::WriteOnly) || file_.write(bytes) != bytes.size())
        throw writeError(path_, file_.errorString());
}

void PendingFile::Commit() {
    if (!file_.commit())
        throw writeError(path_, file_.errorString());
}
