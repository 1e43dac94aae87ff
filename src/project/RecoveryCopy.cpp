/*
 * Manages one running program's recovery copy: a project archive, an .ini note of the project's
 * file and writing time, and a lock file held while the object lives. The constructor picks a
 * unique base name and takes the lock. Write replaces the copy and its note, and Remove deletes
 * them. FindOrphans and Discard work on other programs' copies, which they tell apart by whether
 * their lock can be taken.
 */
#include "RecoveryCopy.h"

#include "AtomicFile.h"
#include "IniFile.h"
#include "ProjectFile.h"
#include "Study.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace {

const QString kPrefix = QStringLiteral("recovery-");
const QString kSection = QStringLiteral("Recovery");

QString basePath(const QString& copyPath) {
    // Every path passed here comes from a "*.tsp" match or from CopyPath, so the last four
    // characters are the extension.
    return copyPath.left(copyPath.size() - 4); // without ".tsp"
}

QString lockPath(const QString& base) {
    return base + QStringLiteral(".lock");
}

QString infoPath(const QString& base) {
    return base + QStringLiteral(".ini");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        // Rethrown as a standard exception that names the path, so Write's single catch records
        // one message whichever step fails.
        throw std::runtime_error(
            QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(path), e.Reason()).toStdString());
    }
}

} // namespace

RecoveryCopy::RecoveryCopy(const QString& folder) {
    QDir().mkpath(folder);
    // The process id together with the start time in milliseconds keeps two programs from sharing
    // a name, even when a later program gets the same id.
    base_ = QDir(folder).filePath(kPrefix + QString::number(QCoreApplication::applicationPid()) + u'-' +
                                  QString::number(QDateTime::currentMSecsSinceEpoch()));
    lock_ = std::make_unique<QLockFile>(lockPath(base_));
    // With a zero wait, a lock held elsewhere is not waited for; the failure is only recorded, and
    // construction goes on.
    if (!lock_->tryLock(0))
        lastError_ = QStringLiteral("verrou %1").arg(QDir::toNativeSeparators(lockPath(base_)));
}

RecoveryCopy::~RecoveryCopy() = default;

bool RecoveryCopy::Write(const Study& study) {
    try {
        // The archive is written first, then the note; both go through WriteFileAtomically, so a
        // failed write leaves an earlier file whole.
        writeBytes(CopyPath(), ProjectArchive(study));
        IniFile info;
        info.WriteString(kSection, QStringLiteral("Project"), study.ProjectFileName);
        info.WriteString(kSection, QStringLiteral("Written"),
                         QDateTime::currentDateTime().toString(Qt::ISODate));
        info.Save(infoPath(base_));
    } catch (const std::exception& e) {
        lastError_ = QString::fromStdString(e.what());
        return false;
    }
    // Cleared on success, so LastError reports only the latest failure, a lock failure from
    // construction included.
    lastError_.clear();
    return true;
}

void RecoveryCopy::Remove() {
    // The lock file is not touched here: it stays held until the object goes.
    QFile::remove(CopyPath());
    QFile::remove(infoPath(base_));
}

bool RecoveryCopy::Exists() const {
    return QFileInfo::exists(CopyPath());
}

std::vector<RecoveryCopy::Orphan> RecoveryCopy::FindOrphans(const QString& folder) {
    std::vector<Orphan> orphans;
    const QDir dir(folder);
    for (const QFileInfo& copy : dir.entryInfoList({kPrefix + QStringLiteral("*.tsp")}, QDir::Files)) {
        const QString base = basePath(copy.absoluteFilePath());
        // A lock we can take belongs to nobody: a program that ended, or the file of one that crashed.
        // Only a dead owner makes a lock stale, however old it is: a program may run for days.
        QLockFile lock(lockPath(base));
        lock.setStaleLockTime(0);
        // A lock that cannot be taken is held by a running program, so its copy is skipped.
        if (!lock.tryLock(0))
            continue;
        // Released at once, because the test only needed to know that nobody holds it.
        lock.unlock();
        Orphan orphan;
        orphan.copyPath = copy.absoluteFilePath();
        // The file time is used first and is replaced by the note's time when the note holds a
        // valid one.
        orphan.writtenAt = copy.lastModified();
        try {
            const IniFile info = IniFile::Load(infoPath(base));
            orphan.originalPath = info.ReadString(kSection, QStringLiteral("Project"), QString());
            const QDateTime written = QDateTime::fromString(
                info.ReadString(kSection, QStringLiteral("Written"), QString()), Qt::ISODate);
            if (written.isValid())
                orphan.writtenAt = written;
        } catch (const std::exception&) {
            // Without its note the copy is still worth offering.
        }
        orphans.push_back(orphan);
    }
    std::sort(orphans.begin(), orphans.end(),
              [](const Orphan& a, const Orphan& b) { return a.writtenAt > b.writtenAt; });
    return orphans;
}

void RecoveryCopy::Discard(const Orphan& orphan) {
    const QString base = basePath(orphan.copyPath);
    QFile::remove(orphan.copyPath);
    QFile::remove(infoPath(base));
    // The lock file is deleted too, so nothing of the orphan stays in the folder.
    QFile::remove(lockPath(base));
}
