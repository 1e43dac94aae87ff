#include "ClusterPage.h"

#include "AnalysisState.h"
#include "ClusterCountGuide.h"
#include "ClusterCountGuidePanel.h"
#include "ClusterTableDelegate.h"
#include "ClusterTableStyle.h"
#include "Controls.h"
#include "GridClipboard.h"
#include "GridView.h"
#include "NotebookFlow.h"
#include "PageAccess.h"
#include "PageContext.h"
#include "ShownTable.h"
#include "Study.h"
#include "StudyEditor.h"
#include "TableColumns.h"
#include "TableOutputController.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The guide of the tree the study holds, with the similarities it was built from; none without a tree of the
// statements those similarities count.
std::vector<ClusterCountStep> treeGuide(const Study& study, const AnalysisState& analysis) {
    const SimilarityTables& tables = analysis.similarity;
    const int n = static_cast<int>(study.MergeSchedule.size());
    if (!study.ClusterTablePresent || n < 3 || tables.N != n || !tables.SimilarityMatrix ||
        tables.SimilarityMatrix->Rows() != n || tables.SimilarityMatrix->Cols() != n)
        return {};
    // The clustering merged its own table in place; the matrix keeps the values it started from.
    SquareTable<double> similarity(n);
    for (int i = 0; i < n; ++i) {
        const double* row = tables.SimilarityMatrix->Row(i + 1);
        for (int j = 0; j < n; ++j)
            similarity(i, j) = row[j + 1];
    }
    return ComputeClusterCountGuide(study.MergeSchedule, similarity);
}

} // namespace

