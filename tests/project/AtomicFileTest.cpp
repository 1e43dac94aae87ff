// Every write of the project layer either puts the whole new content in place, synced to the disk, or leaves
// the file that was there byte for byte and says why: on a real full disk, through the seam that fails after
// some bytes, and on places that are not regular files.

#include "AtomicFile.h"
#include "ProjectFixture.h"
#include "RecoveryCopy.h"
#include "SmallDisk.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kDiskFull = QString::fromLocal8Bit(std::strerror(ENOSPC));

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A content that does not fit in what is left of the small disk, and is not all zeros.
QByteArray largeContent() {
    QByteArray bytes;
    for (int i = 0; bytes.size() < 200 * 1024; ++i)
        bytes += QByteArray::number(i * 7919) + ' ';
    return bytes;
}

// A socket file bound at `place`; false when it cannot be made.
bool bindSocket(const QString& place) {
    const QByteArray name = QFile::encodeName(place);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd); // the file stays
    return bound;
}

class AtomicFileTest : public ProjectFixture {
  protected:
    // A study with something in it, saved once so that there is a file to lose.
    Study savedStudy(const QString& file) {
        Study study = sampleStudy();
        EXPECT_TRUE(SaveProject(study, file, dialogs));
        return study;
    }
};

TEST_F(AtomicFileTest, AFullDiskLeavesTheFileThatWasThereAndSaysWhy) {
    SmallDisk disk;
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const QString file = disk.FilePath(QStringLiteral("notes.txt"));
    const QByteArray before("the user's earlier version\r\n");
    disk.Put(QStringLiteral("notes.txt"), before);
    disk.Fill(2048);

    try {
        WriteFileAtomically(file, largeContent());
        FAIL() << "a write that did not fit was reported as done";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.Reason(), kDiskFull);
    }
    EXPECT_EQ(readAll(file), before);
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("notes.txt")}) << "no temporary file is left behind";
}

TEST_F(AtomicFileTest, SavingAProjectOnAFullDiskKeepsTheFileAndTheModifiedMark) {
    SmallDisk disk(256);
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const QString file = disk.FilePath(QStringLiteral("etude.tsp"));
    Study study = savedStudy(file);
    const QByteArray before = readAll(file);
    disk.Fill();

    // Grows the study so that its archive no longer fits, as work typed after the last save does.
    const QByteArray content = largeContent();
    for (int i = 0; i < 400; ++i)
        addStatement(study, QString::fromLatin1(content.mid(i * 97, 300)));
    study.Modified = true;
    EXPECT_FALSE(SaveProject(study, file, dialogs));
    EXPECT_TRUE(study.Modified);
    EXPECT_EQ(readAll(file), before);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().contains(kDiskFull)) << dialogs.messages.last().toStdString();
    EXPECT_TRUE(dialogs.messages.last().startsWith(QStringLiteral("Impossible d'enregistrer le projet")));
}

// The seam fails each writer of this layer part of the way, as a disk filling up under it would.
TEST_F(AtomicFileTest, EveryWriterOfTheProjectLayerReportsAWriteCutShortAndKeepsTheOldFile) {
    struct Case {
        const char* writer;
        QString file;
        std::function<bool()> write; // false, or an exception, when it reported the failure
    };
    Study study = sampleStudy();
    RecoveryCopy recovery(path(QStringLiteral("recovery")));
    IniFile ini;
    ini.WriteString(QStringLiteral("Section"), QStringLiteral("Key"), QString(5000, u'v'));
    const Case cases[] = {
        {"project", path(QStringLiteral("etude.tsp")),
         [&] { return SaveProject(study, path(QStringLiteral("etude.tsp")), dialogs); }},
        {"recovery copy", recovery.CopyPath(), [&] { return recovery.Write(study); }},
        {"options file", path(QStringLiteral("TS.INI")),
         [&] {
             ini.Save(path(QStringLiteral("TS.INI")));
             return true;
         }},
        {"any bytes", path(QStringLiteral("bytes.bin")),
         [&] {
             WriteFileAtomically(path(QStringLiteral("bytes.bin")), largeContent());
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        const QByteArray before("what was there\r\n");
        writePlain(c.file, before);
        bool reported = false;
        {
            const ScopedWriteFailure failure(100);
            try {
                reported = !c.write();
            } catch (const std::exception& e) {
                reported = QString::fromUtf8(e.what()).contains(kDiskFull);
            }
        }
        EXPECT_TRUE(reported);
        EXPECT_EQ(readAll(c.file), before);
        // Once the disk has room again, the same writer succeeds.
        EXPECT_TRUE(c.write());
        EXPECT_NE(readAll(c.file), before);
    }
    EXPECT_TRUE(recovery.LastError().isEmpty() || recovery.LastError().contains(kDiskFull));
}

TEST_F(AtomicFileTest, APlaceThatIsNotARegularFileIsNeverReplaced) {
    struct Case {
        const char* what;
        QString place;
        bool made;
    };
    const QString fifo = path(QStringLiteral("tube"));
    const QString folder = path(QStringLiteral("dossier"));
    const QString device = path(QStringLiteral("null"));
    const QString socket = path(QStringLiteral("prise"));
    const Case cases[] = {
        {"FIFO", fifo, ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0},
        {"folder", folder, QDir().mkdir(folder)},
        {"socket", socket, bindSocket(socket)},
        // The null device's own numbers, in a node of our own: the real one is never at risk.
        {"device", device,
         ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.made) {
            std::printf("  (%s: cannot make one here, not checked)\n", c.what);
            continue;
        }
        const QFileInfo before(c.place);
        EXPECT_THROW(WriteFileAtomically(c.place, "text"), FileWriteError);
        Study study = sampleStudy();
        study.Modified = true;
        EXPECT_FALSE(SaveProject(study, c.place, dialogs));
        EXPECT_TRUE(study.Modified);
        const QFileInfo after(c.place);
        EXPECT_FALSE(after.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        // Through a link too.
        const QString link = path(QStringLiteral("lien-") + QString::fromLatin1(c.what));
        ASSERT_TRUE(QFile::link(c.place, link));
        EXPECT_THROW(WriteFileAtomically(link, "text"), FileWriteError);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(AtomicFileTest, ALinkToAFileIsKeptAndItsTargetReplaced) {
    const QString target = path(QStringLiteral("vrai.tsp"));
    const QString link = path(QStringLiteral("lien.tsp"));
    writePlain(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(target), "new");
}

} // namespace
