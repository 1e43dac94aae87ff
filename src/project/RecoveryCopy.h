#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

struct Study;

// A copy of the open project kept while it has unsaved changes, so that a crash costs at most the last
// minutes of work. Each running program writes its own copy in a shared folder, named after the process and
// the moment it started, beside a lock file it holds while it runs; a copy whose lock nobody holds was left
// by a program that ended without removing it, and is offered at the next start.
//
// A copy is written through the project writer into a file of its own, never over the user's file, and
// changes nothing in the study: `Modified`, `ProjectFileName` and the ratings table stay as they are.
class RecoveryCopy {
  public:
    // `folder` is created when missing.
    explicit RecoveryCopy(const QString& folder);
    ~RecoveryCopy();
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;

    // Writes (or replaces) the copy of `study`. False with LastError() when it cannot be written; a copy
    // written before stays whole.
    bool Write(const Study& study);
    // Removes the copy: the project was saved, replaced, or the program ends normally.
    void Remove();

    bool Exists() const;
    QString CopyPath() const { return base_ + QStringLiteral(".tsp"); }
    QString LastError() const { return lastError_; }

    // A copy left behind by a program that did not end normally.
    struct Orphan {
        QString copyPath;
        QString originalPath; // the project's file when the copy was written; empty for a new project
        QDateTime writtenAt;
    };
    // The copies in `folder` that no running program holds, the newest first. A copy of this program
    // itself is never one of them.
    static std::vector<Orphan> FindOrphans(const QString& folder);
    // Deletes an orphan's copy and what goes with it.
    static void Discard(const Orphan& orphan);

  private:
    QString base_; // folder + "/recovery-<pid>-<start>", without extension
    std::unique_ptr<QLockFile> lock_;
    QString lastError_;
};
