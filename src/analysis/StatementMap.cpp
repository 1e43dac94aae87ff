#include "StatementMap.h"

#include "MapNormalForm.h"
#include "Progress.h"
#include "Similarity.h"
#include "StatementMapStarts.h"
#include "Study.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// How long the calling thread waits between two reports while the starts run.
constexpr std::chrono::milliseconds ReportEvery{50};

// The starts of one computation, run side by side on worker threads. Each worker takes the next start not
// taken; a start's result depends on its number alone, so how they are spread does not matter. Workers never
// speak to the progress: they count their iterations in an atomic the calling thread reads.
class ParallelStarts {
  public:
    ParallelStarts(const Smacof2D& problem, const StatementMapOptions& options)
        : problem_(problem), options_(options), runs_(static_cast<std::size_t>(options.randomStarts) + 1) {}

    ~ParallelStarts() {
        stop_.store(true);
        joinAll();
    }
    ParallelStarts(const ParallelStarts&) = delete;
    ParallelStarts& operator=(const ParallelStarts&) = delete;

    // Runs every start, telling `progress` from this thread how many iterations of the budget are spent
    // (a run that ends early spends the rest of its share). False when the progress asked to stop: the
    // workers are stopped and joined, and no run counts.
    bool Run(Progress& progress) {
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                       static_cast<int>(runs_.size()));
        try {
            for (int t = 0; t < threads; ++t)
                workers_.emplace_back([this] { work(); });
        } catch (...) {
            stop_.store(true);
            joinAll();
            throw;
        }
        for (;;) {
            bool over = false;
            {
                std::unique_lock lock(mutex_);
                over = finishedChanged_.wait_for(lock, ReportEvery, [this] {
                    return finished_ == static_cast<int>(runs_.size()) || failure_;
                });
            }
            if (!progress.Advance(spent_.load())) {
                stop_.store(true);
                joinAll();
                return false;
            }
            if (over)
                break;
        }
        joinAll();
        if (failure_)
            std::rethrow_exception(failure_);
        return true;
    }

    // The run kept: the lowest stress, the lower start on a tie.
    const Smacof2D::Run& Best() const {
        std::size_t best = 0;
        for (std::size_t k = 1; k < runs_.size(); ++k)
            if (runs_[k].stress < runs_[best].stress ||
                (std::isnan(runs_[best].stress) && !std::isnan(runs_[k].stress)))
                best = k;
        return runs_[best];
    }

  private:
    void work() {
        const int count = static_cast<int>(runs_.size());
        for (;;) {
            if (stop_.load())
                return;
            const int start = next_.fetch_add(1);
            if (start >= count)
                return;
            try {
                Smacof2D::Run run = RunStatementMapStart(problem_, options_, start, {&spent_, &stop_});
                spent_.fetch_add(options_.maxIterations - run.iterations);
                std::lock_guard lock(mutex_);
                runs_[static_cast<std::size_t>(start)] = std::move(run);
                ++finished_;
            } catch (...) {
                // Out of memory, as a rule: the other workers stop and the caller hears of it.
                std::lock_guard lock(mutex_);
                if (!failure_)
                    failure_ = std::current_exception();
                stop_.store(true);
            }
            finishedChanged_.notify_all();
        }
    }

    void joinAll() {
        for (std::thread& worker : workers_)
            if (worker.joinable())
                worker.join();
    }

    const Smacof2D& problem_;
    const StatementMapOptions options_;
    std::vector<Smacof2D::Run> runs_;
    std::vector<std::thread> workers_;
    std::atomic<int> next_{0};
    std::atomic<std::int64_t> spent_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable finishedChanged_;
    int finished_ = 0;
    std::exception_ptr failure_;
};

std::vector<MapPoint> mapPoints(const std::vector<double>& x, const std::vector<double>& y) {
    std::vector<MapPoint> points(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        points[i] = MapPoint{x[i], y[i]};
    return points;
}

} // namespace

