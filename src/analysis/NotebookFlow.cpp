#include "NotebookFlow.h"

#include "ClusterRun.h"
#include "ClusterTable.h"
#include "NotebookRules.h"
#include "PageAccess.h"
#include "ProjectCommands.h"
#include "ProjectFile.h"
#include "Ratings.h"
#include "StatementRatings.h"
#include "UserList.h"

#include <algorithm>

NotebookFlow::NotebookFlow(Study& study, AnalysisState& analysis, UserDialogs& dialogs)
    : study_(study), analysis_(analysis), dialogs_(dialogs),
      count_(std::clamp(study.NbCluster, Study::kNbClusterMin, Study::kNbClusterLimit)) {}

void NotebookFlow::SetView(NotebookView* view) {
    view_ = view ? view : &noView_;
}

// ---- pages ----------------------------------------------------------------------------------------------

bool NotebookFlow::OpenPage(int page) {
    if (page == page_)
        return true;
    if (!CheckAccess(study_).pageEnabled[std::size_t(page)]) {
        LeavePage();
        return false;
    }
    changePage(page);
    return true;
}

void NotebookFlow::PageChosen(int page) {
    if (page != page_)
        changePage(page);
}

void NotebookFlow::LeavePage() {
    if (page_ != Ratings)
        return;
    view_->LeavingRatings();
    RebuildRatingList(study_);
}

void NotebookFlow::changePage(int page) {
    LeavePage();
    page_ = page;
    enterPage(page);
}

// Another page's rule may have changed what this page shows (a deletion renumbers the piles, a new
// participant is a new choice): entering reads it again.
void NotebookFlow::enterPage(int page) {
    view_->PageShown(page);
    if (page >= Sorts)
        ListParticipants();
    if (page == Clusters)
        enterClusterPage();
    if (page == Ratings)
        view_->Busy(dialogs_, [this](UserDialogs& dialogs) {
            BuildRatingTable(study_, dialogs);
            view_->RatingTableBuilt();
        });
    if (page == Display)
        view_->DisplayEntered(ChartVariables(study_));
    view_->PageEntered(page);
}

void NotebookFlow::ListParticipants() {
    userList_ = GetUserList(study_);
    view_->UserListChanged(userList_);
}

// ---- the cluster count ----------------------------------------------------------------------------------

// The count cannot exceed the statements. The box follows its new maximum quietly, then shows the study's
// count as a choice: a value new to the box cuts through that choice, and a count the page had to lower
// while the box already showed it cuts once here.
void NotebookFlow::enterClusterPage() {
    const bool lowered = EnterClusterPage(study_);
    // Before a first run the box proposes the count the run would take, until the user chooses one.
    if (!study_.ClusterTablePresent && !countChosen_)
        study_.NbCluster = std::min(DefaultClusterCount(study_.SGrid.RowCount() - 1), study_.NbClusterMax);
    countMaximum_ = study_.NbClusterMax;
    count_ = std::clamp(std::min(count_, countMaximum_), Study::kNbClusterMin, countMaximum_);
    view_->ClusterCountShown(count_, countMaximum_);
    const bool cutByChoice = count_ != study_.NbCluster;
    chooseClusterCount(study_.NbCluster);
    if (lowered && !cutByChoice)
        cut(study_.NbCluster);
}

void NotebookFlow::SetClusterCount(int value) {
    countChosen_ = true;
    chooseClusterCount(value);
}

void NotebookFlow::chooseClusterCount(int value) {
    value = std::clamp(value, Study::kNbClusterMin, countMaximum_);
    if (value == count_)
        return;
    count_ = value;
    view_->ClusterCountShown(count_, countMaximum_);
    cut(value);
}

void NotebookFlow::cut(int value) {
    ClusterCountOutcome outcome = ClusterCountOutcome::Ignored;
    view_->Busy(dialogs_, [&](UserDialogs& dialogs) {
        outcome = NBClusterChange(study_, analysis_, value, dialogs);
        if (outcome == ClusterCountOutcome::Cut)
            view_->ClusterTableCut();
    });
    // The box shows the count the rules settled on (a refused run gives the table's back).
    showSettledCount();
    if (outcome == ClusterCountOutcome::Cut)
        view_->StudyChanged();
}

bool NotebookFlow::RunClustering() {
    bool ran = false;
    view_->Busy(dialogs_, [&](UserDialogs& dialogs) {
        // The count the user chose in the box, before the first run or since; else the run's default.
        ran = RunClusterClick(study_, analysis_, dialogs, countChosen_ ? count_ : 0);
        if (ran)
            view_->ClusterTableCut();
    });
    if (!ran)
        return false;
    showSettledCount();
    view_->StudyChanged(); // the pages the run opens, the table and the box shown
    return true;
}

void NotebookFlow::showSettledCount() {
    count_ = std::clamp(study_.NbCluster, Study::kNbClusterMin, countMaximum_);
    view_->ClusterCountShown(count_, countMaximum_);
}

// ---- the project ----------------------------------------------------------------------------------------

bool NotebookFlow::LeaveProject() {
    OpenPage(Participants);
    return MayLeaveProject(study_, dialogs_);
}

bool NotebookFlow::MayClose() {
    LeavePage();
    return MayLeaveProject(study_, dialogs_);
}

bool NotebookFlow::SaveProject() {
    LeavePage();
    return SaveCommand(study_, dialogs_);
}

bool NotebookFlow::SaveProjectAs() {
    LeavePage();
    return SaveAsCommand(study_, dialogs_);
}

void NotebookFlow::NewProject() {
    ::NewProject(study_);
    StartProject();
}

bool NotebookFlow::OpenProjectFile(const QString& path, ProjectLoadHooks& hooks) {
    if (!OpenProject(study_, path, dialogs_, hooks))
        return false;
    StartProject();
    ReportRatingFaults(study_, dialogs_);
    return true;
}

void NotebookFlow::StartProject() {
    countChosen_ = false;
    view_->ProjectReplaced();
    showSettledCount();
    OpenPage(Participants);
    ListParticipants();
    view_->StudyChanged();
}

Study NotebookFlow::StudyAsSaved() const {
    Study copy = study_;
    if (page_ == Ratings)
        RebuildRatingList(copy);
    return copy;
}
