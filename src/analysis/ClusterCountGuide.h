#pragma once

#include "ScheduleInfo.h"
#include "SquareTable.h"

#include <functional>
#include <vector>

// A guide to the number of clusters, read off the clustering tree: for each count K, how well the K clusters
// of the cut hold together (the mean silhouette width) and which two of them the next merge joins, so that a
// user can step through the tree from many clusters to few.

// The largest count the guide looks at: beyond it a map of clusters is no longer read as one.
inline constexpr int kGuideMaxClusters = 20;

struct ClusterCountStep {
    int clusters = 0;        // K
    double silhouette = 0.0; // mean silhouette width of the K clusters
    // The merge that takes K clusters to K − 1: its two clusters, each as its statements' numbers (from 1)
    // in increasing order; `kept` is the one the tree keeps, whose first statement is the lower.
    std::vector<int> kept;
    std::vector<int> absorbed;
};

// The mean over all statements of s(i) = (b − a) / max(a, b), a being i's mean dissimilarity to the other
// members of its cluster and b the least of its mean dissimilarities to the members of another cluster;
// the dissimilarity is 1 − similarity, that of the clustering. A statement alone in its cluster has s = 0 by
// the usual convention, and so has one whose a and b are both 0. `clusterOf` gives each statement's cluster
// (any labels from 0 to n − 1); at least two clusters.
double MeanSilhouetteWidth(const std::vector<int>& clusterOf, const SquareTable<double>& similarity);

// The guide for K from min(kGuideMaxClusters, n − 1) down to 2, in that order. `schedule` is the tree as
// Study::MergeSchedule keeps it (1-based representatives, n entries, the last carrying no merge) and
// `similarity` the n × n similarities it was built from, whole (the clustering overwrites its own copy).
// Empty below 3 statements, and when the schedule is no tree of these n statements (another count, or a
// merge that joins no two present clusters by their lowest statements).
std::vector<ClusterCountStep> ComputeClusterCountGuide(const std::vector<ScheduleInfo>& schedule,
                                                       const SquareTable<double>& similarity);

// Rows first … last − 1 of n × n similarities, row after row, n values each; read until the next call.
using SimilarityRows = std::function<const double*(int first, int last)>;

// The same guide, the same widths to the bit, from the similarities of n statements given a few rows at a
// time: each row is read once for every count K, so that no n × n table need be held (the largest study's
// similarities and their counts take 300 MB).
std::vector<ClusterCountStep> ComputeClusterCountGuide(const std::vector<ScheduleInfo>& schedule, int n,
                                                       const SimilarityRows& rows);
