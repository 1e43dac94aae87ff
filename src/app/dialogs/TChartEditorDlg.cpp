/*
 * Edits a ChartModel in place while the dialog runs modally: Edit keeps a copy of the chart,
 * points chart_ at it and fills the controls through load. Every check box, text and number then
 * runs apply, which copies all the visible controls back into the chart and calls changed_ to
 * redraw. The axis and series combo boxes only choose which axis or series the controls show,
 * through loadAxis and loadSeries. The font and colour buttons write straight into the chart
 * through the standard Qt dialogs. The loading_ flag keeps apply from writing while controls are
 * being filled, and chart_ is set only during Edit.
 */
#include "TChartEditorDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace {

// Sets the object name and returns the same typed pointer, so a widget can be created, named and
// stored in one expression.
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A plain QDoubleSpinBox only accepts 0 to 99.99, which would clip negative or large axis bounds;
// these boxes take ±1e9 with three decimals.
QDoubleSpinBox* ValueBox(QWidget* parent, const char* name) {
    auto* box = Named(new QDoubleSpinBox(parent), name);
    box->setRange(-1e9, 1e9);
    box->setDecimals(3);
    return box;
}

// Caption for a series without a title; the 2-D and 3-D kinds of points or bubbles share one word,
// and any other kind falls back to « Série ».
QString SeriesKindName(SeriesKind kind) {
    switch (kind) {
    case SeriesKind::HorizontalBar:
        return TChartEditorDlg::tr("Barres");
    case SeriesKind::Point:
    case SeriesKind::Point3D:
        return TChartEditorDlg::tr("Points");
    case SeriesKind::Bubble:
    case SeriesKind::Bubble3D:
        return TChartEditorDlg::tr("Bulles");
    }
    return TChartEditorDlg::tr("Série");
}

} // namespace

