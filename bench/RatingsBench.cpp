// The ratings at the three sizes: the table built from the store and shown through the view model when
// "Prioriser" is entered, written back when it is left, and filtered by participant; one rating typed, as
// the study's editor reports it to the view; the search for ratings that are not whole numbers made at every
// opening.
#include "GridModel.h"
#include "Ratings.h"
#include "StatementRatings.h"
#include "Study.h"
#include "StudyEditor.h"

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
        model.ShowChange(TableChange{.whole = true}); // the table built again is shown whole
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

// One rating typed on "Prioriser": the editor compares the six tables with the ones it last reported and the
// ratings model, seen through the participant filter, tells of the one row. The rule itself is not timed.
void BM_CommitOneRatingEdit(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    QuietDialogs dialogs;
    BuildRatingTable(study, dialogs);
    GridModel model(&study.ZGrid);
    QSortFilterProxyModel filter;
    filter.setSourceModel(&model);
    filter.setFilterKeyColumn(0);
    StudyEditor editor(study);
    int changedRows = 0;
    QObject::connect(&editor, &StudyEditor::tableChanged, [&](StudyTable table, const TableChange& change) {
        if (table == StudyTable::Ratings)
            model.ShowChange(change);
        changedRows += change.inserted;
    });
    const int rows = study.ZGrid.RowCount() - 1;
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row = row % rows + 1;
        ZGridEditCellDone(study, 2, row, study.ZGrid.Cells(2, row) == QStringLiteral("1") ? "2" : "1",
                          dialogs);
        state.ResumeTiming();
        editor.Commit();
    }
    if (changedRows != static_cast<int>(state.iterations()))
        state.SkipWithError("not one changed row per rating");
    state.counters["rating rows"] = rows;
}
BENCHMARK(BM_CommitOneRatingEdit)->Apply(AllStudySizes)->Unit(benchmark::kMicrosecond);

// Looking for ratings that are not whole numbers, as every opening of a project does.
void BM_UnreadableRatingCount(benchmark::State& state) {
    Study study = GeneratedStudy(SizeOf(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(UnreadableRatingCount(study));
}
BENCHMARK(BM_UnreadableRatingCount)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace
