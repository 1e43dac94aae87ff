#pragma once

#include "Study.h"
#include "UserDialogs.h"

#include <QString>

// The rules of the statements page. A statement's number is its data row in SGrid; the piles and the
// rating store refer to statements by number and follow every deletion.

// Every whole occurrence of `number` in `text` replaced by `replacement`: digits next to it on either side
// make it part of another number, so deleting 2 leaves 12 and 21 alone. The text comes back with one space
// appended, which the caller trims.
QString ReplaceNumber(const QString& text, int number, const QString& replacement);

// Adds the text of the statement box. Refused with « Énoncé déjà présent ! » when the list already holds it
// (compared trimmed and upper-cased), and with a message when it is longer than a statement may be or the
// study already holds as many statements as a study may. Blank lines of the box are dropped, inner line
// breaks kept. Returns false when nothing was added.
bool AddStatement(Study& study, const QString& boxText, UserDialogs& dialogs);

// Deletes statement `row` after asking, renumbering the piles and the rating store. False on No.
bool DeleteStatement(Study& study, int row, UserDialogs& dialogs);

// An in-place edit of statement `row` (no duplicate test). A text left blank is refused, as when adding: a
// statement goes with "Effacer", which renumbers the piles and ratings, and a list whose only statement was
// emptied would read back from its file as an empty list. A text longer than a statement may be is refused
// with a message. False when refused.
bool EditStatement(Study& study, int row, const QString& text, UserDialogs& dialogs);
