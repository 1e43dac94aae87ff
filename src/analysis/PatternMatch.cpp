/*
 * Pairs each cluster's mean on side A with its mean on side B, in the given cluster order, and
 * takes Pearson's r only over clusters that have both; the others are named in leftOut.
 */
#include "PatternMatch.h"

#include <cmath>
#include <limits>

namespace {

// A cluster's mean on a side, NaN when it has none (or the side was computed over other clusters).
ClusterSideMean clusterMean(const SideMeans& side, std::size_t k) {
    // An index beyond the side's clusters counts the same as an empty cluster.
    if (k < side.clusters.size() && side.clusters[k].statements > 0)
        return side.clusters[k];
    return {std::numeric_limits<double>::quiet_NaN(), 0};
}

} // namespace

PatternMatch MatchPatterns(const SideMeans& left, const SideMeans& right,
                           const ClusterSummaryList& clusters) {
    PatternMatch match;
    std::vector<double> a;
    std::vector<double> b;
    match.clusters.reserve(clusters.size());
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const ClusterSideMean l = clusterMean(left, k);
        const ClusterSideMean r = clusterMean(right, k);
        match.clusters.push_back({clusters[k].first, l.mean, r.mean, l.statements, r.statements});
        // A cluster missing a side still gets its row, but stays out of a and b, which keeps them
        // aligned pair by pair.
        if (l.statements > 0 && r.statements > 0) {
            a.push_back(l.mean);
            b.push_back(r.mean);
        } else {
            match.leftOut.append(clusters[k].first);
        }
    }
    match.r = Pearson(a, b);
    return match;
}
