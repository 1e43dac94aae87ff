#include "Agglomeration.h"

#include "Progress.h"

#include <algorithm>
#include <limits>

namespace {

// The best column of each active row: the row's highest similarity to a later position, the largest such
// position on ties. Indexed by representative, which never changes while the cluster is active.
class RowMaxima {
  public:
    explicit RowMaxima(int n) : value_(n, kNone), column_(n, -1) {}

    double Value(int rep) const { return value_[rep]; }
    int Column(int rep) const { return column_[rep]; }

    // Rescans the row at `position` over the later active clusters, from the last one down, strictly
    // greater only: the same order as the scan of the whole triangle.
    void Rescan(const SquareTable<double>& s, const std::vector<std::int32_t>& reps, int position) {
        const int rep = reps[position];
        double best = kNone;
        int column = -1;
        for (int q = static_cast<int>(reps.size()) - 1; q > position; --q) {
            const double v = s(rep, reps[q]);
            if (v > best) {
                best = v;
                column = reps[q];
            }
        }
        value_[rep] = best;
        column_[rep] = column;
    }

    // The cell (rep, column) took `v` and the row's other cells did not change.
    void Offer(int rep, int column, double v) {
        if (v > value_[rep] || (v == value_[rep] && column > column_[rep])) {
            value_[rep] = v;
            column_[rep] = column;
        }
    }

  private:
    static constexpr double kNone = -std::numeric_limits<double>::infinity();
    std::vector<double> value_;
    std::vector<int> column_;
};

} // namespace

void Agglomerate(SquareTable<double>& similarity, std::vector<ScheduleInfo>& schedule,
                 MergeHistory& history) {
    Agglomerate(similarity, schedule, history, SilentProgress::Instance());
}

bool Agglomerate(SquareTable<double>& similarity, std::vector<ScheduleInfo>& schedule, MergeHistory& history,
                 Progress& progress) {
    SquareTable<double>& S = similarity;
    const int n = S.Size();
    schedule.assign(static_cast<std::size_t>(std::max(n, 0)), ScheduleInfo{});
    const int merges = std::max(n - 1, 0);
    history.MergeKeptRep.assign(merges, 0);
    history.MergeAbsorbedRep.assign(merges, 0);
    if (n < 2)
        return true;

    // The active clusters by position, in increasing order of representative. A cluster's row and column
    // stay those of its representative; an absorbed one's are no longer read, which stands for moving the
    // later rows and columns over them.
    std::vector<std::int32_t> ClusterSize(n, 1);
    std::vector<std::int32_t> ClusterRep(n);
    for (int p = 0; p < n; ++p)
        ClusterRep[p] = p;
    RowMaxima rows(n);
    for (int p = 0; p + 1 < n; ++p)
        rows.Rescan(S, ClusterRep, p);

    for (int k = 0; k < n - 1; ++k) {
        const int m = static_cast<int>(ClusterRep.size());
        double best = -10000.0;
        int i = -1;
        for (int p = 0; p + 1 < m; ++p)
            if (rows.Value(ClusterRep[p]) > best) {
                best = rows.Value(ClusterRep[p]);
                i = p;
            }
        const int keptRep = ClusterRep[i];
        const int absorbedRep = rows.Column(keptRep);
        const int j = static_cast<int>(std::lower_bound(ClusterRep.begin(), ClusterRep.end(), absorbedRep) -
                                       ClusterRep.begin());
        schedule[k] = ScheduleInfo{i, j, best};
        history.MergeKeptRep[k] = keptRep;
        history.MergeAbsorbedRep[k] = absorbedRep;
        // A merge reads a row or more of the table: reporting each one costs nothing beside it.
        if (!progress.Advance(k + 1))
            return false;
        if (k == n - 2)
            break;

        // The table stays symmetric, so the two columns the method reads are read along the two rows: a
        // column of a large table costs a cache and a page miss per cell, a row streams.
        const double sizeI = ClusterSize[i];
        const double sizeJ = ClusterSize[j];
        const double total = ClusterSize[i] + ClusterSize[j];
        double* keptRow = &S(keptRep, 0);
        const double* absorbedRow = &S(absorbedRep, 0);
        for (int q = 0; q < m; ++q) {
            const int rq = ClusterRep[q];
            const double merged = (sizeI * keptRow[rq] + sizeJ * absorbedRow[rq]) / total;
            S(rq, keptRep) = merged;
            keptRow[rq] = merged;
        }
        ClusterSize[i] += ClusterSize[j];
        ClusterSize.erase(ClusterSize.begin() + j);
        ClusterRep.erase(ClusterRep.begin() + j);

        // Rows before i lost column j and saw column i change; rows between i and j lost column j; row i
        // changed throughout; rows after j read neither.
        for (int p = 0; p < i; ++p) {
            const int rep = ClusterRep[p];
            if (rows.Column(rep) == keptRep || rows.Column(rep) == absorbedRep)
                rows.Rescan(S, ClusterRep, p);
            else
                rows.Offer(rep, keptRep, keptRow[rep]);
        }
        rows.Rescan(S, ClusterRep, i);
        for (int p = i + 1; p < j; ++p)
            if (rows.Column(ClusterRep[p]) == absorbedRep)
                rows.Rescan(S, ClusterRep, p);
    }
    return true;
}

void ConvertMergeSchedule(std::vector<ScheduleInfo>& schedule) {
    const int count = static_cast<int>(schedule.size());
    for (int i = count - 2; i >= 0; --i) {
        const std::int32_t a = schedule[i].Absorbed;
        for (int j = i + 1; j < count; ++j) {
            if (schedule[j].Kept >= a)
                ++schedule[j].Kept;
            if (schedule[j].Absorbed >= a)
                ++schedule[j].Absorbed;
        }
    }
    for (ScheduleInfo& entry : schedule) {
        ++entry.Kept;
        ++entry.Absorbed;
    }
}
