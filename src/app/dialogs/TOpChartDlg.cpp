/*
 * Edits the look of a map chart's series through a tool window whose controls push each change
 * straight into the chart. The window supplies FindChart, which turns ChartName into a
 * ChartOptionsTarget. Every load and save goes through that target, and each does nothing when it
 * has no chart or no bubble scale. LoadChartSetting fills the controls from the chart under the
 * loading_ guard, so the signals the setters raise do not write back; SaveChartSetting reads every
 * control through Settings() and applies them. Closing in any way writes the settings to the
 * options file, and ApplyOptionsFile replays that file onto both charts.
 */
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

// A control without a caption of its own is given the name assistive technology reads; a button or a check
// box is read by its caption.
template <typename T> T* Named(T* widget, const char* name, const QString& accessibleName = QString()) {
    // The object name is always set. The accessible name is set only when one is given, so check
    // boxes and buttons are read by their caption.
    widget->setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty())
        widget->setAccessibleName(accessibleName);
    return widget;
}

QSpinBox* Spin(QWidget* parent, const char* name, const QString& accessibleName, int minimum, int maximum,
               int value, int step = 1) {
    auto* box = Named(new QSpinBox(parent), name, accessibleName);
    // The range is set before the value because setValue clamps to the current range. With
    // QSpinBox's default range of 0 to 99, a starting value above 99 would otherwise be cut down.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

} // namespace