// Builds three tabs (chart, axes, series) in that order; Edit relies on the axes tab being index
// 1.
TChartEditorDlg::TChartEditorDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChartEditor1"));
    Pages = Named(new QTabWidget(this), "Pages");

    auto* chartPage = new QWidget(Pages);
    auto* chartForm = new QFormLayout(chartPage);
    TitleVisible = Named(new QCheckBox(tr("Visible"), chartPage), "TitleVisible");
    TitleText = Named(new QPlainTextEdit(chartPage), "TitleText");
    TitleText->setMaximumHeight(70);
    TitleFont = Named(new QPushButton(tr("Police..."), chartPage), "TitleFont");
    TitleColor = Named(new QPushButton(tr("Couleur..."), chartPage), "TitleColor");
    BackgroundColor = Named(new QPushButton(tr("Couleur..."), chartPage), "BackgroundColor");
    FrameVisible = Named(new QCheckBox(tr("Cadre"), chartPage), "FrameVisible");
    TitleVisible->setAccessibleDescription(tr("Affiche ou masque le titre du graphique"));
    TitleText->setAccessibleName(tr("Titre du graphique"));
    TitleText->setAccessibleDescription(tr("Texte du titre, sur une ou plusieurs lignes"));
    // The captions "Police..." and "Couleur..." recur: each button is named by what it sets.
    TitleFont->setAccessibleName(tr("Police du titre"));
    TitleFont->setToolTip(tr("Choisit la police du titre"));
    TitleColor->setAccessibleName(tr("Couleur du titre"));
    TitleColor->setToolTip(tr("Choisit la couleur du titre"));
    BackgroundColor->setAccessibleName(tr("Couleur de fond"));
    BackgroundColor->setToolTip(tr("Choisit la couleur du fond du graphique"));
    FrameVisible->setAccessibleDescription(tr("Dessine le cadre du graphique"));
    chartForm->addRow(tr("Titre\u00a0:"), TitleVisible);
    chartForm->addRow(QString(), TitleText);
    chartForm->addRow(tr("Police du titre\u00a0:"), TitleFont);
    chartForm->addRow(tr("Couleur du titre\u00a0:"), TitleColor);
    chartForm->addRow(tr("Fond\u00a0:"), BackgroundColor);
    chartForm->addRow(QString(), FrameVisible);
    Pages->addTab(chartPage, tr("Graphique"));

    auto* axisPage = new QWidget(Pages);
    auto* axisForm = new QFormLayout(axisPage);
    AxisChoice = Named(new QComboBox(axisPage), "AxisChoice");
    // Index 0 is the left axis and index 1 the bottom axis, the order currentAxis reads.
    AxisChoice->addItems({tr("Gauche"), tr("Bas")});
    AxisVisible = Named(new QCheckBox(tr("Visible"), axisPage), "AxisVisible");
    AxisTitle = Named(new QLineEdit(axisPage), "AxisTitle");
    AxisTitleFont = Named(new QPushButton(tr("Police..."), axisPage), "AxisTitleFont");
    AxisLabelFont = Named(new QPushButton(tr("Police..."), axisPage), "AxisLabelFont");
    AxisAutomatic = Named(new QCheckBox(tr("Automatique"), axisPage), "AxisAutomatic");
    AxisMinimum = ValueBox(axisPage, "AxisMinimum");
    AxisMaximum = ValueBox(axisPage, "AxisMaximum");
    AxisIncrement = ValueBox(axisPage, "AxisIncrement");
    // Overrides the negative minimum set by ValueBox: the step between ticks can't be below zero.
    AxisIncrement->setMinimum(0.0);
    AxisInverted = Named(new QCheckBox(tr("Inversé"), axisPage), "AxisInverted");
    AxisGrid = Named(new QCheckBox(tr("Quadrillage"), axisPage), "AxisGrid");
    AxisChoice->setAccessibleDescription(tr("Axe dont les réglages sont affichés ci-dessous"));
    AxisVisible->setAccessibleDescription(tr("Affiche ou masque l'axe choisi"));
    AxisTitle->setAccessibleDescription(tr("Titre de l'axe choisi"));
    AxisTitleFont->setAccessibleName(tr("Police du titre de l'axe"));
    AxisTitleFont->setToolTip(tr("Choisit la police du titre de l'axe"));
    AxisLabelFont->setAccessibleName(tr("Police des étiquettes de l'axe"));
    AxisLabelFont->setToolTip(tr("Choisit la police des étiquettes de l'axe"));
    AxisAutomatic->setAccessibleDescription(
        tr("Calcule le minimum, le maximum et le pas de l'axe d'après les données"));
    AxisMinimum->setAccessibleDescription(tr("Plus petite valeur de l'axe"));
    AxisMaximum->setAccessibleDescription(tr("Plus grande valeur de l'axe"));
    AxisIncrement->setToolTip(tr("Écart entre deux graduations de l'axe"));
    AxisInverted->setAccessibleDescription(tr("Fait croître les valeurs de l'axe dans l'autre sens"));
    AxisGrid->setAccessibleDescription(tr("Trace les lignes du quadrillage de l'axe"));
    axisForm->addRow(tr("Axe\u00a0:"), AxisChoice);
    axisForm->addRow(QString(), AxisVisible);
    axisForm->addRow(tr("Titre\u00a0:"), AxisTitle);
    axisForm->addRow(tr("Police du titre\u00a0:"), AxisTitleFont);
    axisForm->addRow(tr("Police des étiquettes\u00a0:"), AxisLabelFont);
    axisForm->addRow(tr("Échelle\u00a0:"), AxisAutomatic);
    axisForm->addRow(tr("Minimum\u00a0:"), AxisMinimum);
    axisForm->addRow(tr("Maximum\u00a0:"), AxisMaximum);
    axisForm->addRow(tr("Pas\u00a0:"), AxisIncrement);
    axisForm->addRow(QString(), AxisInverted);
    axisForm->addRow(QString(), AxisGrid);
    Pages->addTab(axisPage, tr("Axes"));

    auto* seriesPage = new QWidget(Pages);
    auto* seriesForm = new QFormLayout(seriesPage);
    SeriesChoice = Named(new QComboBox(seriesPage), "SeriesChoice");
    SeriesActive = Named(new QCheckBox(tr("Visible"), seriesPage), "SeriesActive");
    SeriesColor = Named(new QPushButton(tr("Couleur..."), seriesPage), "SeriesColor");
    ColorEachPoint = Named(new QCheckBox(tr("Une couleur par point"), seriesPage), "ColorEachPoint");
    SeriesTransparency = Named(new QSpinBox(seriesPage), "SeriesTransparency");
    // Transparency is a percentage, stored in the series as the whole number shown.
    SeriesTransparency->setRange(0, 100);
    SeriesTransparency->setSuffix(QStringLiteral(" %"));
    MarksVisible = Named(new QCheckBox(tr("Étiquettes visibles"), seriesPage), "MarksVisible");
    MarksTransparent = Named(new QCheckBox(tr("Étiquettes transparentes"), seriesPage), "MarksTransparent");
    MarksFont = Named(new QPushButton(tr("Police..."), seriesPage), "MarksFont");
    SeriesChoice->setAccessibleDescription(tr("Série dont les réglages sont affichés ci-dessous"));
    SeriesActive->setAccessibleDescription(tr("Affiche ou masque la série choisie"));
    SeriesColor->setAccessibleName(tr("Couleur de la série"));
    SeriesColor->setToolTip(tr("Choisit la couleur de la série"));
    ColorEachPoint->setAccessibleDescription(tr("Donne à chaque point de la série sa propre couleur"));
    SeriesTransparency->setToolTip(tr("Transparence de la série, en pour cent"));
    MarksVisible->setAccessibleDescription(tr("Affiche ou masque les étiquettes des points de la série"));
    MarksTransparent->setAccessibleDescription(tr("Dessine les étiquettes de la série sans fond"));
    MarksFont->setAccessibleName(tr("Police des étiquettes"));
    MarksFont->setToolTip(tr("Choisit la police des étiquettes de la série"));
    seriesForm->addRow(tr("Série\u00a0:"), SeriesChoice);
    seriesForm->addRow(QString(), SeriesActive);
    seriesForm->addRow(tr("Couleur\u00a0:"), SeriesColor);
    seriesForm->addRow(QString(), ColorEachPoint);
    seriesForm->addRow(tr("Transparence\u00a0:"), SeriesTransparency);
    seriesForm->addRow(QString(), MarksVisible);
    seriesForm->addRow(QString(), MarksTransparent);
    seriesForm->addRow(tr("Police des étiquettes\u00a0:"), MarksFont);
    Pages->addTab(seriesPage, tr("Séries"));

    // Every change shows at once: "Fermer" keeps them, "Annuler" puts the chart back as it was.
    auto* buttons = new QDialogButtonBox(this);
    CloseBtn = buttons->addButton(tr("Fermer"), QDialogButtonBox::AcceptRole);
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    CloseBtn->setToolTip(tr("Ferme la fenêtre en gardant les modifications"));
    auto* cancelButton = buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    cancelButton->setToolTip(tr("Ferme la fenêtre et rend au graphique son état d'avant"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons);

    // Every control applies at once.
    for (QCheckBox* box : {TitleVisible, FrameVisible, AxisVisible, AxisAutomatic, AxisInverted, AxisGrid,
                           SeriesActive, ColorEachPoint, MarksVisible, MarksTransparent})
        connect(box, &QCheckBox::toggled, this, &TChartEditorDlg::apply);
    connect(TitleText, &QPlainTextEdit::textChanged, this, &TChartEditorDlg::apply);
    connect(AxisTitle, &QLineEdit::textChanged, this, &TChartEditorDlg::apply);
    for (QDoubleSpinBox* box : {AxisMinimum, AxisMaximum, AxisIncrement})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TChartEditorDlg::apply);
    connect(SeriesTransparency, &QSpinBox::valueChanged, this, &TChartEditorDlg::apply);
    // Switching the axis or series only reloads the controls; nothing is written to the chart
    // until one of them changes.
    connect(AxisChoice, &QComboBox::currentIndexChanged, this, &TChartEditorDlg::loadAxis);
    connect(SeriesChoice, &QComboBox::currentIndexChanged, this, &TChartEditorDlg::loadSeries);

    // These lambdas dereference chart_ directly; the buttons can only be clicked while Edit's exec
    // runs, when chart_ is set.
    connect(TitleFont, &QPushButton::clicked, this, [this] { pickFont(chart_->title.font); });
    connect(TitleColor, &QPushButton::clicked, this, [this] { pickColor(chart_->title.color); });
    connect(BackgroundColor, &QPushButton::clicked, this, [this] { pickColor(chart_->background); });
    connect(AxisTitleFont, &QPushButton::clicked, this, [this] {
        if (ChartAxis* axis = currentAxis())
            pickFont(axis->title.font);
    });
    connect(AxisLabelFont, &QPushButton::clicked, this, [this] {
        if (ChartAxis* axis = currentAxis())
            pickFont(axis->labelFont);
    });
    connect(SeriesColor, &QPushButton::clicked, this, [this] {
        if (ChartSeries* series = currentSeries())
            pickColor(series->color);
    });
    connect(MarksFont, &QPushButton::clicked, this, [this] {
        if (ChartSeries* series = currentSeries())
            pickFont(series->marks.font);
    });
    resize(420, 440);
}

