/*
 * Exercises the 3-D and 2-D map controls of the display page on a window opened by the clustered
 * fixture with three clusters already formed. The tests drive the page's widgets and check their
 * effects on the chart models, the study and the options file. The chart options dialog is modal,
 * so each dialog test queues its work with withOptions before clicking the edit button that opens
 * it. The options file is read back through options() after the dialog closes, to see which INI
 * sections the edits were saved to.
 */
#include "AnalysisState.h"
#include "ChartView.h"
#include "ClusteredWindowFixture.h"
#include "ColorSelector.h"
#include "IniFile.h"
#include "MapCharts.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "TForm1.h"
#include "TKnob.h"
#include "dialogs/TChartEditorDlg.h"
#include "dialogs/TOpChartDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Nine statements in three clusters, adjusted, the display page shown on "Carte 3-D".
class MapControlsTest : public ClusteredWindowFixture {
  protected:
    // Set in SetUp and valid for the whole test; the window owns it.
    DisplayPage* page = nullptr;

    void SetUp() override {
        // Ratings are left out; the 900×700 size leaves the chart wide enough for the drags below.
        openOnDisplay({.ratings = false, .size = QSize(900, 700)});
        page = PageOf<DisplayPage>(*window);
        // Every test starts on the 3-D sub-page, where rotate mode and the animation act.
        On(page).Notebook2->setCurrentIndex(DisplayPage::kMap3D);
        // Lets the sub-page switch and the resulting layout take effect before the chart's size is
        // read.
        QCoreApplication::processEvents();
    }

    // The view angles live in the 3-D chart's model, so they can be checked after each drag.
    ChartView3D& view() { return On(page).Chart3->model.view3D; }

    // Performs a left-button drag as three events: a press at `from`, a move to `to`, and a
    // release there.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(On(page).Chart3, Qt::LeftButton, Qt::NoModifier, from);
        // The move is built by hand so that it reports the left button as held while no button
        // changes state.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), On(page).Chart3->mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(On(page).Chart3, &move);
        QTest::mouseRelease(On(page).Chart3, Qt::LeftButton, Qt::NoModifier, to);
    }

    // Runs `step` on the options dialog once it is shown, then closes it.
    void withOptions(const std::function<void(TOpChartDlg*)>& step) {
        // With a delay of zero, the call runs only once the event loop turns, which is inside the
        // modal dialog's own loop. So withOptions must come before the click that opens the
        // dialog.
        QTimer::singleShot(0, [step] {
            auto* dialog = qobject_cast<TOpChartDlg*>(QApplication::activeModalWidget());
            // The ASSERT leaves only this lambda; the test carries on after it.
            ASSERT_NE(dialog, nullptr);
            step(dialog);
            // Closing ends the dialog's loop, and the click that opened it returns.
            dialog->close();
        });
    }

    // Loaded afresh on each call, so it reflects what the dialog has just written to disk.
    IniFile options() const { return IniFile::Load(window->study().OptionsFile); }
};

} // namespace

// ---- the 3-D view ---------------------------------------------------------------------------------------

TEST_F(MapControlsTest, ADragTurnsTheViewOnlyInRotateMode) {
    // The rotation step scales with the drag's share of the chart width, so the drag lengths are
    // taken from the actual size.
    const int width = On(page).Chart3->width();
    const int height = On(page).Chart3->height();
    ASSERT_GT(width, 200);
    EXPECT_TRUE(On(page).RotateBtn->isChecked()) << "rotate mode at start";
    // Half the width adds 50 degrees, so a full-width drag would turn the view 100 degrees: 336
    // becomes 386.
    drag({10, height / 2}, {10 + width / 2, height / 2});
    EXPECT_EQ(view().rotation, 336 + 50) << "half the width: 50 degrees";
    EXPECT_EQ(view().elevation, 343);
    // A quarter of the height upward adds 25 degrees, so 343 becomes 368.
    drag({10, height / 2}, {10, height / 4});
    EXPECT_EQ(view().elevation, 343 + 25) << "up raises the elevation";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor only during the drag";

    // This click leaves rotate mode. The drag that follows is diagonal, yet both angles keep their
    // earlier values.
    On(page).RotateBtn->click();
    drag({10, height / 2}, {10 + width / 2, 10});
    EXPECT_EQ(view().rotation, 386) << "outside rotate mode a drag changes nothing";
    EXPECT_EQ(view().elevation, 368);
}

