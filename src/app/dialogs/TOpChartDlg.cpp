#include "TOpChartDlg.h"

#include "ChartOptionsFile.h"
#include "ColorSelector.h"
#include "IniFile.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(QString::fromLatin1(name));
    return widget;
}

QSpinBox* Spin(QWidget* parent, const char* name, int minimum, int maximum, int value, int step = 1) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

} // namespace

TOpChartDlg::TOpChartDlg(const QString& optionsFile, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool), optionsFile_(optionsFile), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TOpChartDlg"));
    setWindowTitle(QStringLiteral("Chart Options"));
    Pages = Named(new QTabWidget(this), "AdvOfficePager1");

    auto* points = new QWidget(Pages);
    auto* pointsForm = new QFormLayout(points);
    PointsVisible = Named(new QCheckBox(QStringLiteral("View data points"), points), "PointsVisible");
    PointStyle = Named(new QComboBox(points), "PointStyle");
    PointStyle->addItems(PointStyleNames());
    Dark3D = Named(new QCheckBox(QStringLiteral("Shadow"), points), "Dark3D");
    SizeLabel = new QLabel(QStringLiteral("Size:"), points);
    PointerSize = Spin(points, "PointerSize", kPointSizeMinimum, kPointSizeMaximum, 3);
    BubbleSize = Spin(points, "BubbleSize", kBubbleSizeMinimum, kBubbleSizeMaximum, 20);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(PointerSize);
    sizes->addWidget(BubbleSize);
    sizes->addStretch(1);
    TransparencyLabel = new QLabel(QStringLiteral("Transparency:"), points);
    Transparency = Spin(points, "Transparency", 0, kTransparencyMaximum, 30, 5);
    Transparency->setSuffix(QStringLiteral(" %"));
    pointsForm->addRow(PointsVisible);
    pointsForm->addRow(QStringLiteral("Style:"), PointStyle);
    pointsForm->addRow(Dark3D);
    pointsForm->addRow(SizeLabel, sizes);
    pointsForm->addRow(TransparencyLabel, Transparency);
    Pages->addTab(points, QStringLiteral("Data Points"));

    auto* labels = new QWidget(Pages);
    auto* labelsForm = new QFormLayout(labels);
    MarksTransparent = Named(new QCheckBox(QStringLiteral("Transparent labels"), labels), "MarksTransparent");
    MarksFrameVisible = Named(new QCheckBox(QStringLiteral("Border"), labels), "MarksFrameVisible");
    ChangeMarksFont = Named(new QPushButton(QStringLiteral("Font..."), labels), "ChangeMarksFont");
    MarksBackColor = Named(new ColorSelector(labels), "MarksBackColor");
    MarkLength = Spin(labels, "MarkLength", 0, kMarkGapMaximum, 0);
    labelsForm->addRow(MarksTransparent);
    labelsForm->addRow(MarksFrameVisible);
    labelsForm->addRow(QString(), ChangeMarksFont);
    labelsForm->addRow(QStringLiteral("Background:"), MarksBackColor);
    labelsForm->addRow(QStringLiteral("Vertical gap:"), MarkLength);
    Pages->addTab(labels, QStringLiteral("Data Labels"));

    auto* walls = new QWidget(Pages);
    auto* wallsForm = new QFormLayout(walls);
    WallVisible = Named(new QCheckBox(QStringLiteral("Walls visible"), walls), "WallVisible");
    WallTransparent = Named(new QCheckBox(QStringLiteral("Transparent"), walls), "WallTransparent");
    WallDark3D = Named(new QCheckBox(QStringLiteral("Dark 3D"), walls), "WallDark3D");
    FrameColor = Named(new ColorSelector(walls), "FrameColor");
    wallsForm->addRow(WallVisible);
    wallsForm->addRow(WallTransparent);
    wallsForm->addRow(WallDark3D);
    wallsForm->addRow(QStringLiteral("Background color:"), FrameColor);
    // The pager's caption doubles its ampersand so that it shows as one.
    Pages->addTab(walls, QStringLiteral("Wall && Frame"));

    auto* title = new QWidget(Pages);
    auto* titleLayout = new QVBoxLayout(title);
    ShowTitle = Named(new QCheckBox(QStringLiteral("Show Title"), title), "ShowTitle");
    TitleText = Named(new QPlainTextEdit(QStringLiteral("TitleText"), title), "TitleText");
    Button1 = Named(new QPushButton(QStringLiteral("Font..."), title), "Button1");
    titleLayout->addWidget(ShowTitle);
    titleLayout->addWidget(TitleText, 1);
    titleLayout->addWidget(Button1, 0, Qt::AlignLeft);
    Pages->addTab(title, QStringLiteral("Title"));

    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("SidePanel"));
    side->setAutoFillBackground(true);
    side->setBackgroundRole(QPalette::Mid);
    ElGraphicButton1 = Named(new QToolButton(side), "ElGraphicButton1");
    ElGraphicButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ElGraphicButton1->setIconSize(QSize(32, 32));
    ElGraphicButton1->setToolTip(QStringLiteral("Chart editor"));
    ElGraphicButton1->setAccessibleName(QStringLiteral("Chart editor"));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(ElGraphicButton1);
    sideLayout->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 0, 6);
    layout->addWidget(Pages, 1);
    layout->addWidget(side);
    resize(430, 270);

    // Every control applies to the chart at once.
    for (QCheckBox* box : {PointsVisible, Dark3D, MarksTransparent, MarksFrameVisible, WallVisible,
                           WallTransparent, WallDark3D, ShowTitle})
        connect(box, &QCheckBox::toggled, this, &TOpChartDlg::SaveChartSetting);
    connect(PointStyle, &QComboBox::currentIndexChanged, this, &TOpChartDlg::SaveChartSetting);
    for (QSpinBox* box : {PointerSize, Transparency, MarkLength})
        connect(box, &QSpinBox::valueChanged, this, &TOpChartDlg::SaveChartSetting);
    connect(BubbleSize, &QSpinBox::valueChanged, this, &TOpChartDlg::BubbleSizeChange);
    for (ColorSelector* selector : {MarksBackColor, FrameColor})
        connect(selector, &ColorSelector::colorSelected, this, &TOpChartDlg::SaveChartSetting);
    connect(TitleText, &QPlainTextEdit::textChanged, this, &TOpChartDlg::SaveChartSetting);
    connect(ChangeMarksFont, &QPushButton::clicked, this, &TOpChartDlg::ChangeMarksFontClick);
    connect(Button1, &QPushButton::clicked, this, &TOpChartDlg::Button1Click);
    connect(ElGraphicButton1, &QToolButton::clicked, this, [this] {
        EditorRequested = true;
        accept();
    });
}

