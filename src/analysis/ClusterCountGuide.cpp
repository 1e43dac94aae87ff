/*
 * Scores the cuts of a clustering tree by their mean silhouette width and records, for each
 * cluster count from the top down to 2, the two clusters the next merge joins. The merge schedule
 * is replayed whole first, and each cut's cluster labels are frozen in a SilhouetteSum. The
 * similarities are then read once, a block of rows at a time, and every row is fed to every cut,
 * so no table beyond one block need be held.
 */
#include "ClusterCountGuide.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// The silhouette widths of one cut of the statements, added up a row of similarities at a time.
class SilhouetteSum {
  public:
    // Relabels the given clusters densely: clusterOf {4, 4, 1} gives cluster_ {0, 0, 1} and size_
    // {2, 1}. `index` has n slots, so every label must be below n.
    explicit SilhouetteSum(const std::vector<int>& clusterOf)
        : n_(static_cast<int>(clusterOf.size())), cluster_(clusterOf.size()) {
        // Clusters numbered 0..K − 1 in the order first met.
        std::vector<int> index(clusterOf.size(), -1);
        for (int i = 0; i < n_; ++i) {
            int& k = index[static_cast<std::size_t>(clusterOf[static_cast<std::size_t>(i)])];
            if (k < 0) {
                k = static_cast<int>(size_.size());
                size_.push_back(0);
            }
            cluster_[static_cast<std::size_t>(i)] = k;
            ++size_[static_cast<std::size_t>(k)];
        }
        sum_.resize(size_.size());
    }

    // Statement i's width, from its similarity to every statement j at similarity[j].
    void AddRow(int i, const double* similarity) {
        // A statement alone in its cluster adds nothing, which is its width of 0, yet Mean still
        // counts it.
        const std::size_t own = static_cast<std::size_t>(cluster_[static_cast<std::size_t>(i)]);
        if (size_[own] == 1)
            return;
        // sum_ is shared by all rows, so it is cleared before each one.
        std::fill(sum_.begin(), sum_.end(), 0.0);
        for (int j = 0; j < n_; ++j)
            if (j != i)
                sum_[static_cast<std::size_t>(cluster_[static_cast<std::size_t>(j)])] += 1.0 - similarity[j];
        // The own cluster is divided by its size less one because i itself was left out of its
        // sum.
        const double a = sum_[own] / double(size_[own] - 1);
        // With a single cluster b stays infinite, the test below fails and the row adds 0.
        double b = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < sum_.size(); ++k)
            if (k != own)
                b = std::min(b, sum_[k] / double(size_[k]));
        const double spread = std::max(a, b);
        // A spread of 0 means a and b are both 0, which also adds 0.
        if (spread > 0.0 && spread < std::numeric_limits<double>::infinity())
            total_ += (b - a) / spread;
    }

    // Divided by all n statements, singletons included.
    double Mean() const { return total_ / double(n_); }

  private:
    int n_ = 0;
    std::vector<int> cluster_;
    std::vector<int> size_;
    std::vector<double> sum_;
    double total_ = 0.0;
};

// Rows of similarities read at a time: about a megabyte.
int blockRows(int n) {
    // 1 << 17 doubles take 1 MB: for n = 1000 that is 131 rows, and at least one row however large
    // n is.
    return std::max(1, (1 << 17) / std::max(n, 1));
}

} // namespace

double MeanSilhouetteWidth(const std::vector<int>& clusterOf, const SquareTable<double>& similarity) {
    const int n = similarity.Size();
    if (n < 2 || static_cast<int>(clusterOf.size()) != n)
        return 0.0;
    SilhouetteSum sum(clusterOf);
    for (int i = 0; i < n; ++i)
        sum.AddRow(i, &similarity(i, 0));
    return sum.Mean();
}