TOpChartDlg::TOpChartDlg(const QString& optionsFile, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool), optionsFile_(optionsFile), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TOpChartDlg"));
    setWindowTitle(tr("Options du graphique"));
    Pages = Named(new QTabWidget(this), "AdvOfficePager1", tr("Options du graphique"));

    auto* points = new QWidget(Pages);
    auto* pointsForm = new QFormLayout(points);
    PointsVisible = Named(new QCheckBox(tr("Afficher les points"), points), "PointsVisible");
    PointStyle = Named(new QComboBox(points), "PointStyle", tr("Style des points"));
    PointStyle->addItems(PointStyleNames());
    Dark3D = Named(new QCheckBox(tr("Ombre"), points), "Dark3D");
    SizeLabel = new QLabel(tr("Taille\u00a0:"), points);
    PointerSize =
        Spin(points, "PointerSize", tr("Taille des points"), kPointSizeMinimum, kPointSizeMaximum, 3);
    BubbleSize =
        Spin(points, "BubbleSize", tr("Taille des bulles"), kBubbleSizeMinimum, kBubbleSizeMaximum, 20);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(PointerSize);
    sizes->addWidget(BubbleSize);
    sizes->addStretch(1);
    TransparencyLabel = new QLabel(tr("Transparence\u00a0:"), points);
    // Transparency moves in steps of 5 from 0 to kTransparencyMaximum and starts at 30.
    Transparency = Spin(points, "Transparency", tr("Transparence"), 0, kTransparencyMaximum, 30, 5);
    Transparency->setSuffix(QStringLiteral(" %"));
    PointsVisible->setAccessibleDescription(tr("Affiche ou masque les points ou les bulles de la carte"));
    PointStyle->setAccessibleDescription(tr("Forme des points de la carte"));
    Dark3D->setToolTip(tr("Dessine les points en relief, avec une ombre"));
    PointerSize->setToolTip(tr("Taille des points de la carte"));
    BubbleSize->setToolTip(tr("Taille des bulles, en pour cent de leur taille normale"));
    Transparency->setToolTip(tr("Transparence des points de la carte 2-D, en pour cent"));
    pointsForm->addRow(PointsVisible);
    pointsForm->addRow(tr("Style\u00a0:"), PointStyle);
    pointsForm->addRow(Dark3D);
    pointsForm->addRow(SizeLabel, sizes);
    pointsForm->addRow(TransparencyLabel, Transparency);
    Pages->addTab(points, tr("Points"));

    auto* labels = new QWidget(Pages);
    auto* labelsForm = new QFormLayout(labels);
    MarksTransparent = Named(new QCheckBox(tr("Étiquettes transparentes"), labels), "MarksTransparent");
    MarksFrameVisible = Named(new QCheckBox(tr("Bordure"), labels), "MarksFrameVisible");
    ChangeMarksFont =
        Named(new QPushButton(tr("Police..."), labels), "ChangeMarksFont", tr("Police des étiquettes"));
    MarksBackColor = Named(new ColorSelector(labels), "MarksBackColor", tr("Fond des étiquettes"));
    MarkLength = Spin(labels, "MarkLength", tr("Écart vertical"), 0, kMarkGapMaximum, 0);
    MarksTransparent->setAccessibleDescription(tr("Dessine les étiquettes des points sans fond"));
    MarksFrameVisible->setAccessibleDescription(tr("Entoure les étiquettes des points d'une bordure"));
    ChangeMarksFont->setToolTip(tr("Choisit la police des étiquettes des points"));
    MarksBackColor->setToolTip(tr("Couleur du fond des étiquettes des points"));
    MarkLength->setToolTip(tr("Écart vertical entre chaque point et son étiquette"));
    labelsForm->addRow(MarksTransparent);
    labelsForm->addRow(MarksFrameVisible);
    labelsForm->addRow(QString(), ChangeMarksFont);
    labelsForm->addRow(tr("Fond\u00a0:"), MarksBackColor);
    labelsForm->addRow(tr("Écart vertical\u00a0:"), MarkLength);
    Pages->addTab(labels, tr("Étiquettes"));

    auto* walls = new QWidget(Pages);
    auto* wallsForm = new QFormLayout(walls);
    WallVisible = Named(new QCheckBox(tr("Murs visibles"), walls), "WallVisible");
    WallTransparent = Named(new QCheckBox(tr("Murs transparents"), walls), "WallTransparent");
    WallDark3D = Named(new QCheckBox(tr("Ombrage 3D"), walls), "WallDark3D");
    FrameColor = Named(new ColorSelector(walls), "FrameColor", tr("Couleur de fond"));
    WallVisible->setAccessibleDescription(tr("Affiche ou masque les murs du graphique"));
    WallTransparent->setAccessibleDescription(tr("Dessine les murs sans les remplir"));
    WallDark3D->setAccessibleDescription(tr("Ombre les murs pour leur donner du relief"));
    FrameColor->setToolTip(tr("Couleur du fond du graphique"));
    wallsForm->addRow(WallVisible);
    wallsForm->addRow(WallTransparent);
    wallsForm->addRow(WallDark3D);
    wallsForm->addRow(tr("Couleur de fond\u00a0:"), FrameColor);
    Pages->addTab(walls, tr("Murs et cadre"));

    auto* title = new QWidget(Pages);
    auto* titleLayout = new QVBoxLayout(title);
    ShowTitle = Named(new QCheckBox(tr("Afficher le titre"), title), "ShowTitle");
    TitleText = Named(new QPlainTextEdit(QStringLiteral("TitleText"), title), "TitleText", tr("Titre"));
    Button1 = Named(new QPushButton(tr("Police..."), title), "Button1", tr("Police du titre"));
    ShowTitle->setAccessibleDescription(tr("Affiche ou masque le titre au-dessus du graphique"));
    TitleText->setAccessibleDescription(tr("Texte du titre du graphique"));
    Button1->setToolTip(tr("Choisit la police du titre"));
    titleLayout->addWidget(ShowTitle);
    titleLayout->addWidget(TitleText, 1);
    titleLayout->addWidget(Button1, 0, Qt::AlignLeft);
    Pages->addTab(title, tr("Titre"));

    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("SidePanel"));
    // The side panel fills its own background with the palette's Mid colour, which sets it apart
    // from the tab pages.
    side->setAutoFillBackground(true);
    side->setBackgroundRole(QPalette::Mid);
    ElGraphicButton1 = Named(new QToolButton(side), "ElGraphicButton1");
    ElGraphicButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ElGraphicButton1->setIconSize(QSize(32, 32));
    ElGraphicButton1->setToolTip(tr("Modifier le graphique"));
    ElGraphicButton1->setAccessibleName(tr("Modifier le graphique"));
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->addWidget(ElGraphicButton1);
    sideLayout->addStretch(1);
    // Closing, by this button or the window's close box, keeps the settings (see done()).
    CloseBtn = Named(new QPushButton(tr("Fermer"), side), "CloseBtn");
    CloseBtn->setToolTip(tr("Ferme la fenêtre en gardant les réglages"));
    sideLayout->addWidget(CloseBtn);

    auto* layout = new QHBoxLayout(this);
    // The right margin is zero so the side panel reaches the window's edge.
    layout->setContentsMargins(6, 6, 0, 6);
    layout->addWidget(Pages, 1);
    layout->addWidget(side);
    resize(430, 270);

    // Every control applies to the chart at once.
    for (QCheckBox* box : {PointsVisible, Dark3D, MarksTransparent, MarksFrameVisible, WallVisible,
                           WallTransparent, WallDark3D, ShowTitle})
        connect(box, &QCheckBox::toggled, this, &TOpChartDlg::SaveChartSetting);
    // The new index is not used: SaveChartSetting takes no argument and reads every control again.
    connect(PointStyle, &QComboBox::currentIndexChanged, this, &TOpChartDlg::SaveChartSetting);
    for (QSpinBox* box : {PointerSize, Transparency, MarkLength})
        connect(box, &QSpinBox::valueChanged, this, &TOpChartDlg::SaveChartSetting);
    // Bubble size does not go through SaveChartSetting. It changes the map's scale factor and
    // redraws the map instead.
    connect(BubbleSize, &QSpinBox::valueChanged, this, &TOpChartDlg::BubbleSizeChange);
    for (ColorSelector* selector : {MarksBackColor, FrameColor})
        connect(selector, &ColorSelector::colorSelected, this, &TOpChartDlg::SaveChartSetting);
    connect(TitleText, &QPlainTextEdit::textChanged, this, &TOpChartDlg::SaveChartSetting);
    connect(ChangeMarksFont, &QPushButton::clicked, this, &TOpChartDlg::ChangeMarksFontClick);
    connect(Button1, &QPushButton::clicked, this, &TOpChartDlg::Button1Click);
    // The editor button also closes through accept(), which reaches done() and so saves the
    // settings. EditorRequested stays true until showEvent clears it on the next showing.
    connect(ElGraphicButton1, &QToolButton::clicked, this, [this] {
        EditorRequested = true;
        accept();
    });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// With no FindChart, or with an empty ChartName, a default target is returned. Its null chart
