#pragma once

#include "ClusterSummary.h"
#include "SideMeans.h"

#include <optional>
#include <vector>

// A pattern match between sides A (left) and B (right): each cluster's mean on both, and Pearson's r over
// the clusters that have both (« — » when there is none: fewer than 3 such clusters or a zero variance).
struct PatternMatchCluster {
    QString name;
    double left = 0.0;  // NaN when the cluster has no mean on A
    double right = 0.0; // NaN when none on B
    int leftStatements = 0;
    int rightStatements = 0;
    double difference() const { return right - left; } // B − A
};

struct PatternMatch {
    std::vector<PatternMatchCluster> clusters; // the order of the clusters given
    std::optional<double> r;
    QStringList leftOut; // the clusters without a mean on one side, left out of r
};

PatternMatch MatchPatterns(const SideMeans& left, const SideMeans& right, const ClusterSummaryList& clusters);
