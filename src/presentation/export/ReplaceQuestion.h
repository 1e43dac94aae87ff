#pragma once

#include "UserDialogs.h"

#include <QString>

// The file dialog asked before replacing the file the user chose; when the program writes another name
// (the format's extension added or changed), it asks itself before replacing that one. True when writing
// `written` may go on.
bool MayWriteInsteadOfChosen(const QString& chosen, const QString& written, UserDialogs& dialogs);
