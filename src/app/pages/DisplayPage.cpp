/*
 * Builds the "Visualiser" page: a tab widget whose first three tabs are built by buildPage (bar
 * chart, 2-D map, 3-D map), followed by the statement map and comparison panels, added in the
 * order of the kFrequencies..kCompare constants. Choosing a tab goes through Notebook2Change,
 * which computes a stale map before it is drawn; the variable lists and rotation knobs redraw
 * their chart directly. Copying, exporting and printing go through one ChartOutputController that
 * asks CurrentChart which chart is shown. The 3-D map can be turned by dragging or swayed by
 * Timer1, and every repaint of it becomes a video frame while a recording runs.
 */
#include "DisplayPage.h"

#include "AnalysisState.h"
#include "BarChart.h"
#include "BusyCursor.h"
#include "ChartOutputController.h"
#include "ChartPictures.h"
#include "ChartView.h"
#include "ClusterSummary.h"
#include "ComparePanel.h"
#include "Controls.h"
#include "MapCharts.h"
#include "MapComputation.h"
#include "PageContext.h"
#include "StatementMapPanel.h"
#include "Study.h"
#include "TKnob.h"
#include "UserDialogs.h"
#include "VideoRecording.h"
#include "VisualiserCharts.h"
#include "dialogs/TChartEditorDlg.h"
#include "dialogs/TOpChartDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A checkable tool button that shows only its caption, for the on/off switches of the map pages.
QToolButton* MakeToggle(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QToolButton(parent);
    Name(button, name, caption);
    button->setText(caption);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// A sunken, framed label at least 22 pixels high; the map pages show the scaling's progress text
// in it.
QLabel* MakePanel(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* panel = new QLabel(parent);
    Name(panel, name, accessibleName);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumHeight(22);
    return panel;
}

// Every clustering computation shows the hourglass.
void ShowBusyWhileRunning(TMDS& engine) {
    // Both map engines get these hooks in the constructor, so a computation started by either
    // shows the wait cursor for its duration.
    engine.OnBusyBegin = &WaitCursor::Show;
    engine.OnBusyEnd = &WaitCursor::Hide;
}

} // namespace

