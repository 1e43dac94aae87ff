// Deleting a statement of a study after a session: its ratings and its place in the sorts go, the statements
// above it are numbered one lower everywhere, and it leaves the cluster tables.
#include "AnalysisState.h"
#include "StatementRemoval.h"
#include "Statements.h"
#include "Study.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DeleteStatement(benchmark::State& state) {
    AnalysisState analysis;
    const Study analysed = AnalysedStudy(SizeOf(state), analysis);
    QuietDialogs dialogs;
    Study study;
    for (auto _ : state) {
        state.PauseTiming();
        study = analysed;
        state.ResumeTiming();
        DeleteStatement(study, 1, dialogs);
        RemoveStatementFromClusterTables(study, 1);
    }
}
BENCHMARK(BM_DeleteStatement)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace
