#pragma once

#include "ClusterSummary.h"
#include "Subgroup.h"

#include <QString>

#include <optional>
#include <vector>

struct Study;

// A statement on a side: the mean of the variable's ratings by the subgroup's participants who rated it,
// unrounded, with their count and sample standard deviation (n − 1; NaN below 2 ratings). No rating: count 0
// and a NaN mean. The ratings are those the ratings table shows for the present participants and statements
// (the first line of a pair in the store wins); a cell that holds no whole number is no rating, and a whole
// number outside the range counts as it is, as in the cluster means of the adjusted table.
struct StatementSideMean {
    int count = 0;
    double mean = 0.0;
    double sd = 0.0;
};

// A cluster on a side (clusters of the adjusted table): the mean of its statements' means that exist,
// unrounded, and how many statements it rests on (0: NaN mean).
struct ClusterSideMean {
    double mean = 0.0;
    int statements = 0;
};

struct SideMeans {
    std::vector<StatementSideMean> statements; // statement order (index s − 1 for statement s)
    std::vector<ClusterSideMean> clusters;     // the order of the ClusterSummaryList given
};

// The means of `side` over the study's ratings (RatingList); clusters as listed (members numbered from 1). A
// variable the store's header does not name, or a subgroup of nobody, gives no rating anywhere. One mean per
// statement of the statements table, by number (two statements of the same text keep their own).
SideMeans ComputeSideMeans(const Study& study, const Side& side, const ClusterSummaryList& clusters);

// One rating of a variable as ComputeSideMeans reads it: participant (data row of the participants table,
// from 1), statement (from 1) and the whole number.
struct VariableRating {
    int participant = 0;
    int statement = 0;
    int value = 0;
};

// Every rating of `variable` by the present participants, by the rule of ComputeSideMeans, in the store's
// order; none when the store's header does not name the variable.
std::vector<VariableRating> VariableRatings(const Study& study, const QString& variable);

// Means are ratios of whole numbers reached through different sums, so one mean may come out a rounding
// away from another that is the same ratio: means closer than a billionth of their size are taken as the
// same, far below any difference a reader of the charts could see.
inline constexpr double kSameMeanTolerance = 1e-9;
bool SameMean(double a, double b);

// Pearson's correlation of paired values; nothing with fewer than 3 pairs or a zero variance on either side
// (values all the same mean, by SameMean). Pairs holding a NaN are left out.
std::optional<double> Pearson(const std::vector<double>& a, const std::vector<double>& b);
