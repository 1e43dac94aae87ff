#include "AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// The test seam: the bytes a file may hold before its writes fail, and the folder it applies to.
std::optional<qint64> g_bytesBeforeFailure;
QString g_failingFolder;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString UnwritablePlaceReason(const QString& path) {
    // Follow the links as QSaveFile does, to the file that would be replaced.
    QFileInfo target(path);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    if (target.isDir())
        return QCoreApplication::translate("AtomicFile", "c'est un dossier");
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate(
            "AtomicFile", "ce n'est pas un fichier ordinaire (périphérique, tube ou socket)");
    return {};
}

AtomicFile::AtomicFile(const QString& path) : path_(path), file_(path) {
    if (const QString reason = UnwritablePlaceReason(path); !reason.isEmpty())
        throw FileWriteError(reason);
    failing_ = g_bytesBeforeFailure &&
               (g_failingFolder.isEmpty() || QFileInfo(path).absoluteFilePath().startsWith(
                                                 QFileInfo(g_failingFolder).absoluteFilePath() + u'/'));
    // Unbuffered: Qt's own buffer would be written out only inside commit(), whose errors are not all told.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileWriteError(file_.errorString());
}

AtomicFile::~AtomicFile() {
    if (file_.isOpen())
        file_.cancelWriting();
}

void AtomicFile::Write(const char* data, qint64 size) {
    qint64 allowed = size;
    if (failing_)
        allowed = std::min(size, std::max<qint64>(0, *g_bytesBeforeFailure - written_));
    qint64 done = 0;
    while (done < allowed) {
        const qint64 n = file_.write(data + done, allowed - done);
        if (n <= 0)
            throw FileWriteError(file_.errorString());
        done += n;
    }
    written_ += done;
    if (done < size)
        throw FileWriteError(systemReason(ENOSPC));
}

void AtomicFile::Commit() {
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        throw FileWriteError(file_.errorString());
    // A file system may accept a write and find out at the sync that it has no room for it.
    if (::fsync(file_.handle()) != 0) {
        const int error = errno;
        if (error != EINVAL && error != EROFS) // files that cannot be synced, not failures
            throw FileWriteError(systemReason(error));
    }
    if (!file_.commit())
        throw FileWriteError(file_.errorString());
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

ScopedWriteFailure::ScopedWriteFailure(qint64 bytes, const QString& folder) {
    g_bytesBeforeFailure = bytes;
    g_failingFolder = folder;
}

ScopedWriteFailure::~ScopedWriteFailure() {
    g_bytesBeforeFailure.reset();
    g_failingFolder.clear();
}
