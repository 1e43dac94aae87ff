#pragma once

#include "Agglomeration.h"
#include "ClusterSummary.h"
#include "MDS.h"
#include "Similarity.h"
#include "StatementMapState.h"

#include <cstdint>
#include <memory>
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
// The two cluster maps. A configuration's rows belong to the clusters it was computed for, in that order:
// the bar chart re-sorts the summary later, and a bubble must keep its own name and size.
struct ClusterMaps {
    TMDS Map2DEngine;
    TMDS Map3DEngine;
    ClusterSummaryList Map2DClusters;
    ClusterSummaryList Map3DClusters;
    // The dissimilarities the last map was computed from (one matrix serves both maps in turn).
    std::unique_ptr<T2dMatrix> ClusterDissimilarityMatrix;
};

struct AnalysisState {
    SimilarityTables similarity;
    ClusteringTree tree;
    // A run asks for the cluster table's rows to be fitted to their texts at the next cut; the window clears
    // it once it has done so.
    bool FitClusterRows = false;
    // The clusters of the adjusted table as the bar chart last read and sorted them, and the variable it
    // sorted them by.
    ClusterSummaryList ClusterSummary;
    int BarChartVariable = 0;
    ClusterMaps maps;
    StatementMapState statementMap;
};
