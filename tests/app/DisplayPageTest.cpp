/*
 * Exercises the page that shows the results: a bar chart of one variable per cluster, the 2D and
 * 3D cluster maps and the statement map, each on its own sub-page of Notebook2. The fixture opens
 * the window on this page over the clustered data and keeps the page pointer; each test drives the
 * page's widgets through On(page) and then reads the chart models, the info panels and the Study's
 * flags. A map is computed only when its sub-page is shown while the Study's matching current flag
 * is false, so most map tests switch sub-page before reading Chart2 or Chart3. Messages and
 * progress dialogs are read back from the fixture's dialogs record.
 */
#include "pages/DisplayPage.h"
#include "AnalysisState.h"
#include "ChartRenderer.h"
#include "ChartView.h"
#include "ClusteredWindowFixture.h"
#include "MapCharts.h"
#include "MapComputation.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "StatementMapChart.h"
#include "StatementMapState.h"
#include "TForm1.h"
#include "TKnob.h"
#include "dialogs/TChartEditorDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// Nine statements in three clusters, rated so that the clusters' means differ, adjusted and shown.
class DisplayPageTest : public ClusteredWindowFixture {
  protected:
    // Null until SetUp looks it up from the window that openOnDisplay leaves on this page.
    DisplayPage* page = nullptr;

    void SetUp() override {
        openOnDisplay();
        // PageOf must come after openOnDisplay, which builds the window and shows the page.
        page = PageOf<DisplayPage>(*window);
    }

    // Collects a series' point labels in drawing order, so a test can compare the order of bars or
    // bubbles; series indexes model.series unchecked and must exist.
    QStringList labels(const ChartView* chart, int series) const {
        QStringList out;
        for (const ChartPoint& p : chart->model.series[series].points)
            out.append(p.label);
        return out;
    }
};

TEST_F(DisplayPageTest, AFailedClassicalStartOfAMapIsShownInFrench) {
    // Cleared first so that only the two engine runs below count.
    dialogs.messages.clear();
    // Beyond what the start's work matrix can hold: the engine says "Error" and goes on.
    const T2dMatrix delta(50000, 0);
    window->analysis().maps.Map2DEngine.Execute(delta, 2, 1e-6, 10);
    window->analysis().maps.Map3DEngine.Execute(delta, 3, 1e-6, 10);
    // Each engine reports its failed start once through the dialogs and returns, so two runs leave
    // exactly two identical messages.
    EXPECT_EQ(dialogs.messages, QStringList({kClassicalStartError, kClassicalStartError}));
}

} // namespace

TEST_F(DisplayPageTest, EnteringThePageDrawsTheBarChartOfTheFirstVariable) {
    // The page opens on the frequencies sub-page, and both variable lists offer the rating
    // variable and the statement count, the rating first.
    EXPECT_EQ(On(page).Notebook2->currentIndex(), DisplayPage::kFrequencies);
    for (QComboBox* list : On(page).VarLists) {
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->itemText(0), QStringLiteral("Priorite"));
        EXPECT_EQ(list->itemText(1), QStringLiteral("Nb énoncés"));
        EXPECT_EQ(list->currentIndex(), 0);
    }
    const ChartModel& bar = On(page).BarChart->model;
    EXPECT_EQ(bar.title.text, QStringLiteral("Priorite des concepts"));
    ASSERT_EQ(bar.series.size(), 1u);
    // Means: {1 2 3} 4.5, {6 7 8 9} 3, {4 5} 2.
    EXPECT_EQ(labels(On(page).BarChart, 0), (QStringList{"Grappe #1", "Grappe #2", "Grappe #3"}));
    // Bars are sorted by decreasing value: cluster 1's mean 4.5 comes first, then 3 and 2.
    EXPECT_EQ(bar.series[0].points[0].x, 4.5);
    EXPECT_EQ(bar.bottom.minimum, 0.5)
        << "a step below the rating scale's minimum: a mean of 1 keeps its bar";

    // Choosing the count re-sorts the bars, records the choice in the analysis state and drops the
    // axis floor to 0, as counts have no rating scale.
    On(page).VarLists[0]->setCurrentIndex(1);
    EXPECT_EQ(labels(On(page).BarChart, 0), (QStringList{"Grappe #2", "Grappe #1", "Grappe #3"}))
        << "by statement count: 4, 3, 2";
    EXPECT_EQ(window->analysis().BarChartVariable, 1);
    EXPECT_EQ(On(page).BarChart->model.bottom.minimum, 0.0);
}

TEST_F(DisplayPageTest, AMapIsComputedOnceWhenItsSubPageIsShown) {
    const Study& study = window->study();
    // Not yet computed, because the page opened on the frequencies sub-page.
    EXPECT_FALSE(study.Map2DCurrent);
    // Showing the 2D sub-page computes only the 2D map; the 3D panel stays empty until its own
    // sub-page is shown.
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    EXPECT_TRUE(study.Map2DCurrent);
    EXPECT_FALSE(study.Map3DCurrent);
    EXPECT_TRUE(On(page).InfoPanel->text().startsWith(QStringLiteral("Stress = ")));
    EXPECT_TRUE(On(page).InfoPanel3d->text().isEmpty());
    const ChartModel& map = On(page).Chart2->model;
    EXPECT_EQ(labels(On(page).Chart2, kBubbleSeries).size(), 3);
    EXPECT_TRUE(map.series[kBubbleSeries].active);
    EXPECT_FALSE(map.series[kPointSeries].active);
    EXPECT_FALSE(map.left.automatic) << "fitted to the clusters";
    // The fitted vertical axis is symmetric about zero: maximum equals minus minimum.
    EXPECT_DOUBLE_EQ(map.left.maximum, -map.left.minimum);

    // A marker text detects any recomputation, which would overwrite it with a new "Stress = "
    // line.
    On(page).InfoPanel->setText(QStringLiteral("kept"));
    On(page).Notebook2->setCurrentIndex(DisplayPage::kFrequencies);
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    EXPECT_EQ(On(page).InfoPanel->text(), QStringLiteral("kept")) << "a current map is not computed again";

    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap3D);
    EXPECT_TRUE(study.Map3DCurrent);
    EXPECT_TRUE(On(page).InfoPanel3d->text().startsWith(QStringLiteral("Stress = ")));
    EXPECT_FALSE(On(page).Chart3->model.depth.automatic);
}

TEST_F(DisplayPageTest, TheMapKeepsItsClustersWhenTheBarChartIsSortedAgain) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // Copied by value, as the chart model is rewritten by the redraw below.
    const std::vector<ChartPoint> before = On(page).Chart2->model.series[kBubbleSeries].points;
    On(page).Notebook2->setCurrentIndex(DisplayPage::kFrequencies);
    On(page).VarLists[0]->setCurrentIndex(1); // the summary is now in another order
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // A forced redraw after the bar chart's re-sort must give the same bubbles in the same order
    // with the same positions and sizes.
    page->DisplayMDS2();
    const std::vector<ChartPoint>& after = On(page).Chart2->model.series[kBubbleSeries].points;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].label, before[i].label);
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_EQ(after[i].size, before[i].size);
    }
}

TEST_F(DisplayPageTest, TheKnobAndTheVariableRedrawTheMap) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    const ChartPoint first = On(page).Chart2->model.series[kBubbleSeries].points[0];
    // A knob value of 90 must give a quarter turn, (x, y) becoming (y, −x): a point at (1, 0) goes
    // to (0, −1).
    On(page).Wheel1->setValue(90);
    const ChartPoint turned = On(page).Chart2->model.series[kBubbleSeries].points[0];
    EXPECT_NEAR(turned.x, first.y, 1e-9);
    EXPECT_NEAR(turned.y, -first.x, 1e-9);
    EXPECT_EQ(On(page).Wheel1->maximum(), 127);

    // The second list sets the bubble size variable; by cluster number the counts are 3, 4 and 2.
    On(page).VarLists[1]->setCurrentIndex(1); // statement counts 3, 4, 2
    const ChartModel& map = On(page).Chart2->model;
    std::vector<double> sizes;
    for (const ChartPoint& p : map.series[kBubbleSeries].points)
        sizes.push_back(p.size);
    // The largest count's bubble is 7 % of the fitted plot across; the others' areas follow their counts.
    const double largest = *std::max_element(sizes.begin(), sizes.end());
    // The radius of the largest bubble is 3.5 % of the vertical span: a span of 10 gives a radius
    // of 0.35.
    EXPECT_NEAR(2 * largest, 0.07 * (map.left.maximum - map.left.minimum), 1e-12);
    std::vector<double> areas;
    for (const double size : sizes)
        areas.push_back(size * size / (largest * largest));
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 2.0 / 4, 1e-12);
    EXPECT_NEAR(areas[1], 3.0 / 4, 1e-12);
    // Its key is titled with the variable the list shows.
    EXPECT_TRUE(map.sizeLegend.visible);
    EXPECT_EQ(map.sizeLegend.title, On(page).VarLists[1]->currentText());
}

