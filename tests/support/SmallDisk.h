#pragma once

// A real full disk for the tests of writes that fail: a tmpfs of a few kilobytes mounted in a temporary
// folder for the life of one test, filled up so that the next write runs out of room. Mounting needs root,
// which CI has; elsewhere the test is skipped, with SkipReason() saying why.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes = 64) {
        if (::geteuid() != 0) {
            skipReason_ = QStringLiteral("mounting a small file system to fill up needs root");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) !=
            0) {
            skipReason_ = QStringLiteral("cannot mount a tmpfs here: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return mounted_; }
    const QString& SkipReason() const { return skipReason_; }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

    // Puts a file there, as the user's earlier version of what a test writes over.
    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(FilePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // Takes the room that is left, but for `leave` bytes.
    void Fill(qint64 leave = 0) const {
        QFile filler(FilePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        if (leave > 0)
            filler.resize(std::max<qint64>(0, filler.size() - leave));
    }

    // The files there besides the filler: what a failed write must not leave behind.
    QStringList Files() const {
        QStringList files =
            QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        files.removeAll(QStringLiteral(".filler"));
        return files;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString skipReason_;
};
