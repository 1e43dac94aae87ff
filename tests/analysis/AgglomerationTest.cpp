/*
 * Checks the agglomerative clustering three ways: against hand-worked cases, bit for bit against
 * StoredMatrixAgglomerate on inputs full of ties, and against a group-average clustering written
 * from its definition. Each run goes through agglomerate, which fills a schedule of positions and
 * levels and a MergeHistory of representatives. ConvertMergeSchedule is then checked to turn the
 * schedule's positions into the history's representatives plus one. ClusterReplay rebuilds the
 * clusters merge by merge, with their members and their sums of original similarities. With it the
 * tests check each merge's average and check that ComputeLeafOrder keeps every cluster as one
 * block.
 */
#include "Agglomeration.h"
#include "LeafOrder.h"
#include "RandomStudies.h"
#include "StoredMatrixClustering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// Both outputs of one Agglomerate call, so that a test can compare them together.
struct Clustering {
    std::vector<ScheduleInfo> schedule;
    MergeHistory history;
};

// The table arrives by value, so whatever Agglomerate does to the table it gets leaves the
// caller's table as it was.
Clustering agglomerate(SquareTable<double> s) {
    Clustering c;
    Agglomerate(s, c.schedule, c.history);
    return c;
}

// Puts 1 on the diagonal and sets each listed pair symmetrically; pairs not listed keep what
// SquareTable(n) starts with.
SquareTable<double> tableOf(int n, std::initializer_list<std::tuple<int, int, double>> pairs) {
    SquareTable<double> s(n);
    for (int i = 0; i < n; ++i)
        s(i, i) = 1.0;
    for (const auto& [i, j, v] : pairs)
        s(i, j) = s(j, i) = v;
    return s;
}

// Five statements: {1, 2} always together, {4, 5} always together, 3 twice with 1 and 2, once with 4 and 5.
SquareTable<double> fiveStatements() {
    SquareTable<std::int32_t> counts(5);
    // bad receives whatever CountPiles gives back there; no test here reads it.
    QStringList bad;
    for (const char* sort : {"1 2 3\n4 5", "1 2\n3 4 5", "1 2 3\n4 5"})
        CountPiles(QString::fromLatin1(sort), counts, bad);
    return JaccardSimilarities(counts);
}

// Only the first merge is checked, because it is the one decided directly by the tie rule between
// equal pairs (i, j).
TEST(AgglomerationTest, EqualPairsGoToTheSmallerFirstPositionThenTheLargerSecond) {
    struct Case {
        const char* what;
        SquareTable<double> s;
        int i, j;
    };
    // In the second case, three pairs tie at 0.9 with first position 0, and the larger second
    // position, 3, is expected to win.
    const Case cases[] = {
        {"same value, different first positions", tableOf(4, {{0, 1, 0.9}, {2, 3, 0.9}}), 0, 1},
        {"same first position", tableOf(4, {{0, 1, 0.9}, {0, 3, 0.9}, {0, 2, 0.9}}), 0, 3},
        {"smaller first position beats larger second", tableOf(4, {{1, 3, 0.9}, {0, 2, 0.9}}), 0, 2},
        {"a strictly higher pair wins wherever it is", tableOf(4, {{0, 3, 0.9}, {2, 3, 0.95}}), 2, 3},
        {"all equal", tableOf(4, {}), 0, 3},
    };
    for (const Case& c : cases) {
        const Clustering result = agglomerate(c.s);
        EXPECT_EQ(result.schedule[0].Kept, c.i) << c.what;
        EXPECT_EQ(result.schedule[0].Absorbed, c.j) << c.what;
    }
}

TEST(AgglomerationTest, RecordsPositionsLevelsAndRepresentativesAndConvertsToStatementNumbers) {
    // Positions count only the clusters still alive. Once {1, 2} is made, statements 4 and 5 sit
    // at positions 2 and 3, while their representatives stay 3 and 4; the final {0, 0, 0.0} entry
    // has no merge.
    Clustering c = agglomerate(fiveStatements());
    // (1, 2) and (4, 5) both at 1: the smaller first position goes first. Then 3 joins {1, 2} at the mean of
    // its two similarities, (0.5 + 0.5) / 2; the last merge is at (2·0 + 1·0.2) / 3.
    const std::vector<ScheduleInfo> positions = {
        {0, 1, 1.0}, {2, 3, 1.0}, {0, 1, 0.5}, {0, 1, (2 * 0.0 + 1 * 0.2) / 3}, {0, 0, 0.0}};
    EXPECT_EQ(c.schedule, positions);
    EXPECT_EQ(c.history.MergeKeptRep, (std::vector<std::int32_t>{0, 3, 0, 0}));
    EXPECT_EQ(c.history.MergeAbsorbedRep, (std::vector<std::int32_t>{1, 4, 2, 3}));

    // Rewrites the positions in place; the loop below expects each to become its representative,
    // 1-based.
    ConvertMergeSchedule(c.schedule);
    for (int k = 0; k < c.history.MergeCount(); ++k) {
        EXPECT_EQ(c.schedule[k].Kept, c.history.MergeKeptRep[k] + 1) << k;
        EXPECT_EQ(c.schedule[k].Absorbed, c.history.MergeAbsorbedRep[k] + 1) << k;
    }
    EXPECT_EQ(c.schedule.back().Kept, 1) << "the entry without a merge goes through the same steps";
    EXPECT_EQ(c.schedule.back().Absorbed, 1);
}

