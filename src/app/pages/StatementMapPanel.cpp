/*
 * Builds the statement-map sub-page: a toolbar of size, label and region choices with the output
 * buttons, then the chart and an info line under it. ShowMap recomputes analysis_.statementMap
 * through UpdateStatementMap only when StatementMapIsCurrent says it is stale, behind a progress
 * the user can cancel, and then calls redraw. Every option change and an undone zoom call redraw
 * alone, which rebuilds the chart model from the stored map and the current choices without
 * computing anything. The size list starts with two fixed choices, and the rating variables that
 * SetRatingVariables adds come after them. Statement texts and clusters are read from the study
 * again at each redraw and export.
 */
#include "StatementMapPanel.h"

#include "AnalysisState.h"
#include "ChartOutputController.h"
#include "ChartView.h"
#include "ClusterSummary.h"
#include "Controls.h"
#include "PageContext.h"
#include "Progress.h"
#include "StatementMapChart.h"
#include "StatementMapState.h"
#include "StatementMapTable.h"
#include "Study.h"
#include "TableOutputController.h"
#include "UserDialogs.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The choices of the size list before the rating variables.
constexpr int kSameSize = 0;
constexpr int kBridgingSize = 1;
// A choice from here on is a rating variable: the variable's index is the choice minus this, so
// choice 4 is variable 2.
constexpr int kFirstVariableSize = 2;

} // namespace

// tables_ refers to the table exporter held by the page context's dialogs, which exportTable hands
// the table to.
StatementMapPanel::StatementMapPanel(PageContext& context, AnalysisState& analysis, QWidget* parent)
    : QWidget(parent), context_(context), analysis_(analysis), tables_(context.pageDialogs.tables) {
    setObjectName(QStringLiteral("PointMapPage"));
    sizeChoice_ = MakeChoice(this, QStringLiteral("PointMapSize"), tr("Taille des points"), false);
    sizeChoice_->setAccessibleDescription(tr(
        "Ce que montre l'aire de chaque point\u00a0: rien, la valeur de pont ou la moyenne d'une variable"));
    // The list widens to its longest item, since the variable names added later vary in length.
    sizeChoice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    labelChoice_ = MakeChoice(this, QStringLiteral("PointMapLabels"), tr("Étiquettes"), false);
    labelChoice_->addItems({tr("Numéros"), tr("Textes courts")});
    labelChoice_->setAccessibleDescription(tr("Le numéro ou les premiers mots de chaque énoncé"));
    regions_ = new QToolButton(this);
    Name(regions_, QStringLiteral("PointMapRegions"), tr("Régions"));
    regions_->setText(tr("Régions"));
    regions_->setCheckable(true);
    // Regions start switched on, so the first drawing shows them.
    regions_->setChecked(true);
    regions_->setToolTip(tr("Dessine chaque grappe comme une région autour de ses énoncés"));
    copy_ = MakeButton(this, QStringLiteral("CopyChart4"), tr("Copier"), tr("Copier dans le presse-papiers"));
    save_ = MakeButton(this, QStringLiteral("SavePointMap"), tr("Exporter..."),
                       tr("Enregistrer le graphique dans un fichier"));
    print_ =
        MakeButton(this, QStringLiteral("PrintPointMap"), tr("Imprimer..."), tr("Imprimer le graphique"));
    tableExport_ =
        MakeButton(this, QStringLiteral("PointMapTable"), tr("Exporter le tableau..."),
                   tr("Enregistrer les coordonnées, la grappe et la valeur de pont de chaque énoncé"));
    chart_ = new ChartView(this);
    Name(chart_, QStringLiteral("PointMapChart"), tr("Carte des énoncés"));
    // The chart holds an empty starting model until redraw has a map to show.
    chart_->model = InitialStatementMapChart();
    chart_->setZoomAllowed(true);
    info_ = new QLabel(this);
    Name(info_, QStringLiteral("PointMapInfo"), tr("Informations de la carte des énoncés"));
    info_->setFrameShape(QFrame::StyledPanel);
    info_->setFrameShadow(QFrame::Sunken);
    info_->setMinimumHeight(22);

    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(this, QStringLiteral("PointMapSizeLabel"), tr("Taille\u00a0:")));
    bar->addWidget(sizeChoice_);
    bar->addWidget(MakeLabel(this, QStringLiteral("PointMapLabelsLabel"), tr("Étiquettes\u00a0:")));
    bar->addWidget(labelChoice_);
    bar->addWidget(regions_);
    bar->addStretch(1);
    // These come after the stretch, so the output buttons sit at the right end of the bar.
    for (QWidget* w : std::initializer_list<QWidget*>{copy_, save_, print_, tableExport_})
        bar->addWidget(w);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(chart_, 1);
    layout->addWidget(info_);
    const QList<QWidget*> order{sizeChoice_, labelChoice_, regions_,     copy_,
                                save_,       print_,       tableExport_, chart_};
    // Each widget tabs to the next in the list, from the size choice through the buttons to the
    // chart.
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);

    // Resting the mouse on a statement shows its text.
    chart_->pointToolTip = [this](int, int point) {
        // Chart points are counted from 0 and statements from 1: point 0 shows as "1. " followed
        // by the text of statement 1.
        return tr("%1. %2").arg(point + 1).arg(statementText(point + 1));
    };
    // The controller gets a function rather than the pointer, so it reads chart_ at the moment of
    // each copy, save or print.
    output_ = new ChartOutputController(this, context_.dialogs, [this] { return chart_; });
    connect(copy_, &QPushButton::clicked, output_, [this] { output_->CopyChart1Click(copy_); });
    connect(save_, &QPushButton::clicked, output_, &ChartOutputController::SaveChart1Click);
    connect(print_, &QPushButton::clicked, output_, &ChartOutputController::PrintChart1Click);
    connect(tableExport_, &QPushButton::clicked, this, &StatementMapPanel::exportTable);
    // Option changes only redraw: the stored map is reused and nothing is recomputed.
    connect(sizeChoice_, &QComboBox::currentIndexChanged, this, &StatementMapPanel::redraw);
    connect(labelChoice_, &QComboBox::currentIndexChanged, this, &StatementMapPanel::redraw);
    connect(regions_, &QToolButton::toggled, this, &StatementMapPanel::redraw);
    // Undoing a zoom redraws the map from its model.
    connect(chart_, &ChartView::undoZoom, this, &StatementMapPanel::redraw);
    // With no variables yet, the size list holds only its two fixed choices and "Taille égale" is
    // selected.
    SetRatingVariables({});
}

StatementMapPanel::~StatementMapPanel() = default;

void StatementMapPanel::SetRatingVariables(const QStringList& variables) {
    // Clearing and refilling the list would otherwise emit currentIndexChanged and call redraw in
    // the middle of the rebuild.
    const QSignalBlocker quiet(sizeChoice_);
    // Read before clear(), which leaves the index at -1.
    const int chosen = sizeChoice_->currentIndex();
    sizeChoice_->clear();
    sizeChoice_->addItems({tr("Taille égale"), tr("Valeur de pont")});
    sizeChoice_->addItems(variables);
    // The index is kept, not the name: choice 3 stays with two variables (4 items) but falls back
    // to kSameSize with one (3 items), and a reordered variable list leaves index 3 on another
    // name.
    sizeChoice_->setCurrentIndex(chosen >= 0 && chosen < sizeChoice_->count() ? chosen : kSameSize);
}

// Statement s is row s of SGrid, column 1; row 0 is never read, and a number outside
// 1..RowCount()-1 gives an empty string.
QString StatementMapPanel::statementText(int statement) const {
    const Grid& statements = context_.study.SGrid;
    return statement >= 1 && statement < statements.RowCount() ? statements.Cells(1, statement) : QString();
}

// The callers pass the number of map coordinates, so there is one text per point, in point order.
QStringList StatementMapPanel::statementTexts(int count) const {
    QStringList texts;
    for (int s = 1; s <= count; ++s)
        texts << statementText(s);
    return texts;
}

// Without a cluster table, the chart and the exported table receive an empty cluster list.
ClusterSummaryList StatementMapPanel::clusters() const {
    return context_.study.ClusterTablePresent ? BuildClusterSummaryList(context_.study.CGrid2)
                                              : ClusterSummaryList{};
}

void StatementMapPanel::ShowMap() {
    StatementMapState& state = analysis_.statementMap;
    if (!StatementMapIsCurrent(context_.study, state)) {
        const std::unique_ptr<Progress> progress =
            context_.dialogs.StartProgress(tr("Calcul de la carte des énoncés"), CanCancel::Yes);
        // A stopped computation sets the info text according to whether an earlier map remains in
        // the state, then redraws with whatever map the state holds.
        if (!UpdateStatementMap(context_.study, state, *progress)) {
            info_->setText(state.map
                               ? tr("Calcul arrêté\u00a0: la carte montrée est celle des tris précédents.")
                               : tr("Calcul arrêté."));
            redraw();
            return;
        }
    }
    redraw();
}

void StatementMapPanel::redraw() {
    const StatementMapState& state = analysis_.statementMap;
    const bool shown = state.map.has_value();
    // Copy, export, print and table export are usable only while a map exists.
    for (QWidget* w : std::initializer_list<QWidget*>{copy_, save_, print_, tableExport_})
        w->setEnabled(shown);
    if (!shown) {
        chart_->model = InitialStatementMapChart();
        chart_->Redraw();
        // Before any computation the info line keeps its text; after one, it shows the state's
        // message.
        if (state.computed)
            info_->setText(state.message);
        return;
    }
    const StatementMap& map = *state.map;
    // The number of points drives both the statement texts and the means read for variable sizing.
    const int count = static_cast<int>(map.coordinates.size());
    StatementMapChartOptions options;
    const int size = sizeChoice_->currentIndex();
    // Choice 1 is bridging, 2 and above a variable, and 0, or -1 for an empty list, draws equal
    // sizes.
    options.size = size == kBridgingSize        ? StatementMapSize::Bridging
                   : size >= kFirstVariableSize ? StatementMapSize::Variable
                                                : StatementMapSize::None;
    if (options.size == StatementMapSize::Variable) {
        // For choice 3 this reads the means of variable 1 from the adjusted table, one value per
        // point.
        options.values = AdjustedStatementMeans(context_.study.CGrid2, size - kFirstVariableSize, count);
        options.valueName = sizeChoice_->currentText();
    } else if (options.size == StatementMapSize::Bridging) {
        options.valueName = tr("Pont");
    }
    options.labels =
        labelChoice_->currentIndex() == 1 ? StatementMapLabels::Texts : StatementMapLabels::Numbers;
    options.regions = regions_->isChecked();
    ShowStatementMap(chart_->model, map, statementTexts(count), clusters(), options);
    chart_->Redraw();
    // The default locale formats the stress and both bounds of the range with the same decimal
    // separator and three decimals.
    const QLocale locale;
    info_->setText(tr("Stress = %1 (entre %2 et %3 dans les études publiées), %4 départs, %5 itérations")
                       .arg(locale.toString(map.stress, 'f', 3), locale.toString(0.205, 'f', 3),
                            locale.toString(0.365, 'f', 3))
                       .arg(map.starts)
                       .arg(map.iterations));
}

void StatementMapPanel::exportTable() {
    const StatementMapState& state = analysis_.statementMap;
    // Nothing is exported without a map; the button is also disabled then by redraw.
    if (!state.map)
        return;
    tables_.Export(StatementMapTable(
        *state.map, statementTexts(static_cast<int>(state.map->coordinates.size())), clusters()));
}
