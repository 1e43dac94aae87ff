#include "StudyQuality.h"

#include "CoSortedPairs.h"
#include "JaccardRows.h"
#include "MapFit.h"
#include "Ratings.h"
#include "SharedPairCounts.h"
#include "SideMeans.h"
#include "StatementMap.h"
#include "Study.h"
#include "TextRoutines.h"
#include "ValidSorts.h"

#include <QStringList>

namespace {

// The rating variables as the store's header names them, each name once: the means find a variable by its
// name, so a second of the same name could show nothing of its own.
QStringList storedVariables(const Study& study) {
    QStringList names;
    const std::optional<int> count = RatingVariableCount(study);
    if (!count || study.RatingList.isEmpty())
        return names;
    for (int j = 1; j <= *count; ++j) {
        const QString name = FieldView(study.RatingList.first(), j + 1).toString();
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

} // namespace

StudyQuality ComputeStudyQuality(const Study& study, const StatementMap* map, const QualityOptions& options) {
    StudyQuality quality;
    quality.options = options;
    const int n = SortedStatementCount(study);
    quality.statements = n;

    const std::vector<SorterPiles> sorts = ReadValidSorts(study);
    quality.sorters = static_cast<int>(sorts.size());
    quality.sortChecks = CheckSorts(sorts, n);
    {
        // Released before the cluster guide reads the sorts anew.
        const CoSortedPairs pairs(sorts, n);
        const SharedPairCounts shared(pairs);
        quality.agreement = ComputeSorterAgreement(shared, sorts);
        quality.sortReliability = SortSplitHalf(shared, options);
        if (map && static_cast<int>(map->coordinates.size()) == n && n >= 3) {
            quality.mapStress = map->stress;
            quality.mapR = MapDistanceCorrelation(pairs, map->coordinates);
        }
    }

    for (const QString& variable : storedVariables(study))
        quality.ratingReliability.push_back(
            {variable, RatingSplitHalf(VariableRatings(study, variable), n, options)});

    // The similarities a clustering run computes from the present sorts (every row of the sorts table).
    if (n >= 3 && static_cast<int>(study.MergeSchedule.size()) == n) {
        JaccardRows similarities(sorts, n);
        quality.clusterGuide =
            ComputeClusterCountGuide(study.MergeSchedule, n, [&similarities](int first, int last) {
                return similarities.Rows(first, last);
            });
    }
    return quality;
}
