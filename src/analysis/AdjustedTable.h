#pragma once

#include "TableColumns.h"
#include "TranslatedText.h"

#include <QString>

#include <functional>

class Grid;
class UserDialogs;
struct Study;

// The adjusted cluster table of "Ajuster" (CGrid2). With V rating variables it has V + 6 columns: "No."
// (empty in a mean row), the cluster name (in the cluster's first row, merged over the cluster), the
// statement text or "MOYENNE", the V means, then three hidden ones: the specificity copied from "Grouper",
// the name suggestions (first row of a cluster) and the cluster number, whose header holds the number of
// clusters. A cluster is a run of rows with the same number: its statements, then its mean row.

// The text of a mean row, here and in the cluster table of "Grouper".
inline constexpr TranslatedText kMeanRowText{"ClusterTable", QT_TRANSLATE_NOOP("ClusterTable", "MOYENNE")};

// The leading columns (kNameColumn and the others) are named in TableColumns.h with the other tables', since
// the project reader needs the table's shape too. The hidden columns, counted from the end so that the layout
// holds whatever the table's variables:
int SpecificityColumn(const Grid& CGrid2);
int SuggestionsColumn(const Grid& CGrid2);
int ClusterNumberColumn(const Grid& CGrid2);
// A mean row is known by its empty "No." cell, not by its text: a statement may read "MOYENNE".
bool IsMeanRow(const Grid& CGrid2, int row);

// " Initialiser": copies the cut of "Grouper" into the adjusted table, names every cluster "Grappe #N" and
// recomputes it. Asks first when adjustments would be lost; false when refused or when there is no cut.
// `progress` is told "column - row" as the rows are copied, for the window's caption.
bool ImportClustersClick(Study& study, UserDialogs& dialogs,
                         const std::function<void(const QString&)>& progress = {});

// After every change: writes each cluster's means (the mean of its statements' shown means; a statement
// nobody rated on a variable is left out, as on "Grouper"), drops clusters left without statements,
// rebuilds SplitMarks, numbers the clusters 1..K from the top (K in the cluster column's header), merges
// the name cells and gives the default name to every cluster whose name is empty or still holds
// "Grappe #". Marks both maps out of date and the project modified.
void AdjustScores(Study& study);

// Which split commands make sense at a row of the table.
struct SplitCommands {
    bool above = false; // "Scinder au-dessus": something of the cluster stays above the row
    bool below = false; // "Scinder en dessous": the row and the next one are statements
    bool any() const { return above || below; }
};
SplitCommands UpdateSplitCommands(const Grid& CGrid2, int row);

// "Scinder au-dessus" / "Scinder en dessous" at a row: the cluster is cut before the row (after it), the
// upper part closed by a new mean row. Nothing happens where the command is not offered; false then.
bool Splitabove1Click(Study& study, int row);
bool Splitbelow1Click(Study& study, int row);

// Dragging a statement: it cannot start on a mean row nor end on one.
bool CanStartRowMove(const Grid& CGrid2, int row);
bool CanDropRowOn(const Grid& CGrid2, int row);
// The statement at `from` dropped on the statement row `to`: it takes that place and joins that cluster.
// False (nothing changed) for a move the two checks above refuse.
bool CGrid2RowMoved(Study& study, int from, int to);