// The sway animation gets a callback that returns true or false with equal odds, drawn from the
// global generator.
DisplayPage::DisplayPage(PageContext& context, AnalysisState& analysis, QWidget* parent)
    : NotebookPage(parent), context_(context), analysis_(analysis),
      sway_([] { return QRandomGenerator::global()->bounded(2) == 1; }) {
    setObjectName(QStringLiteral("DisplayPage"));
    Notebook2 = new QTabWidget(this);
    Notebook2->setObjectName(QStringLiteral("Notebook2"));
    ChartEditor1 = new TChartEditorDlg(this);

    // Tabs 0 to 2 come from buildPage, and the statement map and comparison panels are appended as
    // tabs 3 and 4. This keeps every tab index equal to its kFrequencies..kCompare constant, which
    // Notebook2Change and CurrentChart rely on.
    const QString captions[3] = {tr("Fréquences"), tr("Carte 2-D"), tr("Carte 3-D")};
    for (int i = 0; i < 3; ++i)
        Notebook2->addTab(buildPage(i), captions[i]);
    statementMap_ = new StatementMapPanel(context_, analysis_, Notebook2);
    Notebook2->addTab(statementMap_, tr("Carte des énoncés"));
    compare_ = new ComparePanel(context_, Notebook2);
    Notebook2->addTab(compare_, tr("Comparer"));
    // buildPage filled Charts, so these aliases are only valid after the loop above.
    BarChart = Charts[0];
    Chart2 = Charts[1];
    Chart3 = Charts[2];
    BarChart->model = InitialBarChart();
    Chart2->model = InitialChart2();
    Chart3->model = InitialChart3();
    Chart2->setZoomAllowed(true);
    Chart2->setDragSeries(kBubbleSeries);
    Chart3->setZoomAllowed(false);
    // The 3-D chart's first background is kept so that ViewWallsClick can bring it back when the
    // walls are shown again.
    rememberedBackground_ = Chart3->model.background;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // At 100 ms, the sway animation advances about ten steps per second while it runs.
    Timer1->setInterval(100);
    ShowBusyWhileRunning(analysis_.maps.Map2DEngine);
    ShowBusyWhileRunning(analysis_.maps.Map3DEngine);
    TellClassicalStartErrors(analysis_.maps, context_.dialogs);

    // The 2-D tab is chosen before currentChanged is connected, so building the page never starts
    // a map computation.
    Notebook2->setCurrentIndex(kMap2D);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Notebook2);

    connect(Notebook2, &QTabWidget::currentChanged, this, &DisplayPage::Notebook2Change);
    // EnterPage refills these lists with their signals blocked, so only a choice made by the user
    // reaches these slots.
    connect(VarLists[0], &QComboBox::currentIndexChanged, this, &DisplayPage::ShowBarchart);
    connect(VarLists[1], &QComboBox::currentIndexChanged, this, &DisplayPage::DisplayMDS2);
    connect(VarLists[2], &QComboBox::currentIndexChanged, this, &DisplayPage::DisplayMDS3);
    // The knob's value is passed into the map drawing as its turn, so every change of the knob
    // redraws the map.
    connect(Wheel1, &QDial::valueChanged, this, &DisplayPage::DisplayMDS2);
    connect(Wheel2, &QDial::valueChanged, this, &DisplayPage::DisplayMDS3);
    connect(isBubble2D, &QToolButton::clicked, this, &DisplayPage::isBubble2DClick);
    connect(isBubble3D, &QToolButton::clicked, this, &DisplayPage::isBubble3DClick);
    connect(Chart2, &ChartView::undoZoom, this, &DisplayPage::Chart2UndoZoom);
    connect(EditButtons[0], &QPushButton::clicked, this, &DisplayPage::ElGraphicButton5Click);
    connect(EditButtons[1], &QPushButton::clicked, this, &DisplayPage::ElGraphicButton4Click);
    connect(EditButtons[2], &QPushButton::clicked, this, &DisplayPage::ElGraphicButton1Click);
    connect(RotateBtn, &QToolButton::clicked, this, &DisplayPage::RotateBtnClick);
    connect(AnimateBtn, &QToolButton::clicked, this, &DisplayPage::AnimateBtnClick);
    connect(Timer1, &QTimer::timeout, this, &DisplayPage::Timer1Timer);
    connect(FlipAxes, &QPushButton::clicked, this, &DisplayPage::FlipAxesClick);
    connect(ViewWalls, &QToolButton::clicked, this, &DisplayPage::ViewWallsClick);
    connect(BaseLine, &QToolButton::clicked, this, &DisplayPage::BaseLineClick);
    connect(Chart3, &ChartView::mousePressed, this, &DisplayPage::Chart3MouseDown);
    connect(Chart3, &ChartView::mouseMoved, this, &DisplayPage::Chart3MouseMove);
    connect(Chart3, &ChartView::mouseReleased, this, &DisplayPage::Chart3MouseUp);

    // The controller asks this lambda for the chart each time, so the same buttons serve whichever
    // of the first three sub-pages is shown.
    chartOutput = new ChartOutputController(this, context_.dialogs, [this] { return CurrentChart(); });
    for (int i = 0; i < 3; ++i) {
        QPushButton* copy = CopyButtons[i];
        // Copying is given the button that was clicked, while saving and printing are connected
        // straight to the controller.
        connect(copy, &QPushButton::clicked, chartOutput,
                [this, copy] { chartOutput->CopyChart1Click(copy); });
        // "Exporter..." and "Imprimer..." act on the chart shown.
        connect(SaveButtons[i], &QPushButton::clicked, chartOutput, &ChartOutputController::SaveChart1Click);
        connect(PrintButtons[i], &QPushButton::clicked, chartOutput,
                &ChartOutputController::PrintChart1Click);
    }
    // Recordings are written under the study's temporary folder.
    video = new VideoRecording(this, context_.dialogs, context_.study.TempDir);
    connect(VideoBtn, &QPushButton::clicked, this, &DisplayPage::VideoBtnClick);
    // A recording that fails unchecks the button, so its state keeps matching whether a video is
    // being made.
    connect(video, &VideoRecording::failed, this, [this] { VideoBtn->setChecked(false); });
    // Every repaint of the turning map is a frame of the video being recorded.
    connect(Chart3, &ChartView::redrawn, this, [this] {
        // Frames are rendered from the chart model at the video's frame size, not taken from the
        // widget on screen.
        if (video->IsRecording())
            video->AddFrame(RenderChartImage(Chart3->model, video->FrameSize()));
    });
}

DisplayPage::~DisplayPage() {
    // Stop(false) is used here, whereas VideoBtnClick stops with Stop(true).
    video->Stop(false);
}

void DisplayPage::Clear() {
    // Coming from another tab fires currentChanged; Notebook2Change does nothing for kFrequencies.
    ShowFrequencies();
}

void DisplayPage::ShowFrequencies() {
    Notebook2->setCurrentIndex(kFrequencies);
}

// Builds sub-page i (0 bar chart, 1 2-D map, 2 3-D map) and stores its widgets in the arrays at
// index i. For example, for i = 1 the save and print buttons are named SpeedButton10 and
// SpeedButton9.
QWidget* DisplayPage::buildPage(int i) {
    const QString charts[3] = {QStringLiteral("BarChart"), QStringLiteral("Chart2"),
                               QStringLiteral("Chart3")};
    const QString chartNames[3] = {tr("Fréquences"), tr("Carte 2-D"), tr("Carte 3-D")};
    const QString editNames[3] = {QStringLiteral("ElGraphicButton5"), QStringLiteral("ElGraphicButton4"),
                                  QStringLiteral("ElGraphicButton1")};
    const int saveNumbers[3] = {12, 10, 8};
    auto* page = new QWidget(Notebook2);
    page->setObjectName(charts[i] + QStringLiteral("Page"));
    VarLists[i] = MakeChoice(page, QStringLiteral("VarList%1").arg(i + 1), tr("Variable"), false);
    VarLists[i]->setMinimumWidth(180);
    VarLists[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    VarLists[i]->setAccessibleDescription(i == 0 ? tr("Variable que montrent les barres, qui les trie aussi")
                                                 : tr("Variable qui donne la taille des bulles"));
    EditButtons[i] =
        MakeButton(page, editNames[i], tr("Modifier le graphique"),
                   i == 0 ? tr("Modifie les titres, les axes et les séries du graphique")
                          : tr("Ouvre les options de la carte\u00a0: points, étiquettes, murs et titre"));
    SaveButtons[i] = MakeButton(page, QStringLiteral("SpeedButton%1").arg(saveNumbers[i]), tr("Exporter..."),
                                tr("Enregistrer le graphique dans un fichier"));
    PrintButtons[i] = MakeButton(page, QStringLiteral("SpeedButton%1").arg(saveNumbers[i] - 1),
                                 tr("Imprimer..."), tr("Imprimer le graphique"));
    // Charts[i] is read by the constructor right after the tab loop, to set up the BarChart,
    // Chart2 and Chart3 aliases.
    auto* chart = new ChartView(page);
    Name(chart, charts[i], chartNames[i]);
    Charts[i] = chart;

    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(page, QStringLiteral("VarLabel%1").arg(i + 1), tr("Variable\u00a0:")));
    bar->addWidget(VarLists[i]);
    bar->addWidget(EditButtons[i]);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    // Only the maps get the bubble switch, the links switch (kept hidden) and the rotation knob.
    if (i > 0) {
        const QString suffix = i == 1 ? QStringLiteral("2D") : QStringLiteral("3D");
        QToolButton* bubbles = MakeToggle(page, QStringLiteral("isBubble") + suffix, tr("Bulles"));
        bubbles->setToolTip(tr("Montre chaque grappe par une bulle dont la taille suit la variable choisie, "
                               "sinon par un point"));
        // Bubbles start on; Notebook2Change applies the switch to the chart each time the map's
        // tab is shown.
        bubbles->setChecked(true);
        (i == 1 ? isBubble2D : isBubble3D) = bubbles;
        QToolButton* links = MakeToggle(page, QStringLiteral("ShowLinks") + suffix, tr("Afficher les liens"));
        links->setAccessibleDescription(tr("Affiche les liens entre les grappes de la carte"));
        links->setVisible(false);
        ShowLinks[i - 1] = links;
        TKnob* knob = new TKnob(page);
        Name(knob, i == 1 ? QStringLiteral("Wheel1") : QStringLiteral("Wheel2"), tr("Rotation"));
        knob->setToolTip(tr("Rotation"));
        knob->setFixedSize(34, 34);
        (i == 1 ? Wheel1 : Wheel2) = knob;
        bar->addWidget(bubbles);
        bar->addWidget(links);
        bar->addWidget(knob);
    }
    bar->addStretch(1);
    const QString chartNumber = QString::number(i + 1);
    // The video button exists only on the 3-D page and starts disabled; AnimateBtnClick enables it
    // only while the animation runs.
    if (i == 2) {
        VideoBtn = MakeButton(page, QStringLiteral("VideoBtn"), QString(),
                              tr("Démarrer ou arrêter l'enregistrement vidéo"));
        VideoBtn->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        VideoBtn->setCheckable(true);
        VideoBtn->setEnabled(false);
        bar->addWidget(VideoBtn);
    }
    CopyButtons[i] = MakeButton(page, QStringLiteral("CopyChart") + chartNumber, tr("Copier"),
                                tr("Copier dans le presse-papiers"));
    bar->addWidget(CopyButtons[i]);
    bar->addWidget(SaveButtons[i]);
    bar->addWidget(PrintButtons[i]);
    layout->addLayout(bar);
    // The 3-D tool row is built here, before the tab order below lists RotateBtn and its
    // neighbours, and before the constructor connects them.
    if (i == 2)
        layout->addLayout(buildViewBar(page));
    layout->addWidget(chart, 1);
    if (i > 0) {
        // The map pages get an info panel under the chart, which ComputeMDS2 or ComputeMDS3 fills
        // with each iteration's text.
        QLabel* panel =
            MakePanel(page, i == 1 ? QStringLiteral("InfoPanel") : QStringLiteral("InfoPanel3d"),
                      i == 1 ? tr("Informations de la carte 2-D") : tr("Informations de la carte 3-D"));
        (i == 1 ? InfoPanel : InfoPanel3d) = panel;
        layout->addWidget(panel);
    }

    // Tab follows the page as it reads: the bar left to right, the 3-D view's tools below it, then the
    // chart, which takes keys of its own.
    QList<QWidget*> order{VarLists[i], EditButtons[i]};
    if (i > 0)
        order << (i == 1 ? isBubble2D : isBubble3D) << ShowLinks[i - 1] << (i == 1 ? Wheel1 : Wheel2);
    if (i == 2)
        order << VideoBtn;
    order << CopyButtons[i] << SaveButtons[i] << PrintButtons[i];
    if (i == 2)
        order << RotateBtn << AnimateBtn << FlipAxes << ViewWalls << BaseLine;
    order << chart;
    // Each widget is chained to the one before it. On the bar chart page, for example, the list
    // holds six widgets, which gives five setTabOrder calls.
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    return page;
}

// The defaults match the page's state: rotate is on, as rotateMode_ starts true, and the walls are
// shown.
QLayout* DisplayPage::buildViewBar(QWidget* page) {
    RotateBtn = MakeToggle(page, QStringLiteral("RotateBtn"), tr("Tourner"));
    RotateBtn->setToolTip(tr("Fait tourner la carte quand on la fait glisser avec la souris"));
    RotateBtn->setChecked(true);
    AnimateBtn = MakeToggle(page, QStringLiteral("AnimateBtn"), tr("Rotation animée"));
    AnimateBtn->setToolTip(tr("Fait pivoter la carte lentement d'un côté et de l'autre"));
    FlipAxes = MakeButton(page, QStringLiteral("FlipAxes"), tr("Inverser les axes"),
                          tr("Permute les axes de la carte\u00a0: x prend y, y prend z et z prend x"));
    ViewWalls = MakeToggle(page, QStringLiteral("ViewWalls"), tr("Afficher les murs"));
    ViewWalls->setToolTip(tr("Affiche ou masque les murs autour de la carte"));
    ViewWalls->setChecked(true);
    BaseLine = MakeToggle(page, QStringLiteral("BaseLine"), tr("Afficher les lignes de base"));
    BaseLine->setToolTip(tr("Relie chaque point au plancher de la carte par une ligne"));
    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{RotateBtn, AnimateBtn, FlipAxes, ViewWalls, BaseLine})
        bar->addWidget(w);
    bar->addStretch(1);
    return bar;
}

