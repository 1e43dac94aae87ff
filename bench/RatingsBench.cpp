// The ratings table at the largest size real studies reach: 150 participants × 600 statements × 2 variables.
#include "GridModel.h"
#include "Ratings.h"
#include "Study.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

Study ratedStudy() {
    std::mt19937 rng(42);
    Study s;
    const int P = 150, S = 600;
    s.UGrid.SetRowCount(P + 1);
    for (int p = 1; p <= P; ++p)
        s.UGrid.SetRow(p, {QString::number(p), QStringLiteral("PARTICIPANT %1").arg(p), "G"});
    s.SGrid.SetRowCount(S + 1);
    for (int k = 1; k <= S; ++k)
        s.SGrid.SetRow(k, {QString::number(k), QStringLiteral("ÉNONCÉ NUMÉRO %1 SUR LA QUALITÉ DES SOINS").arg(k)});
    s.RatingList = QStringList{"2\tPriorite\tFaisabilité"};
    for (int p = 1; p <= P; ++p)
        for (int k = 1; k <= S; ++k)
            s.RatingList.append(QStringLiteral("%1\t%2\t%3\t%4").arg(p).arg(k).arg(1 + rng() % 5).arg(1 + rng() % 5));
    return s;
}

void BM_BuildRatingTableAndView(benchmark::State& state) {
    Study study = ratedStudy();
    QuietDialogs dialogs;
    GridModel model(&study.ZGrid);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    for (auto _ : state) {
        BuildRatingTable(study, dialogs);
        model.Reset();
        benchmark::DoNotOptimize(filter.rowCount());
    }
}
BENCHMARK(BM_BuildRatingTableAndView)->Unit(benchmark::kMillisecond);

void BM_RebuildRatingList(benchmark::State& state) {
    Study study = ratedStudy();
    QuietDialogs dialogs;
    BuildRatingTable(study, dialogs);
    for (auto _ : state)
        RebuildRatingList(study);
}
BENCHMARK(BM_RebuildRatingList)->Unit(benchmark::kMillisecond);

void BM_ParticipantFilterApplyAndLift(benchmark::State& state) {
    Study study = ratedStudy();
    QuietDialogs dialogs;
    BuildRatingTable(study, dialogs);
    GridModel model(&study.ZGrid);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterKeyColumn(0);
    for (auto _ : state) {
        filter.setFilterRegularExpression(QRegularExpression(QStringLiteral("^PARTICIPANT 75$")));
        benchmark::DoNotOptimize(filter.rowCount());
        filter.setFilterRegularExpression(QRegularExpression());
        benchmark::DoNotOptimize(filter.rowCount());
    }
}
BENCHMARK(BM_ParticipantFilterApplyAndLift)->Unit(benchmark::kMillisecond);

} // namespace
