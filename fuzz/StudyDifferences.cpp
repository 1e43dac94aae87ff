/*
 * Compares two studies part by part and appends each differing part's name after a space, so an
 * empty string means all compared parts match. The rating minimum and maximum are reported
 * together as "rating range".
 */
#include "StudyDifferences.h"

std::string StudyDifferences(const Study& a, const Study& b) {
    std::string out;
    // Adds the name only when the comparison is false; the call order fixes the order of names,
    // for example " SGrid CGrid".
    auto part = [&](bool same, const char* name) {
        if (!same)
            out += std::string(" ") + name;
    };
    part(a.SGrid == b.SGrid, "SGrid");
    part(a.UGrid == b.UGrid, "UGrid");
    part(a.PGrid == b.PGrid, "PGrid");
    part(a.RatingList == b.RatingList, "RatingList");
    part(a.GroupVarCount == b.GroupVarCount, "GroupVarCount");
    part(a.CGrid == b.CGrid, "CGrid");
    part(a.CGrid2 == b.CGrid2, "CGrid2");
    part(a.ClusterTablePresent == b.ClusterTablePresent, "ClusterTablePresent");
    part(a.AdjustedTablePresent == b.AdjustedTablePresent, "AdjustedTablePresent");
    part(a.NbCluster == b.NbCluster, "NbCluster");
    part(a.ClusterColumn == b.ClusterColumn, "ClusterColumn");
    part(a.MergeSchedule == b.MergeSchedule, "MergeSchedule");
    part(a.SplitMarks == b.SplitMarks, "SplitMarks");
    part(a.Comparisons == b.Comparisons, "Comparisons");
    part(a.RatingMinimum == b.RatingMinimum && a.RatingMaximum == b.RatingMaximum, "rating range");
    return out;
}