// A fixed seed makes any failure repeat. n = 2 gives a single merge; the schedule has n entries, n
// − 1 merges and the entry after them.
TEST(AgglomerationTest, ConvertedScheduleEqualsTheHistoryOnRandomStudies) {
    std::mt19937 rng(7);
    for (int n : {2, 3, 17, 60}) {
        Clustering c = agglomerate(SortedStudySimilarities(n, 3, rng));
        ConvertMergeSchedule(c.schedule);
        ASSERT_EQ(static_cast<int>(c.schedule.size()), n);
        for (int k = 0; k + 1 < n; ++k) {
            EXPECT_EQ(c.schedule[k].Kept, c.history.MergeKeptRep[k] + 1) << "n " << n << " merge " << k;
            EXPECT_EQ(c.schedule[k].Absorbed, c.history.MergeAbsorbedRep[k] + 1)
                << "n " << n << " merge " << k;
        }
    }
}

TEST(AgglomerationTest, FewerThanTwoStatementsMakeNoMerge) {
    for (int n : {0, 1}) {
        const Clustering c = agglomerate(SquareTable<double>(n));
        EXPECT_EQ(static_cast<int>(c.schedule.size()), n);
        EXPECT_EQ(c.history.MergeCount(), 0);
        // The leaf order has one entry more than there are statements, even with none; the
        // trailing 0 in the LeafOrderTest cases is that entry.
        EXPECT_EQ(ComputeLeafOrder(c.history, n).size(), static_cast<std::size_t>(n) + 1);
    }
}

// The row-maxima agglomeration against the method read literally, on inputs full of ties, where the scan
// order decides every step: same positions, same levels to the last bit, same representatives.
TEST(AgglomerationTest, GivesTheStoredMatrixMethodsMergesBitForBit) {
    // There are 60 rounds, each on 7 sizes with 6 inputs. The coarse inputs draw from few values,
    // so most comparisons tie; with {0.0} there is a single value to draw from.
    std::mt19937 rng(2024);
    for (int round = 0; round < 60; ++round)
        for (int n : {2, 3, 4, 7, 12, 25, 90}) {
            const std::vector<SquareTable<double>> inputs = {
                DistinctSimilarities(n, rng),
                SortedStudySimilarities(n, 1 + round % 4, rng),
                CoarseSimilarities(n, {0.0, 0.5, 1.0}, rng),
                CoarseSimilarities(n, {0.0, 1.0}, rng),
                CoarseSimilarities(n, {0.1, 0.2, 0.3, 0.7}, rng),
                CoarseSimilarities(n, {0.0}, rng),
            };
            for (std::size_t input = 0; input < inputs.size(); ++input) {
                Clustering expected;
                StoredMatrixAgglomerate(inputs[input], expected.schedule, expected.history);
                const Clustering actual = agglomerate(inputs[input]);
                // The assert returns at the first mismatch, so one broken tie rule does not flood
                // the output.
                ASSERT_EQ(actual.schedule, expected.schedule) << "n " << n << " input " << input;
                ASSERT_EQ(actual.history, expected.history) << "n " << n << " input " << input;
            }
        }
}

