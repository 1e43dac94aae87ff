/*
 * Correlates each sorter's same-pile choices with the group totals over all statement pairs, then
 * summarises the r values to flag sorters who agree little. CountCorrelation turns the sums from
 * SharedPairCounts into an optional r, and `sorts` supplies the row and participant at the same
 * index. Flagging runs last because it needs the threshold.
 */
#include "SorterAgreement.h"

#include "CountCorrelation.h"
#include "SharedPairCounts.h"
#include "SideMeans.h"
#include "ValidSorts.h"

#include <cmath>
#include <cstddef>

SorterAgreements ComputeSorterAgreement(const SharedPairCounts& shared,
                                        const std::vector<SorterPiles>& sorts) {
    SorterAgreements result;
    if (shared.Statements() < 3)
        return result;
    std::vector<double> values;
    for (int s = 0; s < shared.Sorters(); ++s) {
        const CountCorrelation correlation(shared.SorterAgainstTotal(s));
        const SorterPiles& sort = sorts[static_cast<std::size_t>(s)];
        SorterAgreement agreement{sort.row, sort.participant, correlation.R(), false};
        if (agreement.r)
            values.push_back(*agreement.r);
        result.sorters.push_back(agreement);
    }

    if (!values.empty()) {
        double sum = 0.0;
        for (const double r : values)
            sum += r;
        result.mean = sum / double(values.size());
    }
    if (values.size() >= 2) {
        double squares = 0.0;
        for (const double r : values)
            squares += (r - *result.mean) * (r - *result.mean);
        result.sd = std::sqrt(squares / double(values.size() - 1));
        // Example: r values 0.8, 0.6 and 0.7 give mean 0.7, sd 0.1 and threshold 0.5.
        result.threshold = *result.mean - 2.0 * *result.sd;
    }
    // Sorters who agree equally may differ from their mean in the last digits: that is no distance below it.
    auto below = [&result](double r) { return r < *result.threshold && !SameMean(r, *result.threshold); };
    for (SorterAgreement& agreement : result.sorters)
        agreement.flagged = !agreement.r || (result.threshold && below(*agreement.r));
    return result;
}