TEST_F(DisplayPageTest, BubblePlotAndUndoZoom) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    ChartModel& map = On(page).Chart2->model;
    // Half the fitted span, since the axis is symmetric.
    const double fitted = map.left.maximum;
    // The button swaps the active series between bubbles and points; a second click swaps back.
    On(page).isBubble2D->click();
    EXPECT_FALSE(map.series[kBubbleSeries].active);
    EXPECT_TRUE(map.series[kPointSeries].active);
    On(page).isBubble2D->click();
    EXPECT_TRUE(map.series[kBubbleSeries].active);

    On(page).Chart2->ZoomToPixels(QRect(10, 10, 60, 40));
    EXPECT_LT(map.left.maximum - map.left.minimum, 2 * fitted);
    // Undoing refits both axes to the same symmetric range, not to the range before the zoom.
    On(page).Chart2->UndoZoom();
    EXPECT_DOUBLE_EQ(map.left.maximum, fitted) << "undoing a zoom fits the clusters again";
    EXPECT_DOUBLE_EQ(map.bottom.minimum, -fitted);

    // The 3D choice is made while its sub-page is hidden and takes effect only when it is shown.
    On(page).isBubble3D->click();
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap3D);
    EXPECT_TRUE(On(page).Chart3->model.series[kPointSeries].active) << "the choice is applied on showing";
}

TEST_F(DisplayPageTest, EditingAChartMarksTheProjectModifiedAndCancelRestoresIt) {
    window->study().Modified = false;
    const QString title = On(page).BarChart->model.title.text;
    // The edit button opens the editor modally and click() returns only when it closes, so this
    // timer, posted beforehand, runs inside the editor's event loop to fill and close it.
    QTimer::singleShot(0, [] {
        auto* editor = qobject_cast<TChartEditorDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Modifier le graphique descriptif"));
        editor->TitleText->setPlainText(QStringLiteral("Nouveau titre"));
        editor->reject();
    });
    // Cancelling keeps the old title, yet the project is still marked modified.
    On(page).EditButtons[0]->click();
    EXPECT_EQ(On(page).BarChart->model.title.text, title);
    EXPECT_TRUE(window->study().Modified);

    QTimer::singleShot(0, [] {
        auto* editor = qobject_cast<TChartEditorDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->TitleText->setPlainText(QStringLiteral("Nouveau titre"));
        editor->SeriesTransparency->setValue(40);
        editor->accept();
    });
    // Accepting applies both the new title and the series transparency.
    On(page).EditButtons[0]->click();
    EXPECT_EQ(On(page).BarChart->model.title.text, QStringLiteral("Nouveau titre"));
    EXPECT_EQ(On(page).BarChart->model.series[0].transparency, 40);
}

TEST_F(DisplayPageTest, EnteringThePageOnAnOutOfDateMapComputesIt) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // Leaving the page so that the return goes through the page's entry step.
    ASSERT_TRUE(window->ShowPage(TForm1::Adjust));
    window->study().Map2DCurrent = false; // as any change of the adjusted table does
    On(page).InfoPanel->clear();
    // On entry the stale 2D map, which is the sub-page shown, is computed again; the cleared panel
    // proves it by getting a new "Stress = " line.
    ASSERT_TRUE(window->ShowPage(TForm1::Display));
    EXPECT_TRUE(window->study().Map2DCurrent);
    EXPECT_TRUE(On(page).InfoPanel->text().startsWith(QStringLiteral("Stress = ")));
}

