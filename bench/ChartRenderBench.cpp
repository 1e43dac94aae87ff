// The chart renderer at the size of the largest studies: 300 clusters as a 3-D map, a bar chart and a 2-D
// map, each drawn whole into a 1000 × 800 image; and the placing of the maps' labels. `--pictures=DIR` writes
// the charts as PNG files instead, for looking at them.
#include "ChartModel.h"
#include "ChartRenderer.h"
#include "LabelPlacement.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

namespace {

// The size of every timed render and the default of Render, so the 300-cluster pictures match what
// the benchmarks draw.
const QSize kImageSize(1000, 800);

QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

// Pixel sizes keep the text the same height whatever the screen's resolution; the family list
// falls back to DejaVu Sans where Verdana is not installed.
QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Cycles through the eight phrases and appends the 1-based index so every name is distinct, e.g. i
// = 9 gives "coordination 10".
QString ClusterName(int i) {
    static const char* const kWords[] = {"accès aux soins", "coordination",      "formation continue",
                                         "qualité",         "communication",     "financement",
                                         "prévention",      "suivi des patients"};
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(kWords[i % 8])).arg(i + 1);
}

struct Cluster {
    double x, y, z, radius;
};

// Clusters spread unevenly over three axes, as a scaled configuration gives them, with radii of a fifth
// of a unit and less.
std::vector<Cluster> Clusters(int n) {
    // A fixed seed gives the same clusters on every run, so timings and pictures can be compared.
    std::mt19937_64 rng(20240611);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> share(0.25, 1.0);
    std::vector<Cluster> clusters(static_cast<std::size_t>(n));
    // Standard deviations of 1.2, 0.9 and 0.7 on x, y and z; the radius is 0.2 times a share in
    // [0.25, 1), so it lies in [0.05, 0.2).
    for (Cluster& c : clusters)
        c = {1.2 * normal(rng), 0.9 * normal(rng), 0.7 * normal(rng), 0.2 * share(rng)};
    return clusters;
}

// The 3-D map as the window shows it: lit bubbles with names, walls, the farthest cluster drawn first.
ChartModel Map3D(int n) {
    ChartModel chart;
    chart.view3D.enabled = true;
    chart.axesVisible = false;
    ChartSeries bubbles;
    bubbles.kind = SeriesKind::Bubble3D;
    bubbles.colorEachPoint = true;
    bubbles.pointer.style = PointerStyle::Circle;
    bubbles.transparency = 11;
    bubbles.marks.font = BoldFont();
    std::vector<Cluster> clusters = Clusters(n);
    // Largest z first, to match the draw order the comment above describes; the stable sort keeps
    // ties in generation order, and names are given after sorting, so name numbers follow that
    // order.
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const Cluster& a, const Cluster& b) { return a.z > b.z; });
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& c = clusters[i];
        bubbles.points.push_back(
            {c.x, c.y, c.z, c.radius, ClusterName(static_cast<int>(i)), QColor(), false});
    }
    // The depth range runs from the last cluster's z to the first's plus a fifth of the spread,
    // e.g. z from -1.5 to 2.0 gives 2.0 + 3.5 / 5 = 2.7 as maximum.
    chart.depth.automatic = false;
    chart.depth.minimum = clusters.back().z;
    chart.depth.maximum = clusters.front().z + (clusters.front().z - clusters.back().z) / 5;
    chart.series = {bubbles};
    return chart;
}

// The 2-D map: ringed bubbles with a gradient, part transparent, names in bold, no axes.
ChartModel Map2D(int n) {
    ChartModel chart;
    chart.axesVisible = false;
    chart.marginLeft = chart.marginRight = chart.marginBottom = 1;
    chart.marginTop = 0;
    chart.antialias = false;
    ChartSeries bubbles;
    bubbles.kind = SeriesKind::Bubble;
    bubbles.colorEachPoint = true;
    bubbles.pointer.style = PointerStyle::Donut;
    bubbles.pointer.gradient = true;
    bubbles.transparency = 20;
    bubbles.marks.font = BoldFont();
    const std::vector<Cluster> clusters = Clusters(n);
    double reach = 0.0;
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& c = clusters[i];
        bubbles.points.push_back(
            {c.x, c.y, 0.0, c.radius, ClusterName(static_cast<int>(i)), QColor(), false});
        // reach is the largest distance of a centre from the origin, so both axes below cover
        // every centre.
        reach = std::max(reach, std::hypot(c.x, c.y));
    }
    // Both axes get the same range centred on the origin, an eighth wider than reach, e.g. reach 4
    // gives -4.5 to 4.5.
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->automatic = false;
        axis->minimum = -reach * 1.125;
        axis->maximum = reach * 1.125;
    }
    chart.series = {bubbles};
    return chart;
}

// The bar chart of a rating: one bar per cluster, best first, the names on the category axis.
ChartModel Bars(int n) {
    ChartModel chart;
    chart.title.text = QStringLiteral("Importance des Concepts");
    chart.title.font = PixelFont(21, false);
    for (ChartAxis* axis : {&chart.left, &chart.bottom}) {
        axis->title.font = PixelFont(15, true);
        axis->labelFont = PixelFont(11, false);
    }
    chart.left.title.text = QStringLiteral("Concepts");
    chart.bottom.title.text = QStringLiteral("Importance");
    chart.left.pointLabels = true;
    chart.left.inverted = true;
    // A fixed scale of 1 to 5.5 in steps of 0.5, so every run shows the same ten intervals.
    chart.bottom.automatic = false;
    chart.bottom.minimum = 1.0;
    chart.bottom.maximum = 5.5;
    chart.bottom.increment = 0.5;
    ChartSeries bars;
    bars.kind = SeriesKind::HorizontalBar;
    bars.color = PaletteColor(0);
    bars.marks.visible = false;
    // Ratings from 1.5 to 4.8, sorted from highest down, so point 0 carries the best value.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> rating(1.5, 4.8);
    std::vector<double> values(static_cast<std::size_t>(n));
    for (double& v : values)
        v = rating(rng);
    std::sort(values.begin(), values.end(), std::greater<>());
    for (int i = 0; i < n; ++i)
        bars.points.push_back(
            {values[static_cast<std::size_t>(i)], double(i), 0.0, 0.0, ClusterName(i), QColor(), i == n - 1});
    chart.series = {bars};
    return chart;
}

// Allocates and clears a fresh image on each call; used only for the pictures, never in a timed
// loop.
QImage Render(const ChartModel& chart, QSize size = kImageSize) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    return image;
}