// The same at the sizes of real studies. Sorts by one to a few participants leave long runs of equal values,
// so that merges of equal level pile up late in the run, where the rows kept best columns the longest; values
// of two or three levels also make the merged clusters' averages tie with other rows' best values.
TEST(AgglomerationTest, GivesTheStoredMatrixMethodsMergesBitForBitAtStudySizes) {
    std::mt19937 rng(31);
    struct Case {
        int n;
        // With 0 participants the case uses the coarse levels instead.
        int participants;           // the similarities of a sorted study, or, with none,
        std::vector<double> levels; // values drawn from these
    };
    const Case cases[] = {
        {200, 1, {}}, {200, 3, {}},  {500, 1, {}},         {500, 2, {}},
        {500, 4, {}}, {500, 15, {}}, {500, 0, {0.0, 1.0}}, {500, 0, {0.0, 0.5, 1.0}},
    };
    for (const Case& c : cases) {
        const SquareTable<double> input = c.participants > 0
                                              ? SortedStudySimilarities(c.n, c.participants, rng)
                                              : CoarseSimilarities(c.n, c.levels, rng);
        Clustering expected;
        StoredMatrixAgglomerate(input, expected.schedule, expected.history);
        const Clustering actual = agglomerate(input);
        ASSERT_EQ(actual.schedule, expected.schedule) << "n " << c.n << " participants " << c.participants;
        ASSERT_EQ(actual.history, expected.history) << "n " << c.n << " participants " << c.participants;
    }
}

// Group-average clustering written from its definition: the distance of two clusters is the mean of their
// members' pairwise distances 1 − similarity, kept as sums over the original pairs. The levels it merges at,
// as similarities.
std::vector<double> plainGroupAverageLevels(const SquareTable<double>& s) {
    // Each step scans every pair of alive clusters, which takes time in the cube of n; that is
    // fine at these sizes.
    const int n = s.Size();
    std::vector<std::vector<double>> distanceSum(n, std::vector<double>(n));
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            distanceSum[a][b] = 1.0 - s(a, b);
    std::vector<int> members(n, 1);
    std::vector<int> alive(n);
    std::iota(alive.begin(), alive.end(), 0);
    std::vector<double> levels;
    while (alive.size() > 1) {
        // Starts above any mean of distances, so the first pair scanned is always taken.
        double nearest = 1e300;
        std::size_t ia = 0, ib = 0;
        for (std::size_t x = 0; x < alive.size(); ++x)
            for (std::size_t y = x + 1; y < alive.size(); ++y) {
                const int a = alive[x], b = alive[y];
                const double d = distanceSum[a][b] / (double(members[a]) * members[b]);
                // The strict < keeps the first pair in scan order on a tie; the test that uses
                // this has no ties.
                if (d < nearest) {
                    nearest = d;
                    ia = x;
                    ib = y;
                }
            }
        const int a = alive[ia], b = alive[ib];
        for (int c : alive) {
            // Sums add because the mean from the union to c is (sum(a, c) + sum(b, c)) / ((|a| +
            // |b|)·|c|). For example, 0.2 and 0.4 to a single c give 0.6 / 2 = 0.3. The entries
            // for c = a and c = b are touched too, but they are never read again.
            distanceSum[a][c] += distanceSum[b][c];
            distanceSum[c][a] = distanceSum[a][c];
        }
        members[a] += members[b];
        // Erasing by index keeps alive ascending, so a < b and the lower number survives.
        alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(ib));
        levels.push_back(1.0 - nearest);
    }
    return levels;
}

TEST(AgglomerationTest, MergeLevelsAgreeWithPlainGroupAverageClusteringWithoutTies) {
    std::mt19937 rng(11);
    for (int n : {30, 75, 160, 300}) {
        const SquareTable<double> s = DistinctSimilarities(n, rng);
        std::vector<double> expected = plainGroupAverageLevels(s);
        const Clustering c = agglomerate(s);
        std::vector<double> actual;
        for (int k = 0; k + 1 < n; ++k)
            actual.push_back(c.schedule[k].Level);
        // Both lists are sorted so that the order in which each method records its merges does not
        // matter. The 1e-12 tolerance allows for sums accumulated in different orders.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t k = 0; k < actual.size(); ++k)
            ASSERT_NEAR(actual[k], expected[k], 1e-12) << "n " << n << " level " << k;
    }
}

// The clusters as the history builds them, with the sums of the original similarities between every two.
class ClusterReplay {
  public:
    // The sums start from the similarities themselves, diagonal included. Every statement starts
    // as its own cluster, named by its number.
    explicit ClusterReplay(const SquareTable<double>& s) : n_(s.Size()), sum_(n_, std::vector<double>(n_)) {
        for (int a = 0; a < n_; ++a) {
            members_.push_back({a});
            for (int b = 0; b < n_; ++b)
                sum_[a][b] = s(a, b);
        }
    }
    // Averages are meaningful only for two distinct representatives still alive.
    double Average(int a, int b) const {
        return sum_[a][b] / (double(members_[a].size()) * members_[b].size());
    }
    double HighestAverage() const {
        // The value stays −1.0 when fewer than two clusters are left.
        double best = -1.0;
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b)
                if (!members_[a].empty() && !members_[b].empty())
                    best = std::max(best, Average(a, b));
        return best;
    }
    const std::vector<int>& Members(int rep) const { return members_[rep]; }
    void Merge(int kept, int absorbed) {
        for (int c = 0; c < n_; ++c) {
            sum_[kept][c] += sum_[absorbed][c];
            sum_[c][kept] = sum_[kept][c];
        }
        members_[kept].insert(members_[kept].end(), members_[absorbed].begin(), members_[absorbed].end());
        // Clearing the absorbed members marks that cluster as gone; HighestAverage skips empty
        // members.
        members_[absorbed].clear();
    }

  private:
    int n_;
    std::vector<std::vector<double>> sum_;
    std::vector<std::vector<int>> members_;
};

