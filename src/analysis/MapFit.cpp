#include "MapFit.h"

#include "CoSortedPairs.h"
#include "SideMeans.h"
#include "StatementMap.h"

#include <cmath>
#include <cstddef>

std::optional<double> MapDistanceCorrelation(const std::vector<std::int32_t>& total,
                                             const std::vector<MapPoint>& coordinates) {
    const int n = static_cast<int>(coordinates.size());
    if (n < 3 || PairCount(n) != total.size())
        return std::nullopt;
    std::vector<double> together(total.begin(), total.end());
    std::vector<double> distance;
    distance.reserve(total.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const MapPoint& a = coordinates[static_cast<std::size_t>(i)];
            const MapPoint& b = coordinates[static_cast<std::size_t>(j)];
            distance.push_back(std::hypot(a.x - b.x, a.y - b.y));
        }
    return Pearson(together, distance);
}
