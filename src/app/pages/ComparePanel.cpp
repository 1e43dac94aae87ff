/*
 * Compares two sides of the project, each a rating variable scored by a subgroup of participants,
 * on three tabs: a ladder chart, a go-zone chart with its statements listed zone by zone, and a
 * table of one side's means. Data flows one way: fillChoices reads the study into sides_,
 * clusters_ and the choice boxes, compute derives left_, right_, match_ and zone_ from them, and
 * the show functions draw only from those results. A study change sets stale_, and ShowComparison
 * redoes that reading and computing only when stale_ is set. Choosing a side or editing subgroups
 * writes into study.Comparisons and hands the change to context_.studyEdited. Copy, export and
 * print act on whichever tab is shown when they are used.
 */
#include "ComparePanel.h"

#include "ChartOutputController.h"
#include "ChartView.h"
#include "ComparisonCharts.h"
#include "ComparisonTables.h"
#include "Controls.h"
#include "GoZoneChart.h"
#include "LadderChart.h"
#include "PageContext.h"
#include "Ratings.h"
#include "Study.h"
#include "StudyEditor.h"
#include "TableContentModel.h"
#include "TableOutputController.h"
#include "dialogs/SubgroupsDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The means view shows one side's statements or its clusters.
constexpr int kStatementMeans = 0;
// These indices must follow the order of the items added to meansLevel_ in buildMeansView,
// statements first.
constexpr int kClusterMeans = 1;

// Builds a read-only view that selects whole rows. Word wrap is off, so each row keeps to one line
// of text.
QTableView* makeTableView(QWidget* parent, const QString& name, const QString& accessibleName,
                          TableContentModel* model) {
    auto* view = new QTableView(parent);
    Name(view, name, accessibleName);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Rows are one line of the view's font plus 6 pixels; a font 16 pixels high gives rows of 22.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(false);
    return view;
}

// The columns fitted to their texts, the statements' texts taking the room left.
void fitColumns(QTableView* view, int textColumn) {
    view->resizeColumnsToContents();
    // A textColumn of -1, used for the cluster level, or one the model lacks, leaves every column
    // at its fitted width.
    if (textColumn >= 0 && textColumn < view->model()->columnCount())
        view->horizontalHeader()->setSectionResizeMode(textColumn, QHeaderView::Stretch);
}

} // namespace

ComparePanel::ComparePanel(PageContext& context, QWidget* parent)
    : QWidget(parent), context_(context), tables_(context.pageDialogs.tables) {
    setObjectName(QStringLiteral("ComparePage"));
    // The controller asks Chart() at each use, so it acts on the chart of the tab shown. On the
    // means tab it gets nullptr.
    output_ = new ChartOutputController(this, context_.dialogs, [this] { return Chart(); });
    const QString sideNames[2] = {QStringLiteral("Left"), QStringLiteral("Right")};
    const QString variableHints[2] = {
        tr("La variable de score du côté A (à gauche de l'échelle, en abscisse de la go-zone)"),
        tr("La variable de score du côté B (à droite de l'échelle, en ordonnée de la go-zone)")};
    const QString subgroupHints[2] = {tr("Les participants dont les scores forment le côté A"),
                                      tr("Les participants dont les scores forment le côté B")};
    // k = 0 builds side A and k = 1 side B. Only activated, which a user's choice emits, leads to
    // sidesChosen, so filling the boxes from code never records a choice.
    for (int k = 0; k < 2; ++k) {
        variables_[k] = MakeChoice(this, QStringLiteral("Compare%1Variable").arg(sideNames[k]),
                                   k == 0 ? tr("Variable du côté A") : tr("Variable du côté B"), false);
        variables_[k]->setToolTip(variableHints[k]);
        variables_[k]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        subgroups_[k] = MakeChoice(this, QStringLiteral("Compare%1Subgroup").arg(sideNames[k]),
                                   k == 0 ? tr("Sous-groupe du côté A") : tr("Sous-groupe du côté B"), false);
        subgroups_[k]->setToolTip(subgroupHints[k]);
        subgroups_[k]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(variables_[k], &QComboBox::activated, this, &ComparePanel::sidesChosen);
        connect(subgroups_[k], &QComboBox::activated, this, &ComparePanel::sidesChosen);
    }
    editSubgroups_ = MakeButton(this, QStringLiteral("EditSubgroups"), tr("Sous-groupes..."),
                                tr("Définir les sous-groupes de participants par leurs variables de groupe"));
    connect(editSubgroups_, &QPushButton::clicked, this, &ComparePanel::editSubgroups);

    views_ = new QTabWidget(this);
    views_->setObjectName(QStringLiteral("CompareViews"));
    views_->setDocumentMode(true);
    views_->addTab(buildLadderView(), tr("Correspondance"));
    views_->addTab(buildGoZoneView(), tr("Go-zone"));
    views_->addTab(buildMeansView(), tr("Moyennes"));
    // The notes depend on the tab, so a change of tab rewrites them.
    connect(views_, &QTabWidget::currentChanged, this, &ComparePanel::showNotes);

    notes_ = new QLabel(this);
    Name(notes_, QStringLiteral("CompareInfo"), tr("Informations de la comparaison"));
    notes_->setFrameShape(QFrame::StyledPanel);
    notes_->setFrameShadow(QFrame::Sunken);
    notes_->setMinimumHeight(22);
    notes_->setWordWrap(true);

    auto* bar = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        bar->addWidget(MakeLabel(this, QStringLiteral("Compare%1Label").arg(sideNames[k]),
                                 k == 0 ? tr("A\u00a0:") : tr("B\u00a0:")));
        bar->addWidget(variables_[k]);
        bar->addWidget(subgroups_[k]);
        bar->addSpacing(8);
    }
    bar->addStretch(1);
    bar->addWidget(editSubgroups_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(views_, 1);
    layout->addWidget(notes_);

    // Whatever changed the study (an edit on another page, "Annuler", a subgroup), what is shown follows.
    connect(&context_.editor, &StudyEditor::studyChanged, this, [this] {
        // A hidden panel only marks itself stale; the reading and computing wait until
        // ShowComparison is called.
        stale_ = true;
        if (isVisible())
            ShowComparison();
    });
}

