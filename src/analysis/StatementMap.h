#pragma once

#include "ClusterSummary.h"
#include "SquareTable.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class IniFile;
class Progress;
struct Study;

// The statement map: every statement placed in two dimensions so that statements often sorted together sit
// close, by multidimensional scaling of how often each pair was NOT put in the same pile, and each
// statement's bridging value (does it anchor its region or bridge to others).

enum class StatementMapMethod {
    Ordinal, // non-metric: only the order of the dissimilarities counts (monotone regression, primary ties)
    Ratio,   // metric: the map distances fit the dissimilarities themselves, up to one scale
};

struct StatementMapOptions {
    StatementMapMethod method = StatementMapMethod::Ordinal;
    int randomStarts = 10;  // besides the classical start
    std::uint32_t seed = 1; // of the random starts; kept in the project's options
    int maxIterations = 1000;
    double tolerance = 1e-6; // a run stops when its stress improves by less
    bool operator==(const StatementMapOptions&) const = default;
};

// The options as the project keeps them (section "PointMap" of its options file); absent or unreadable keys
// take the defaults.
StatementMapOptions ReadStatementMapOptions(const IniFile& options);
void WriteStatementMapOptions(IniFile& options, const StatementMapOptions& map);

// What the map rests on: for every pair of statements, how many participants put both in the same pile
// (`together`, statements × statements from 0, symmetric; the diagonal is not read), over the `sorts` valid
// sorts.
struct SortCounts {
    SquareTable<std::int32_t> together;
    int sorts = 0;
};

// The counts of the study's valid sorts. Every row of the sorts table is read as CountPiles reads it for the
// similarities (a pile stops at its first token that names no statement). A sort is valid when it places at
// least one statement that way; a blank sort, or one whose piles name no statement, is left out of `sorts`.
// A valid sort adds 1 to together(i, j) when some pile of it holds both i and j, however many of its piles
// do (a statement written in two piles), so that together never exceeds sorts.
SortCounts CountValidSorts(const Study& study);

struct MapPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const MapPoint&) const = default;
};

struct StatementMap {
    std::vector<MapPoint> coordinates; // one per statement, in statement order, in normal form
    double stress = 0.0;               // Kruskal's stress-1 of `coordinates`
    int iterations = 0;                // of the run kept
    int starts = 0;                    // runs made: the classical start and the random ones
    StatementMapOptions options;       // what it was computed with
    std::vector<double> bridging;      // per statement, 0 (anchor) .. 1 (bridge)
};

// The map, or why there is none (fewer than 3 statements, no valid sort) in `message`. The starts run side by
// side on the machine's cores; `progress` is told from the calling thread only, and a stop it asks for leaves
// `cancelled` set and no map. Same counts and options: the same bits.
struct StatementMapResult {
    std::optional<StatementMap> map;
    QString message;
    bool cancelled = false;
};
StatementMapResult ComputeStatementMap(const SortCounts& counts, const StatementMapOptions& options,
                                       Progress& progress);

// Kruskal's stress-1 of `coordinates` against the counts' dissimilarities (sorts − together): for Ordinal,
// against the best monotone fit of the distances (primary approach to ties); for Ratio, against the
// dissimilarities scaled by the best single factor.
double StatementMapStress(const SortCounts& counts, const std::vector<MapPoint>& coordinates,
                          StatementMapMethod method);

// b_i = Σ_j T_ij d_ij / Σ_j T_ij (0 when i was never sorted with another), then scaled to 0..1 over the
// statements (all 0 when they are equal).
std::vector<double> BridgingValues(const SquareTable<std::int32_t>& together,
                                   const std::vector<MapPoint>& coordinates);

// A cluster's bridging value: the mean of its members' (statement numbers from 1, as ClusterInfo::Members),
// in the order of `clusters`; NaN for a cluster with no member on the map.
std::vector<double> ClusterBridging(const std::vector<double>& bridging, const ClusterSummaryList& clusters);
