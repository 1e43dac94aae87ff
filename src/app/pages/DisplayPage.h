#pragma once

#include <QWidget>

#include <array>

class ChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TChartEditorDlg;
class TKnob;
struct AnalysisState;
struct PageContext;

// Page "Visualiser": the bar chart of the clusters ("Fréquences") and the two cluster maps ("Carte 2-D",
// "Carte 3-D"). A map is computed the first time its sub-page is shown after the clusters changed.
class DisplayPage : public QWidget {
    Q_OBJECT
public:
    DisplayPage(PageContext& context, AnalysisState& analysis, QWidget* parent = nullptr);

    static constexpr int kFrequencies = 0;
    static constexpr int kMap2D = 1;
    static constexpr int kMap3D = 2;

    QTabWidget* Notebook2;
    std::array<QComboBox*, 3> VarLists{}; // VarList1 .. VarList3
    ChartView* BarChart;
    ChartView* Chart2;
    ChartView* Chart3;
    std::array<ChartView*, 3> Charts{};         // BarChart, Chart2, Chart3
    std::array<QPushButton*, 3> SaveButtons{};  // SpeedButton12, SpeedButton10, SpeedButton8
    std::array<QPushButton*, 3> PrintButtons{}; // SpeedButton11, SpeedButton9, SpeedButton7
    std::array<QPushButton*, 3> EditButtons{};  // ElGraphicButton5, ElGraphicButton4, ElGraphicButton1
    QToolButton* isBubble2D;
    QToolButton* isBubble3D;
    std::array<QToolButton*, 2> ShowLinks{}; // present, never shown
    TKnob* Wheel1;
    TKnob* Wheel2;
    QLabel* InfoPanel;
    QLabel* InfoPanel3d;
    TChartEditorDlg* ChartEditor1;

    // Entering the page: the variable lists from the adjusted table, item 0 chosen, and the bar chart.
    void EnterPage(const QStringList& variables);

public slots:
    void ShowBarchart();
    void Notebook2Change(int index);
    void ComputeMDS2();
    void ComputeMDS3();
    void DisplayMDS2();
    void DisplayMDS3();
    void isBubble2DClick();
    void isBubble3DClick();
    void Chart2UndoZoom();
    void ElGraphicButton5Click();
    void ElGraphicButton4Click();
    void ElGraphicButton1Click();

private:
    QWidget* buildPage(int index);
    void editChart(ChartView* chart, const QString& title);

    PageContext& context_;
    AnalysisState& analysis_;
    // Set while a map is redrawn: a change arriving meanwhile does not start a second redraw.
    bool redrawing_ = false;
    double fitRadius_ = 0.0; // the 2-D map's largest distance from the origin, for fitting the view
};