void DisplayPage::EnterPage(const QStringList& variables) {
    // Signals are blocked while a list is cleared and refilled, so no map is redrawn for each
    // change; the bar chart is drawn once below.
    for (QComboBox* list : VarLists) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(variables);
        list->setCurrentIndex(0);
    }
    // The last item is the statement count, which a statement has none of.
    statementMap_->SetRatingVariables(variables.mid(0, std::max<qsizetype>(variables.size() - 1, 0)));
    ShowBarchart();
    // A map shown when the page is entered is brought up to date as if its sub-page had just been chosen.
    const int shown = Notebook2->currentIndex();
    // A map that is current is redrawn with the new lists here. One that is stale is computed,
    // then drawn, by the Notebook2Change call below.
    if (shown == kMap2D && context_.study.Map2DCurrent)
        DisplayMDS2();
    if (shown == kMap3D && context_.study.Map3DCurrent)
        DisplayMDS3();
    if (shown != kFrequencies)
        Notebook2Change(shown);
}

// ---- the bar chart --------------------------------------------------------------------------------------

void DisplayPage::ShowBarchart() {
    // The bar chart model is filled for the variable chosen in the first list, then repainted.
    ShowClusterBarchart(context_.study, analysis_, BarChart->model, VarLists[0]->currentIndex());
    BarChart->Redraw();
}

// ---- the maps -------------------------------------------------------------------------------------------

void DisplayPage::Notebook2Change(int index) {
    // A map is computed only when the study says it is not current. The tab's switches are then
    // reapplied to the chart, which has been drawn by now.
    if (index == kMap2D) {
        if (!context_.study.Map2DCurrent)
            ComputeMDS2();
        isBubble2DClick();
    } else if (index == kMap3D) {
        if (!context_.study.Map3DCurrent)
            ComputeMDS3();
        RotateBtnClick();
        isBubble3DClick();
    } else if (index == kStatementMap) {
        statementMap_->ShowMap();
    } else if (index == kCompare) {
        compare_->ShowComparison();
    }
}

// The scaling reports each iteration in the info panel; a long one shows the progress dialog too (without
// "Annuler": a map stopped halfway would be neither the old one nor the new one).
void DisplayPage::ComputeMDS2() {
    // CanCancel::No means the progress dialog offers no way to stop the computation.
    const auto progress = context_.dialogs.StartProgress(tr("Calcul de la carte 2-D"), CanCancel::No);
    qint64 iterations = 0;
    ::ComputeMDS2(context_.study, analysis_, [this, &progress, &iterations](const QString& text) {
        InfoPanel->setText(text);
        progress->Advance(++iterations);
    });
    DisplayMDS2();
}

void DisplayPage::ComputeMDS3() {
    const auto progress = context_.dialogs.StartProgress(tr("Calcul de la carte 3-D"), CanCancel::No);
    qint64 iterations = 0;
    ::ComputeMDS3(context_.study, analysis_, [this, &progress, &iterations](const QString& text) {
        InfoPanel3d->setText(text);
        progress->Advance(++iterations);
    });
    DisplayMDS3();
}

void DisplayPage::DisplayMDS2() {
    // A single flag guards both maps: while one is being drawn, any request to draw either map is
    // dropped.
    if (redrawing_)
        return;
    redrawing_ = true;
    const MapDrawing drawing{&analysis_.maps.Map2DClusters, VarLists[1]->currentIndex(), Wheel1->value(),
                             context_.study.BubbleScale2D, VarLists[1]->currentText()};
    // The returned radius is kept so that Chart2UndoZoom can fit the view again without drawing
    // the map anew; the fit is applied only when the 2-D map is current.
    fitRadius_ = ::DisplayMDS2(Chart2->model, analysis_.maps.Map2DEngine, drawing);
    if (context_.study.Map2DCurrent)
        FitMap2D(Chart2->model, fitRadius_);
    Chart2->Redraw();
    redrawing_ = false;
}

