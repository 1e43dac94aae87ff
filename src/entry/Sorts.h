#pragma once

#include "Study.h"
#include "UserDialogs.h"

#include <QString>

#include <optional>

// The rules of the sorts page. A sort is one participant's piles: one pile per line, statement numbers
// separated by spaces. It belongs to its participant by name.

// What is wrong with a sort of `statementCount` statements, in the user's words, or nothing.
// Stops at the first failing stage: numbers that are no statement, then missing and repeated statements.
// Tokens that are not whole numbers are not looked at.
std::optional<QString> ValidateSort(const QString& piles, int statementCount);

// A text of ValidateSort on one line, as the import tells it: its line breaks, tabs and runs of spaces become
// one space.
QString SortProblemOnOneLine(const QString& problem);

// The piles as they are stored: every number in its plain decimal form ("05" and "+5" become "5"), tokens
// that are not numbers dropped, spaces and line breaks (CR LF) as typed.
QString PlainPiles(const QString& piles);

enum class StoreSortResult { Invalid, Kept, Stored };

// Validates the typed piles and stores them as `name`'s sort, asking before replacing the one it has.
StoreSortResult StoreSort(Study& study, const QString& name, const QString& piles, UserDialogs& dialogs);

// Deletes sort `row` after asking.
bool DeleteSort(Study& study, int row, UserDialogs& dialogs);

// The piles stored for `name` (the first sort under exactly that name), trimmed; empty when there is none.
QString StoredSort(const Study& study, const QString& name);
