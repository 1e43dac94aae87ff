/*
 * Turns statement similarities into distances between clusters, sharpens them by an integer power
 * and runs the MDS engine on them. ComputeMDS2 and ComputeMDS3 both go through ComputeMap, which
 * copies the cluster summary, hooks the progress line and calls ComputeClusterMap. That function
 * chains ClusterDissimilarities, SharpenDissimilarities and the engine's Execute, and ComputeMap
 * then writes the final stress. Statement numbers and matrix rows and columns are counted from 1.
 */
#include "MapComputation.h"

#include "AnalysisState.h"
#include "MDS.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace {

// The members that name a row of the similarity matrix.
std::vector<std::int32_t> MembersInside(const ClusterInfo& cluster, std::int32_t n) {
    std::vector<std::int32_t> inside;
    inside.reserve(cluster.Members.size());
    for (const std::int32_t s : cluster.Members)
        if (s >= 1 && s <= n)
            inside.push_back(s);
    return inside;
}

} // namespace

T2dMatrix ClusterDissimilarities(const ClusterSummaryList& clusters, const T2dMatrix* similarity) {
    const auto k = static_cast<std::int32_t>(clusters.size());
    T2dMatrix d(k, k);
    // A null similarity gives n = 0. Every cluster then has no member inside, so the row loop
    // below never dereferences it and every distance is 1.
    const std::int32_t n = similarity ? std::min(similarity->Rows(), similarity->Cols()) : 0;
    std::vector<std::vector<std::int32_t>> members;
    members.reserve(clusters.size());
    for (const auto& cluster : clusters)
        members.push_back(MembersInside(cluster.second, n));
    for (std::int32_t a = 1; a <= k; ++a) {
        for (std::int32_t b = a + 1; b <= k; ++b) {
            const auto& ma = members[a - 1];
            const auto& mb = members[b - 1];
            double sum = 0.0;
            std::int64_t pairs = 0;
            for (const std::int32_t s : ma) {
                const double* row = similarity->Row(s);
                for (const std::int32_t t : mb) {
                    sum += row[t];
                    ++pairs;
                }
            }
            // For example, members 1 and 2 against member 3, with S(1,3) = 0.6 and S(2,3) = 0.4,
            // give a mean of 0.5 and a distance of 0.5.
            const double value = pairs == 0 ? 1.0 : 1.0 - sum / static_cast<double>(pairs);
            d.Row(a)[b] = value;
            d.Row(b)[a] = value;
        }
    }
    return d;
}

// A negative p leaves the loop at once and returns 1. For p = 5 (binary 101), result takes x, then
// x⁴, giving x⁵.
double IntegerPower(double x, int p) {
    double result = 1.0;
    double base = x;
    while (p > 0) {
        if (p & 1)
            result *= base;
        base *= base;
        p >>= 1;
    }
    return result;
}

// For m = 0.8 the powers are 0.8, 0.64, 0.512 and 0.4096, so p = 4. Any m of 0.5 or less gives 1.
int SharpeningPower(double m) {
    for (int p = 1; p <= 10; ++p)
        if (IntegerPower(m, p) <= 0.5)
            return p;
    return 10;
}

int SharpenDissimilarities(T2dMatrix& d) {
    const std::int32_t k = d.Rows();
    if (k < 2)
        return 1;
    // Only the upper triangle is read; writes mirror each value into the lower one, keeping the
    // matrix symmetric.
    double m = d.Row(1)[2];
    for (std::int32_t a = 1; a <= k; ++a)
        for (std::int32_t b = a + 1; b <= k; ++b)
            m = std::min(m, d.Row(a)[b]);
    const int p = SharpeningPower(m);
    // With p = 1 the matrix is left as it is.
    if (p == 1)
        return p;
    for (std::int32_t a = 1; a <= k; ++a)
        for (std::int32_t b = a + 1; b <= k; ++b) {
            const double value = IntegerPower(d.Row(a)[b], p);
            d.Row(a)[b] = value;
            d.Row(b)[a] = value;
        }
    return p;
}

void ComputeClusterMap(TMDS& engine, const MapRun& run, const ClusterSummaryList& clusters,
                       const T2dMatrix* similarity, std::unique_ptr<T2dMatrix>& matrix) {
    // The previous matrix is freed before the new one is built, so the two are never held at once.
    matrix.reset();
    matrix = std::make_unique<T2dMatrix>(ClusterDissimilarities(clusters, similarity));
    SharpenDissimilarities(*matrix);
    engine.Execute(*matrix, run.dim, run.tolerance, run.maxIterations);
}

QString IterationText(std::int32_t iteration, double stress) {
    return QCoreApplication::translate("MapComputation", "Itération %1     Stress = %2")
        .arg(iteration)
        .arg(QLocale().toString(stress, 'f', 4));
}

QString StressText(double stress) {
    return QCoreApplication::translate("MapComputation", "Stress = %1")
        .arg(QLocale().toString(stress, 'f', 3));
}

namespace {

void ComputeMap(TMDS& engine, const MapRun& run, ClusterSummaryList& mapClusters, AnalysisState& analysis,
                const InfoPanelText& infoPanel) {
    // The map keeps its own copy of the summary, so the cluster order it was computed with stays
    // with it.
    mapClusters = analysis.ClusterSummary;
    // The engine is captured by reference so each update reads the current stress. The text
    // callback is captured by copy, so it lives as long as the engine holds the lambda.
    engine.OnProgress = [&engine, infoPanel](std::int32_t iteration) {
        if (infoPanel)
            infoPanel(IterationText(iteration, engine.Stress()));
    };
    ComputeClusterMap(engine, run, mapClusters, analysis.similarity.SimilarityMatrix.get(),
                      analysis.maps.ClusterDissimilarityMatrix);
    if (infoPanel)
        infoPanel(StressText(engine.Stress()));
}

} // namespace

void ComputeMDS2(Study& study, AnalysisState& analysis, const InfoPanelText& infoPanel) {
    ComputeMap(analysis.maps.Map2DEngine, kMap2D, analysis.maps.Map2DClusters, analysis, infoPanel);
    study.Map2DCurrent = true;
}

void ComputeMDS3(Study& study, AnalysisState& analysis, const InfoPanelText& infoPanel3d) {
    ComputeMap(analysis.maps.Map3DEngine, kMap3D, analysis.maps.Map3DClusters, analysis, infoPanel3d);
    study.Map3DCurrent = true;
}

void TellClassicalStartErrors(ClusterMaps& maps, UserDialogs& dialogs) {
    // `dialogs` is captured by reference and so must outlive every later run of either engine.
    for (TMDS* engine : {&maps.Map2DEngine, &maps.Map3DEngine})
        engine->OnError = [&dialogs](const std::string&) { dialogs.Message(kClassicalStartError); };
}
