// The AVI recorder at the size of a large map window: one AddFrame of a 1000 × 800 picture of the turning
// 3-D map. The animation adds a frame every 100 ms, on the window's thread.
#include "AviRecorder.h"
#include "ChartRenderer.h"
#include "MapCharts.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QSize kVideoSize(1000, 800);
constexpr int kTurns = 12; // distinct frames, so that MPEG-4 has motion to code

// The 3-D map of 40 labelled clusters turned by `turn` degrees, as the window shows it.
QImage TurnedMap(int turn, QSize size, QImage::Format format) {
    ChartModel chart = InitialChart3();
    ShowBubbles(chart, true);
    for (int i = 0; i < 40; ++i) {
        ChartPoint point;
        point.x = std::sin(i * 1.7);
        point.y = std::cos(i * 2.3);
        point.z = std::sin(i * 0.9);
        point.size = 0.05 + 0.1 * std::abs(std::sin(i * 0.4));
        point.label = QStringLiteral("groupe %1").arg(i + 1);
        chart.series[kBubbleSeries].points.push_back(point);
    }
    chart.view3D.rotation = (chart.view3D.rotation + turn) % 360;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image.convertToFormat(format);
}

// Arguments: the codec (0 MJPEG, 1 MPEG-4) and the picture handed over (0 the video's size in RGB32, 1 the
// same premultiplied as the chart renderer draws it, 2 a larger one to scale down).
void BM_AddFrame(benchmark::State& state) {
    const auto codec = state.range(0) == 0 ? AviCodec::Mjpeg : AviCodec::Mpeg4;
    const QSize pictureSize = state.range(1) == 2 ? QSize(1250, 1000) : kVideoSize;
    const auto format = state.range(1) == 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    std::vector<QImage> frames;
    for (int turn = 0; turn < kTurns; ++turn)
        frames.push_back(TurnedMap(turn, pictureSize, format));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.avi"));
    AviRecorder recorder(codec);
    recorder.Start(file, kVideoSize);
    std::size_t next = 0;
    for (auto _ : state) {
        recorder.AddFrame(frames[next]);
        next = (next + 1) % frames.size();
    }
    recorder.Stop();
    if (!recorder.LastError().isEmpty())
        state.SkipWithError(qPrintable(recorder.LastError()));
    state.counters["kB/frame"] = QFileInfo(file).size() / 1024.0 / std::max(1, recorder.FrameCount());
}
BENCHMARK(BM_AddFrame)
    ->ArgNames({"mpeg4", "picture"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Only for the labels' fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
