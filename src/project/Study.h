#pragma once

#include "Grid.h"
#include "ScheduleInfo.h"
#include "Subgroup.h"
#include "TableColumns.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// All the state of one open study: the six tables, the rating store, the flags that tie the pages together,
// and the values shown in widgets but read by the rules (cluster count, rating range). A plain value:
// copying it is a snapshot. Results that can be computed again from it (similarities, clustering tree,
// maps) live with the analysis.
struct Study {
    Study();

    // A study with no project data that keeps the settings of this running program: the temporary folder
    // and options file, the rating range, the cluster count, the bubble scales.
    Study FreshProject() const;

    // The rating variable of a new project, « Priorité » in the user's language, and the store's header
    // naming it alone.
    static QString DefaultRatingName();
    static QString DefaultRatingHeader();

    QString ProjectFileName;
    QString TempDir;     // ends with a separator
    QString OptionsFile; // TempDir + "TS.INI"

    int GroupVarCount = 1;           // grouping variables in use, 1 to 6
    QStringList RatingList;          // header "n TAB names...", then "p TAB s TAB ratings..."
    QHash<quint64, int> RatingIndex; // (p, s) -> line of RatingList; the first line of a pair wins

    bool Modified = false;
    bool Loading = false;
    bool FirstActivation = true;
    bool ClustersComputed = false;
    bool ClusterTablePresent = false;
    bool AdjustedTablePresent = false;
    bool Map2DCurrent = false;
    bool Map3DCurrent = false;
    int AdjustmentCount = 0;
    double BubbleScale2D = 0.2;
    double BubbleScale3D = 0.2;

    // Their columns are named in TableColumns.h.
    Grid UGrid;  // participants: "No.", "Nom", "Groupe", further grouping variables
    Grid SGrid;  // statements: "No.", "Énoncés"
    Grid PGrid;  // sorts: "No.", "Participant", "Piles"
    Grid ZGrid;  // ratings view: "Participant", "Énoncé", one column per rating variable
    Grid CGrid;  // cluster table of the clustering page; last column hidden (cluster number)
    Grid CGrid2; // adjusted cluster table; last three columns hidden

    static constexpr int kNbClusterMin = 1;
    static constexpr int kNbClusterLimit = 300;
    int NbCluster = 10;
    int NbClusterMax = kNbClusterLimit;
    // The hidden cluster-number column of CGrid; a fresh study has one rating variable.
    int ClusterColumn = ClusterTableColumn::ClusterNumber(1);

    int RatingMinimum = 1;
    int RatingMaximum = 5;

    std::vector<ScheduleInfo> MergeSchedule;
    QStringList SplitMarks;
    StudyComparisons Comparisons; // subgroups, sides, pattern matches and go-zones

    bool operator==(const Study&) const = default;
};