// With ties, any pair of highest average may be joined. Each merge must reach the highest average
// of the clusters standing before it, within 1e-12, and must record that average as its level.
TEST(AgglomerationTest, WithTiesEveryMergeJoinsAPairOfHighestGroupAverageAtItsLevel) {
    std::mt19937 rng(5);
    for (int participants : {1, 2, 3, 5})
        for (int n : {30, 120, 300}) {
            const SquareTable<double> s = SortedStudySimilarities(n, participants, rng);
            const Clustering c = agglomerate(s);
            ClusterReplay clusters(s);
            for (int k = 0; k < c.history.MergeCount(); ++k) {
                const int kept = c.history.MergeKeptRep[k];
                const int absorbed = c.history.MergeAbsorbedRep[k];
                ASSERT_LT(kept, absorbed);
                const double joined = clusters.Average(kept, absorbed);
                // This is called before Merge, so it sees the clusters as they stand at step k.
                ASSERT_GE(joined, clusters.HighestAverage() - 1e-12) << participants << " " << n << " " << k;
                ASSERT_NEAR(c.schedule[k].Level, joined, 1e-12) << participants << " " << n << " " << k;
                clusters.Merge(kept, absorbed);
            }
        }
}

// Cases are traced by hand. For the first one, 0 takes 2 (0 2), 1 takes 3 (1 3), then 0 takes 1,
// which gives 0 2 1 3. In the second case, the absorbed 3 follows 0 and gives 0 3 1 2.
TEST(LeafOrderTest, MovesTheAbsorbedBlockRightAfterTheKeptOne) {
    struct Case {
        std::vector<std::int32_t> kept, absorbed;
        std::vector<std::int32_t> order;
    };
    const Case cases[] = {
        {{0, 1, 0}, {2, 3, 1}, {0, 2, 1, 3, 0}},
        {{0, 1, 0}, {3, 2, 1}, {0, 3, 1, 2, 0}},
        {{1, 0, 0, 0}, {4, 2, 1, 3}, {0, 2, 1, 4, 3, 0}},
        {{1, 0, 0}, {3, 2, 1}, {0, 2, 1, 3, 0}},
    };
    for (const Case& c : cases) {
        const MergeHistory history{c.kept, c.absorbed};
        EXPECT_EQ(ComputeLeafOrder(history, static_cast<int>(c.kept.size()) + 1), c.order);
    }
}

TEST(LeafOrderTest, EveryClusterOfEveryCutIsOneBlock) {
    std::mt19937 rng(99);
    for (int participants : {2, 4, 30})
        for (int n : {30, 140, 300}) {
            const SquareTable<double> s = SortedStudySimilarities(n, participants, rng);
            const Clustering c = agglomerate(s);
            const std::vector<std::int32_t> order = ComputeLeafOrder(c.history, n);
            // position is the inverse of order over the n statements.
            std::vector<int> position(n);
            for (int p = 0; p < n; ++p)
                position[order[p]] = p;
            std::vector<int> sorted(order.begin(), order.begin() + n);
            std::sort(sorted.begin(), sorted.end());
            for (int k = 0; k < n; ++k)
                ASSERT_EQ(sorted[k], k) << "every statement exactly once";
            // A cut after k merges holds the clusters made so far and single statements; checking each new
            // cluster when it is made checks every cut.
            ClusterReplay clusters(s);
            for (int k = 0; k < c.history.MergeCount(); ++k) {
                clusters.Merge(c.history.MergeKeptRep[k], c.history.MergeAbsorbedRep[k]);
                const std::vector<int>& members = clusters.Members(c.history.MergeKeptRep[k]);
                int first = n, last = -1;
                for (int m : members) {
                    first = std::min(first, position[m]);
                    last = std::max(last, position[m]);
                }
                // A block is contiguous exactly when its span equals its member count.
                ASSERT_EQ(last - first + 1, static_cast<int>(members.size())) << n << " merge " << k;
                ASSERT_EQ(order[first], c.history.MergeKeptRep[k])
                    << "a block starts with its representative";
            }
        }
}

} // namespace
