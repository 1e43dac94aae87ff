// The ratings at the three sizes: the table built from the store and shown through the view model when
// "Prioriser" is entered, written back when it is left, and filtered by participant; the search for
// ratings that are not whole numbers made at every opening.
#include "GridModel.h"
#include "Ratings.h"
#include "StatementRatings.h"
#include "Study.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildRatingTableAndView(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    QuietDialogs dialogs;
    GridModel model(&study.ZGrid);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    for (auto _ : state) {
        BuildRatingTable(study, dialogs);
        model.Reset();
        benchmark::DoNotOptimize(filter.rowCount());
    }
    state.counters["rows"] = study.ZGrid.RowCount() - 1;
}
BENCHMARK(BM_BuildRatingTableAndView)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

void BM_RebuildRatingList(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    QuietDialogs dialogs;
    BuildRatingTable(study, dialogs);
    for (auto _ : state)
        RebuildRatingList(study);
}
BENCHMARK(BM_RebuildRatingList)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

void BM_ParticipantFilterApplyAndLift(benchmark::State& state) {
    Study study = GeneratedStudy(kLargeStudy);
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

// Looking for ratings that are not whole numbers, as every opening of a project does.
void BM_UnreadableRatingCount(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(UnreadableRatingCount(study));
}
BENCHMARK(BM_UnreadableRatingCount)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace
