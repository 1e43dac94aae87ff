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

template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDoubleSpinBox* ValueBox(QWidget* parent, const char* name) {
    auto* box = Named(new QDoubleSpinBox(parent), name);
    box->setRange(-1e9, 1e9);
    box->setDecimals(3);
    return box;
}

const char* SeriesKindName(SeriesKind kind) {
    switch (kind) {
    case SeriesKind::HorizontalBar:
        return "Bars";
    case SeriesKind::Point:
    case SeriesKind::Point3D:
        return "Points";
    case SeriesKind::Bubble:
    case SeriesKind::Bubble3D:
        return "Bubbles";
    }
    return "Series";
}

} // namespace

TChartEditorDlg::TChartEditorDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ChartEditor1"));
    Pages = Named(new QTabWidget(this), "Pages");

    auto* chartPage = new QWidget(Pages);
    auto* chartForm = new QFormLayout(chartPage);
    TitleVisible = Named(new QCheckBox(QStringLiteral("Visible"), chartPage), "TitleVisible");
    TitleText = Named(new QPlainTextEdit(chartPage), "TitleText");
    TitleText->setMaximumHeight(70);
    TitleFont = Named(new QPushButton(QStringLiteral("Font..."), chartPage), "TitleFont");
    TitleColor = Named(new QPushButton(QStringLiteral("Color..."), chartPage), "TitleColor");
    BackgroundColor = Named(new QPushButton(QStringLiteral("Color..."), chartPage), "BackgroundColor");
    FrameVisible = Named(new QCheckBox(QStringLiteral("Frame"), chartPage), "FrameVisible");
    chartForm->addRow(QStringLiteral("Title:"), TitleVisible);
    chartForm->addRow(QString(), TitleText);
    chartForm->addRow(QStringLiteral("Title font:"), TitleFont);
    chartForm->addRow(QStringLiteral("Title color:"), TitleColor);
    chartForm->addRow(QStringLiteral("Background:"), BackgroundColor);
    chartForm->addRow(QString(), FrameVisible);
    Pages->addTab(chartPage, QStringLiteral("Chart"));

    auto* axisPage = new QWidget(Pages);
    auto* axisForm = new QFormLayout(axisPage);
    AxisChoice = Named(new QComboBox(axisPage), "AxisChoice");
    AxisChoice->addItems({QStringLiteral("Left"), QStringLiteral("Bottom")});
    AxisVisible = Named(new QCheckBox(QStringLiteral("Visible"), axisPage), "AxisVisible");
    AxisTitle = Named(new QLineEdit(axisPage), "AxisTitle");
    AxisTitleFont = Named(new QPushButton(QStringLiteral("Font..."), axisPage), "AxisTitleFont");
    AxisLabelFont = Named(new QPushButton(QStringLiteral("Font..."), axisPage), "AxisLabelFont");
    AxisAutomatic = Named(new QCheckBox(QStringLiteral("Automatic"), axisPage), "AxisAutomatic");
    AxisMinimum = ValueBox(axisPage, "AxisMinimum");
    AxisMaximum = ValueBox(axisPage, "AxisMaximum");
    AxisIncrement = ValueBox(axisPage, "AxisIncrement");
    AxisIncrement->setMinimum(0.0);
    AxisInverted = Named(new QCheckBox(QStringLiteral("Inverted"), axisPage), "AxisInverted");
    AxisGrid = Named(new QCheckBox(QStringLiteral("Grid lines"), axisPage), "AxisGrid");
    axisForm->addRow(QStringLiteral("Axis:"), AxisChoice);
    axisForm->addRow(QString(), AxisVisible);
    axisForm->addRow(QStringLiteral("Title:"), AxisTitle);
    axisForm->addRow(QStringLiteral("Title font:"), AxisTitleFont);
    axisForm->addRow(QStringLiteral("Labels font:"), AxisLabelFont);
    axisForm->addRow(QStringLiteral("Scale:"), AxisAutomatic);
    axisForm->addRow(QStringLiteral("Minimum:"), AxisMinimum);
    axisForm->addRow(QStringLiteral("Maximum:"), AxisMaximum);
    axisForm->addRow(QStringLiteral("Increment:"), AxisIncrement);
    axisForm->addRow(QString(), AxisInverted);
    axisForm->addRow(QString(), AxisGrid);
    Pages->addTab(axisPage, QStringLiteral("Axes"));

    auto* seriesPage = new QWidget(Pages);
    auto* seriesForm = new QFormLayout(seriesPage);
    SeriesChoice = Named(new QComboBox(seriesPage), "SeriesChoice");
    SeriesActive = Named(new QCheckBox(QStringLiteral("Visible"), seriesPage), "SeriesActive");
    SeriesColor = Named(new QPushButton(QStringLiteral("Color..."), seriesPage), "SeriesColor");
    ColorEachPoint = Named(new QCheckBox(QStringLiteral("Color each point"), seriesPage), "ColorEachPoint");
    SeriesTransparency = Named(new QSpinBox(seriesPage), "SeriesTransparency");
    SeriesTransparency->setRange(0, 100);
    SeriesTransparency->setSuffix(QStringLiteral(" %"));
    MarksVisible = Named(new QCheckBox(QStringLiteral("Marks visible"), seriesPage), "MarksVisible");
    MarksTransparent =
        Named(new QCheckBox(QStringLiteral("Transparent marks"), seriesPage), "MarksTransparent");
    MarksFont = Named(new QPushButton(QStringLiteral("Font..."), seriesPage), "MarksFont");
    seriesForm->addRow(QStringLiteral("Series:"), SeriesChoice);
    seriesForm->addRow(QString(), SeriesActive);
    seriesForm->addRow(QStringLiteral("Color:"), SeriesColor);
    seriesForm->addRow(QString(), ColorEachPoint);
    seriesForm->addRow(QStringLiteral("Transparency:"), SeriesTransparency);
    seriesForm->addRow(QString(), MarksVisible);
    seriesForm->addRow(QString(), MarksTransparent);
    seriesForm->addRow(QStringLiteral("Marks font:"), MarksFont);
    Pages->addTab(seriesPage, QStringLiteral("Series"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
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
    connect(AxisChoice, &QComboBox::currentIndexChanged, this, &TChartEditorDlg::loadAxis);
    connect(SeriesChoice, &QComboBox::currentIndexChanged, this, &TChartEditorDlg::loadSeries);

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

void TChartEditorDlg::load() {
    loading_ = true;
    TitleVisible->setChecked(chart_->title.visible);
    TitleText->setPlainText(chart_->title.text);
    FrameVisible->setChecked(chart_->frameVisible);
    SeriesChoice->clear();
    for (std::size_t i = 0; i < chart_->series.size(); ++i) {
        const ChartSeries& series = chart_->series[i];
        SeriesChoice->addItem(series.title.isEmpty() ? QString::fromLatin1(SeriesKindName(series.kind))
                                                     : series.title);
    }
    loading_ = false;
    loadAxis();
    loadSeries();
}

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
    return AxisChoice->currentIndex() == 1 ? &chart_->bottom : &chart_->left;
}

ChartSeries* TChartEditorDlg::currentSeries() {
    const int i = SeriesChoice->currentIndex();
    if (!chart_ || i < 0 || i >= static_cast<int>(chart_->series.size()))
        return nullptr;
    return &chart_->series[i];
}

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
    for (QWidget* w : {static_cast<QWidget*>(AxisMinimum), static_cast<QWidget*>(AxisMaximum)})
        w->setEnabled(!AxisAutomatic->isChecked());
    if (changed_)
        changed_();
}

void TChartEditorDlg::pickColor(QColor& color) {
    const QColor chosen = QColorDialog::getColor(color, this);
    if (!chosen.isValid())
        return;
    color = chosen;
    if (changed_)
        changed_();
}

void TChartEditorDlg::pickFont(QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (!ok)
        return;
    font = chosen;
    if (changed_)
        changed_();
}