TEST_F(MapControlsTest, TheAnimationSwaysOnlyOnItsSubPageAndEnablesTheVideoButton) {
    EXPECT_FALSE(On(page).VideoBtn->isEnabled());
    // Starting the animation runs Timer1 every 100 ms and enables the video button.
    On(page).AnimateBtn->click();
    EXPECT_TRUE(On(page).Timer1->isActive());
    EXPECT_EQ(On(page).Timer1->interval(), 100);
    EXPECT_TRUE(On(page).VideoBtn->isEnabled());
    int widest = 0;
    // The timer slot is called directly for twenty ticks rather than waiting on the timer, so the
    // swing is deterministic.
    for (int i = 0; i < 20; ++i) {
        page->Timer1Timer();
        widest = std::max(widest, std::abs(view().rotation - 336));
    }
    EXPECT_EQ(widest, 13) << "the first swing turns back at 13";
    EXPECT_NE(view().elevation, 343);
    const ChartView3D before = view();
    // On the 2-D sub-page a tick leaves the angles as they were, even with the timer still
    // running.
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    page->Timer1Timer();
    EXPECT_EQ(view().rotation, before.rotation) << "paused while another sub-page is shown";
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap3D);
    // The second click on the same button stops the animation, and the video button goes back to
    // disabled.
    On(page).AnimateBtn->click();
    EXPECT_FALSE(On(page).Timer1->isActive());
    EXPECT_FALSE(On(page).VideoBtn->isEnabled());
}

TEST_F(MapControlsTest, FlipAxesCyclesTheCoordinatesAfterTheKnobsTurn) {
    // A 90-degree knob turn is folded into the configuration by the flip, then the knob goes back
    // to zero.
    On(page).Wheel2->setValue(90);
    // Taken as a copy, because the engine replaces its configuration during the flip.
    T2dMatrix before = *window->analysis().maps.Map3DEngine.Configuration();
    On(page).FlipAxes->click();
    const T2dMatrix& after = *window->analysis().maps.Map3DEngine.Configuration();
    EXPECT_EQ(On(page).Wheel2->value(), 0) << "the turn is in the coordinates now";
    // (x, y, z) turned by 90 is (y, −x, z), then cycled to (−x, z, y); each column rescaled to ±10.
    auto sign = [](double v) { return v > 1e-9 ? 1 : v < -1e-9 ? -1 : 0; };
    // The matrix is indexed from 1, both rows and columns.
    for (int i = 1; i <= after.Rows(); ++i) {
        EXPECT_EQ(sign(after.GetValue(i, 1)), sign(-before.GetValue(i, 1))) << i;
        EXPECT_EQ(sign(after.GetValue(i, 2)), sign(before.GetValue(i, 3))) << i;
        EXPECT_EQ(sign(after.GetValue(i, 3)), sign(before.GetValue(i, 2))) << i;
    }
}

TEST_F(MapControlsTest, WallsAndBaseLines) {
    ChartModel& chart = On(page).Chart3->model;
    // A background colour other than white shows that hiding the walls remembers it and that
    // showing them again restores it.
    chart.background = QColor(250, 240, 200);
    On(page).ViewWalls->click();
    EXPECT_FALSE(chart.walls.visible);
    EXPECT_TRUE(chart.walls.clear);
    EXPECT_EQ(chart.background, QColor(Qt::white));
    On(page).ViewWalls->click();
    EXPECT_EQ(chart.background, QColor(250, 240, 200));
    EXPECT_FALSE(chart.walls.clear);
    EXPECT_FALSE(chart.series[kPointSeries].baseLines);
    // One click turns base lines on for both the point series and the bubble series.
    On(page).BaseLine->click();
    EXPECT_TRUE(chart.series[kPointSeries].baseLines);
    EXPECT_TRUE(chart.series[kBubbleSeries].baseLines);
}

