#pragma once

#include "SquareTable.h"

#include <cstdint>
#include <vector>

struct Study;
struct AnalysisState;
struct ClusteringTree;

// The cluster table of "Grouper" (CGrid): "No.", "Énoncés", one mean column per rating variable,
// "Spécificité", and a hidden last column with each row's cluster number, whose header holds the number of
// clusters of the cut. Statement rows in leaf order, a mean row after each cluster.

// A fresh table for a run: the header (rating variables named as in the ratings table) and one row per
// statement in leaf order, number and text; every other cell empty. ClusterColumn becomes V + 3.
void FillClusterTable(Study& study, const std::vector<std::int32_t>& LeafOrder, int n);

// The number of clusters a run starts with: 2 below 20 statements, else one cluster per 8 statements, within
// the range of the cluster count.
int DefaultClusterCount(int n);

// Cuts the tree of the last run into `clusters` clusters: drops the previous mean rows, replays the first
// n − K merges on the rows, numbers the clusters 1..K from the top, puts K in the cluster column's header and
// hides that column, then writes the means, mean rows and specificities. Sets Modified. A table that does not
// hold the run's statements (it cannot, while the tree is in memory) is left as it is; false then.
bool CutClusterTable(Study& study, const AnalysisState& analysis, int clusters);
// The same over a tree and co-occurrences that are not yet the analysis's: a run cuts its table before it
// keeps what it computed.
bool CutClusterTable(Study& study, const ClusteringTree& tree, const SquareTable<std::int32_t>& cooccurrences,
                     int clusters);
