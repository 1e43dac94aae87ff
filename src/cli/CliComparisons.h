#pragma once

#include "CliArguments.h"
#include "ClusterSummary.h"
#include "Console.h"
#include "GoZone.h"
#include "PatternMatch.h"
#include "SideMeans.h"
#include "Subgroup.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

struct Study;

// The comparisons a command is asked for, read off its command line or, when it names none, taken from the
// project: sides (a rating variable as rated by a subgroup), pattern matches and go-zones, each a pair of
// side names.
//
//   --side NAME=VARIABLE[:GROUPVAR=VALUE[,VALUE...][;GROUPVAR=...]]   a side (repeatable); --side NAME alone
//                                                                      takes the project's side of that name
//   --pattern A,B   --gozone X,Y                                        pairs of sides (repeatable)
//
// The sides are those of --side when it is given, else the project's; the pairs those of --pattern and
// --gozone when either is given, else the project's when no --side is given, else none.

using SidePair = std::pair<QString, QString>;

struct ComparisonRequest {
    std::vector<Side> sides;
    std::vector<SidePair> patternMatches;
    std::vector<SidePair> goZones;
};

// The options every command that compares takes: --side, --pattern and --gozone, each repeatable.
std::vector<OptionRule> ComparisonOptions();

// Whether the command line names any side or pair.
bool NamesComparisons(const CliArguments& arguments);

// The comparisons asked of `study`. Throws UsageError for a malformed --side, one that names a rating or
// grouping variable the study does not have (or a project side it does not have), two sides of one name,
// and a pair that does not name two sides. A value no participant takes is a warning: its side has fewer
// participants than the user may think. Project pairs that name a side the project lacks are left out with
// a warning.
ComparisonRequest ReadComparisons(const CliArguments& arguments, const Study& study, Console& console);

// The side named `name` (it exists: ReadComparisons checked it).
const Side& SideNamed(const ComparisonRequest& request, const QString& name);

struct PatternMatchResult {
    SidePair sides;
    PatternMatch match;
};

struct GoZoneResult {
    SidePair sides;
    GoZone zone;
};

// What the comparisons come to over the study's ratings and `clusters` (the adjusted table's).
struct ComparisonResults {
    // « Tous », then the subgroup of each side in the sides' order, each name once.
    std::vector<Subgroup> subgroups;
    std::map<QString, SideMeans> means; // by side name
    std::vector<PatternMatchResult> patternMatches;
    std::vector<GoZoneResult> goZones;
};

ComparisonResults ComputeComparisons(const Study& study, const ComparisonRequest& request,
                                     const ClusterSummaryList& clusters);

// "go", "x", "y" or "none", as the JSON names a quadrant.
QString QuadrantKey(GoZoneQuadrant quadrant);
