#pragma once

#include "ChartModel.h"
#include "ChartTestSupport.h"
#include "ClusterSummary.h"
#include "MapCharts.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <random>

// The clusters of a generated map: named the way new clusters are, numbered in order, each with a mean rating
// (item 0) and a statement count (item 1).
inline ClusterSummaryList GeneratedClusters(int clusters, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> mean(1.0, 5.0);
    std::uniform_int_distribution<int> count(1, 12);
    ClusterSummaryList list;
    for (int i = 0; i < clusters; ++i) {
        ClusterInfo info;
        info.Values = {mean(random), static_cast<double>(count(random))};
        info.Number = i + 1;
        list.emplace_back(QStringLiteral("Grappe #%1").arg(i + 1), info);
    }
    return list;
}

// A map as the window draws it: clusters as a scaling places them (from `seed`), most of them close together,
// turned by the knob's `knob` degrees, filled in by the maps' own code, the 2-D map fitted as the window fits
// it (the 3-D map fits its box the same way).
inline ChartModel GeneratedMap(bool threeD, int clusters, unsigned seed, int knob = 0, int item = 0) {
    ChartModel chart = threeD ? InitialChart3() : InitialChart2();
    const ClusterSummaryList list = GeneratedClusters(clusters, seed);
    std::mt19937 random(seed);
    std::normal_distribution<double> normal;
    std::vector<MapPlace> places;
    double fit = 0.0;
    for (int i = 0; i < clusters; ++i) {
        const double spread = i % 3 == 0 ? 1.0 : 0.25;
        const double x = spread * normal(random);
        const double y = spread * normal(random);
        const double z = threeD ? normal(random) : 0.0;
        const TurnedPoint turned = TurnClockwise(x, y, knob);
        places.push_back({i, turned.x, turned.y, z});
        fit = std::max(fit, std::hypot(x, y));
    }
    if (threeD) // the farthest first, as the 3-D map draws them
        std::stable_sort(places.begin(), places.end(),
                         [](const MapPlace& a, const MapPlace& b) { return a.z > b.z; });
    const MapDrawing drawing{&list, item, knob, kDefaultBubbleScale, QStringLiteral("Priorité")};
    FillMapSeries(chart, places, drawing, MapReach(fit));
    FitMap2D(chart, fit);
    return chart;
}