// The whole chart is copied before any edit, so Annuler restores title, axes, series, fonts and
// colours at once, and changed_ redraws the restored chart. The axes tab is disabled for a 3-D
// chart. Afterwards chart_ and changed_ are cleared, so a signal arriving later finds no chart and
// does nothing.
bool TChartEditorDlg::Edit(ChartModel& chart, const QString& title, std::function<void()> changed) {
    const ChartModel before = chart;
    chart_ = &chart;
    changed_ = std::move(changed);
    setWindowTitle(title);
    // A 3-D chart's axes are its walls' edges: nothing to edit there.
    Pages->setTabEnabled(1, !chart.view3D.enabled);
    load();
    const bool kept = exec() == QDialog::Accepted;
    if (!kept) {
        chart = before;
        if (changed_)
            changed_();
    }
    chart_ = nullptr;
    changed_ = nullptr;
    return kept;
}

// The title and frame controls are filled before the series list is rebuilt; filling that list can
// already run loadSeries, which sets and clears loading_ itself.
void TChartEditorDlg::load() {
    loading_ = true;
    TitleVisible->setChecked(chart_->title.visible);
    TitleText->setPlainText(chart_->title.text);
    FrameVisible->setChecked(chart_->frameVisible);
    SeriesChoice->clear();
    for (std::size_t i = 0; i < chart_->series.size(); ++i) {
        const ChartSeries& series = chart_->series[i];
        SeriesChoice->addItem(series.title.isEmpty() ? SeriesKindName(series.kind) : series.title);
    }
    loading_ = false;
    // The axis combo's index does not change here, so its signal would not reload the axis
    // controls; both loaders are called explicitly.
    loadAxis();
    loadSeries();
}

