// The window's side of undo and redo: the Édition menu, and showing a state the history gave back.
#include "TForm1.h"

#include "AnalysisState.h"
#include "EditMenu.h"
#include "NotebookFlow.h"
#include "NotebookRules.h"
#include "Ratings.h"
#include "StudyEditor.h"
#include "TypingUndoFirst.h"
#include "UndoController.h"
#include "dialogs/TOpChartDlg.h"
#include "pages/DisplayPage.h"
#include "pages/RatingsPage.h"

#include <QIcon>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

// ---- undo and redo -------------------------------------------------------------------------------------

void TForm1::buildEditMenu() {
    EditMenu1 = new EditMenu(this);
    addActions(EditMenu1->actions()); // the shortcuts work without opening the menu
    new TypingUndoFirst(this);
    undo_ = new UndoController(
        study_, *analysis_, *EditMenu1, [this] { return flow_->CurrentPage() == Ratings; }, this);
    connect(undo_, &UndoController::studyRestored, this, &TForm1::showRestoredStudy);
    EditButton = new QToolButton(this);
    EditButton->setObjectName(QStringLiteral("EditButton"));
    EditButton->setAccessibleName(tr("Édition"));
    EditButton->setAccessibleDescription(
        tr("Ouvre le menu Édition\u00a0: annuler ou rétablir la dernière étape"));
    EditButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_E));
    EditButton->setToolTip(tr("Édition (Alt+E)"));
    EditButton->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    EditButton->setAutoRaise(true);
    EditButton->setGeometry(33, 4, 27, 23);
    EditButton->setMenu(EditMenu1);
    EditButton->setPopupMode(QToolButton::InstantPopup);
    EditButton->raise();
}

// After "Annuler" or "Rétablir", on the page the user is on: the ratings table and store agree as leaving or
// entering "Prioriser" makes them, the views show the tables the step changed, row by row, and every control
// that mirrors the study follows it.
void TForm1::showRestoredStudy(const Study& previous, bool ratingsTableEdited) {
    const int page = flow_->CurrentPage();
    if (page == Ratings && !ratingsTableEdited) {
        ::BuildRatingTable(study_, *dialogs_);
        ratingsPage_->ShowBuiltTable();
    } else if (page != Ratings && ratingsTableEdited) {
        ::RebuildRatingList(study_);
    }
    editor_->Commit();
    for (NotebookPage* shown : pages_)
        shown->UpdateData();
    if (previous.UGrid != study_.UGrid)
        flow_->ListParticipants();
    OpChartDlg->ApplyOptionsFile();
    refreshEntryCommands();
    if (!Notebook->isTabEnabled(page))
        ShowPage(Participants);
    else if (page == Display)
        displayPage_->EnterPage(ChartVariables(study_));
}
