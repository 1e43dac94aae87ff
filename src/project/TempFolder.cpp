#include "TempFolder.h"

#include <QDir>

#include <stdexcept>

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/tessaro-XXXXXX")) {
    if (!dir_.isValid())
        throw std::runtime_error(QStringLiteral("Impossible de créer un dossier temporaire : %1")
                                     .arg(dir_.errorString())
                                     .toStdString());
}

QString TempFolder::Path() const {
    return QDir(dir_.path()).canonicalPath() + u'/';
}
