#pragma once

#include <QStringList>

class QSettings;

// The last projects opened or saved, most recent first, kept in the user's settings.
class RecentFiles {
  public:
    static constexpr int kMaximum = 8;

    explicit RecentFiles(QSettings& settings) : settings_(settings) {}

    QStringList List() const;
    void Add(const QString& path);
    void Remove(const QString& path);

  private:
    void store(const QStringList& list);
    QSettings& settings_;
};
