#include "ClusterCountGuide.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>

double MeanSilhouetteWidth(const std::vector<int>& clusterOf, const SquareTable<double>& similarity) {
    const int n = similarity.Size();
    if (n < 2 || static_cast<int>(clusterOf.size()) != n)
        return 0.0;
    // Clusters numbered 0..K − 1 in the order first met.
    std::vector<int> index(static_cast<std::size_t>(n), -1);
    std::vector<int> cluster(static_cast<std::size_t>(n));
    std::vector<int> size;
    for (int i = 0; i < n; ++i) {
        int& k = index[static_cast<std::size_t>(clusterOf[static_cast<std::size_t>(i)])];
        if (k < 0) {
            k = static_cast<int>(size.size());
            size.push_back(0);
        }
        cluster[static_cast<std::size_t>(i)] = k;
        ++size[static_cast<std::size_t>(k)];
    }
    const std::size_t clusters = size.size();
    std::vector<double> sum(clusters);
    double total = 0.0;
    for (int i = 0; i < n; ++i) {
        const std::size_t own = static_cast<std::size_t>(cluster[static_cast<std::size_t>(i)]);
        if (size[own] == 1)
            continue;
        std::fill(sum.begin(), sum.end(), 0.0);
        for (int j = 0; j < n; ++j)
            if (j != i)
                sum[static_cast<std::size_t>(cluster[static_cast<std::size_t>(j)])] += 1.0 - similarity(i, j);
        const double a = sum[own] / double(size[own] - 1);
        double b = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < clusters; ++k)
            if (k != own)
                b = std::min(b, sum[k] / double(size[k]));
        const double spread = std::max(a, b);
        if (spread > 0.0 && spread < std::numeric_limits<double>::infinity())
            total += (b - a) / spread;
    }
    return total / double(n);
}

std::vector<ClusterCountStep> ComputeClusterCountGuide(const std::vector<ScheduleInfo>& schedule,
                                                       const SquareTable<double>& similarity) {
    const int n = similarity.Size();
    if (n < 3 || static_cast<int>(schedule.size()) != n)
        return {};
    // Each cluster is known by its lowest statement (from 0), as the schedule names it.
    std::vector<int> clusterOf(static_cast<std::size_t>(n));
    std::vector<std::vector<int>> members(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        clusterOf[static_cast<std::size_t>(i)] = i;
        members[static_cast<std::size_t>(i)] = {i + 1};
    }
    const int top = std::min(kGuideMaxClusters, n - 1);
    std::vector<ClusterCountStep> steps;
    steps.reserve(static_cast<std::size_t>(std::max(top - 1, 0)));
    for (int m = 0; m + 1 < n; ++m) {
        const int kept = schedule[static_cast<std::size_t>(m)].Kept - 1;
        const int absorbed = schedule[static_cast<std::size_t>(m)].Absorbed - 1;
        if (kept < 0 || kept >= absorbed || absorbed >= n ||
            clusterOf[static_cast<std::size_t>(kept)] != kept ||
            clusterOf[static_cast<std::size_t>(absorbed)] != absorbed)
            return {};
        std::vector<int>& keptMembers = members[static_cast<std::size_t>(kept)];
        std::vector<int>& absorbedMembers = members[static_cast<std::size_t>(absorbed)];
        const int clusters = n - m;
        if (clusters <= top)
            steps.push_back(
                {clusters, MeanSilhouetteWidth(clusterOf, similarity), keptMembers, absorbedMembers});
        for (const int s : absorbedMembers)
            clusterOf[static_cast<std::size_t>(s - 1)] = kept;
        std::vector<int> joined;
        joined.reserve(keptMembers.size() + absorbedMembers.size());
        std::merge(keptMembers.begin(), keptMembers.end(), absorbedMembers.begin(), absorbedMembers.end(),
                   std::back_inserter(joined));
        keptMembers = std::move(joined);
        absorbedMembers.clear();
    }
    return steps;
}
