#include "NotebookMirror.h"

#include "BusyCursor.h"
#include "StudyEditor.h"
#include "TForm1.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"

#include <QTabWidget>

void NotebookMirror::Busy(UserDialogs& dialogs, const std::function<void(UserDialogs&)>& work) {
    BusyCursor busy(dialogs);
    work(busy);
}

void NotebookMirror::PageShown(int page) {
    // The flow went there itself (a page shown by the program) or follows the tab the user clicked.
    if (window_.Notebook->currentIndex() != page)
        window_.Notebook->setCurrentIndex(page);
    // Leaving the page before may have written its table back.
    window_.editor_->Commit();
    window_.ApplyPageAccess();
}

void NotebookMirror::PageEntered(int) {
    // What entering the page rebuilt (the ratings table, the cluster count's cut).
    window_.editor_->Commit();
}

void NotebookMirror::LeavingRatings() {
    window_.ratingsPage_->LiftFilter();
}

void NotebookMirror::RatingTableBuilt() {
    window_.ratingsPage_->ShowBuiltTable();
}

void NotebookMirror::DisplayEntered(const QStringList& variables) {
    window_.displayPage_->EnterPage(variables);
}

void NotebookMirror::UserListChanged(const QStringList& names) {
    window_.sortsPage_->ShowParticipants(names);
    window_.ratingsPage_->ShowParticipants(names);
}

void NotebookMirror::ClusterCountShown(int value, int maximum) {
    window_.clusterPage_->ShowClusterCount(value, maximum);
}

void NotebookMirror::ClusterTableCut() {
    window_.clusterPage_->ShowCut();
}

void NotebookMirror::StudyChanged() {
    window_.studyChangedByFlow();
}

void NotebookMirror::ProjectReplaced() {
    window_.projectReplaced();
}
