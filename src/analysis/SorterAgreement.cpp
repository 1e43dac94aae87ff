#include "SorterAgreement.h"

#include "CoSortedPairs.h"
#include "CountCorrelation.h"
#include "SideMeans.h"
#include "ValidSorts.h"

#include <cmath>
#include <cstddef>

SorterAgreements ComputeSorterAgreement(const CoSortedPairs& pairs, const std::vector<SorterPiles>& sorts) {
    SorterAgreements result;
    if (pairs.Statements() < 3)
        return result;
    const std::size_t count = pairs.Pairs();
    const std::vector<std::int32_t>& total = pairs.Total();
    std::vector<double> values;
    for (int s = 0; s < pairs.Sorters(); ++s) {
        CountCorrelation correlation;
        for (std::size_t pair = 0; pair < count; ++pair)
            correlation.Add(pairs.Together(pair, s) ? 1 : 0, total[pair]);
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
        result.threshold = *result.mean - 2.0 * *result.sd;
    }
    // Sorters who agree equally may differ from their mean in the last digits: that is no distance below it.
    auto below = [&result](double r) { return r < *result.threshold && !SameMean(r, *result.threshold); };
    for (SorterAgreement& agreement : result.sorters)
        agreement.flagged = !agreement.r || (result.threshold && below(*agreement.r));
    return result;
}
