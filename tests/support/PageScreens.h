/*
 * Looks up a page's controls once for each screen object: every Screen constructor finds its
 * controls by object name through Control, or by type through Only, and keeps raw pointers it does
 * not delete. A missing control throws std::runtime_error while the screen is built, so a test
 * fails where it opens the screen rather than later on a null pointer. On builds a screen from a
 * page, and On<P>(window) first finds page P under the window through PageOf. Screens are plain
 * values made on each call, so each one reflects the page at the time it is asked for.
 */
#pragma once

// The pages as a user sees them: each screen finds a page's controls by the names they carry (their object
// names, the names assistive technology reads), so the tests drive a page through what it shows and do not
// depend on how the page keeps its widgets.

#include "AdjustedTableDelegate.h"
#include "ChartOutputController.h"
#include "ChartView.h"
#include "ClusterTableDelegate.h"
#include "GridView.h"
#include "TForm1.h"
#include "TKnob.h"
#include "VideoRecording.h"
#include "dialogs/TChartEditorDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/ParticipantsPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"
#include "pages/StatementsPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <stdexcept>
#include <string>

// The control named `name` under `root`; a test that asks for one the page does not show fails with its name.
template <class W> W* Control(const QObject* root, const QString& name) {
    // findChild searches every descendant by default, not only direct children, and returns null
    // when nothing matches both the type and the name.
    W* found = root->findChild<W*>(name);
    // Throwing instead of returning null lets gtest report the test as failed, with the control's
    // name and the root's object name in the message.
    if (!found)
        throw std::runtime_error("no control named " + name.toStdString() + " of that kind on " +
                                 root->objectName().toStdString());
    return found;
}

// The one object of its kind under `root` (a delegate, a controller).
template <class T> T* Only(const QObject* root) {
    // With no name, findChild matches any object of type T; when there are several it returns one
    // of them, so the result is only determinate where the page holds one.
    T* found = root->findChild<T*>();
    if (!found)
        throw std::runtime_error("nothing of that kind on " + root->objectName().toStdString());
    return found;
}

// The page is found by its class among the window's descendants.
template <class P> P* PageOf(const TForm1& window) {
    return Only<P>(&window);
}

// The participants page: name field, buttons, table, and six group selectors with their labels.
struct ParticipantsScreen {
    explicit ParticipantsScreen(const QWidget* p)
        : NameS(Control<QLineEdit>(p, "NameS")), MoreBtn(Control<QPushButton>(p, "MoreBtn")),
          LessBtn(Control<QPushButton>(p, "LessBtn")), AddUBtn(Control<QPushButton>(p, "AddUBtn")),
          DeleteUBtn(Control<QPushButton>(p, "DeleteUBtn")), UGrid(Control<GridView>(p, "UGrid")) {
        // The first selector is "GroupS" and the others "GroupS2" to "GroupS6", while the labels
        // run "GroupLabel1" to "GroupLabel6": index i takes suffix i + 1.
        for (int i = 0; i < 6; ++i) {
            GroupBoxes[i] = Control<QComboBox>(p, i == 0 ? QStringLiteral("GroupS")
                                                         : QStringLiteral("GroupS%1").arg(i + 1));
            GroupLabels[i] = Control<QLabel>(p, QStringLiteral("GroupLabel%1").arg(i + 1));
        }
    }
    QLineEdit* NameS;
    QPushButton* MoreBtn;
    QPushButton* LessBtn;
    QPushButton* AddUBtn;
    QPushButton* DeleteUBtn;
    GridView* UGrid;
    // Null until the constructor body has filled all six entries.
    std::array<QComboBox*, 6> GroupBoxes{};
    std::array<QLabel*, 6> GroupLabels{};
};

// The statements page: text field, its four buttons and SGrid.
struct StatementsScreen {
    explicit StatementsScreen(const QWidget* p)
        : SMemo(Control<QPlainTextEdit>(p, "SMemo")), AddSBtn(Control<QPushButton>(p, "AddSBtn")),
          DeleteSBtn(Control<QPushButton>(p, "DeleteSBtn")), PrintBtn(Control<QPushButton>(p, "PrintBtn")),
          SaveEnoncesBtn(Control<QPushButton>(p, "SaveEnoncesBtn")), SGrid(Control<GridView>(p, "SGrid")) {}
    QPlainTextEdit* SMemo;
    QPushButton* AddSBtn;
    QPushButton* DeleteSBtn;
    QPushButton* PrintBtn;
    QPushButton* SaveEnoncesBtn;
    GridView* SGrid;
};

