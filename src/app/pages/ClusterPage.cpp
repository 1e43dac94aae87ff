#include "ClusterPage.h"

#include "AnalysisState.h"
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
#include "TableColumns.h"
#include "TableOutputController.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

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
    layout->addWidget(CGrid, 1);
    layout->addStretch(0); // keeps the buttons at the top while the table is hidden

    connect(RunCluster, &QPushButton::clicked, this, &ClusterPage::RunClusterClick);
    connect(NbCluster, &QSpinBox::valueChanged, this,
            [this](int value) { context_.flow.SetClusterCount(value); });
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
}

void ClusterPage::UpdateData() {
    ShowClusterCount(context_.study.NbCluster,
                     std::max(context_.study.NbClusterMax, context_.study.NbCluster));
    // The exports come with a cut; a new project has none.
    SaveGroupementBtn->setEnabled(context_.study.ClusterTablePresent);
    PrintGroupementBtn->setEnabled(context_.study.ClusterTablePresent);
}

void ClusterPage::ShowClusterCount(int value, int maximum) {
    const QSignalBlocker quiet(NbCluster);
    NbCluster->setMaximum(maximum);
    NbCluster->setValue(value);
}

// The run belongs to the notebook flow, which settles the count the spin edit shows.
void ClusterPage::RunClusterClick() {
    context_.flow.RunClustering();
}

void ClusterPage::ShowCut() {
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