void BenchRender(benchmark::State& state, const ChartModel& chart) {
    // One image shared by all iterations, so the loop times drawing only, not allocation or
    // clearing.
    QImage image(kImageSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        RenderChart(chart, painter, QRectF(QPointF(0, 0), kImageSize));
        // Ending the painter inside the loop finishes each frame before the next begins, and
        // DoNotOptimize on the pixels keeps the drawing from being discarded.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_Map3D(benchmark::State& state) {
    // state.range(0) is the cluster count registered with Arg, here 300.
    BenchRender(state, Map3D(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Map3D)->Arg(300)->Unit(benchmark::kMillisecond);

// The same with the pointers the 3-D map starts with: triangles.
void BM_Map3DTriangles(benchmark::State& state) {
    ChartModel chart = Map3D(static_cast<int>(state.range(0)));
    // Only the pointer style differs from BM_Map3D, so the two timings isolate the cost of the
    // marker shape.
    chart.series[0].pointer.style = PointerStyle::Triangle;
    BenchRender(state, chart);
}
BENCHMARK(BM_Map3DTriangles)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_BarChart(benchmark::State& state) {
    BenchRender(state, Bars(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_BarChart)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_Map2D(benchmark::State& state) {
    BenchRender(state, Map2D(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Map2D)->Arg(300)->Unit(benchmark::kMillisecond);

// Only the layout, as the window builds it for each mouse move.
void BM_Layout3D(benchmark::State& state) {
    const ChartModel chart = Map3D(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Builds the layout without painting; reading DepthScale keeps the construction from being
        // optimised away.
        const ChartLayout layout(chart, QRectF(QPointF(0, 0), kImageSize));
        benchmark::DoNotOptimize(layout.DepthScale(0.0));
    }
}
BENCHMARK(BM_Layout3D)->Arg(300)->Unit(benchmark::kMicrosecond);

// Placing the labels alone: 60 clusters crowded around the middle of the map, every label 16 pixels high
// and 60 to 130 wide, as bold cluster names are. The labels' goal is 5 ms.
void BM_PlaceLabels(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // An 800 × 600 area with centres spread with deviations of 80 and 60 pixels around its middle,
    // radii of 5 to 30 pixels.
    const QRectF area(0, 0, 800, 600);
    std::mt19937_64 rng(11);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::vector<LabelBubble> bubbles;
    for (int i = 0; i < n; ++i)
        bubbles.push_back({area.center() + QPointF(80 * normal(rng), 60 * normal(rng)), 5 + 25 * share(rng),
                           QSizeF(60 + 70 * share(rng), 16)});
    for (auto _ : state)
        benchmark::DoNotOptimize(PlaceLabels(area, bubbles, {0.0, 2.0}));
}
// Timed at 60 labels and at 300, the size of the largest maps.
BENCHMARK(BM_PlaceLabels)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond);

// The labels of the 2-D map as the renderer places them, the names measured in their font.
void BM_PlacedMarks2D(benchmark::State& state) {
    const ChartModel chart = Map2D(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlacedMarks(chart, QRectF(QPointF(0, 0), kImageSize)));
}
BENCHMARK(BM_PlacedMarks2D)->Arg(60)->Arg(300)->Unit(benchmark::kMillisecond);

int WritePictures(const QString& folder) {
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(folder);
    const auto save = [&](const QImage& image, const char* name) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        // A failed save is reported on stderr and returns false, so the chain below stops at the
        // first failure.
        if (!image.save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    };
    // Every variant below is a copy of one 12-cluster map, so they share positions and names and
    // differ only in the fields set.
    ChartModel map3D = Map3D(12);
    ChartModel map3DPoints = map3D;
    map3DPoints.series[0].kind = SeriesKind::Point3D;
    map3DPoints.series[0].pointer.style = PointerStyle::Triangle;
    map3DPoints.series[0].pointer.width = map3DPoints.series[0].pointer.height = 10;
    map3DPoints.series[0].baseLines = true;
    map3DPoints.series[0].depth = 10;
    ChartModel map3DTriangles = map3D;
    map3DTriangles.series[0].pointer.style = PointerStyle::Triangle;
    // The 2-D map with everything a 2-D chart can show around it.
    ChartModel framed = Map2D(12);
    framed.axesVisible = true;
    framed.antialias = true;
    framed.frameVisible = true;
    framed.marginLeft = framed.marginRight = 3;
    framed.marginTop = framed.marginBottom = 4;
    framed.title.text = QStringLiteral("Carte des concepts\n12 groupes");
    framed.title.font = PixelFont(18, true);
    framed.left.title.text = QStringLiteral("Dimension 2");
    framed.bottom.title.text = QStringLiteral("Dimension 1");
    framed.left.grid = framed.bottom.grid = true;
    framed.left.minorTicks = framed.bottom.minorTicks = true;
    framed.series[0].pointer.style = PointerStyle::Circle;
    framed.series[0].marks.transparent = false;
    framed.series[0].marks.background = QColor(0xff, 0xfb, 0xe6);
    framed.series[0].marks.frameVisible = true;
    framed.series[0].marks.gap = 3;
    // The && chain writes the files in order and stops at the first one that fails, giving exit
    // code 1.
    const bool ok =
        save(Render(framed, QSize(800, 600)), "map2d-axes.png") &&
        save(Render(map3D, QSize(800, 600)), "map3d.png") &&
        save(Render(map3DTriangles, QSize(800, 600)), "map3d-triangles.png") &&
        save(Render(map3DPoints, QSize(800, 600)), "map3d-points.png") &&
        save(Render(Map3D(300)), "map3d-300.png") && save(Render(Bars(20), QSize(800, 600)), "bars.png") &&
        save(Render(Bars(300)), "bars-300.png") && save(Render(Map2D(12), QSize(800, 600)), "map2d.png") &&
        save(Render(Map2D(60), QSize(800, 600)), "map2d-60.png") && save(Render(Map2D(300)), "map2d-300.png");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QGuiApplication is constructed, so rendering needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked before benchmark::Initialize, which would otherwise report the option as
    // unrecognised; 11 is the length of "--pictures=", so "--pictures=out" writes into "out".
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pictures=", 11) == 0)
            return WritePictures(QString::fromLocal8Bit(argv[i] + 11));
    }
    benchmark::Initialize(&argc, argv);
    // Any argument the benchmark library did not consume ends the program with status 1 before
    // anything runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
