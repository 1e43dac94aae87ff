/*
 * Runs the save, save-as and leave-project commands on a Study, with every question and message
 * going through UserDialogs. SaveCommand falls back to SaveAsCommand when the project has no file
 * name, and MayLeaveProject falls back to SaveCommand when the user chooses to save.
 */
#include "ProjectCommands.h"

#include "ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool SaveCommand(Study& study, UserDialogs& dialogs) {
    if (study.ProjectFileName.isEmpty())
        return SaveAsCommand(study, dialogs);
    return SaveProject(study, study.ProjectFileName, dialogs);
}

bool SaveAsCommand(Study& study, UserDialogs& dialogs) {
    const std::optional<QString> path = dialogs.PickFileToSave(kProjectFilter, kProjectSuffix);
    // A cancelled dialog and an empty name both return false with no message.
    if (!path || path->isEmpty())
        return false;
    const QFileInfo target(*path);
    // Saving over the project's own file asks nothing; only a different existing file needs the
    // user's consent.
    if (target.exists() && target.absoluteFilePath() != QFileInfo(study.ProjectFileName).absoluteFilePath() &&
        !dialogs.AskYesNo(
            QCoreApplication::translate(
                "ReplaceQuestion", "Le fichier «\u00a0%1\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?")
                .arg(QDir::toNativeSeparators(*path))))
        return false;
    if (!SaveProject(study, *path, dialogs))
        return false;
    // The name changes only after SaveProject succeeded, so a failed save-as keeps the old name.
    // It is stored absolute, as OpenProject stores it.
    study.ProjectFileName = target.absoluteFilePath();
    return true;
}

bool MayLeaveProject(Study& study, UserDialogs& dialogs) {
    if (!study.Modified)
        return true;
    switch (dialogs.AskSaveChanges(kSaveChangesQuestion)) {
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Save:
        return SaveCommand(study, dialogs);
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}
