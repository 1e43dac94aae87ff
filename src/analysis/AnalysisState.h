#pragma once

#include "Agglomeration.h"
#include "Similarity.h"

#include <cstdint>
#include <vector>

// The tree of the last clustering run, in memory only: cutting it again replays its merges over the table,
// which shows the statements in leaf order.
struct ClusteringTree {
    int n = 0; // statements clustered
    MergeHistory history;
    std::vector<std::int32_t> LeafOrder;
};

// What the analysis computed from the open study and keeps between the user's steps. It is not part of the
// study: it can always be computed again from it, and a study copy should not carry megabytes of tables.
// The window owns one for its life.
struct AnalysisState {
    SimilarityTables similarity;
    ClusteringTree tree;
    // A run asks for the cluster table's rows to be fitted to their texts at the next cut; the window clears
    // it once it has done so.
    bool FitClusterRows = false;
};
