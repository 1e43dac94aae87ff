#pragma once

#include <QString>
#include <QTemporaryDir>

// The private folder of one running program, inside the user's temporary folder: it holds the options
// file "TS.INI" and the recording in progress, and is removed with everything in it at exit, so two running
// copies never share a file.
class TempFolder {
  public:
    TempFolder();

    bool IsValid() const { return dir_.isValid(); }
    // The folder, ending with a separator.
    QString Path() const;
    QString OptionsFile() const { return Path() + QStringLiteral("TS.INI"); }

  private:
    QTemporaryDir dir_;
};
