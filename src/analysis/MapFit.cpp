#include "MapFit.h"

#include "CoSortedPairs.h"
#include "SideMeans.h"
#include "StatementMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Rows of T a block holds: about a megabyte of counts.
int blockRows(int n) {
    return std::max(1, (1 << 18) / std::max(n, 1));
}

// Pearson (SideMeans.cpp) over the pairs (T, distance) in the triangle's order, without holding them:
// `rowTotals(first, last, totals)` gives T for those rows as CoSortedPairs::RowTotals does. The pairs with a
// value that is not finite are left out, the means are summed in the same order, the deviations in a second
// reading: the same operations on the same values, so the same r.
template <class RowTotals>
std::optional<double> totalsAgainstDistances(const std::vector<MapPoint>& coordinates, RowTotals rowTotals) {
    const int n = static_cast<int>(coordinates.size());
    std::vector<std::int32_t> totals;
    // Calls use(T, distance) for every pair whose both values are finite.
    auto forEachPair = [&](auto use) {
        for (int first = 0; first + 1 < n; first += blockRows(n)) {
            const int last = std::min(first + blockRows(n), n - 1);
            rowTotals(first, last, totals);
            for (int i = first; i < last; ++i) {
                const MapPoint& a = coordinates[static_cast<std::size_t>(i)];
                const std::int32_t* row =
                    totals.data() + static_cast<std::size_t>(i - first) * std::size_t(n);
                for (int j = i + 1; j < n; ++j) {
                    const MapPoint& b = coordinates[static_cast<std::size_t>(j)];
                    const double together = row[j];
                    const double distance = std::hypot(a.x - b.x, a.y - b.y);
                    if (std::isfinite(together) && std::isfinite(distance))
                        use(together, distance);
                }
            }
        }
    };

    std::size_t count = 0;
    double meanA = 0.0;
    double meanB = 0.0;
    double lowA = 0.0;
    double highA = 0.0;
    double lowB = 0.0;
    double highB = 0.0;
    forEachPair([&](double x, double y) {
        lowA = count == 0 ? x : std::min(lowA, x);
        highA = count == 0 ? x : std::max(highA, x);
        lowB = count == 0 ? y : std::min(lowB, y);
        highB = count == 0 ? y : std::max(highB, y);
        ++count;
        meanA += x;
        meanB += y;
    });
    if (count < 3 || SameMean(lowA, highA) || SameMean(lowB, highB))
        return std::nullopt;
    meanA /= double(count);
    meanB /= double(count);
    double sab = 0.0;
    double saa = 0.0;
    double sbb = 0.0;
    forEachPair([&](double x, double y) {
        sab += (x - meanA) * (y - meanB);
        saa += (x - meanA) * (x - meanA);
        sbb += (y - meanB) * (y - meanB);
    });
    if (saa <= 0.0 || sbb <= 0.0)
        return std::nullopt;
    return std::clamp(sab / std::sqrt(saa * sbb), -1.0, 1.0);
}

} // namespace

std::optional<double> MapDistanceCorrelation(const CoSortedPairs& pairs,
                                             const std::vector<MapPoint>& coordinates) {
    const int n = static_cast<int>(coordinates.size());
    if (n < 3 || pairs.Statements() != n)
        return std::nullopt;
    return totalsAgainstDistances(coordinates,
                                  [&pairs](int first, int last, std::vector<std::int32_t>& totals) {
                                      pairs.RowTotals(first, last, totals);
                                  });
}

std::optional<double> MapDistanceCorrelation(const std::vector<std::int32_t>& total,
                                             const std::vector<MapPoint>& coordinates) {
    const int n = static_cast<int>(coordinates.size());
    if (n < 3 || PairCount(n) != total.size())
        return std::nullopt;
    return totalsAgainstDistances(coordinates, [&total, n](int first, int last,
                                                           std::vector<std::int32_t>& totals) {
        const auto width = static_cast<std::size_t>(n);
        totals.assign(static_cast<std::size_t>(last - first) * width, 0);
        for (int i = first; i < last; ++i) {
            const std::size_t rowStart = PairCount(n) - PairCount(n - i);
            std::copy_n(total.begin() + static_cast<std::ptrdiff_t>(rowStart), n - 1 - i,
                        totals.begin() +
                            static_cast<std::ptrdiff_t>(std::size_t(i - first) * width + std::size_t(i) + 1));
        }
    });
}