void DisplayPage::DisplayMDS3() {
    if (redrawing_)
        return;
    redrawing_ = true;
    const MapDrawing drawing{&analysis_.maps.Map3DClusters, VarLists[2]->currentIndex(), Wheel2->value(),
                             context_.study.BubbleScale3D, VarLists[2]->currentText()};
    ::DisplayMDS3(Chart3->model, analysis_.maps.Map3DEngine, drawing);
    Chart3->Redraw();
    redrawing_ = false;
}

void DisplayPage::Chart2UndoZoom() {
    FitMap2D(Chart2->model, fitRadius_);
    Chart2->Redraw();
}

void DisplayPage::isBubble2DClick() {
    ShowBubbles(Chart2->model, isBubble2D->isChecked());
    // With bubbles off, the drag series is set to -1 instead of kBubbleSeries.
    Chart2->setDragSeries(isBubble2D->isChecked() ? kBubbleSeries : -1);
    Chart2->Redraw();
}

void DisplayPage::isBubble3DClick() {
    ShowBubbles(Chart3->model, isBubble3D->isChecked());
    Chart3->Redraw();
}

// ---- editing the charts ---------------------------------------------------------------------------------

void DisplayPage::editChart(ChartView* chart, const QString& title) {
    // The editor is given a repaint callback. Once it returns, the study is marked modified and
    // studyEdited is signalled, whatever the user did in it.
    ChartEditor1->Edit(chart->model, title, [chart] { chart->Redraw(); });
    context_.study.Modified = true;
    context_.studyEdited();
}

void DisplayPage::ElGraphicButton5Click() {
    editChart(BarChart, tr("Modifier le graphique descriptif"));
}

void DisplayPage::ElGraphicButton4Click() {
    editMapChart(Chart2, QStringLiteral("Chart2"), tr("Carte conceptuelle"));
}

void DisplayPage::ElGraphicButton1Click() {
    editMapChart(Chart3, QStringLiteral("Chart3"), tr("Carte conceptuelle 3-D"));
}

// The chart options first; from there, on request, the chart editor.
void DisplayPage::editMapChart(ChartView* chart, const QString& chartName, const QString& editorTitle) {
    // The options dialog is shared. Its ChartName is set before LoadChartSetting and cleared once
    // the dialog closes, so it names this chart only while the dialog runs for it.
    TOpChartDlg& options = context_.pageDialogs.chartOptions;
    options.ChartName = chartName;
    options.LoadChartSetting();
    options.Pages->setCurrentIndex(0);
    options.exec();
    // The chart editor opens only if the options dialog asked for it before closing.
    if (options.EditorRequested)
        ChartEditor1->Edit(chart->model, editorTitle, [chart] { chart->Redraw(); });
    options.ChartName.clear();
    context_.study.Modified = true;
    context_.studyEdited();
}

// Any name other than "Chart2" or "Chart3" returns a default-constructed target. bubbleScale
// points into the study itself, not at a copy.
ChartOptionsTarget DisplayPage::OptionsTarget(const QString& chartName) {
    ChartOptionsTarget target;
    if (chartName == QStringLiteral("Chart2")) {
        target.chart = &Chart2->model;
        target.bubbles = isBubble2D->isChecked();
        target.bubbleScale = &context_.study.BubbleScale2D;
        target.repaint = [this] { Chart2->Redraw(); };
        target.redrawMap = [this] { DisplayMDS2(); };
    } else if (chartName == QStringLiteral("Chart3")) {
        target.chart = &Chart3->model;
        target.bubbles = isBubble3D->isChecked();
        target.bubbleScale = &context_.study.BubbleScale3D;
        target.repaint = [this] { Chart3->Redraw(); };
        target.redrawMap = [this] { DisplayMDS3(); };
    }
    return target;
}

