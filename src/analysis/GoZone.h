#pragma once

#include "ClusterSummary.h"
#include "SideMeans.h"

#include <optional>
#include <vector>

// A go-zone of side X against side Y: each statement with a mean on both at (mean X, mean Y); the split lines
// at the mean of the plotted X values and of the plotted Y values; each statement in a quadrant. "Above" is
// strictly above: a statement on its line (by SameMean, whatever the rounding of the line's sum) is not.
enum class GoZoneQuadrant {
    Go,      // X and Y strictly above their lines: « Go »
    HighX,   // X only
    HighY,   // Y only
    Neither, // neither
};

struct GoZoneStatement {
    int statement = 0; // its number, from 1
    double x = 0.0;
    double y = 0.0;
    GoZoneQuadrant quadrant = GoZoneQuadrant::Neither;
};

struct GoZone {
    double xMean = 0.0; // the split lines; NaN when no statement is plotted
    double yMean = 0.0;
    std::vector<GoZoneStatement> statements; // statement order
    std::optional<double> r;                 // over the plotted statements
    std::vector<int> leftOut;                // statements without a mean on a side (numbers from 1)
};

// `onlyCluster`: the index in `clusters` of the one cluster to plot (its lines are then the means of its
// plotted statements), or none for every statement. An index out of the list plots nothing.
GoZone ComputeGoZone(const SideMeans& x, const SideMeans& y, const ClusterSummaryList& clusters,
                     std::optional<int> onlyCluster = std::nullopt);
