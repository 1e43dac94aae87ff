/*
 * Asks before an export replaces an existing file under a name other than the one the user chose
 * in the dialog.
 */
#include "ReplaceQuestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool MayWriteInsteadOfChosen(const QString& chosen, const QString& written, UserDialogs& dialogs) {
    // For the same file, the dialog has already asked.
    if (QFileInfo(written).absoluteFilePath() == QFileInfo(chosen).absoluteFilePath() ||
        !QFileInfo::exists(written))
        return true;
    return dialogs.AskYesNo(
        QCoreApplication::translate(
            "ReplaceQuestion", "Le fichier «\u00a0%1\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?")
            .arg(QDir::toNativeSeparators(written)));
}
