#pragma once

#include "ClusterSummary.h"
#include "T2dMatrix.h"
#include "TranslatedText.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

struct AnalysisState;
struct ClusterMaps;
struct Study;
class UserDialogs;

class TMDS;

// The cluster maps place clusters, not statements: one minus the average statement similarity between two
// clusters is their distance, sharpened so that the closest clusters do not all sit on top of each other.

// D(a, a) = 0; D(a, b) = 1 − the mean of S(s, t) over the members s of a and t of b. Members outside the
// similarity matrix (a table that kept the numbers of statements deleted since) are left out; a cluster with
// no member inside it is at 1 from every other.
T2dMatrix ClusterDissimilarities(const ClusterSummaryList& clusters, const T2dMatrix* similarity);

// x to the integer power p >= 0 by repeated squaring.
double IntegerPower(double x, int p);

// The smallest p in 1..10 that brings the smallest dissimilarity m to 0.5 or below; 10 when none does.
int SharpeningPower(double m);

// Raises every off-diagonal entry to the power that SharpeningPower gives for the smallest one; returns it.
// Fewer than two clusters: nothing changes, 1.
int SharpenDissimilarities(T2dMatrix& dissimilarities);

// The two maps: their dimension, tolerance and iteration limit.
struct MapRun {
    std::int32_t dim;
    double tolerance;
    std::int32_t maxIterations;
};
inline constexpr MapRun kMap2D{2, 1e-6, 1000};
inline constexpr MapRun kMap3D{3, 1e-7, 1000};

// Fills `matrix` with the sharpened dissimilarities of `clusters` and runs the engine on it.
void ComputeClusterMap(TMDS& engine, const MapRun& run, const ClusterSummaryList& clusters,
                       const T2dMatrix* similarity, std::unique_ptr<T2dMatrix>& matrix);

// The status line under a map: during the run and once it is over. Decimals in the user's locale.
QString IterationText(std::int32_t iteration, double stress);
QString StressText(double stress);

// Computes one map from the cluster summary as the bar chart last ordered it: that order stays bound to the
// configuration. Sets the map's flag and writes its status line through `infoPanel`, during the run and
// after it. The caller redraws the map.
using InfoPanelText = std::function<void(const QString&)>;
void ComputeMDS2(Study& study, AnalysisState& analysis, const InfoPanelText& infoPanel);
void ComputeMDS3(Study& study, AnalysisState& analysis, const InfoPanelText& infoPanel3d);

// The engine's "Error": the classical start failed and the map goes on from its random start.
inline constexpr TranslatedText kClassicalStartError{
    "MapComputation",
    QT_TRANSLATE_NOOP("MapComputation",
                      "Erreur\u00a0: le départ classique de la carte n'a pas pu être calculé ; "
                      "la carte part d'une disposition aléatoire.")};

// Both engines tell a failed classical start through `dialogs`, which must outlive their runs.
void TellClassicalStartErrors(ClusterMaps& maps, UserDialogs& dialogs);