// ---- the chart options ----------------------------------------------------------------------------------

TEST_F(MapControlsTest, TheOptionsOfTheMapsBubblesGoToTheirSection) {
    // The options dialog edits the 2-D map here: EditButtons[1] belongs to Chart2, EditButtons[2]
    // to Chart3.
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // Cleared first, so that the later true value can only come from the dialog.
    window->study().Modified = false;
    withOptions([](TOpChartDlg* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options du graphique"));
        EXPECT_EQ(dialog->Pages->currentIndex(), 0);
        EXPECT_EQ(dialog->Pages->tabText(2), QStringLiteral("Murs et cadre"));
        // The 2-D map shows bubbles at this point, so the bubble size and transparency are offered
        // and the point size is hidden.
        EXPECT_TRUE(dialog->BubbleSize->isVisible());
        EXPECT_FALSE(dialog->PointerSize->isVisible());
        EXPECT_TRUE(dialog->Transparency->isVisible());
        EXPECT_EQ(dialog->BubbleSize->value(), 20);
        dialog->PointStyle->setCurrentIndex(7); // « Petit point »
    });
    On(page).EditButtons[1]->click();
    EXPECT_EQ(On(page).Chart2->model.series[kBubbleSeries].pointer.style, PointerStyle::SmallDot);
    EXPECT_TRUE(window->study().Modified);
    // The bubble series' settings go to section Chart2_1, the chart-wide bubble size to Chart2.
    // The point series' Chart2_0 is only written once points are shown.
    EXPECT_EQ(options().ReadString("Chart2_1", "Point style", {}), QStringLiteral("7"));
    EXPECT_FALSE(options().HasSection("Chart2_0"));
    EXPECT_EQ(options().ReadString("Chart2", "Bubble size", {}), QStringLiteral("20"));

    // Switching to points swaps which size control the dialog offers, and the next edit saves
    // Chart2_0.
    On(page).isBubble2D->click(); // points now
    withOptions([](TOpChartDlg* dialog) {
        EXPECT_FALSE(dialog->BubbleSize->isVisible());
        EXPECT_TRUE(dialog->PointerSize->isVisible());
    });
    On(page).EditButtons[1]->click();
    EXPECT_TRUE(options().HasSection("Chart2_0"));
}

TEST_F(MapControlsTest, ThePointsOfTheThreeDimensionalMapAndItsWalls) {
    On(page).isBubble3D->click();
    withOptions([](TOpChartDlg* dialog) {
        // The 3-D map has no transparency control, even when it shows points.
        EXPECT_FALSE(dialog->Transparency->isVisible()) << "the 2-D map's only";
        dialog->PointerSize->setValue(5);
        dialog->WallTransparent->setChecked(true);
        dialog->FrameColor->select(QColor(0xcc, 0xff, 0xff));
    });
    On(page).EditButtons[2]->click();
    const ChartModel& chart = On(page).Chart3->model;
    EXPECT_EQ(chart.series[kPointSeries].pointer.width, 5);
    EXPECT_EQ(chart.series[kPointSeries].pointer.height, 5);
    // The point size sets both pointer dimensions. The depth of 3 comes out of the same edit.
    EXPECT_EQ(chart.series[kPointSeries].depth, 3);
    EXPECT_TRUE(chart.walls.clear);
    // A transparent wall is drawn with zero thickness.
    EXPECT_EQ(chart.walls.size, 0);
    EXPECT_EQ(chart.background, QColor(0xcc, 0xff, 0xff));
    // The colour is stored as an integer with red in the lowest byte: red 0xcc, green 0xff and
    // blue 0xff give 0xffffcc.
    EXPECT_EQ(options().ReadString("Chart3", "Background", {}), QString::number(0xffffcc));
    EXPECT_EQ(options().ReadString("Chart3", "Wall transparent", {}), QStringLiteral("1"));
}