ClusterPage::ClusterPage(PageContext& context, AnalysisState& analysis, QWidget* parent)
    : NotebookPage(parent), context_(context), analysis_(analysis) {
    Study& study = context.study;
    setObjectName(QStringLiteral("ClusterPage"));
    RunCluster = MakeButton(this, QStringLiteral("RunCluster"), tr("Exécuter"),
                            tr("Forme les grappes d'énoncés à partir des tris"));
    NbClusterLabel = MakeLabel(this, QStringLiteral("NbClusterLabel"), tr("Nombre de grappes\u00a0:"));
    NbCluster = new QSpinBox(this);
    Name(NbCluster, QStringLiteral("NbCluster"), tr("Nombre de grappes"));
    NbCluster->setToolTip(tr("Nombre de grappes de la solution affichée"));
    NbCluster->setRange(Study::kNbClusterMin, Study::kNbClusterLimit);
    NbCluster->setValue(study.NbCluster);
    NbClusterLabel->setBuddy(NbCluster);
    SaveGroupementBtn = MakeButton(this, QStringLiteral("SaveGroupementBtn"), tr("Exporter..."),
                                   tr("Exporter le tableau des grappes"));
    PrintGroupementBtn = MakeButton(this, QStringLiteral("PrintGroupementBtn"), tr("Imprimer"),
                                    tr("Imprimer le tableau des grappes (pas encore disponible)"));
    SaveGroupementBtn->setEnabled(false);
    PrintGroupementBtn->setEnabled(false);

    CGrid = new GridView(QStringLiteral("CGrid"), &study.CGrid, this);
    CGrid->setAccessibleName(tr("Grappes"));
    CGrid->setAccessibleDescription(tr("Tableau des grappes et de leurs énoncés"));
    ShowChangesOf(context.editor, StudyTable::Clusters, CGrid);
    CGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    CGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    CGridLook = new ClusterTableDelegate(study, CGrid);
    CGrid->setItemDelegate(CGridLook);
    connect(CGrid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) { CGridColumnSize(column); });

    PopupMenu1 = new QMenu(tr("Tableau des grappes"), CGrid);
    PopupMenu1->setAccessibleName(PopupMenu1->title());
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    CopyToClipboard = PopupMenu1->addAction(tr("Copier dans le presse-papiers"));
    CopyToClipboard->setObjectName(QStringLiteral("CopyToClipboard"));
    connect(CopyToClipboard, &QAction::triggered, this,
            [this] { CopyGridToClipboard(context_.study.CGrid); });
    CGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(CGrid->viewport()->mapToGlobal(at)); });

    guide_ = new ClusterCountGuidePanel(this);
    guide_->hide();
    // The table keeps the room; the guide may be narrowed or folded away.
    auto* tables = new QSplitter(Qt::Horizontal, this);
    tables->setObjectName(QStringLiteral("ClusterSplitter"));
    tables->addWidget(CGrid);
    tables->addWidget(guide_);
    tables->setStretchFactor(0, 1);
    tables->setStretchFactor(1, 0);
    tables->setCollapsible(0, false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(RunCluster);
    bar->addSpacing(20);
    bar->addWidget(NbClusterLabel);
    bar->addWidget(NbCluster);
    bar->addStretch(1);
    bar->addWidget(SaveGroupementBtn);
    bar->addWidget(PrintGroupementBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(tables, 1);
    layout->addStretch(0); // keeps the buttons at the top while the table is hidden

    connect(RunCluster, &QPushButton::clicked, this, &ClusterPage::RunClusterClick);
    connect(NbCluster, &QSpinBox::valueChanged, this,
            [this](int value) { context_.flow.SetClusterCount(value); });
    // After the flow: the count it settled on, which a refused run may have put back.
    connect(NbCluster, &QSpinBox::valueChanged, this, [this] { guide_->ShowCount(NbCluster->value()); });
    // A row of the guide is chosen as the count box would be set, so that the cut follows.
    connect(guide_, &ClusterCountGuidePanel::countChosen, this, [this](int clusters) {
        NbCluster->setValue(clusters);
        guide_->ShowCount(NbCluster->value());
    });
    connect(&context.editor, &StudyEditor::studyChanged, this, &ClusterPage::refreshGuide);
    // The export keeps the table's bands, bold mean rows and lines where the format can show them.
    connect(SaveGroupementBtn, &QPushButton::clicked, this, [&context] {
        context.pageDialogs.tables.Export(context.study.CGrid, ClusterTableStyler(context.study));
    });
    // Printing this table is not offered: the button says so.
    ConnectNotYetAvailable(PrintGroupementBtn, context.dialogs);
}

void ClusterPage::ApplyAccess(const PageAccess& access) {
    NbCluster->setVisible(access.clusterControlsVisible);
    NbClusterLabel->setVisible(access.clusterControlsVisible);
    CGrid->setVisible(access.clusterTableVisible);
    guide_->setVisible(access.clusterTableVisible && !guide_->IsEmpty());
}

void ClusterPage::UpdateData() {
    ShowClusterCount(context_.study.NbCluster,
                     std::max(context_.study.NbClusterMax, context_.study.NbCluster));
    // The exports come with a cut; a new project has none.
    SaveGroupementBtn->setEnabled(context_.study.ClusterTablePresent);
    PrintGroupementBtn->setEnabled(context_.study.ClusterTablePresent);
    guideStale_ = true;
    refreshGuide();
}

void ClusterPage::ShowClusterCount(int value, int maximum) {
    const QSignalBlocker quiet(NbCluster);
    NbCluster->setMaximum(maximum);
    NbCluster->setValue(value);
    guide_->ShowCount(NbCluster->value());
}

// The run belongs to the notebook flow, which settles the count the spin edit shows.
void ClusterPage::RunClusterClick() {
    context_.flow.RunClustering();
}

void ClusterPage::ShowCut() {
    // A run may build the same tree from other sorts.
    if (analysis_.FitClusterRows)
        guideStale_ = true;
    context_.editor.Commit();
    // A run fits the columns and, once, the rows; a later cut only adds and removes mean rows, which the
    // table fits as they come.
    if (analysis_.FitClusterRows) {
        FixGrid(CGrid, ClusterTableColumn::kText);
        analysis_.FitClusterRows = false;
    }
    SaveGroupementBtn->setEnabled(true);
    PrintGroupementBtn->setEnabled(true);
}

// Resizing the statements column by hand fits the rows to the new width, once the drag has settled. The
// widths the table gives itself (a cut, a resized window) fit the rows already.
void ClusterPage::CGridColumnSize(int column) {
    if (column != ClusterTableColumn::kText || fittingRows_ || QApplication::mouseButtons() == Qt::NoButton)
        return;
    fittingRows_ = true;
    QTimer::singleShot(0, this, [this] {
        CGrid->resizeRowsToContents();
        fittingRows_ = false;
    });
}

void ClusterPage::refreshGuide() {
    const Study& study = context_.study;
    if (!guideStale_ && study.MergeSchedule == guideSchedule_)
        return;
    guideStale_ = false;
    guideSchedule_ = study.MergeSchedule;
    guide_->ShowGuide(treeGuide(study, analysis_));
    guide_->ShowCount(NbCluster->value());
    guide_->setVisible(!CGrid->isHidden() && !guide_->IsEmpty());
}