// Without the loading_ guard, switching from the left axis to the bottom one would run apply on
// the first setChecked and write the left axis's remaining values into the bottom axis.
void TChartEditorDlg::loadAxis() {
    if (!chart_)
        return;
    const ChartAxis* axis = currentAxis();
    if (!axis)
        return;
    loading_ = true;
    AxisVisible->setChecked(axis->visible);
    AxisTitle->setText(axis->title.text);
    AxisAutomatic->setChecked(axis->automatic);
    AxisMinimum->setValue(axis->minimum);
    AxisMaximum->setValue(axis->maximum);
    AxisIncrement->setValue(axis->increment);
    AxisInverted->setChecked(axis->inverted);
    AxisGrid->setChecked(axis->grid);
    loading_ = false;
}

void TChartEditorDlg::loadSeries() {
    if (!chart_)
        return;
    const ChartSeries* series = currentSeries();
    // With no series, or none chosen, every series control is disabled, including the colour and
    // font buttons.
    for (QWidget* w :
         std::initializer_list<QWidget*>{SeriesActive, SeriesColor, ColorEachPoint, SeriesTransparency,
                                         MarksVisible, MarksTransparent, MarksFont})
        w->setEnabled(series != nullptr);
    if (!series)
        return;
    loading_ = true;
    SeriesActive->setChecked(series->active);
    ColorEachPoint->setChecked(series->colorEachPoint);
    SeriesTransparency->setValue(series->transparency);
    MarksVisible->setChecked(series->marks.visible);
    MarksTransparent->setChecked(series->marks.transparent);
    loading_ = false;
}

