/*
 * Reads the statement map's options from the study's options file, falling back to the defaults
 * when it cannot be read, and keeps the statement map in step with the present valid sorts. A map
 * is recomputed only when the sort counts or the options differ from those it was computed from.
 */
#include "StatementMapState.h"

#include "IniFile.h"
#include "Study.h"

#include <exception>

StatementMapOptions StudyStatementMapOptions(const Study& study) {
    try {
        return ReadStatementMapOptions(IniFile::Load(study.OptionsFile));
    } catch (const std::exception&) {
        // No options file yet, or one that cannot be read: the map takes its defaults, as the charts do.
        return StatementMapOptions{};
    }
}

bool StatementMapIsCurrent(const Study& study, const StatementMapState& state) {
    if (!state.computed)
        return false;
    const SortCounts counts = CountValidSorts(study);
    return counts.sorts == state.counts.sorts && counts.together == state.counts.together &&
           StudyStatementMapOptions(study) == state.options;
}

bool UpdateStatementMap(const Study& study, StatementMapState& state, Progress& progress) {
    SortCounts counts = CountValidSorts(study);
    const StatementMapOptions options = StudyStatementMapOptions(study);
    // Same test as StatementMapIsCurrent, but the counts read above are reused, so they are
    // counted once and can then be moved into the state.
    if (state.computed && counts.sorts == state.counts.sorts && counts.together == state.counts.together &&
        options == state.options)
        return true;
    StatementMapResult result = ComputeStatementMap(counts, options, progress);
    // Returning before any field is written leaves the previous map, counts and message all in
    // place.
    if (result.cancelled)
        return false;
    state.computed = true;
    state.counts = std::move(counts);
    state.options = options;
    state.map = std::move(result.map);
    state.message = result.message;
    return true;
}
