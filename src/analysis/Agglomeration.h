#pragma once

#include "ScheduleInfo.h"
#include "SquareTable.h"

#include <cstdint>
#include <vector>

class Progress;

// The merges of a clustering run by the representatives (lowest 0-based statement index) of the two clusters
// joined, the kept one having the lower representative. Kept in memory for cutting the tree again.
struct MergeHistory {
    std::vector<std::int32_t> MergeKeptRep;
    std::vector<std::int32_t> MergeAbsorbedRep;

    int MergeCount() const { return static_cast<int>(MergeKeptRep.size()); }
    bool operator==(const MergeHistory&) const = default;
};

// Group-average (UPGMA) agglomeration of the n statements of `similarity`, which it overwrites. The table
// must be symmetric, as similarities are: it is read along rows where the method reads columns.
//
// Each step joins the most similar pair of active clusters. The active clusters are numbered by position
// 0..m−1 in increasing order of representative, and ties go to the pair found first when the rows are read
// in increasing order and each row from its last column down, taking only a strictly greater value: the
// smallest first position, then the largest second one. The merged cluster's similarity to every other one
// is (size_i·S_qi + size_j·S_qj) / (size_i + size_j), evaluated in exactly that order, since the tie rule
// makes the tree depend on the last bit.
//
// `schedule` receives n entries: entry k the positions (i, j) of merge k at its step and the similarity at
// which it happened (the last entry carries no merge); `history` receives the n − 1 merges by representative.
//
// The result is that of the stored-matrix method (scan the whole upper triangle, then move the later rows and
// columns over the absorbed one) with the same values bit for bit, but each row keeps its best column, and
// only the rows whose best column changed are read again, so a run costs about n² instead of n³.
void Agglomerate(SquareTable<double>& similarity, std::vector<ScheduleInfo>& schedule, MergeHistory& history);
// The same, telling `progress` of each merge done (n − 1 in all). False when the user stopped it: the table,
// the schedule and the history are then half-made, to be dropped.
bool Agglomerate(SquareTable<double>& similarity, std::vector<ScheduleInfo>& schedule, MergeHistory& history,
                 Progress& progress);

// The positions recorded in the schedule refer to the shrinking list of clusters; this turns them into the
// 1-based numbers of the representatives (the history's pairs plus one), undoing the removals from the last
// to the first. The entry without a merge goes through the same steps.
void ConvertMergeSchedule(std::vector<ScheduleInfo>& schedule);
