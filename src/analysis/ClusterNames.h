#pragma once

#include "TranslatedText.h"

#include <QString>
#include <QStringList>

class Grid;
class UserDialogs;
struct Study;

// The names of the clusters of the adjusted table and the worksheet of name suggestions. A cluster's name
// and its suggestions live in its first row (the name column and the hidden suggestions column).

inline constexpr TranslatedText kRenameCaption{"ClusterNames",
                                               QT_TRANSLATE_NOOP("ClusterNames", "Nom de la grappe")};
inline constexpr TranslatedText kRenamePrompt{"ClusterNames",
                                              QT_TRANSLATE_NOOP("ClusterNames", "Nom\u00a0:")};

// The first row of the cluster holding `row`; a mean row leads to the cluster it closes.
int ClusterFirstRow(const Grid& CGrid2, int row);

// "Renommer...": asks for the name of the cluster of `row`. Any text is taken; an empty one, or one still
// holding "Grappe #", gives the default name back at the next recomputation. False when cancelled.
bool Renommer1Click(Study& study, int row, UserDialogs& dialogs);

// What the worksheet shows of one cluster.
struct ClusterSheet {
    int CurrentClusterRow = 0; // the cluster's first row
    QStringList statements;    // its statement texts in row order, as many as it has
    QString suggestions;
    QString name;
};

// The cluster holding `row`.
ClusterSheet RecoverNames(const Grid& CGrid2, int row);
// Writes the worksheet's texts back into the cluster's first row. Every save counts as an adjustment, changed
// or not, so that a later run or initialisation asks before discarding it.
void SaveNames(Study& study, const ClusterSheet& sheet);

// The first rows of the clusters after and before the one starting at `currentClusterRow`.
int NextClusterRow(const Grid& CGrid2, int currentClusterRow);
int PreviousClusterRow(const Grid& CGrid2, int currentClusterRow);

struct NamesNavigation {
    bool previous = false; // "< Précédent": a cluster above
    bool next = false;     // "Suivant >": a cluster below
};
NamesNavigation Checkbuttons(const Grid& CGrid2, int currentClusterRow);
