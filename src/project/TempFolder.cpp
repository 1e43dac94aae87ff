/*
 * Creates a uniquely named folder under the temporary path, throwing a translated runtime_error on
 * failure; Path gives its canonical form ending with '/'.
 */
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/tessaro-XXXXXX")) {
    if (!dir_.isValid())
        throw std::runtime_error(
            QCoreApplication::translate("TempFolder", "Impossible de créer un dossier temporaire\u00a0: %1")
                .arg(dir_.errorString())
                .toStdString());
}

QString TempFolder::Path() const {
    return QDir(dir_.path()).canonicalPath() + u'/';
}
