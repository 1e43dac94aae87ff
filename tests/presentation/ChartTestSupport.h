#pragma once

#include "BarChart.h"
#include "ChartModel.h"
#include "ChartRenderer.h"

#include <QImage>
#include <QPainter>

#include <cmath>

// Charts drawn into images and read back pixel by pixel.

inline const QColor kChartBackground(Qt::white);

inline QImage RenderToImage(const ChartModel& model, QSize size = QSize(800, 600)) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    RenderChart(model, painter, QRectF(QPointF(0, 0), size));
    return image;
}

// The pixel that holds the point `at` of the chart's coordinates.
inline QRgb PixelAt(const QImage& image, const QPointF& at) {
    return image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// A chart of nothing but series: no title, no frame, no margins unless a test sets them, flat colours.
inline ChartModel PlainChart() {
    ChartModel model;
    model.background = kChartBackground;
    model.title.visible = false;
    return model;
}

// A series of one kind whose points draw in flat, opaque colours without marks.
inline ChartSeries FlatSeries(SeriesKind kind, QColor color = QColor(0x20, 0x60, 0xc0)) {
    ChartSeries series;
    series.kind = kind;
    series.color = color;
    series.pointer.dark3D = false;
    series.pointer.gradient = false;
    series.marks.visible = false;
    return series;
}

inline ChartPoint At(double x, double y, double size = 0.0, QColor color = QColor(), double z = 0.0) {
    ChartPoint p;
    p.x = x;
    p.y = y;
    p.z = z;
    p.size = size;
    p.color = color;
    return p;
}

inline void SetManual(ChartAxis& axis, double minimum, double maximum) {
    axis.automatic = false;
    axis.minimum = minimum;
    axis.maximum = maximum;
}

// A bar chart of three named clusters.
inline ChartModel SampleBarChart() {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary;
    for (const auto& [name, value] : {std::pair{"Formation", 4.5}, {"Accès", 3.2}, {"Qualité", 2.0}}) {
        ClusterInfo info;
        info.Values = {value, 3};
        summary.emplace_back(QString::fromUtf8(name), info);
    }
    ShowBarchart(chart, summary, {0, QStringLiteral("Priorité"), true, 1.0});
    return chart;
}