ComparePanel::~ComparePanel() = default;

// Both actions take currentTable() and currentTitle() at the moment they run, which depend on the
// tab shown.
QPushButton* ComparePanel::makeTableButton(QWidget* parent, const QString& name) {
    auto* button =
        MakeButton(parent, name, tr("Tableau"), tr("Exporter ou imprimer le tableau de ce graphique"));
    auto* menu = new QMenu(tr("Tableau"), button);
    menu->setObjectName(name + QStringLiteral("Menu"));
    menu->setAccessibleName(menu->title());
    QAction* save = menu->addAction(tr("Exporter le tableau..."));
    save->setObjectName(name + QStringLiteral("Export"));
    QAction* print = menu->addAction(tr("Imprimer le tableau..."));
    print->setObjectName(name + QStringLiteral("Print"));
    connect(save, &QAction::triggered, this, [this] { tables_.Export(currentTable()); });
    connect(print, &QAction::triggered, this, [this] { tables_.Print(currentTable(), currentTitle()); });
    button->setMenu(menu);
    return button;
}

// The chart's own buttons: copy, export and print the picture, and its table.
static QHBoxLayout* chartBar(QWidget* page, ChartOutputController* output, QPushButton* table,
                             const QString& suffix) {
    auto* copy = MakeButton(page, QStringLiteral("CopyChart") + suffix,
                            QCoreApplication::translate("ComparePanel", "Copier"),
                            QCoreApplication::translate("ComparePanel", "Copier dans le presse-papiers"));
    auto* save =
        MakeButton(page, QStringLiteral("SaveChart") + suffix,
                   QCoreApplication::translate("ComparePanel", "Exporter..."),
                   QCoreApplication::translate("ComparePanel", "Enregistrer le graphique dans un fichier"));
    auto* print = MakeButton(page, QStringLiteral("PrintChart") + suffix,
                             QCoreApplication::translate("ComparePanel", "Imprimer..."),
                             QCoreApplication::translate("ComparePanel", "Imprimer le graphique"));
    QObject::connect(copy, &QPushButton::clicked, output, [output, copy] { output->CopyChart1Click(copy); });
    QObject::connect(save, &QPushButton::clicked, output, &ChartOutputController::SaveChart1Click);
    QObject::connect(print, &QPushButton::clicked, output, &ChartOutputController::PrintChart1Click);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    // The table button comes last; callers insert their own controls at index 0 and 1, ahead of
    // the stretch.
    for (QWidget* w : std::initializer_list<QWidget*>{copy, save, print, table})
        bar->addWidget(w);
    return bar;
}

