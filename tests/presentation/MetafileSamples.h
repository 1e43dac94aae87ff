/*
 * Builds the three sample charts the metafile tests draw, all from the same four clusters in
 * kSampleClusters. SampleMap2D adds them as points of the bubble series of the initial 2D chart
 * and then fits the map, SampleMap3D scales them down into the 3D chart, and SampleBarChart turns
 * them into a bar summary. Each call returns a fresh model.
 */
#pragma once

#include "BarChart.h"
#include "MapCharts.h"

#include <QColor>
#include <QString>

#include <vector>

// The charts the metafile tests write: each of the application's three, with a few named clusters.

struct SampleCluster {
    const char* name;
    double x, y, z, radius;
    QColor color;
};

// Far apart, in colours far from each other and from the map's greys.
inline const std::vector<SampleCluster> kSampleClusters = {
    {"Accès", -6.0, 5.0, 0.8, 1.2, QColor(0xd0, 0x20, 0x20)},
    {"Qualité", 6.0, 5.0, 0.2, 1.5, QColor(0x20, 0xa0, 0x30)},
    {"Suivi", -6.0, -5.0, -0.6, 1.0, QColor(0x20, 0x40, 0xd0)},
    {"Prévention", 6.0, -5.0, -0.2, 1.3, QColor(0xf0, 0xb0, 0x00)},
};

inline ChartModel SampleMap2D() {
    ChartModel chart = InitialChart2();
    for (const SampleCluster& c : kSampleClusters) {
        ChartPoint point;
        point.x = c.x;
        point.y = c.y;
        point.size = c.radius;
        point.label = QString::fromUtf8(c.name);
        point.color = c.color;
        chart.series[kBubbleSeries].points.push_back(point);
    }
    FitMap2D(chart, 10.0);
    return chart;
}

inline ChartModel SampleMap3D() {
    ChartModel chart = InitialChart3();
    for (const SampleCluster& c : kSampleClusters) {
        ChartPoint point;
        // Positions are divided by 8 and radii by 5: "Accès" at (-6, 5) with radius 1.2 becomes
        // (-0.75, 0.625) with size 0.24.
        point.x = c.x / 8;
        point.y = c.y / 8;
        point.z = c.z;
        point.size = c.radius / 5;
        point.label = QString::fromUtf8(c.name);
        point.color = c.color;
        chart.series[kBubbleSeries].points.push_back(point);
    }
    return chart;
}

inline ChartModel SampleBarChart() {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary;
    // Values fall by one per cluster (4.5, 3.5, 2.5, 1.5), so the four bars have distinct lengths
    // and the first cluster's is the longest, which the LibreOffice test relies on.
    double value = 4.5;
    for (const SampleCluster& c : kSampleClusters) {
        ClusterInfo info;
        info.Values = {value, 3};
        value -= 1.0;
        summary.emplace_back(QString::fromUtf8(c.name), info);
    }
    ShowBarchart(chart, summary, {0, QStringLiteral("Priorité"), true, 1.0});
    return chart;
}
