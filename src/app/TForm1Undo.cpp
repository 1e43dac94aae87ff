// The window's side of undo and redo: the Édition menu, and showing a state the history gave back.
#include "TForm1.h"

#include "AnalysisState.h"
#include "ClusterTableDelegate.h"
#include "EditMenu.h"
#include "GridView.h"
#include "NotebookFlow.h"
#include "NotebookRules.h"
#include "Ratings.h"
#include "TypingUndoFirst.h"
#include "UndoController.h"
#include "dialogs/TOpChartDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/ParticipantsPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"
#include "pages/StatementsPage.h"

#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

// ---- undo and redo -------------------------------------------------------------------------------------

void TForm1::buildEditMenu() {
    EditMenu1 = new EditMenu(this);
    addActions(EditMenu1->actions()); // the shortcuts work without opening the menu
    new TypingUndoFirst(this);
    undo_ = new UndoController(study_, *analysis_, *EditMenu1, [this] { return flow_->CurrentPage() == Ratings; }, this);
    connect(undo_, &UndoController::studyRestored, this, &TForm1::showRestoredStudy);
    EditButton = new QToolButton(this);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    EditButton->setAccessibleName(QStringLiteral("Édition"));
    EditButton->setToolTip(QStringLiteral("Édition"));
    EditButton->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    EditButton->setAutoRaise(true);
    EditButton->setGeometry(33, 4, 27, 23);
    EditButton->setMenu(EditMenu1);
    EditButton->setPopupMode(QToolButton::InstantPopup);
    EditButton->raise();
}

// After "Annuler" or "Rétablir", on the page the user is on: the ratings table and store agree as leaving or
// entering "Prioriser" makes them, the tables the step changed are shown again, and every control that mirrors
// the study follows it.
void TForm1::showRestoredStudy(const Study& previous, bool ratingsTableEdited) {
    const int page = flow_->CurrentPage();
    if (page == Ratings && !ratingsTableEdited) {
        ::BuildRatingTable(study_, *dialogs_);
        ratingsPage->ShowBuiltTable();
    } else if (page != Ratings && ratingsTableEdited) {
        ::RebuildRatingList(study_);
    }
    showChangedTables(previous);
    {
        const QSignalBlocker quiet(clusterPage->NbCluster);
        clusterPage->NbCluster->setMaximum(std::max(study_.NbClusterMax, study_.NbCluster));
        clusterPage->NbCluster->setValue(study_.NbCluster);
    }
    clusterPage->SaveGroupementBtn->setEnabled(study_.ClusterTablePresent);
    clusterPage->PrintGroupementBtn->setEnabled(study_.ClusterTablePresent);
    participantsPage->NameGroupingBoxes();
    if (previous.UGrid != study_.UGrid)
        flow_->ListParticipants();
    OpChartDlg->ApplyOptionsFile();
    RefreshButtons();
    if (!Notebook->isTabEnabled(page))
        ShowPage(Participants);
    else if (page == Display)
        displayPage->EnterPage(ChartVariables(study_));
}

// A view whose table the step left alone keeps everything; the others read their table again and stay at the
// cell the user was at. With as many rows as before, only the rows that changed are measured again: fitting a
// long table whole takes longer than the undo itself.
void TForm1::showChangedTables(const Study& previous) {
    const std::pair<GridView*, Grid Study::*> views[] = {
        {participantsPage->UGrid, &Study::UGrid}, {statementsPage->SGrid, &Study::SGrid},
        {sortsPage->PGrid, &Study::PGrid},        {ratingsPage->ZGrid, &Study::ZGrid},
        {clusterPage->CGrid, &Study::CGrid},      {adjustPage->CGrid2, &Study::CGrid2}};
    for (const auto& [view, table] : views) {
        const Grid& was = previous.*table;
        const Grid& is = study_.*table;
        if (was == is)
            continue;
        const QModelIndex current = view->currentIndex();
        const int scrolled = view->verticalScrollBar()->value();
        const bool sameRows = was.RowCount() == is.RowCount() && view != ratingsPage->ZGrid;
        std::vector<int> heights;
        for (int r = 0; sameRows && r < is.RowCount() - 1; ++r)
            heights.push_back(view->rowHeight(r));
        view == adjustPage->CGrid2 ? adjustPage->ShowTable() : view->Reset();
        if (sameRows) {
            for (int r = 0; r < is.RowCount() - 1; ++r)
                was.Row(r + 1) == is.Row(r + 1) ? view->setRowHeight(r, heights[static_cast<std::size_t>(r)])
                                                : view->resizeRowToContents(r);
        } else if (view == clusterPage->CGrid) {
            FixGrid(view, 1);
        } else if (view == adjustPage->CGrid2) {
            adjustPage->FitTable();
        } else if (view != ratingsPage->ZGrid) {
            view->ApplyFill();
        }
        if (current.isValid())
            view->setCurrentIndex(view->model()->index(std::min(current.row(), view->model()->rowCount() - 1),
                                                       current.column()));
        view->verticalScrollBar()->setValue(scrolled);
    }
}