std::vector<ClusterCountStep> ComputeClusterCountGuide(const std::vector<ScheduleInfo>& schedule,
                                                       const SquareTable<double>& similarity) {
    // The whole table is at hand, so each block is read directly from row `first` onward and
    // `last` is ignored.
    return ComputeClusterCountGuide(schedule, similarity.Size(),
                                    [&similarity](int first, int) { return &similarity(first, 0); });
}

std::vector<ClusterCountStep> ComputeClusterCountGuide(const std::vector<ScheduleInfo>& schedule, int n,
                                                       const SimilarityRows& rows) {
    if (n < 3 || static_cast<int>(schedule.size()) != n)
        return {};
    // Each cluster is known by its lowest statement (from 0), as the schedule names it. The tree is
    // replayed whole first, each count's cut kept, and the widths of all the cuts are summed in one reading.
    std::vector<int> clusterOf(static_cast<std::size_t>(n));
    std::vector<std::vector<int>> members(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        clusterOf[static_cast<std::size_t>(i)] = i;
        // Members are numbered from 1, as ClusterCountStep reports them, while clusterOf holds
        // 0-based representatives.
        members[static_cast<std::size_t>(i)] = {i + 1};
    }
    // For n = 10, top is 9; for n = 100, it is capped at 20.
    const int top = std::min(kGuideMaxClusters, n - 1);
    std::vector<ClusterCountStep> steps;
    std::vector<SilhouetteSum> cuts;
    // The counts from top down to 2 give top − 1 steps, one cut each.
    steps.reserve(static_cast<std::size_t>(std::max(top - 1, 0)));
    cuts.reserve(steps.capacity());
    for (int m = 0; m + 1 < n; ++m) {
        const int kept = schedule[static_cast<std::size_t>(m)].Kept - 1;
        const int absorbed = schedule[static_cast<std::size_t>(m)].Absorbed - 1;
        // A merge must join two present clusters by their lowest statements, the kept one the
        // lower; anything else means the schedule is not a tree of these n statements.
        if (kept < 0 || kept >= absorbed || absorbed >= n ||
            clusterOf[static_cast<std::size_t>(kept)] != kept ||
            clusterOf[static_cast<std::size_t>(absorbed)] != absorbed)
            return {};
        std::vector<int>& keptMembers = members[static_cast<std::size_t>(kept)];
        std::vector<int>& absorbedMembers = members[static_cast<std::size_t>(absorbed)];
        const int clusters = n - m;
        if (clusters <= top) {
            // The cut of K clusters is the state before this merge, so it is recorded before any
            // label or member list changes.
            steps.push_back({clusters, 0.0, keptMembers, absorbedMembers});
            cuts.emplace_back(clusterOf);
        }
        // The absorbed cluster's statements take the kept representative as their label, which
        // stays below n, as the SilhouetteSum constructor requires.
        for (const int s : absorbedMembers)
            clusterOf[static_cast<std::size_t>(s - 1)] = kept;
        std::vector<int> joined;
        joined.reserve(keptMembers.size() + absorbedMembers.size());
        // Both member lists are sorted, so merging them keeps the joined list in increasing order.
        std::merge(keptMembers.begin(), keptMembers.end(), absorbedMembers.begin(), absorbedMembers.end(),
                   std::back_inserter(joined));
        keptMembers = std::move(joined);
        absorbedMembers.clear();
    }

    // Each row is read once for all the cuts, which is what keeps the widths the same when the
    // rows come from a stream.
    for (int first = 0; first < n; first += blockRows(n)) {
        const int last = std::min(first + blockRows(n), n);
        const double* block = rows(first, last);
        for (int i = first; i < last; ++i)
            for (SilhouetteSum& cut : cuts)
                cut.AddRow(i, block + static_cast<std::size_t>(i - first) * static_cast<std::size_t>(n));
    }
    // steps and cuts were filled together, so entry k of one belongs to entry k of the other.
    for (std::size_t k = 0; k < steps.size(); ++k)
        steps[k].silhouette = cuts[k].Mean();
    return steps;
}
