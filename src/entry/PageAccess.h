#pragma once

#include "Study.h"

#include <array>

// Which pages of the notebook may be shown, and which cluster controls are visible.
// Pages: 0 "Participants", 1 "Énoncer", 2 "Trier", 3 "Prioriser", 4 "Grouper", 5 "Ajuster", 6 "Visualiser".
struct PageAccess {
    static constexpr int kPageCount = 7;
    std::array<bool, kPageCount> pageEnabled{};
    bool clusterControlsVisible = false; // NbCluster and its label, whenever "Grouper" may be shown
    bool clusterTableVisible = false;    // CGrid, once there is a cut to show
    bool adjustControlsVisible = false;  // CGrid2, CB1..CB3, the save and print buttons of "Ajuster"

    bool operator==(const PageAccess&) const = default;
};

// A table's row count is its data rows plus the header, and an empty table keeps one blank row, so a row
// count above 3 means at least three filled rows.
PageAccess CheckAccess(const Study& study);
