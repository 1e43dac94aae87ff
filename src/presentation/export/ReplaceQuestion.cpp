#include "ReplaceQuestion.h"

#include <QDir>
#include <QFileInfo>

bool MayWriteInsteadOfChosen(const QString& chosen, const QString& written, UserDialogs& dialogs) {
    if (QFileInfo(written).absoluteFilePath() == QFileInfo(chosen).absoluteFilePath() ||
        !QFileInfo::exists(written))
        return true;
    return dialogs.AskYesNo(QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer?")
                                .arg(QDir::toNativeSeparators(written)));
}
