#pragma once

#include "Study.h"
#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <array>

// The rules of the participants page. A participant's number is its data row in UGrid; the ratings refer to
// participants by number, the sorts by name.

// Adds the participant of the entry boxes: the name and one value per grouping variable in use.
// Refused with « Ce nom existe déjà ! » when another participant has that name (trimmed, upper-cased).
bool AddParticipant(Study& study, const QString& name, const std::array<QString, 6>& groupValues,
                    UserDialogs& dialogs);

// Deletes participant `row` after asking: its first sort and its ratings go, later ratings move down one.
bool DeleteParticipant(Study& study, int row, UserDialogs& dialogs);

// "Plus »": asks for the name of a new grouping variable. Returns its name, or an empty text when cancelled.
QString AddGroupVariable(Study& study, UserDialogs& dialogs);

// "« Moins": asks, then removes the last grouping variable with all its values.
bool RemoveGroupVariable(Study& study, UserDialogs& dialogs);

// The values of grouping variable `variable` (1 to 6) over the participants, each once (without regard to
// case, the first spelling kept), in row order.
QStringList GroupValues(const Study& study, int variable);

// An in-place edit of cell (col, row) of the participants table. A new name that another participant
// already has is refused with « Ce nom existe déjà ! », and a name left blank is refused as when adding (the
// sort belongs to the name); an accepted rename carries the participant's sort along. Returns false when the
// edit was refused.
bool EditParticipantCell(Study& study, int col, int row, const QString& text, UserDialogs& dialogs);
