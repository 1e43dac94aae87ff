#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

// A file that could not be written. what() is the reason alone (the system's words, or why the place was
// refused), so that each caller can put it in a message of its own.
class FileWriteError : public std::runtime_error {
  public:
    explicit FileWriteError(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& Reason() const { return reason_; }

  private:
    QString reason_;
};

// Every file the program writes goes through here. The content goes into a temporary file beside its place,
// unbuffered, so that each failed write is seen where it happens; it is synced to the disk, and only then
// does a rename put it in place of the old file. A disk that is full, a quota, an I/O error: the old file
// stays byte for byte and FileWriteError says why. A symbolic link is kept and its target replaced; a device,
// a FIFO, a socket or a folder is never replaced.
class AtomicFile {
  public:
    // Throws FileWriteError when the place cannot take a file.
    explicit AtomicFile(const QString& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Discards the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Throws FileWriteError unless every byte was written.
    void Write(const char* data, qint64 size);
    void Write(const QByteArray& bytes) { Write(bytes.constData(), bytes.size()); }
    // Syncs the content to the disk and puts it in place. Throws FileWriteError when any of it fails.
    void Commit();

  private:
    QString path_;
    QSaveFile file_;
    qint64 written_ = 0;
    bool failing_ = false; // the test seam applies to this file
};

// The whole of `bytes` in place of the file at `path`, or nothing changed and FileWriteError.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Why `path` cannot take a file we write (it exists and is not a regular file, after following its links);
// an empty string when it can.
QString UnwritablePlaceReason(const QString& path);

// For tests: while one lives, every AtomicFile (in `folder` and below, when one is given) fails as a full
// disk would once it holds `bytes` bytes. Not for use by the program.
class ScopedWriteFailure {
  public:
    explicit ScopedWriteFailure(qint64 bytes, const QString& folder = QString());
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};