TEST_F(MapControlsTest, TheBubbleSizeRedrawsTheMapAndTheSideButtonOpensTheEditor) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
    // The radius before the edit, taken at the starting bubble size of 20.
    const double radius = On(page).Chart2->model.series[kBubbleSeries].points[0].size;
    QString editorTitle;
    // The editor opens modally from inside the options dialog, so its check is queued before the
    // side button is clicked, just as withOptions does for the dialog itself.
    withOptions([&editorTitle](TOpChartDlg* dialog) {
        dialog->BubbleSize->setValue(60);
        QTimer::singleShot(0, [&editorTitle] {
            auto* editor = qobject_cast<TChartEditorDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            editorTitle = editor->windowTitle();
            // Rejecting returns control to the options dialog, which withOptions then closes.
            editor->reject();
        });
        dialog->ElGraphicButton1->click();
    });
    On(page).EditButtons[1]->click();
    // The bubble size is a percentage: 60 gives a scale of 0.6. Going from 20 to 60 triples every
    // radius.
    EXPECT_EQ(window->study().BubbleScale2D, 0.6);
    EXPECT_NEAR(On(page).Chart2->model.series[kBubbleSeries].points[0].size, radius * 3, 1e-12);
    EXPECT_EQ(editorTitle, QStringLiteral("Carte conceptuelle"));
}

TEST_F(MapControlsTest, TheOptionsFileIsAppliedToBothSeriesOfBothCharts) {
    // Writes an options file by hand to check that loading it sets the charts without the dialog
    // being shown.
    IniFile ini;
    ini.WriteString("Chart2_1", "Point style", "4");
    ini.WriteString("Chart2_0", "Point size", "9");
    ini.WriteString("Chart2", "Bubble size", "50");
    // The backslash-n in the file turns into a real line break in the title.
    ini.WriteString("Chart3", "Title", "Carte\\nen trois dimensions");
    ini.WriteString("Chart3", "Show Title", "1");
    ini.Save(window->study().OptionsFile);
    window->OpChartDlg->ApplyOptionsFile();
    const ChartModel& chart2 = On(page).Chart2->model;
    EXPECT_EQ(chart2.series[kBubbleSeries].pointer.style, PointerStyle::Hexagon);
    EXPECT_EQ(chart2.series[kPointSeries].pointer.width, 9);
    EXPECT_EQ(chart2.series[kPointSeries].pointer.style, PointerStyle::DownTriangle);
    // Keys missing from the file fall back to defaults: a transparency of 30 and, with Chart3
    // absent, a 3-D scale of 0.2.
    EXPECT_EQ(chart2.series[kBubbleSeries].transparency, 30) << "absent: 30";
    EXPECT_EQ(window->study().BubbleScale2D, 0.5);
    EXPECT_EQ(window->study().BubbleScale3D, 0.2);
    EXPECT_EQ(On(page).Chart3->model.title.text, QStringLiteral("Carte\nen trois dimensions"));
    EXPECT_TRUE(On(page).Chart3->model.title.visible);
    // Loading the file leaves no chart selected in the dialog.
    EXPECT_TRUE(window->OpChartDlg->ChartName.isEmpty());
}

TEST_F(MapControlsTest, AnOpenedProjectShowsItsChartsAsTheyWereSaved) {
    // Chart sections written after [OPTIONS] with a caret prefix are applied when the project
    // opens. Point style 1 gives a circle and bubble size 80 gives a 3-D scale of 0.8.
    const QString file = writeProject(
        "styled.tsp",
        "[STATEMENTS]\r\nUN\r\nDEUX\r\nTROIS\r\n[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=1\r\nMaximum=5\r\n"
        "^[Chart3_1]\r\nPoint style=1\r\n^[Chart3]\r\nBubble size=80\r\n[END]\r\n");
    window->study().Modified = false;
    ASSERT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(On(page).Chart3->model.series[kBubbleSeries].pointer.style, PointerStyle::Circle);
    EXPECT_EQ(window->study().BubbleScale3D, 0.8);
}
