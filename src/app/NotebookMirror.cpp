#include "NotebookMirror.h"

#include "BusyCursor.h"
#include "GridView.h"
#include "TForm1.h"
#include "UserList.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>

void NotebookMirror::Busy(UserDialogs& dialogs, const std::function<void(UserDialogs&)>& work) {
    BusyCursor busy(dialogs);
    work(busy);
}

void NotebookMirror::PageShown(int page) {
    // The flow went there itself (a page shown by the program) or follows the tab the user clicked.
    if (window_.Notebook->currentIndex() != page)
        window_.Notebook->setCurrentIndex(page);
    for (GridView* grid : window_.Notebook->widget(page)->findChildren<GridView*>()) {
        grid->Reset();
        grid->ApplyFill();
    }
    window_.CheckAccess();
}

void NotebookMirror::PageEntered(int page) {
    if (page == TForm1::Adjust)
        window_.adjustPage->ShowTable(); // the merged name cells over the table as it is now
    window_.ratingsPage->ZGrid->resizeColumnToContents(0);
}

void NotebookMirror::LeavingRatings() {
    window_.ratingsPage->LiftFilter();
}

void NotebookMirror::RatingTableBuilt() {
    window_.ratingsPage->ShowBuiltTable();
}

void NotebookMirror::DisplayEntered(const QStringList& variables) {
    window_.displayPage->EnterPage(variables);
}

void NotebookMirror::UserListChanged(const QStringList& names) {
    QComboBox* sortChoices = window_.sortsPage->NameList;
    sortChoices->clear();
    sortChoices->addItems(names);
    sortChoices->setCurrentIndex(-1);
    QComboBox* ratingFilter = window_.ratingsPage->NameList2;
    ratingFilter->clear();
    ratingFilter->addItems(RatingFilterList(names));
    ratingFilter->setCurrentIndex(-1);
}

void NotebookMirror::ClusterCountShown(int value, int maximum) {
    QSpinBox* box = window_.clusterPage->NbCluster;
    const QSignalBlocker quiet(box);
    box->setMaximum(maximum);
    box->setValue(value);
}

void NotebookMirror::ClusterTableCut() {
    window_.clusterPage->ShowCut();
}

void NotebookMirror::StudyChanged() {
    window_.studyChangedByFlow();
}

void NotebookMirror::ProjectReplaced() {
    window_.projectReplaced();
}