QWidget* ComparePanel::buildLadderView() {
    auto* page = new QWidget(this);
    sameScale_ = new QToolButton(page);
    Name(sameScale_, QStringLiteral("LadderSameScale"), tr("Même échelle"));
    sameScale_->setText(tr("Même échelle"));
    sameScale_->setCheckable(true);
    sameScale_->setChecked(true);
    sameScale_->setToolTip(
        tr("Les deux axes sur la même échelle\u00a0; sinon chacun couvre les moyennes de son "
           "côté"));
    // The scale is only a drawing option, so toggling it redraws the ladder without computing
    // again.
    connect(sameScale_, &QToolButton::toggled, this, &ComparePanel::showLadder);
    ladder_ = new ChartView(page);
    Name(ladder_, QStringLiteral("LadderChart"), tr("Graphique en échelle"));
    ladder_->model = InitialLadderChart();
    QHBoxLayout* bar = chartBar(page, output_, makeTableButton(page, QStringLiteral("LadderTable")),
                                QStringLiteral("Ladder"));
    bar->insertWidget(0, sameScale_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(ladder_, 1);
    return page;
}

QWidget* ComparePanel::buildGoZoneView() {
    auto* page = new QWidget(this);
    goZoneCluster_ = MakeChoice(page, QStringLiteral("GoZoneCluster"), tr("Grappe de la go-zone"), false);
    goZoneCluster_->setToolTip(tr("Tous les énoncés, ou ceux d'une grappe seulement"));
    goZoneCluster_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    goZoneCluster_->setMaximumWidth(220);
    // The cluster decides which statements enter the zone, so the results are computed again
    // before the chart and notes are redrawn. fillChoices blocks this signal while it rebuilds the
    // box.
    connect(goZoneCluster_, &QComboBox::currentIndexChanged, this, [this] {
        compute();
        showGoZone();
        showNotes();
    });
    goZone_ = new ChartView(page);
    Name(goZone_, QStringLiteral("GoZoneChart"), tr("Go-zone"));
    goZone_->model = InitialGoZoneChart();
    goZone_->setZoomAllowed(true);
    connect(goZone_, &ChartView::undoZoom, this, &ComparePanel::showGoZone);
    // Resting the mouse on a statement shows its text.
    goZone_->pointToolTip = [this](int, int point) {
        if (point < 0 || point >= static_cast<int>(zone_.statements.size()))
            return QString();
        const int statement = zone_.statements[static_cast<std::size_t>(point)].statement;
        return tr("%1. %2").arg(statement).arg(statementTexts().value(statement - 1));
    };
    quadrants_ = new QTreeWidget(page);
    Name(quadrants_, QStringLiteral("GoZoneStatements"), tr("Énoncés de chaque zone"));
    quadrants_->setHeaderHidden(true);
    quadrants_->setRootIsDecorated(false);
    quadrants_->setAccessibleDescription(tr("Les énoncés de chaque zone, «\u00a0Go\u00a0» en premier"));
    auto* split = new QSplitter(Qt::Horizontal, page);
    split->setObjectName(QStringLiteral("GoZoneSplit"));
    split->addWidget(goZone_);
    split->addWidget(quadrants_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    // These are starting widths; later resizes share the room 3 to 2 by the stretch factors.
    split->setSizes({520, 360});

    QHBoxLayout* bar = chartBar(page, output_, makeTableButton(page, QStringLiteral("GoZoneTable")),
                                QStringLiteral("GoZone"));
    bar->insertWidget(0, MakeLabel(page, QStringLiteral("GoZoneClusterLabel"), tr("Grappe\u00a0:")));
    bar->insertWidget(1, goZoneCluster_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    return page;
}

QWidget* ComparePanel::buildMeansView() {
    auto* page = new QWidget(this);
    meansSide_ = MakeChoice(page, QStringLiteral("MeansSide"), tr("Côté des moyennes"), false);
    meansLevel_ =
        MakeChoice(page, QStringLiteral("MeansLevel"), tr("Moyennes des énoncés ou des grappes"), false);
    meansLevel_->addItems({tr("Énoncés"), tr("Grappes")});
    meansSide_->setToolTip(tr("Le côté dont le tableau montre les moyennes"));
    meansLevel_->setToolTip(tr("Les moyennes de chaque énoncé, ou de chaque grappe"));
    meansSide_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* choice : {meansSide_, meansLevel_})
        connect(choice, &QComboBox::currentIndexChanged, this, [this] {
            showMeans();
            showNotes();
        });
    means_ = new TableContentModel(this);
    QTableView* view = makeTableView(page, QStringLiteral("SideMeansTable"), tr("Moyennes du côté"), means_);
    view->setAccessibleDescription(
        tr("Le nombre de scores, la moyenne et l'écart type de chaque énoncé ou grappe du côté choisi"));
    auto* save = MakeButton(page, QStringLiteral("MeansTableExport"), tr("Exporter le tableau..."),
                            tr("Enregistrer le tableau des moyennes dans un fichier"));
    auto* print = MakeButton(page, QStringLiteral("MeansTablePrint"), tr("Imprimer le tableau..."),
                             tr("Imprimer le tableau des moyennes"));
    connect(save, &QPushButton::clicked, this, [this] { tables_.Export(currentTable()); });
    connect(print, &QPushButton::clicked, this, [this] { tables_.Print(currentTable(), currentTitle()); });
    // Each new table refits its columns. At the statement level the text column takes the room
    // left.
    connect(means_, &QAbstractItemModel::modelReset, view, [view, this] {
        fitColumns(view, meansLevel_->currentIndex() == kStatementMeans ? SideStatementsColumn::kText : -1);
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(page, QStringLiteral("MeansSideLabel"), tr("Côté\u00a0:")));
    bar->addWidget(meansSide_);
    bar->addWidget(meansLevel_);
    bar->addStretch(1);
    bar->addWidget(save);
    bar->addWidget(print);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(view, 1);
    return page;
}

ChartView* ComparePanel::Chart() const {
    switch (views_->currentIndex()) {
    case kLadder:
        return ladder_;
    case kGoZone:
        return goZone_;
    default:
        return nullptr;
    }
}

// Skips the grid's first row and takes cell (1, s) of each later row, so index s - 1 holds
// statement s. A grid of 4 rows gives 3 texts.
QStringList ComparePanel::statementTexts() const {
    const Grid& statements = context_.study.SGrid;
    QStringList texts;
    for (int s = 1; s < statements.RowCount(); ++s)
        texts << statements.Cells(1, s);
    return texts;
}

// Only a stale panel reads the study again. The views are redrawn at every call, since the tab's
// controls may have changed.
void ComparePanel::ShowComparison() {
    if (stale_) {
        stale_ = false;
        fillChoices();
        compute();
    }
    showLadder();
    showGoZone();
    showMeans();
    showNotes();
}

// The choices as the project has them: its rating variables, its subgroups, the sides it compares.
void ComparePanel::fillChoices() {
    const Study& study = context_.study;
    const QStringList variables = RatingVariables(study);
    // There may be no sides to show. The boxes are then emptied and disabled, and the views fall
    // back to their initial charts.
    sides_ = ShownSides(study.Comparisons, variables);
    const std::vector<Subgroup> subgroups = AvailableSubgroups(study.Comparisons);
    for (int k = 0; k < 2; ++k) {
        // Blocked so that clearing and refilling the boxes emits nothing.
        const QSignalBlocker quietVariable(variables_[k]);
        const QSignalBlocker quietSubgroup(subgroups_[k]);
        variables_[k]->clear();
        variables_[k]->addItems(variables);
        subgroups_[k]->clear();
        for (const Subgroup& subgroup : subgroups)
            subgroups_[k]->addItem(subgroup.name);
        if (!sides_)
            continue;
        const Side& side = k == 0 ? sides_->left : sides_->right;
        // A variable missing from the list gives -1, which leaves the box with no current item.
        variables_[k]->setCurrentIndex(static_cast<int>(variables.indexOf(side.variable)));
        int chosen = subgroups_[k]->findText(side.subgroup.name, Qt::MatchExactly);
        // A side rated by a subgroup of its own (written by hand in the file) keeps it as a further choice.
        if (chosen < 0 || subgroups[static_cast<std::size_t>(chosen)] != side.subgroup) {
            subgroups_[k]->addItem(side.subgroup.name);
            chosen = subgroups_[k]->count() - 1;
        }
        subgroups_[k]->setCurrentIndex(chosen);
    }
    const bool any = sides_.has_value();
    for (QComboBox* choice : variables_)
        choice->setEnabled(any);
    for (QComboBox* choice : subgroups_)
        choice->setEnabled(any);

    // Clusters are read only from the adjusted cluster table, CGrid2. Without one, the list is
    // empty and the means and charts have no clusters.
    clusters_ = study.AdjustedTablePresent ? BuildClusterSummaryList(study.CGrid2) : ClusterSummaryList{};
    {
        const QSignalBlocker quiet(goZoneCluster_);
        // The chosen cluster survives only if its index still exists. With cluster 5 chosen and
        // only 3 clusters left (4 items), the box returns to 0, "all clusters".
        const int kept = goZoneCluster_->currentIndex();
        goZoneCluster_->clear();
        goZoneCluster_->addItem(tr("Toutes les grappes"));
        for (const auto& [name, cluster] : clusters_)
            goZoneCluster_->addItem(name);
        goZoneCluster_->setCurrentIndex(kept >= 0 && kept < goZoneCluster_->count() ? kept : 0);
    }
    {
        const QSignalBlocker quiet(meansSide_);
        // The side is clamped to the new list. With no sides the count is 0 and min(kept, -1)
        // leaves no current item.
        const int kept = std::max(meansSide_->currentIndex(), 0);
        meansSide_->clear();
        if (sides_)
            meansSide_->addItems(
                {tr("A\u00a0: %1").arg(sides_->left.name), tr("B\u00a0: %1").arg(sides_->right.name)});
        meansSide_->setCurrentIndex(std::min(kept, meansSide_->count() - 1));
    }
}

// A side chosen in the bar: the project compares it from now on, a step of its own.
void ComparePanel::sidesChosen() {
    // Rebuilds both sides from the boxes. An index past the shared subgroups is the extra item
    // added by fillChoices, which keeps the side's own subgroup.
    if (!sides_)
        return;
    const std::vector<Subgroup> subgroups = AvailableSubgroups(context_.study.Comparisons);
    ComparedSides chosen = *sides_;
    for (int k = 0; k < 2; ++k) {
        Side& side = k == 0 ? chosen.left : chosen.right;
        const int subgroup = subgroups_[k]->currentIndex();
        const Subgroup rater = subgroup >= 0 && subgroup < static_cast<int>(subgroups.size())
                                   ? subgroups[static_cast<std::size_t>(subgroup)]
                                   : side.subgroup; // its own, kept
        side = MakeSide(variables_[k]->currentText(), rater);
    }
    // Choosing the sides already shown records no step.
    if (chosen.left == sides_->left && chosen.right == sides_->right)
        return;
    // The new sides go into study.Comparisons before the edit is reported.
    ShowSides(context_.study.Comparisons, chosen);
    context_.studyEdited();
}

void ComparePanel::editSubgroups() {
    // The dialog edits its own copy. The study changes only when the dialog is accepted and the
    // result differs.
    SubgroupsDialog dialog(context_.study, window());
    dialog.SetComparisons(context_.study.Comparisons);
    if (dialog.exec() != QDialog::Accepted || dialog.Comparisons() == context_.study.Comparisons)
        return;
    context_.study.Comparisons = dialog.Comparisons();
    context_.studyEdited();
}

void ComparePanel::compute() {
    // Without sides every result is cleared, so no chart or table shows figures from earlier
    // sides.
    if (!sides_) {
        left_ = right_ = {};
        match_ = {};
        zone_ = {};
        return;
    }
    const Study& study = context_.study;
    left_ = ComputeSideMeans(study, sides_->left, clusters_);
    right_ = ComputeSideMeans(study, sides_->right, clusters_);
    match_ = MatchPatterns(left_, right_, clusters_);
    // Item 0 means all clusters and maps to no cluster; item i maps to cluster i - 1 of clusters_.
    const int cluster = goZoneCluster_->currentIndex();
    zone_ = ComputeGoZone(left_, right_, clusters_,
                          cluster >= 1 ? std::optional<int>(cluster - 1) : std::optional<int>());
}

void ComparePanel::showLadder() {
    if (!sides_) {
        ladder_->model = InitialLadderChart();
    } else {
        LadderChartOptions options;
        options.sameScale = sameScale_->isChecked();
        ShowLadder(ladder_->model, match_, clusters_, sides_->left.name, sides_->right.name, options);
    }
    // The model was replaced or refilled, so the view is redrawn in both cases.
    ladder_->Redraw();
}

void ComparePanel::showGoZone() {
    if (!sides_) {
        goZone_->model = InitialGoZoneChart();
        quadrants_->clear();
    } else {
        ShowGoZone(goZone_->model, zone_, clusters_, sides_->left.name, sides_->right.name);
        listQuadrants();
    }
    goZone_->Redraw();
}

void ComparePanel::showMeans() {
    means_->SetTable(meansTable());
}

// Beside the chart, its statements zone by zone: « Go » first, then the others in the order of GoZoneTable.
void ComparePanel::listQuadrants() {
    quadrants_->clear();
    const QStringList texts = statementTexts();
    QFont bold = quadrants_->font();
    bold.setBold(true);
    for (GoZoneQuadrant quadrant :
         {GoZoneQuadrant::Go, GoZoneQuadrant::HighX, GoZoneQuadrant::HighY, GoZoneQuadrant::Neither}) {
        auto* zone = new QTreeWidgetItem(quadrants_);
        zone->setFont(0, bold);
        zone->setBackground(0, GoZoneShadeColor(quadrant));
        // Header rows are enabled but not selectable.
        zone->setFlags(Qt::ItemIsEnabled);
        int count = 0;
        for (const GoZoneStatement& s : zone_.statements)
            if (s.quadrant == quadrant) {
                const QString text = tr("%1. %2").arg(s.statement).arg(texts.value(s.statement - 1));
                auto* item = new QTreeWidgetItem(zone, {text});
                item->setToolTip(0, text);
                ++count;
            }
        zone->setText(0, tr("%1 (%2)")
                             .arg(GoZoneQuadrantName(quadrant, sides_->left.name, sides_->right.name))
                             .arg(count));
        zone->setExpanded(true);
    }
}

TableContent ComparePanel::meansTable() const {
    if (!sides_)
        return {};
    // Index 1 is side B. Index 0, or -1 when the box is empty, gives side A.
    const SideMeans& means = meansSide_->currentIndex() == 1 ? right_ : left_;
    return meansLevel_->currentIndex() == kClusterMeans ? SideClustersTable(means, clusters_)
                                                        : SideStatementsTable(means, statementTexts());
}

// The table follows the tab: the pattern match, the go-zone, or the means of the side and level
// chosen.
TableContent ComparePanel::currentTable() const {
    if (!sides_)
        return {};
    switch (views_->currentIndex()) {
    case kLadder:
        return PatternMatchTable(match_, sides_->left.name, sides_->right.name);
    case kGoZone:
        return GoZoneTable(zone_, statementTexts(), sides_->left.name, sides_->right.name);
    default:
        return meansTable();
    }
}

QString ComparePanel::currentTitle() const {
    if (!sides_)
        return {};
    switch (views_->currentIndex()) {
    case kLadder:
        return tr("Correspondance des profils\u00a0: %1 et %2").arg(sides_->left.name, sides_->right.name);
    case kGoZone:
        return tr("Go-zone\u00a0: %1 et %2").arg(sides_->left.name, sides_->right.name);
    default:
        // The means title names only the side the table shows.
        return tr("Moyennes\u00a0: %1")
            .arg(meansSide_->currentIndex() == 1 ? sides_->right.name : sides_->left.name);
    }
}

// What the view shown leaves out, and who its sides rest on.
void ComparePanel::showNotes() {
    // With no sides there is nothing to compare, and the note points to where rating variables are
    // defined.
    if (!sides_) {
        notes_->setText(
            tr("Aucune variable de score\u00a0: définissez-en sur la page «\u00a0Prioriser\u00a0»."));
        return;
    }
    const Study& study = context_.study;
    QStringList notes;
    // The counts are the members of each side's subgroup, not the number of scores behind any
    // mean.
    notes << tr("A\u00a0: %1 participants, B\u00a0: %2 participants.")
                 .arg(MembersOf(study, sides_->left.subgroup).size())
                 .arg(MembersOf(study, sides_->right.subgroup).size());
    switch (views_->currentIndex()) {
    case kLadder:
        if (!match_.leftOut.isEmpty())
            notes << tr("Hors de r, faute de moyenne des deux côtés\u00a0: %1.")
                         .arg(match_.leftOut.join(QStringLiteral(", ")));
        // No r is shown as a note instead of a value, with the cases it lists.
        if (!match_.r)
            notes << tr(
                "r non calculé\u00a0: moins de 3 grappes notées des deux côtés, ou des moyennes toutes "
                "égales.");
        break;
    case kGoZone:
        if (!zone_.leftOut.empty())
            notes << tr("%1 énoncés sans moyenne des deux côtés, hors du graphique et de r.")
                         .arg(zone_.leftOut.size());
        break;
    default:
        break;
    }
    // The notes form one paragraph, joined by spaces.
    notes_->setText(notes.join(u' '));
}
