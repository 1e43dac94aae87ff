/*
 * Places each requested statement at its pair of side means, draws the split lines at the mean of
 * the plotted X values and of the plotted Y values, then puts each plotted statement in a
 * quadrant. `candidates` chooses the statement numbers: every statement, or one cluster's members
 * sorted and without repeats. `hasMean` and `meanOf` read a side's entries by number from 1.
 * `above` decides what counts as strictly above a line. A statement without a mean on either side
 * goes to `leftOut` and affects neither the lines nor r.
 */
#include "GoZone.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// A number outside 1..size, or an entry with no ratings (count 0), has no mean. A side shorter
// than the other therefore leaves its missing statements out instead of reading past its end.
bool hasMean(const SideMeans& side, int s) {
    return s >= 1 && static_cast<std::size_t>(s) <= side.statements.size() &&
           side.statements[static_cast<std::size_t>(s - 1)].count > 0;
}

// Only valid after hasMean has accepted `s`.
double meanOf(const SideMeans& side, int s) {
    return side.statements[static_cast<std::size_t>(s - 1)].mean;
}

// The statements asked for, by number in increasing order: every statement, or one cluster's.
std::vector<int> candidates(const SideMeans& x, const SideMeans& y, const ClusterSummaryList& clusters,
                            std::optional<int> onlyCluster) {
    std::vector<int> numbers;
    if (!onlyCluster) {
        // With sides of unequal length, every number up to the longer one is a candidate. For
        // example, if X has 5 statements and Y has 4, the candidates are 1..5 and statement 5 ends
        // up in leftOut.
        numbers.resize(std::max(x.statements.size(), y.statements.size()));
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }
    if (*onlyCluster < 0 || static_cast<std::size_t>(*onlyCluster) >= clusters.size())
        return numbers;
    const auto& members = clusters[static_cast<std::size_t>(*onlyCluster)].second.Members;
    numbers.assign(members.begin(), members.end());
    std::sort(numbers.begin(), numbers.end());
    // A member listed twice would otherwise be plotted twice and weigh twice in the lines and in
    // r.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Strictly above the line. A statement whose mean is the line's own value (the mean of 1, 9/7 and 11/7 is
// 9/7) may come out a rounding above it, and would change zones for nothing: that is on the line.
bool above(double value, double line) {
    return value > line && !SameMean(value, line);
}

} // namespace

GoZone ComputeGoZone(const SideMeans& x, const SideMeans& y, const ClusterSummaryList& clusters,
                     std::optional<int> onlyCluster) {
    GoZone zone;
    std::vector<double> xs;
    std::vector<double> ys;
    for (const int s : candidates(x, y, clusters, onlyCluster)) {
        if (!hasMean(x, s) || !hasMean(y, s)) {
            zone.leftOut.push_back(s);
            continue;
        }
        zone.statements.push_back({s, meanOf(x, s), meanOf(y, s), GoZoneQuadrant::Neither});
        xs.push_back(meanOf(x, s));
        ys.push_back(meanOf(y, s));
    }
    // When nothing is plotted, the lines are NaN and r stays empty, so callers must test before
    // drawing.
    if (zone.statements.empty()) {
        zone.xMean = zone.yMean = std::numeric_limits<double>::quiet_NaN();
        return zone;
    }
    zone.xMean = std::accumulate(xs.begin(), xs.end(), 0.0) / double(xs.size());
    zone.yMean = std::accumulate(ys.begin(), ys.end(), 0.0) / double(ys.size());
    for (GoZoneStatement& point : zone.statements) {
        const bool highX = above(point.x, zone.xMean);
        const bool highY = above(point.y, zone.yMean);
        // Both high is tested first, so a statement above both lines is « Go » rather than HighX.
        point.quadrant = highX && highY ? GoZoneQuadrant::Go
                         : highX        ? GoZoneQuadrant::HighX
                         : highY        ? GoZoneQuadrant::HighY
                                        : GoZoneQuadrant::Neither;
    }
    zone.r = Pearson(xs, ys);
    return zone;
}
