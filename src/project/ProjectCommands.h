#pragma once

#include "Study.h"
#include "UserDialogs.h"

#include <QString>

// The file menu's flow around SaveProject, without any window: which questions are asked, in which order,
// and when the user's work is safe to leave.

// The filter of the project dialogs.
inline const QString kProjectFilter = QStringLiteral("Tessaro project (*.tsp *.TSP)");
inline const QString kProjectSuffix = QStringLiteral("tsp");

// The question before a new or another project replaces the open one.
inline const QString kKeepChangesQuestion =
    QStringLiteral("Désirez vous conserver les changements au présent project?");
// The question before the window closes.
inline const QString kCloseQuestion = QStringLiteral("File have been modified! Do you want to save changes?");

// "Sauvegarder": to the project's file, or as "Sauvegarder sous..." when it has none. True once saved.
bool SaveCommand(Study& study, UserDialogs& dialogs);

// "Sauvegarder sous...": asks for a name (and before replacing another file), then saves there.
// The project takes the new name only when the save succeeded. True once saved.
bool SaveAsCommand(Study& study, UserDialogs& dialogs);

// Before the open project is replaced or closed: when it has unsaved changes, asks `question`; on Yes it is
// saved. True when the caller may go on: nothing to save, the user answered No, or the save succeeded.
// A cancelled or failed save returns false, so the work is not discarded.
bool MayLeaveProject(Study& study, UserDialogs& dialogs, const QString& question);
