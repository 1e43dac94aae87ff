#pragma once

#include "View3DControls.h"

#include "NotebookPage.h"

#include <array>

class ChartOutputController;
class ChartView;
class VideoRecording;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTimer;
class StatementMapPanel;
class ComparePanel;
class TChartEditorDlg;
class TKnob;
class TOpChartDlg;
struct ChartOptionsTarget;
struct AnalysisState;
struct PageContext;

// Page "Visualiser": the bar chart of the clusters ("Fréquences"), the two cluster maps ("Carte 2-D",
// "Carte 3-D"), the statement map ("Carte des énoncés", StatementMapPanel) and the comparisons of the ratings
// ("Comparer", ComparePanel). A map is computed the first time its sub-page is shown after what it rests on
// changed.
class DisplayPage : public NotebookPage {
    Q_OBJECT
  public:
    DisplayPage(PageContext& context, AnalysisState& analysis, QWidget* parent = nullptr);
    // A recording under way stops without being offered; the caption comes back.
    ~DisplayPage() override;

    static constexpr int kFrequencies = 0;
    static constexpr int kMap2D = 1;
    static constexpr int kMap3D = 2;
    static constexpr int kStatementMap = 3;
    static constexpr int kCompare = 4;

    // Another project: the display starts again on "Fréquences".
    void Clear() override;
    void ShowFrequencies();

    // One of the map charts for the options dialog: "Chart2" or "Chart3".
    ChartOptionsTarget OptionsTarget(const QString& chartName);
    // The chart of the sub-page shown; none on a table.
    ChartView* CurrentChart() const;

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
    void RotateBtnClick();
    void AnimateBtnClick();
    void Timer1Timer();
    void FlipAxesClick();
    void ViewWallsClick();
    void BaseLineClick();
    void Chart3MouseDown(QMouseEvent* event);
    void Chart3MouseMove(QMouseEvent* event);
    void Chart3MouseUp(QMouseEvent* event);
    void VideoBtnClick();

  private:
    QWidget* buildPage(int index);
    QLayout* buildViewBar(QWidget* page);
    void editChart(ChartView* chart, const QString& title);
    void editMapChart(ChartView* chart, const QString& chartName, const QString& editorTitle);

    PageContext& context_;
    AnalysisState& analysis_;
    // Set while a map is redrawn: a change arriving meanwhile does not start a second redraw.
    bool redrawing_ = false;
    double fitRadius_ = 0.0; // the 2-D map's largest distance from the origin, for fitting the view
    // The 3-D view: a drag turns it in rotate mode; the animation sways it.
    bool rotateMode_ = true;
    DragRotation drag_;
    SwayAnimation sway_;
    QColor rememberedBackground_ = Qt::white; // the 3-D chart's colour while its walls are hidden
    QTabWidget* Notebook2;
    std::array<QComboBox*, 3> VarLists{}; // VarList1 .. VarList3
    ChartView* BarChart;
    ChartView* Chart2;
    ChartView* Chart3;
    std::array<ChartView*, 3> Charts{}; // BarChart, Chart2, Chart3
    // "Exporter..." and "Imprimer...": the chart shown, to a file or on paper.
    std::array<QPushButton*, 3> SaveButtons{};  // SpeedButton12, SpeedButton10, SpeedButton8
    std::array<QPushButton*, 3> PrintButtons{}; // SpeedButton11, SpeedButton9, SpeedButton7
    std::array<QPushButton*, 3> EditButtons{};  // ElGraphicButton5, ElGraphicButton4, ElGraphicButton1
    std::array<QPushButton*, 3> CopyButtons{};  // CopyChart1 .. CopyChart3
    ChartOutputController* chartOutput = nullptr;
    StatementMapPanel* statementMap_ = nullptr;
    ComparePanel* compare_ = nullptr;
    VideoRecording* video = nullptr;
    QToolButton* isBubble2D;
    QToolButton* isBubble3D;
    std::array<QToolButton*, 2> ShowLinks{}; // present, never shown
    TKnob* Wheel1;
    TKnob* Wheel2;
    QLabel* InfoPanel;
    QLabel* InfoPanel3d;
    TChartEditorDlg* ChartEditor1;
    // The 3-D view's tool bar.
    QToolButton* RotateBtn;
    QToolButton* AnimateBtn;
    QPushButton* FlipAxes;
    QToolButton* ViewWalls;
    QToolButton* BaseLine;
    QPushButton* VideoBtn;
    QTimer* Timer1;
};
