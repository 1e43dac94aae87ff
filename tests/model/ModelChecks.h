#pragma once

#include "ModelUser.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// What must hold after every step of the user, whatever the step was. Each problem is one line.
QStringList CheckInvariants(const ModelUser& user);

// What the user would lose if the project were closed now: the tables, the rating variables and every
// rating by participant and statement number, the range, the cluster tables and merges. Two views differ
// exactly when the project's data differ, whatever form the rating store has.
struct ProjectData {
    Grid UGrid, SGrid, PGrid;
    int GroupVarCount = 1;
    QStringList ratingVariables;
    std::vector<QStringList> ratings; // pair (p, s) at (p - 1) × S + s - 1, no trailing ""
    int RatingMinimum = 1, RatingMaximum = 5;
    bool ClusterTablePresent = false, AdjustedTablePresent = false;
    Grid CGrid, CGrid2;
    std::vector<std::pair<int, int>> merges;
    bool operator==(const ProjectData&) const = default;
};
// `onRatingsPage`: the ratings are those of the ratings table, the store being written back on leaving.
ProjectData DataOf(const Study& study, bool onRatingsPage);

// A project saved as `saved` (with the options file text `savedOptions`) and read back into a fresh program
// as `reopened` (whose options file then reads `reopenedOptions`): what differs.
QStringList CompareReopened(const Study& saved, const std::optional<QString>& savedOptions,
                            const Study& reopened, const std::optional<QString>& reopenedOptions);
