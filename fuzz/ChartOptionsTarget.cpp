/*
 * Feeds fuzzer bytes, read as UTF-8 options text, to the options of the 2-D and 3-D maps of an
 * example study that is opened and clustered once, then shows both maps again and draws all three
 * charts. The costly setup lives in a static Charted built on the first call, after
 * ensureApplication, because drawing needs fonts. Each input applies its options to local values
 * made from Charted's charts and study, not to the members themselves.
 */
#include "FuzzTargets.h"
#include "YesDialogs.h"

#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "ChartOptionsFile.h"
#include "ChartRenderer.h"
#include "ClusteringSteps.h"
#include "IniFile.h"
#include "ProjectFile.h"
#include "TempFolder.h"
#include "VisualiserCharts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// Drawing needs fonts, so an application; the fuzzer and the replay test have none of their own.
void ensureApplication() {
    // Only one Qt application may exist in a process, so an application the host already made is
    // kept.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because the application needs argc and argv to stay valid for its whole
    // life, and here that life lasts until the process ends.
    static int argc = 1;
    static char name[] = "fuzz_chartoptions";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// The example study, clustered and with its three charts shown, once.
struct Charted {
    TempFolder temp;
    Study study;
    AnalysisState analysis;
    YesDialogs dialogs;
    VisualiserCharts charts;

    Charted() {
        study.TempDir = temp.Path();
        study.OptionsFile = temp.OptionsFile();
        AnalysisLoadHooks hooks(analysis, dialogs);
        if (!OpenProject(study, QStringLiteral(TESSARO_EXAMPLE_PROJECT), dialogs, hooks) ||
            !RunClusteringSteps(study, analysis, 6, dialogs))
            throw std::runtime_error("the example study cannot be charted");
        ShowClusterBarchart(study, analysis, charts.bar, 0);
        ShowMap2D(study, analysis, charts.map2d, 0);
        ShowMap3D(study, analysis, charts.map3d, 0);
    }
};

// The image is thrown away: the only check is that rendering finishes without a crash or a
// sanitizer report.
void draw(const ChartModel& model) {
    QImage image(160, 120, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderChart(model, painter, QRectF(0, 0, 160, 120));
}

} // namespace

void FuzzChartOptions(const std::uint8_t* data, std::size_t size) {
    ensureApplication();
    static std::unique_ptr<Charted> charted = std::make_unique<Charted>();
    Charted& c = *charted;
    const IniFile ini = IniFile::FromText(
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    VisualiserCharts charts = c.charts;
    Study study = c.study;
    ApplyChartOptions(charts.map2d, QStringLiteral("Chart2"), study.BubbleScale2D, ini);
    ApplyChartOptions(charts.map3d, QStringLiteral("Chart3"), study.BubbleScale3D, ini);
    // The maps are shown again so that the options just applied reach what is drawn; the bar chart
    // is drawn as Charted left it.
    ShowMap2D(study, c.analysis, charts.map2d, 0);
    ShowMap3D(study, c.analysis, charts.map3d, 0);
    for (const ChartModel* model : {&charts.bar, &charts.map2d, &charts.map3d})
        draw(*model);
}