ChartAxis* TChartEditorDlg::currentAxis() {
    if (!chart_)
        return nullptr;
    // Any index other than 1, including -1, means the left axis.
    return AxisChoice->currentIndex() == 1 ? &chart_->bottom : &chart_->left;
}

ChartSeries* TChartEditorDlg::currentSeries() {
    const int i = SeriesChoice->currentIndex();
    // Checks the index against the chart's series, so an empty chart or a cleared combo gives null
    // instead of an out-of-range element.
    if (!chart_ || i < 0 || i >= static_cast<int>(chart_->series.size()))
        return nullptr;
    return &chart_->series[i];
}

// Copies all the shown controls into the chart, which is only right because loadAxis and
// loadSeries keep those controls matched to the chosen axis and series.
void TChartEditorDlg::apply() {
    if (loading_ || !chart_)
        return;
    chart_->title.visible = TitleVisible->isChecked();
    chart_->title.text = TitleText->toPlainText();
    chart_->frameVisible = FrameVisible->isChecked();
    if (ChartAxis* axis = currentAxis()) {
        axis->visible = AxisVisible->isChecked();
        axis->title.text = AxisTitle->text();
        axis->automatic = AxisAutomatic->isChecked();
        axis->minimum = AxisMinimum->value();
        axis->maximum = AxisMaximum->value();
        axis->increment = AxisIncrement->value();
        axis->inverted = AxisInverted->isChecked();
        axis->grid = AxisGrid->isChecked();
    }
    if (ChartSeries* series = currentSeries()) {
        series->active = SeriesActive->isChecked();
        series->colorEachPoint = ColorEachPoint->isChecked();
        series->transparency = SeriesTransparency->value();
        series->marks.visible = MarksVisible->isChecked();
        series->marks.transparent = MarksTransparent->isChecked();
    }
    // Minimum and maximum can only be typed when the scale is not automatic; this follows the
    // check box on every change.
    for (QWidget* w : {static_cast<QWidget*>(AxisMinimum), static_cast<QWidget*>(AxisMaximum)})
        w->setEnabled(!AxisAutomatic->isChecked());
    if (changed_)
        changed_();
}

// QColorDialog returns an invalid colour when cancelled, leaving the colour as it was. The new
// colour goes straight into the referenced field, without apply.
void TChartEditorDlg::pickColor(QColor& color) {
    const QColor chosen = QColorDialog::getColor(color, this);
    if (!chosen.isValid())
        return;
    color = chosen;
    if (changed_)
        changed_();
}

// ok stays false when the font dialog is cancelled, so the font is kept; like colours, the new
// font is undone by Annuler through the copy kept in Edit.
void TChartEditorDlg::pickFont(QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (!ok)
        return;
    font = chosen;
    if (changed_)
        changed_();
}
