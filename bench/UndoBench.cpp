// Undo at the three sizes, as the history does it: one rating typed on "Prioriser" taken back, and a
// clustering run taken back (the similarities and the tree of the run before are rebuilt). Recording a step
// is measured too: it runs after every edit.
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "Ratings.h"
#include "StepName.h"
#include "StudyHistory.h"
#include "StudyRestore.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"
#include "RandomStudies.h"

#include <benchmark/benchmark.h>

namespace {

// The analysed study with its ratings table built, as "Prioriser" shows it, and a history opened on it.
struct UndoSession {
    AnalysisState analysis;
    Study study;
    StudyHistory history;

    explicit UndoSession(StudySize size) : study(AnalysedStudy(size, analysis)) {
        QuietDialogs dialogs;
        BuildRatingTable(study, dialogs);
        history.Reset({study, {}, true}, true);
    }

    // One rating changed and recorded as the window records it.
    void typeRating(int row) {
        QuietDialogs dialogs;
        const QString value =
            study.ZGrid.Cells(2, row) == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
        ZGridEditCellDone(study, 2, row, value, dialogs);
        record();
    }

    void record() {
        const StudyState& last = history.Current();
        history.Record({study, {}, true}, StepName(last.study, study, false));
    }

    void undo() {
        RestoreStudy(study, history.Undo().study, analysis);
        study.Modified = !history.AtSavedState();
    }
};

void BM_UndoRating(benchmark::State& state) {
    UndoSession session(SizeOf(state));
    int row = 1;
    for (auto _ : state) {
        state.PauseTiming();
        row = row % (session.study.ZGrid.RowCount() - 1) + 1;
        session.typeRating(row);
        state.ResumeTiming();
        session.undo();
    }
    state.counters["rating rows"] = session.study.ZGrid.RowCount() - 1;
}
BENCHMARK(BM_UndoRating)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

void BM_RecordRatingStep(benchmark::State& state) {
    UndoSession session(SizeOf(state));
    int row = 1;
    for (auto _ : state) {
        state.PauseTiming();
        row = row % (session.study.ZGrid.RowCount() - 1) + 1;
        QuietDialogs dialogs;
        ZGridEditCellDone(session.study, 2, row, session.study.ZGrid.Cells(2, row) == "1" ? "2" : "1",
                          dialogs);
        state.ResumeTiming();
        session.record();
    }
}
BENCHMARK(BM_RecordRatingStep)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// The worst undo: the state before a run holds another run, whose similarities and tree are computed again.
void BM_UndoClusteringRun(benchmark::State& state) {
    UndoSession session(SizeOf(state));
    QuietDialogs dialogs;
    std::mt19937 rng(7);
    for (auto _ : state) {
        state.PauseTiming();
        session.study.PGrid.SetCell(2, 1, RandomSort(session.study.SGrid.RowCount() - 1, rng, 15));
        session.record();
        RunClusterClick(session.study, session.analysis, dialogs);
        session.record();
        state.ResumeTiming();
        session.undo();
        benchmark::DoNotOptimize(session.analysis.tree.LeafOrder.data());
    }
}
BENCHMARK(BM_UndoClusteringRun)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace
