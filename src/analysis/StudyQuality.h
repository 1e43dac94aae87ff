#pragma once

#include "ClusterCountGuide.h"
#include "QualityOptions.h"
#include "SortChecks.h"
#include "SorterAgreement.h"
#include "SplitHalf.h"

#include <QString>

#include <optional>
#include <vector>

struct StatementMap;
struct Study;

// How good a study is, in figures a researcher reports: the sorts that look careless, how far each sorter
// agrees with the group, how reliable the sorts and ratings are, how well the statement map shows the
// sorts, and how well each number of clusters holds together. A figure that does not exist for this study
// (too few sorters, statements or raters; no map; no clustering) is none, shown « — ».

struct RatingReliability {
    QString variable;                                // as the rating store's header names it
    std::optional<SplitHalfReliability> reliability; // none with fewer than 4 raters or 3 statements
};

struct StudyQuality {
    int statements = 0; // N, as the sorts are read
    int sorters = 0;    // valid sorts
    QualityOptions options;

    std::vector<SortCheck> sortChecks; // every valid sort, warnings or none, in table order
    SorterAgreements agreement;
    std::optional<SplitHalfReliability> sortReliability;
    std::vector<RatingReliability> ratingReliability; // the store's variables in order, each name once

    // The statement map given: its Kruskal stress-1 and r between T and its distances (negative for a map
    // that places statements sorted together close; MapFit.h). None without a map of these N statements.
    std::optional<double> mapStress;
    std::optional<double> mapR;

    // From the tree of the last clustering (Study::MergeSchedule) and the present sorts' similarities, as a
    // run computes them; empty when there is no tree of these statements (ClusterCountGuide.h).
    std::vector<ClusterCountStep> clusterGuide;
};

// Every figure of the study, the splits drawn with `options`; `map` is the statement map of the study's
// present sorts (StatementMapState, ComputeStatementMap), or null when there is none. The same study, map
// and options always give the same figures.
//
// Nothing of size N² is held, let alone N² × P: the sorts' piles, the P × P counts of the pairs each two
// sorts share (SharedPairCounts) and a few rows of the pairs at a time. Steps, N statements and P sorters:
// P²·N/2 for the shared pairs, then P² per split and P per sorter; the pairs the sorts put together, counted
// twice for the map's fit; the piles' pairs once for the cluster guide's similarities, which each of its 19
// cuts reads in N² steps. At 600 × 100 with 100 splits: a tenth of a second and 2 MB. At the largest study
// taken, 5,000 × 600: 10⁹ steps for the shared pairs, 2·10⁹ each for the fit and the guide's similarities,
// 5·10⁸ for its cuts, about 15 s, and 40 MB (the piles twice over). Sorts that place statements in several
// piles add P·M/64 words each, M being those statements' pairs (SharedPairCounts).
StudyQuality ComputeStudyQuality(const Study& study, const StatementMap* map, const QualityOptions& options);
