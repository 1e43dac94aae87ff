#pragma once

#include "Study.h"
#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <optional>

// The ratings: RatingList is the store ("n TAB names" then "p TAB s TAB ratings" lines), ZGrid the table the
// page shows, one row per participant and statement. The table is built from the store when the page is
// entered and written back when it is left.

// Rebuilds RatingIndex: every line after the header whose first two fields are plain whole numbers, the first
// of a pair winning.
void RebuildRatingIndex(Study& study);

// Rating j (from 1) of participant p for statement s, "" when there is none. Needs RatingIndex.
QString LookupRating(const Study& study, int p, int s, int j);

// The number of rating variables the store's header names (0 counts as 1), or nothing when its first field
// is not a number.
std::optional<int> RatingVariableCount(const Study& study);

// Fills ZGrid from the store: P × S rows (blank table rows counted), "Participant", "Énoncé", then one
// column per variable. A header that is not readable is reported and leaves everything as it was.
bool BuildRatingTable(Study& study, UserDialogs& dialogs);

// Writes ZGrid back into the store. Only a table built for the present participants and statements is
// written: any other shape would move ratings to other pairs, so the store is then left as it is.
bool RebuildRatingList(Study& study);

// A typed or pasted rating: non-digits dropped, then brought into the range; `outOfRange` tells that it
// was corrected (the beep). An empty text stays empty (not rated).
QString CleanRating(const QString& typed, int minimum, int maximum, bool* outOfRange = nullptr);

// The end of an edit of a rating cell (col >= 2, row >= 1 of ZGrid): cleaned and clamped, beeping when
// corrected; sets Modified.
void ZGridEditCellDone(Study& study, int col, int row, const QString& typed, UserDialogs& dialogs);

// The names of the rating columns of ZGrid.
QStringList RatingVariables(const Study& study);

// The variables dialog was confirmed with `names` (blank lines already removed): the range goes to the
// options file; the columns take the names by position, asking before dropping the last ones.
void ApplyRatingVariables(Study& study, const QStringList& names, int minimum, int maximum,
                          UserDialogs& dialogs);

// The variables dialog's list on OK: blank lines dropped; no line left gives the default name, « Priorité ».
QStringList VariableNamesFromText(const QString& text);
