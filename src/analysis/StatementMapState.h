#pragma once

#include "StatementMap.h"

#include <QString>

#include <optional>

class Progress;
struct Study;

// The statement map as the program keeps it between showings, with what it was computed from: the counts of
// the valid sorts and the options. It is computed again only when either has changed since, whatever changed
// them (an edited sort, a removed statement, another project), so it never shows sorts that are gone.
struct StatementMapState {
    bool computed = false;
    SortCounts counts;
    StatementMapOptions options;
    std::optional<StatementMap> map;
    QString message; // why there is no map, when there is none
};

// The statement map's options as the study's options file holds them; the defaults when it cannot be read.
StatementMapOptions StudyStatementMapOptions(const Study& study);

// Whether `state` shows the study's present sorts with the project's present options.
bool StatementMapIsCurrent(const Study& study, const StatementMapState& state);

// Brings `state` up to date: computes the map only when it is not current. False when the user stopped the
// computation through `progress`; `state` is then as it was.
bool UpdateStatementMap(const Study& study, StatementMapState& state, Progress& progress);
