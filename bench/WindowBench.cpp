// What the user waits for in the window on a large study (600 statements, 150 participants, 90,000 rating
// rows): each step as the window runs it on its own thread, with its widgets refreshed and repainted.
// The window is shown on the offscreen platform.
#include "AnalysisState.h"
#include "EditMenu.h"
#include "GridView.h"
#include "PageScreens.h"
#include "ProjectFile.h"
#include "TForm1.h"
#include "UndoController.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/RatingsPage.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The large study after a session, saved, and a window that opened it.
struct OpenWindow {
    QTemporaryDir dir;
    QString file = dir.filePath("large.tsp");
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};
    QuietDialogs dialogs;
    std::unique_ptr<TForm1> window;

    OpenWindow() {
        AnalysisState analysis;
        Study study = AnalysedStudy(kLargeStudy, analysis);
        SaveProject(study, file, dialogs);
        TForm1::Options options;
        options.dialogs = &dialogs;
        options.settings = &settings;
        window = std::make_unique<TForm1>(options);
        window->show();
        QCoreApplication::processEvents();
        window->OpenProjectFile(file);
        settle();
    }

    // Pending events handled and the window painted, as the user sees the result.
    void settle() {
        QCoreApplication::processEvents();
        window->repaint();
    }

    bool show(int page) {
        const bool shown = window->ShowPage(page);
        settle();
        return shown;
    }
};

OpenWindow& large() {
    static OpenWindow instance;
    return instance;
}

void BM_OpenProject(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Participants);
    for (auto _ : state) {
        w.window->OpenProjectFile(w.file);
        w.settle();
    }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    OpenWindow& w = large();
    for (auto _ : state) {
        w.window->study().Modified = true;
        w.window->Save1Click();
        w.settle();
    }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// "Prioriser" builds the ratings table; leaving it writes the table back into the store.
void BM_EnterRatings(benchmark::State& state) {
    OpenWindow& w = large();
    for (auto _ : state) {
        state.PauseTiming();
        w.show(TForm1::Sorts);
        state.ResumeTiming();
        if (!w.show(TForm1::Ratings))
            state.SkipWithError("Prioriser is not open");
    }
}
BENCHMARK(BM_EnterRatings)->Unit(benchmark::kMillisecond);

void BM_LeaveRatings(benchmark::State& state) {
    OpenWindow& w = large();
    for (auto _ : state) {
        state.PauseTiming();
        w.show(TForm1::Ratings);
        state.ResumeTiming();
        w.show(TForm1::Sorts);
    }
}
BENCHMARK(BM_LeaveRatings)->Unit(benchmark::kMillisecond);

void BM_EnterClusters(benchmark::State& state) {
    OpenWindow& w = large();
    for (auto _ : state) {
        state.PauseTiming();
        w.show(TForm1::Sorts);
        state.ResumeTiming();
        w.show(TForm1::Clusters);
    }
}
BENCHMARK(BM_EnterClusters)->Unit(benchmark::kMillisecond);

void BM_RunClusterClick(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Clusters);
    for (auto _ : state) {
        On<ClusterPage>(*w.window).RunCluster->click();
        w.settle();
    }
}
BENCHMARK(BM_RunClusterClick)->Unit(benchmark::kMillisecond);

void BM_NBClusterChange(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Clusters);
    QSpinBox* count = On<ClusterPage>(*w.window).NbCluster;
    int k = 40;
    for (auto _ : state) {
        count->setValue(k);
        w.settle();
        k = k == 40 ? 80 : 40;
    }
}
BENCHMARK(BM_NBClusterChange)->Unit(benchmark::kMillisecond);

void BM_ImportClustersClick(benchmark::State& state) {
    OpenWindow& w = large();
    if (!w.window->analysis().tree.n) {
        w.show(TForm1::Clusters);
        On<ClusterPage>(*w.window).RunCluster->click();
    }
    w.show(TForm1::Adjust);
    for (auto _ : state) {
        On<AdjustPage>(*w.window).ImportCluster->click();
        w.settle();
    }
}
BENCHMARK(BM_ImportClustersClick)->Unit(benchmark::kMillisecond);

// "Visualiser" with the bar chart in front.
void BM_EnterDisplay(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Display);
    On<DisplayPage>(*w.window).Notebook2->setCurrentIndex(DisplayPage::kFrequencies);
    for (auto _ : state) {
        state.PauseTiming();
        w.show(TForm1::Adjust);
        state.ResumeTiming();
        w.show(TForm1::Display);
    }
}
BENCHMARK(BM_EnterDisplay)->Unit(benchmark::kMillisecond);

// A map sub-page chosen after the clusters changed: the map is computed and drawn.
void BM_ShowMap(benchmark::State& state) {
    OpenWindow& w = large();
    const int map = static_cast<int>(state.range(0));
    w.show(TForm1::Display);
    QTabWidget* pages = On<DisplayPage>(*w.window).Notebook2;
    for (auto _ : state) {
        state.PauseTiming();
        pages->setCurrentIndex(DisplayPage::kFrequencies);
        w.window->study().Map2DCurrent = false;
        w.window->study().Map3DCurrent = false;
        w.settle();
        state.ResumeTiming();
        pages->setCurrentIndex(map);
        w.settle();
    }
}
BENCHMARK(BM_ShowMap)->Arg(DisplayPage::kMap2D)->Arg(DisplayPage::kMap3D)->Unit(benchmark::kMillisecond);

// Redrawing the map shown, as a drag of the 3-D map does at every mouse move.
void BM_RepaintMap(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Display);
    On<DisplayPage>(*w.window).Notebook2->setCurrentIndex(static_cast<int>(state.range(0)));
    w.settle();
    for (auto _ : state)
        w.window->repaint();
}
BENCHMARK(BM_RepaintMap)->Arg(DisplayPage::kMap2D)->Arg(DisplayPage::kMap3D)->Unit(benchmark::kMillisecond);

// "Annuler" after a rating typed on "Prioriser": the study given back and the ratings table shown again.
void BM_UndoRating(benchmark::State& state) {
    OpenWindow& w = large();
    w.show(TForm1::Ratings);
    QAbstractItemModel* table = On<RatingsPage>(*w.window).ZGrid->model();
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        row = (row + 7919) % table->rowCount();
        const QModelIndex cell = table->index(row, 2);
        table->setData(cell, cell.data().toString() == QStringLiteral("1") ? "2" : "1", Qt::EditRole);
        w.settle();
        state.ResumeTiming();
        w.window->EditMenu1->Undo1->trigger();
        w.settle();
    }
}
BENCHMARK(BM_UndoRating)->Unit(benchmark::kMillisecond);

// "Annuler" after a cluster renamed on "Ajuster": the adjusted table shown again.
void BM_UndoRename(benchmark::State& state) {
    OpenWindow& w = large();
    if (!w.window->analysis().tree.n) {
        w.show(TForm1::Clusters);
        On<ClusterPage>(*w.window).RunCluster->click();
    }
    w.show(TForm1::Adjust);
    if (!w.window->study().AdjustedTablePresent)
        On<AdjustPage>(*w.window).ImportCluster->click();
    GridView* table = On<AdjustPage>(*w.window).CGrid2;
    table->setCurrentIndex(table->model()->index(0, 0));
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.dialogs.answer = QStringLiteral("Grappe renommée %1").arg(++k);
        On<AdjustPage>(*w.window).CB2->click();
        w.settle();
        if (!w.window->undo().History().CanUndo())
            state.SkipWithError("nothing was renamed");
        state.ResumeTiming();
        w.window->EditMenu1->Undo1->trigger();
        w.settle();
    }
}
BENCHMARK(BM_UndoRename)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