// The statement map: computed when its sub-page is first shown and kept while the sorts stay the same, every
// statement a point in its cluster's colour, its text under the mouse, sized and labelled as chosen.
TEST_F(DisplayPageTest, TheStatementMapPlacesEveryStatementInItsClustersColour) {
    // Counts the progress dialogs titled for the statement map; each one is one computation.
    const auto computations = [this] {
        return std::count_if(dialogs.progress.begin(), dialogs.progress.end(), [](const auto& shown) {
            return shown.text == QStringLiteral("Calcul de la carte des énoncés");
        });
    };
    On(page).Notebook2->setCurrentIndex(DisplayPage::kStatementMap);
    // Looked up by object name from the page's children.
    auto* chart = Control<ChartView>(page, QStringLiteral("PointMapChart"));
    auto* info = Control<QLabel>(page, QStringLiteral("PointMapInfo"));
    EXPECT_TRUE(info->text().startsWith(QStringLiteral("Stress = "))) << info->text().toStdString();
    EXPECT_EQ(computations(), 1);
    EXPECT_EQ(dialogs.progress.back().cancel, CanCancel::Yes) << "the user may stop it";
    const StatementMapState& state = window->analysis().statementMap;
    ASSERT_TRUE(state.map.has_value());
    // Row 0 of the statements table holds headers, so the statement count is one less than the row
    // count.
    const int statements = window->study().SGrid.RowCount() - 1;
    ASSERT_EQ(static_cast<int>(state.map->coordinates.size()), statements);
    EXPECT_EQ(page->CurrentChart(), chart) << "Exporter and Imprimer act on it";

    const ChartSeries& points = chart->model.series[kPointSeries];
    ASSERT_TRUE(points.active);
    ASSERT_EQ(static_cast<int>(points.points.size()), statements);
    // Members are statement numbers from 1, so statement m is point m − 1 and must carry its
    // cluster's number.
    const ClusterSummaryList clusters = BuildClusterSummaryList(window->study().CGrid2);
    for (const auto& [name, cluster] : clusters)
        for (const std::int32_t member : cluster.Members)
            EXPECT_EQ(points.points[static_cast<std::size_t>(member - 1)].cluster, cluster.Number) << member;
    // One region is drawn per cluster.
    EXPECT_EQ(chart->model.regions.size(), clusters.size());

    // The mouse resting on a statement shows its text: one that no other statement covers.
    const ChartLayout layout(chart->model, QRectF(chart->rect()), chart);
    // Picks the point whose nearest neighbour is farthest, so that the tooltip at its pixel can
    // belong to no other statement.
    std::size_t alone = 0;
    double farthest = -1.0;
    for (std::size_t i = 0; i < points.points.size(); ++i) {
        double nearest = 1e300;
        for (std::size_t j = 0; j < points.points.size(); ++j)
            if (j != i)
                nearest = std::min(nearest, std::hypot(points.points[i].x - points.points[j].x,
                                                       points.points[i].y - points.points[j].y));
        if (nearest > farthest) {
            farthest = nearest;
            alone = i;
        }
    }
    // The layout maps data coordinates to pixels in the chart's own rectangle, as the tooltip
    // lookup does.
    const QPoint at = layout.ToPixel(points.points[alone].x, points.points[alone].y).toPoint();
    const int number = static_cast<int>(alone) + 1;
    // The tooltip reads "number. text", the text coming from column 1 of that statement's row.
    EXPECT_EQ(chart->ToolTipAt(at),
              QStringLiteral("%1. %2").arg(number).arg(window->study().SGrid.Cells(1, number)));

    // Sized by bridging: the bubbles show; short texts as labels; no regions.
    Control<QComboBox>(page, QStringLiteral("PointMapSize"))->setCurrentIndex(1);
    // Size choice 1 activates the bubble series and shows its size key.
    EXPECT_TRUE(chart->model.series[kBubbleSeries].active);
    EXPECT_TRUE(chart->model.sizeLegend.visible);
    // Label choice 1 shows each statement's short text on its bubble.
    Control<QComboBox>(page, QStringLiteral("PointMapLabels"))->setCurrentIndex(1);
    EXPECT_EQ(chart->model.series[kBubbleSeries].points[0].label,
              ShortStatementText(window->study().SGrid.Cells(1, 1)));
    // The regions button hides all cluster regions.
    Control<QToolButton>(page, QStringLiteral("PointMapRegions"))->click();
    EXPECT_TRUE(chart->model.regions.empty());

    // Away and back with the same sorts: nothing is computed again.
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // Same sorts, so the kept map is shown and the count stays at one.
    On(page).Notebook2->setCurrentIndex(DisplayPage::kStatementMap);
    EXPECT_EQ(computations(), 1);
}