// The sorts page: participant list, pile text, buttons and PGrid.
struct SortsScreen {
    explicit SortsScreen(const QWidget* p)
        : NameList(Control<QComboBox>(p, "NameList")), Memo2(Control<QPlainTextEdit>(p, "Memo2")),
          AddPBtn(Control<QPushButton>(p, "AddPBtn")), DeletePBtn(Control<QPushButton>(p, "DeletePBtn")),
          PGrid(Control<GridView>(p, "PGrid")) {}
    QComboBox* NameList;
    QPlainTextEdit* Memo2;
    QPushButton* AddPBtn;
    QPushButton* DeletePBtn;
    GridView* PGrid;
};

// The ratings page: list, buttons and ZGrid.
struct RatingsScreen {
    explicit RatingsScreen(const QWidget* p)
        : NameList2(Control<QComboBox>(p, "NameList2")),
          SpeedButton1(Control<QPushButton>(p, "SpeedButton1")),
          SaveRankingBtn(Control<QPushButton>(p, "SaveRankingBtn")),
          PrintRankingBtn(Control<QPushButton>(p, "PrintRankingBtn")), ZGrid(Control<GridView>(p, "ZGrid")) {}
    QComboBox* NameList2;
    QPushButton* SpeedButton1;
    QPushButton* SaveRankingBtn;
    QPushButton* PrintRankingBtn;
    GridView* ZGrid;
};

// The cluster page; its delegate is searched for under CGrid, not the page, so it is found only as
// a descendant of that grid.
struct ClusterScreen {
    explicit ClusterScreen(const QWidget* p)
        : RunCluster(Control<QPushButton>(p, "RunCluster")),
          NbClusterLabel(Control<QLabel>(p, "NbClusterLabel")), NbCluster(Control<QSpinBox>(p, "NbCluster")),
          SaveGroupementBtn(Control<QPushButton>(p, "SaveGroupementBtn")),
          PrintGroupementBtn(Control<QPushButton>(p, "PrintGroupementBtn")),
          CGrid(Control<GridView>(p, "CGrid")), CGridLook(Only<ClusterTableDelegate>(CGrid)),
          PopupMenu1(Control<QMenu>(p, "PopupMenu1")),
          CopyToClipboard(Control<QAction>(p, "CopyToClipboard")) {}
    QPushButton* RunCluster;
    QLabel* NbClusterLabel;
    QSpinBox* NbCluster;
    QPushButton* SaveGroupementBtn;
    QPushButton* PrintGroupementBtn;
    GridView* CGrid;
    ClusterTableDelegate* CGridLook;
    QMenu* PopupMenu1;
    QAction* CopyToClipboard;
};

struct AdjustScreen {
    explicit AdjustScreen(const QWidget* p)
        : ImportCluster(Control<QPushButton>(p, "ImportCluster")), CB1(Control<QPushButton>(p, "CB1")),
          CB2(Control<QPushButton>(p, "CB2")), CB3(Control<QPushButton>(p, "CB3")),
          AjusterSaveBtn(Control<QPushButton>(p, "AjusterSaveBtn")),
          AjusterPrintBtn(Control<QPushButton>(p, "AjusterPrintBtn")), CGrid2(Control<GridView>(p, "CGrid2")),
          CGrid2Look(Only<AdjustedTableDelegate>(CGrid2)), AdvPopupMenu2(Control<QMenu>(p, "AdvPopupMenu2")),
          Splitabove1(Control<QAction>(p, "Splitabove1")), Splitbelow1(Control<QAction>(p, "Splitbelow1")),
          Renommer1(Control<QAction>(p, "Renommer1")),
          Suggererdesnoms1(Control<QAction>(p, "Suggererdesnoms1")),
          AdvPopupMenu3(Control<QMenu>(p, "AdvPopupMenu3")), SplitAbove2(Control<QAction>(p, "SplitAbove2")),
          SplitBelow2(Control<QAction>(p, "SplitBelow2")) {}
    QPushButton* ImportCluster;
    QPushButton* CB1;
    QPushButton* CB2;
    QPushButton* CB3;
    QPushButton* AjusterSaveBtn;
    QPushButton* AjusterPrintBtn;
    GridView* CGrid2;
    // Found under CGrid2 itself, so it is found only as a descendant of that grid.
    AdjustedTableDelegate* CGrid2Look;
    QMenu* AdvPopupMenu2;
    QAction* Splitabove1;
    QAction* Splitbelow1;
    QAction* Renommer1;
    QAction* Suggererdesnoms1;
    QMenu* AdvPopupMenu3;
    QAction* SplitAbove2;
    QAction* SplitBelow2;
};

