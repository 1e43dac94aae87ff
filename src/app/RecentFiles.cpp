/*
 * Keeps recent project paths as a string list under the "RecentFiles" settings key. Add moves a
 * path to the front without duplicates and keeps at most kMaximum entries; Remove drops a path.
 * Both write and sync at once.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kKey = QStringLiteral("RecentFiles");
}

QStringList RecentFiles::List() const {
    // The list is also cut on reading, so a longer stored list shows only its first kMaximum
    // entries.
    return settings_.value(kKey).toStringList().mid(0, kMaximum);
}

void RecentFiles::Add(const QString& path) {
    // Absolute paths let a relative and an absolute form of the same file match as one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = List();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMaximum));
}

void RecentFiles::Remove(const QString& path) {
    QStringList list = List();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentFiles::store(const QStringList& list) {
    settings_.setValue(kKey, list);
    settings_.sync();
}