ChartOptionsTarget TOpChartDlg::target() const {
    if (!FindChart || ChartName.isEmpty())
        return {};
    return FindChart(ChartName);
}

ChartSettings TOpChartDlg::Settings() const {
    ChartSettings s;
    s.marksTransparent = MarksTransparent->isChecked();
    s.marksBackground = MarksBackColor->color();
    s.marksFrame = MarksFrameVisible->isChecked();
    s.markGap = MarkLength->value();
    s.pointVisible = PointsVisible->isChecked();
    s.pointStyle = PointStyle->currentIndex();
    s.point3D = Dark3D->isChecked();
    s.pointSize = PointerSize->value();
    s.marksFont = marksFont_;
    s.transparency = Transparency->value();
    s.background = FrameColor->color();
    s.wallVisible = WallVisible->isChecked();
    s.wallTransparent = WallTransparent->isChecked();
    s.wall3D = WallDark3D->isChecked();
    s.showTitle = ShowTitle->isChecked();
    s.title = TitleText->toPlainText();
    s.titleFont = titleFont_;
    s.bubbleSize = BubbleSize->value();
    return s;
}

void TOpChartDlg::showSettings(const ChartSettings& s) {
    MarksTransparent->setChecked(s.marksTransparent);
    MarksBackColor->setColor(s.marksBackground);
    MarksFrameVisible->setChecked(s.marksFrame);
    MarkLength->setValue(s.markGap);
    PointsVisible->setChecked(s.pointVisible);
    PointStyle->setCurrentIndex(s.pointStyle);
    Dark3D->setChecked(s.point3D);
    PointerSize->setValue(s.pointSize);
    marksFont_ = s.marksFont;
    Transparency->setValue(s.transparency);
    FrameColor->setColor(s.background);
    WallVisible->setChecked(s.wallVisible);
    WallTransparent->setChecked(s.wallTransparent);
    WallDark3D->setChecked(s.wall3D);
    ShowTitle->setChecked(s.showTitle);
    if (TitleText->toPlainText() != s.title)
        TitleText->setPlainText(s.title);
    titleFont_ = s.titleFont;
    BubbleSize->setValue(s.bubbleSize);
}

