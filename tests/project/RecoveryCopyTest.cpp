// The recovery copy of a project with unsaved changes: written without touching the study, found again
// only when the program that wrote it is gone, and removed.

#include "RecoveryCopy.h"
#include "ProjectFixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

class RecoveryCopyTest : public ProjectFixture {
  protected:
    QString folder() const { return path(QStringLiteral("recovery")); }

    // What a program that crashed leaves: its copy, and a lock file naming a process that is gone.
    QString leaveCrashedCopy(const Study& study) {
        QString copyPath;
        {
            RecoveryCopy copy(folder());
            EXPECT_TRUE(copy.Write(study)) << copy.LastError().toStdString();
            copyPath = copy.CopyPath();
        } // the lock goes with the object, as when the program ends
        QFile lock(copyPath.left(copyPath.size() - 4) + QStringLiteral(".lock"));
        EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
        // QLockFile's own format: process id, application name, host name.
        lock.write("999999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        return copyPath;
    }
};

TEST_F(RecoveryCopyTest, TheCopyLeavesTheStudyAsItIsAndOpensAsTheSameProject) {
    Study study = sampleStudy();
    study.Modified = true;
    study.ProjectFileName = path(QStringLiteral("etude.tsp"));
    const Study before = study;

    RecoveryCopy copy(folder());
    ASSERT_TRUE(copy.Write(study)) << copy.LastError().toStdString();
    EXPECT_TRUE(copy.Exists());
    EXPECT_TRUE(copy.CopyPath().startsWith(folder()));
    EXPECT_FALSE(QFile::exists(study.ProjectFileName)) << "never written over the user's file";
    EXPECT_TRUE(study.Modified);
    EXPECT_EQ(study.ProjectFileName, before.ProjectFileName);

    Study reopened = blankStudy();
    ASSERT_TRUE(OpenProject(reopened, copy.CopyPath(), dialogs, hooks))
        << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(reopened.SGrid, before.SGrid);
    EXPECT_EQ(reopened.UGrid, before.UGrid);
    EXPECT_EQ(reopened.PGrid, before.PGrid);
    EXPECT_EQ(reopened.RatingList, before.RatingList);

    copy.Remove();
    EXPECT_FALSE(copy.Exists());
}

TEST_F(RecoveryCopyTest, OnlyTheCopiesOfProgramsThatAreGoneAreOffered) {
    Study study = sampleStudy();
    study.ProjectFileName = path(QStringLiteral("etude.tsp"));
    RecoveryCopy running(folder());
    ASSERT_TRUE(running.Write(study));
    EXPECT_TRUE(RecoveryCopy::FindOrphans(folder()).empty()) << "a running program's copy is its own";

    const QString crashed = leaveCrashedCopy(study);
    const std::vector<RecoveryCopy::Orphan> orphans = RecoveryCopy::FindOrphans(folder());
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].copyPath, crashed);
    EXPECT_EQ(orphans[0].originalPath, study.ProjectFileName);
    EXPECT_LE(orphans[0].writtenAt.secsTo(QDateTime::currentDateTime()), 60);

    RecoveryCopy::Discard(orphans[0]);
    EXPECT_TRUE(RecoveryCopy::FindOrphans(folder()).empty());
    // The copy, its note and its stale lock are all gone; only the running program's files are left.
    const QString crashedBase = QFileInfo(crashed).completeBaseName();
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).filter(crashedBase).size(), 0);
    EXPECT_TRUE(running.Exists()) << "the running program's copy stays";
}

TEST_F(RecoveryCopyTest, ACopyThatCannotBeWrittenIsReportedAndTheStudyKeepsItsChanges) {
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    Study study = sampleStudy();
    study.Modified = true;
    RecoveryCopy copy(folder());
    EXPECT_FALSE(copy.Write(study));
    EXPECT_FALSE(copy.LastError().isEmpty());
    EXPECT_TRUE(study.Modified);
}

} // namespace
