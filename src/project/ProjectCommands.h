#pragma once

#include "Study.h"
#include "TranslatedText.h"
#include "UserDialogs.h"

#include <QString>

// The file menu's flow around SaveProject, without any window: which questions are asked, in which order,
// and when the user's work is safe to leave.

// The filter of the project dialogs.
inline constexpr TranslatedText kProjectFilter{
    "ProjectCommands", QT_TRANSLATE_NOOP("ProjectCommands", "Projet Tessaro (*.tsp *.TSP)")};
inline const QString kProjectSuffix = QStringLiteral("tsp");

// The question before the open project is replaced by a new or another one, or the window closes.
inline constexpr TranslatedText kSaveChangesQuestion{
    "ProjectCommands",
    QT_TRANSLATE_NOOP("ProjectCommands",
                      "Le projet a été modifié. Voulez-vous enregistrer les modifications\u00a0?")};

// "Sauvegarder": to the project's file, or as "Sauvegarder sous..." when it has none. True once saved.
bool SaveCommand(Study& study, UserDialogs& dialogs);

// "Sauvegarder sous...": asks for a name (and before replacing another file), then saves there.
// The project takes the new name only when the save succeeded. True once saved.
bool SaveAsCommand(Study& study, UserDialogs& dialogs);

// Before the open project is replaced or closed: when it has unsaved changes, asks whether to save them.
// True when the caller may go on: nothing to save, "Ne pas enregistrer", or "Enregistrer" and the save
// succeeded. "Annuler", or a save that is cancelled or fails, returns false: the caller stops and the work
// stays open.
bool MayLeaveProject(Study& study, UserDialogs& dialogs);