SortCounts CountValidSorts(const Study& study) {
    const int n = std::max(0, study.SGrid.RowCount() - 1);
    const int rows = std::max(0, study.PGrid.RowCount() - 1);
    SortCounts counts{SquareTable<std::int32_t>(n), 0};
    // One participant's counts at a time; only the cells of statements the sort placed are ever written,
    // so only those are cleared for the next one.
    SquareTable<std::int32_t> own(n);
    std::vector<int> placed;
    QStringList badPiles;
    for (int row = 1; row <= rows; ++row) {
        CountPiles(study.PGrid.Cells(SortColumn::kPiles, row), own, badPiles);
        placed.clear();
        for (int i = 0; i < n; ++i)
            if (own(i, i) > 0)
                placed.push_back(i);
        if (placed.empty())
            continue;
        ++counts.sorts;
        if (static_cast<int>(placed.size()) == n) {
            // Every statement placed, as a rule: whole rows, which run in vector lanes.
            for (int i = 0; i < n; ++i) {
                std::int32_t* ownRow = &own(i, 0);
                std::int32_t* togetherRow = &counts.together(i, 0);
                for (int j = 0; j < i; ++j)
                    togetherRow[j] += ownRow[j] > 0 ? 1 : 0;
                for (int j = i + 1; j < n; ++j)
                    togetherRow[j] += ownRow[j] > 0 ? 1 : 0;
                std::fill_n(ownRow, n, 0);
            }
            continue;
        }
        for (int i : placed)
            for (int j : placed) {
                if (i != j && own(i, j) > 0)
                    ++counts.together(i, j);
                own(i, j) = 0;
            }
    }
    return counts;
}

StatementMapResult ComputeStatementMap(const SortCounts& counts, const StatementMapOptions& options,
                                       Progress& progress) {
    StatementMapResult result;
    if (counts.together.Size() < 3) {
        result.message = QCoreApplication::translate(
            "StatementMap", "Il faut au moins trois énoncés pour la carte des énoncés.");
        return result;
    }
    if (counts.sorts < 1) {
        result.message = QCoreApplication::translate(
            "StatementMap", "Aucun tri valide\u00a0: la carte des énoncés ne peut pas être calculée.");
        return result;
    }
    const StatementMapOptions usable = UsableStatementMapOptions(options);
    const Smacof2D problem = StatementMapProblem(counts, usable.method);
    const int runs = usable.randomStarts + 1;
    progress.Stage(QCoreApplication::translate("StatementMap", "Carte des énoncés"),
                   qint64(runs) * usable.maxIterations);
    ParallelStarts starts(problem, usable);
    if (!starts.Run(progress)) {
        result.cancelled = true;
        return result;
    }
    const Smacof2D::Run& best = starts.Best();
    std::vector<double> x = best.x;
    std::vector<double> y = best.y;
    ToMapNormalForm(x, y);

    StatementMap map;
    map.coordinates = mapPoints(x, y);
    // Of the coordinates returned, as StatementMapStress gives it: the normal form moves it in the last
    // places only.
    map.stress = problem.Stress(x, y);
    map.iterations = best.iterations;
    map.starts = runs;
    map.options = usable;
    map.bridging = BridgingValues(counts.together, map.coordinates);
    result.map = std::move(map);
    return result;
}

double StatementMapStress(const SortCounts& counts, const std::vector<MapPoint>& coordinates,
                          StatementMapMethod method) {
    if (static_cast<int>(coordinates.size()) != counts.together.Size())
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> x(coordinates.size());
    std::vector<double> y(coordinates.size());
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        x[i] = coordinates[i].x;
        y[i] = coordinates[i].y;
    }
    return StatementMapProblem(counts, method).Stress(x, y);
}

std::vector<double> BridgingValues(const SquareTable<std::int32_t>& together,
                                   const std::vector<MapPoint>& coordinates) {
    const int n = together.Size();
    if (static_cast<int>(coordinates.size()) != n)
        return {};
    std::vector<double> bridging(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        double weighted = 0.0;
        double weights = 0.0;
        for (int j = 0; j < n; ++j) {
            if (j == i || together(i, j) == 0)
                continue;
            const double dx = coordinates[j].x - coordinates[i].x;
            const double dy = coordinates[j].y - coordinates[i].y;
            weighted += together(i, j) * std::sqrt(dx * dx + dy * dy);
            weights += together(i, j);
        }
        bridging[i] = weights > 0.0 ? weighted / weights : 0.0;
    }
    if (n == 0)
        return bridging;
    const auto [low, high] = std::minmax_element(bridging.begin(), bridging.end());
    const double lowest = *low;
    const double range = *high - lowest;
    for (double& value : bridging)
        value = range > 0.0 ? (value - lowest) / range : 0.0;
    return bridging;
}

std::vector<double> ClusterBridging(const std::vector<double>& bridging, const ClusterSummaryList& clusters) {
    std::vector<double> means;
    means.reserve(clusters.size());
    for (const auto& [name, cluster] : clusters) {
        double sum = 0.0;
        int members = 0;
        for (std::int32_t member : cluster.Members)
            if (member >= 1 && static_cast<std::size_t>(member) <= bridging.size()) {
                sum += bridging[static_cast<std::size_t>(member) - 1];
                ++members;
            }
        means.push_back(members > 0 ? sum / members : std::numeric_limits<double>::quiet_NaN());
    }
    return means;
}
