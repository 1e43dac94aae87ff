#pragma once

#include "ChartModel.h"
#include "ChartTestSupport.h"
#include "ClusterPalette.h"
#include "MapCharts.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <random>

// A map as the window draws it: clusters as a scaling places them (from `seed`), most of them close together,
// named the way new clusters are, each in its cluster's colour.
inline ChartModel GeneratedMap(bool threeD, int clusters, unsigned seed) {
    ChartModel chart = threeD ? InitialChart3() : InitialChart2();
    std::mt19937 random(seed);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> size(0.04, 0.2);
    double reach = 0.0;
    for (int i = 0; i < clusters; ++i) {
        const double spread = i % 3 == 0 ? 1.0 : 0.25;
        ChartPoint p;
        p.x = spread * normal(random);
        p.y = spread * normal(random);
        p.z = threeD ? normal(random) : 0.0;
        p.label = QStringLiteral("Grappe #%1").arg(i + 1);
        p.color = ClusterPointColor(chart.series[kPointSeries], i + 1);
        chart.series[kPointSeries].points.push_back(p);
        p.size = size(random);
        p.color = ClusterPointColor(chart.series[kBubbleSeries], i + 1);
        chart.series[kBubbleSeries].points.push_back(p);
        reach = std::max(reach, std::hypot(p.x, p.y));
    }
    if (!threeD)
        FitMap2D(chart, reach);
    return chart;
}