struct DisplayScreen {
    explicit DisplayScreen(const QWidget* p)
        : Notebook2(Control<QTabWidget>(p, "Notebook2")), BarChart(Control<ChartView>(p, "BarChart")),
          Chart2(Control<ChartView>(p, "Chart2")),
          Chart3(Control<ChartView>(p, "Chart3")), Charts{BarChart, Chart2, Chart3},
          chartOutput(Only<ChartOutputController>(p)), video(Only<VideoRecording>(p)),
          isBubble2D(Control<QToolButton>(p, "isBubble2D")),
          isBubble3D(Control<QToolButton>(p, "isBubble3D")), Wheel1(Control<TKnob>(p, "Wheel1")),
          Wheel2(Control<TKnob>(p, "Wheel2")), InfoPanel(Control<QLabel>(p, "InfoPanel")),
          InfoPanel3d(Control<QLabel>(p, "InfoPanel3d")),
          ChartEditor1(Control<TChartEditorDlg>(p, "ChartEditor1")),
          RotateBtn(Control<QToolButton>(p, "RotateBtn")), AnimateBtn(Control<QToolButton>(p, "AnimateBtn")),
          FlipAxes(Control<QPushButton>(p, "FlipAxes")), ViewWalls(Control<QToolButton>(p, "ViewWalls")),
          BaseLine(Control<QToolButton>(p, "BaseLine")), VideoBtn(Control<QPushButton>(p, "VideoBtn")),
          Timer1(Control<QTimer>(p, "Timer1")) {
        // Button names follow the chart index: i = 0 gives edit "ElGraphicButton5", save
        // "SpeedButton12" and print "SpeedButton11"; i = 2 gives "ElGraphicButton1",
        // "SpeedButton8" and "SpeedButton7".
        const char* edit[3] = {"ElGraphicButton5", "ElGraphicButton4", "ElGraphicButton1"};
        const int save[3] = {12, 10, 8};
        for (int i = 0; i < 3; ++i) {
            // The variable lists and copy buttons follow the index directly: "VarList1" and
            // "CopyChart1" for i = 0.
            VarLists[i] = Control<QComboBox>(p, QStringLiteral("VarList%1").arg(i + 1));
            SaveButtons[i] = Control<QPushButton>(p, QStringLiteral("SpeedButton%1").arg(save[i]));
            PrintButtons[i] = Control<QPushButton>(p, QStringLiteral("SpeedButton%1").arg(save[i] - 1));
            EditButtons[i] = Control<QPushButton>(p, QString::fromLatin1(edit[i]));
            CopyButtons[i] = Control<QPushButton>(p, QStringLiteral("CopyChart%1").arg(i + 1));
        }
        // Index 0 is the 2D links button and index 1 the 3D one.
        for (int i = 0; i < 2; ++i)
            ShowLinks[i] = Control<QToolButton>(p, i == 0 ? QStringLiteral("ShowLinks2D")
                                                          : QStringLiteral("ShowLinks3D"));
    }
    QTabWidget* Notebook2;
    ChartView* BarChart;
    ChartView* Chart2;
    ChartView* Chart3;
    // Filled from BarChart, Chart2 and Chart3 in the initialiser list; this works because members
    // are initialised in declaration order and Charts comes after those three.
    std::array<ChartView*, 3> Charts;
    // chartOutput and video are found by type anywhere under the page, not by name.
    ChartOutputController* chartOutput;
    VideoRecording* video;
    QToolButton* isBubble2D;
    QToolButton* isBubble3D;
    TKnob* Wheel1;
    TKnob* Wheel2;
    QLabel* InfoPanel;
    QLabel* InfoPanel3d;
    TChartEditorDlg* ChartEditor1;
    QToolButton* RotateBtn;
    QToolButton* AnimateBtn;
    QPushButton* FlipAxes;
    QToolButton* ViewWalls;
    QToolButton* BaseLine;
    QPushButton* VideoBtn;
    QTimer* Timer1;
    std::array<QComboBox*, 3> VarLists{};
    std::array<QPushButton*, 3> SaveButtons{};
    std::array<QPushButton*, 3> PrintButtons{};
    std::array<QPushButton*, 3> EditButtons{};
    std::array<QPushButton*, 3> CopyButtons{};
    std::array<QToolButton*, 2> ShowLinks{};
};

// The screen of a page, found from the page or from the window.
inline ParticipantsScreen On(const ParticipantsPage* page) {
    // Each overload returns a new screen, so every call repeats the lookups and throws again if a
    // control is missing.
    return ParticipantsScreen(page);
}
inline StatementsScreen On(const StatementsPage* page) {
    return StatementsScreen(page);
}
inline SortsScreen On(const SortsPage* page) {
    return SortsScreen(page);
}
inline RatingsScreen On(const RatingsPage* page) {
    return RatingsScreen(page);
}
inline ClusterScreen On(const ClusterPage* page) {
    return ClusterScreen(page);
}
inline AdjustScreen On(const AdjustPage* page) {
    return AdjustScreen(page);
}
inline DisplayScreen On(const DisplayPage* page) {
    return DisplayScreen(page);
}
// The return type is that of the On overload for P; PageOf throws when the window holds no P.
template <class P> auto On(const TForm1& window) {
    return On(PageOf<P>(window));
}