// makes every caller return early.
ChartOptionsTarget TOpChartDlg::target() const {
    if (!FindChart || ChartName.isEmpty())
        return {};
    return FindChart(ChartName);
}

// The two fonts come from the members last set, not from a control. Bubble size is the spin box's
// percentage as shown.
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

// Every setter here may emit its change signal, so each caller sets loading_ before calling this
// and SaveChartSetting drops those signals.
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
    // When the title is unchanged, the edit keeps its caret and undo history, and no textChanged
    // is emitted.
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
    // k_ picks the series to edit: 1 when the chart's bubble plot is on, otherwise 0.
    // SaveChartSetting and SaveToIni reuse it, so the series that was loaded is the one written
    // back.
    k_ = t.bubbles ? 1 : 0;
    showSettings(::LoadChartSetting(*t.chart, k_, *t.bubbleScale, Transparency->value()));
    SizeLabel->setVisible(true);
    // Only one size box is shown: point size for series 0, bubble size for series 1.
    PointerSize->setVisible(k_ == 0);
    BubbleSize->setVisible(k_ == 1);
    // The transparency row is shown only when the chart is "Chart2".
    const bool map2D = ChartName == QStringLiteral("Chart2");
    Transparency->setVisible(map2D);
    TransparencyLabel->setVisible(map2D);
    loading_ = false;
}

void TOpChartDlg::SaveChartSetting() {
    // While the controls are being filled from a chart or from the file, each setter's signal
    // arrives here and is ignored.
    if (loading_)
        return;
    const ChartOptionsTarget t = target();
    if (!t.chart || !t.bubbleScale)
        return;
    ::SaveChartSetting(*t.chart, k_, Settings(), *t.bubbleScale);
    // repaint is optional in the target; without it the chart is changed but not shown again here.
    if (t.repaint)
        t.repaint();
}

void TOpChartDlg::SaveToIni() {
    // Outside an edit there is no chart to write for, so closing the dialog then leaves the
    // options file untouched.
    if (ChartName.isEmpty())
        return;
    try {
        // The file is loaded, changed and saved in turn. A failure at any of these steps is
        // reported as a message, and done() still closes the dialog afterwards.
        IniFile ini = IniFile::Load(optionsFile_);
        ::SaveToIni(ini, ChartName, k_, Settings());
        ini.Save(optionsFile_);
    } catch (const std::exception& e) {
        dialogs_.Message(QString::fromStdString(e.what()));
    }
}

void TOpChartDlg::ApplyOptionsFile() {
    // The empty IniFile stays in place when loading fails, so the charts are still applied.
    IniFile ini;
    try {
        ini = IniFile::Load(optionsFile_);
    } catch (const std::exception&) {
        // An options file we cannot read gives every chart the values of an empty one.
    }
    for (const QString& name : {QStringLiteral("Chart2"), QStringLiteral("Chart3")}) {
        // Setting ChartName is how target() finds each chart in turn. It is cleared at the end,
        // leaving the dialog on no chart.
        ChartName = name;
        const ChartOptionsTarget t = target();
        // A chart the window cannot find is skipped; the other chart is still applied.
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
    // The box's value also changes while the dialog is hidden or loading, for example during
    // ApplyOptionsFile. Only a visible dialog that is not loading changes the map's scale.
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
    // A cancelled font dialog leaves the font as it was and saves nothing.
    const QFont font = QFontDialog::getFont(&ok, marksFont_.ToFont(), this);
    if (!ok)
        return;
    // The old colour is kept, because QFontDialog chooses only the font and not its colour.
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
    // Cleared on every showing, so an editor request from an earlier showing does not carry over.
    EditorRequested = false;
    QDialog::showEvent(event);
}

void TOpChartDlg::done(int) {
    // However the dialog is closed, the settings go into the options file and it counts as OK.
    SaveToIni();
    QDialog::done(QDialog::Accepted);
}