// ---- the 3-D view ---------------------------------------------------------------------------------------

void DisplayPage::RotateBtnClick() {
    // The rotate switch only decides whether the mouse turns the map; the 3-D chart never allows
    // zooming.
    rotateMode_ = RotateBtn->isChecked();
    Chart3->setZoomAllowed(false);
    Chart3->Redraw();
}

void DisplayPage::AnimateBtnClick() {
    // Turning the animation off during a recording unchecks the video button and stops the
    // recording through VideoBtnClick, as the button would. The sway starts from the view as it
    // stands.
    const bool on = AnimateBtn->isChecked();
    // A recording needs the button that stops it: turning the animation off stops it first, as that button
    // would.
    if (!on && video->IsRecording()) {
        VideoBtn->setChecked(false);
        VideoBtnClick();
    }
    if (on)
        sway_.Start(Chart3->model.view3D);
    if (on)
        Timer1->start();
    else
        Timer1->stop();
    VideoBtn->setEnabled(on);
}

void DisplayPage::Timer1Timer() {
    // The timer keeps running during a drag or while another tab is shown; its ticks are ignored
    // until the 3-D map is shown and no drag is under way.
    if (drag_.dragging || Notebook2->currentIndex() != kMap3D)
        return;
    sway_.Step(Chart3->model.view3D);
    Chart3->Redraw();
}

void DisplayPage::FlipAxesClick() {
    // Without a 3-D configuration, nothing is flipped; the knob is still reset and the map
    // redrawn.
    if (T2dMatrix* configuration = analysis_.maps.Map3DEngine.Configuration())
        ::FlipAxes(*configuration, Wheel2->value());
    {
        // The knob's turn is in the coordinates now: it starts again from 0.
        const QSignalBlocker quiet(Wheel2);
        // Blocking the knob's signal stops the reset from redrawing the map early; the flipped map
        // is drawn once below.
        Wheel2->setValue(0);
    }
    DisplayMDS3();
}

void DisplayPage::ViewWallsClick() {
    ShowWalls(Chart3->model, ViewWalls->isChecked(), rememberedBackground_);
    Chart3->Redraw();
}

void DisplayPage::BaseLineClick() {
    ShowBaseLines(Chart3->model, BaseLine->isChecked());
    Chart3->Redraw();
}

void DisplayPage::Chart3MouseDown(QMouseEvent* event) {
    // The wait cursor shown here is hidden by Chart3MouseUp when the drag ends.
    if (!rotateMode_)
        return;
    WaitCursor::Show(); // the hourglass while the map turns under the mouse
    const QPoint at = event->position().toPoint();
    drag_.Begin(Chart3->model.view3D, at.x(), at.y());
}

void DisplayPage::Chart3MouseMove(QMouseEvent* event) {
    if (!rotateMode_ || !drag_.dragging)
        return;
    const QPoint at = event->position().toPoint();
    drag_.Move(Chart3->model.view3D, at.x(), at.y(), Chart3->width(), Chart3->height());
    Chart3->Redraw();
}

void DisplayPage::Chart3MouseUp(QMouseEvent*) {
    if (!drag_.dragging)
        return;
    // The sway is rebased on the view the drag left, so the animation carries on from there.
    sway_.Rebase(Chart3->model.view3D);
    drag_.End();
    WaitCursor::Hide();
}

// ---- the video --------------------------------------------------------------------------------------------

void DisplayPage::VideoBtnClick() {
    if (VideoBtn->isChecked()) {
        // The recording uses the chart's current size; if it cannot start, the button is
        // unchecked.
        if (!video->Start(Chart3->size()))
            VideoBtn->setChecked(false);
    } else {
        video->Stop(true);
    }
}

// Tabs 3 and 4 ask their panels for their chart. A current index of -1, which means no tab, falls
// back to the bar chart.
ChartView* DisplayPage::CurrentChart() const {
    if (Notebook2->currentIndex() == kStatementMap)
        return statementMap_->Chart();
    if (Notebook2->currentIndex() == kCompare)
        return compare_->Chart();
    return Charts[Notebook2->currentIndex() >= 0 ? Notebook2->currentIndex() : 0];
}