void TOpChartDlg::LoadChartSetting() {
    const ChartOptionsTarget t = target();
    if (!t.chart || !t.bubbleScale)
        return;
    loading_ = true;
    k_ = t.bubbles ? 1 : 0;
    showSettings(::LoadChartSetting(*t.chart, k_, *t.bubbleScale, Transparency->value()));
    SizeLabel->setVisible(true);
    PointerSize->setVisible(k_ == 0);
    BubbleSize->setVisible(k_ == 1);
    const bool map2D = ChartName == QStringLiteral("Chart2");
    Transparency->setVisible(map2D);
    TransparencyLabel->setVisible(map2D);
    loading_ = false;
}

void TOpChartDlg::SaveChartSetting() {
    if (loading_)
        return;
    const ChartOptionsTarget t = target();
    if (!t.chart || !t.bubbleScale)
        return;
    ::SaveChartSetting(*t.chart, k_, Settings(), *t.bubbleScale);
    if (t.repaint)
        t.repaint();
}

void TOpChartDlg::SaveToIni() {
    if (ChartName.isEmpty())
        return;
    try {
        IniFile ini = IniFile::Load(optionsFile_);
        ::SaveToIni(ini, ChartName, k_, Settings());
        ini.Save(optionsFile_);
    } catch (const std::exception& e) {
        dialogs_.Message(QString::fromStdString(e.what()));
    }
}

void TOpChartDlg::ApplyOptionsFile() {
    IniFile ini;
    try {
        ini = IniFile::Load(optionsFile_);
    } catch (const std::exception&) {
        // An options file we cannot read gives every chart the values of an empty one.
    }
    for (const QString& name : {QStringLiteral("Chart2"), QStringLiteral("Chart3")}) {
        ChartName = name;
        const ChartOptionsTarget t = target();
        if (!t.chart || !t.bubbleScale)
            continue;
        const ChartSettings last = ::ApplyChartOptions(*t.chart, name, *t.bubbleScale, ini);
        // The controls keep what was applied last, as after reading the points' series by hand.
        k_ = 0;
        loading_ = true;
        showSettings(last);
        loading_ = false;
        if (t.repaint)
            t.repaint();
    }
    ChartName.clear();
}

void TOpChartDlg::BubbleSizeChange(int value) {
    if (!isVisible() || loading_)
        return;
    const ChartOptionsTarget t = target();
    if (!t.bubbleScale)
        return;
    *t.bubbleScale = value / 100.0;
    if (t.redrawMap)
        t.redrawMap();
}

void TOpChartDlg::ChangeMarksFontClick() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, marksFont_.ToFont(), this);
    if (!ok)
        return;
    marksFont_ = FontText::FromFont(font, marksFont_.Color());
    SaveChartSetting();
}

void TOpChartDlg::Button1Click() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, titleFont_.ToFont(), this);
    if (!ok)
        return;
    titleFont_ = FontText::FromFont(font, titleFont_.Color());
    SaveChartSetting();
}

void TOpChartDlg::showEvent(QShowEvent* event) {
    EditorRequested = false;
    QDialog::showEvent(event);
}

void TOpChartDlg::done(int) {
    // However the dialog is closed, the settings go into the options file and it counts as OK.
    SaveToIni();
    QDialog::done(QDialog::Accepted);
}
