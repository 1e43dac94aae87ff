#pragma once

#include "NotebookView.h"
#include "Study.h"

#include <QString>
#include <QStringList>

struct AnalysisState;
class ProjectLoadHooks;
class UserDialogs;

// How the user goes from page to page of the notebook, without any widget: leaving a page (the ratings
// table written back), entering one (the participant choices, the cluster count within its limit, the
// ratings table built, the chart variables), the cluster count box, and the order of the steps and
// questions around leaving, saving and replacing the project. The window drives it and mirrors it through
// its NotebookView; the model test drives the same flow with no view.
class NotebookFlow {
  public:
    enum Page { Participants, Statements, Sorts, Ratings, Clusters, Adjust, Display };

    NotebookFlow(Study& study, AnalysisState& analysis, UserDialogs& dialogs);
    NotebookFlow(const NotebookFlow&) = delete;
    NotebookFlow& operator=(const NotebookFlow&) = delete;

    // The view that mirrors the flow; none (null) shows nothing.
    void SetView(NotebookView* view);

    int CurrentPage() const { return page_; }
    // The participant choices of "Trier", as last listed.
    const QStringList& UserList() const { return userList_; }
    // What the cluster count box holds: a value always within its range, and the maximum it was last given.
    int ClusterCount() const { return count_; }
    int ClusterCountMaximum() const { return countMaximum_; }

    // Shows a page as a click on its tab would. A page the study does not give access to is refused
    // (false), but the page shown is left all the same: the ratings table is written back.
    bool OpenPage(int page);
    // The notebook went to `page` by itself (its enabled tab was clicked); nothing when it is already there.
    void PageChosen(int page);
    // Leaving the page shown, or trying to: on "Prioriser" its table is written back into the rating store.
    void LeavePage();

    // "Exécuter": clusters and cuts into the count the user chose in the box (before the first run or since),
    // else into the default count; the box shows the count the run settled on. True when it ran.
    bool RunClustering();
    // The box set to `value` (kept within its range): a new value cuts the tree again.
    void SetClusterCount(int value);

    // Before the open project is replaced: back to the first page (the ratings written back), then the
    // question about unsaved changes. True when the caller may go on.
    bool LeaveProject();
    // Before the program ends: the page is left, then the same question.
    bool MayClose();
    // "Sauvegarder" and "Sauvegarder sous...": the page is left first, so the ratings typed are saved.
    bool SaveProject();
    bool SaveProjectAs();
    // "Nouveau", once the open project may be left.
    void NewProject();
    // Reads the project at `path` into the study and starts it; the ratings that are no whole numbers or
    // out of range are then told. False when it could not be read (the study is as it was).
    bool OpenProjectFile(const QString& path, ProjectLoadHooks& hooks);
    // Another project is in the study: the box shows its count, the first page is shown, the participant
    // choices are listed again.
    void StartProject();
    // The participant choices listed again from the participants table.
    void ListParticipants();

    // The study as saving it now would write it: on "Prioriser" the table written back into a copy, the
    // open study left as it is.
    Study StudyAsSaved() const;

  private:
    void changePage(int page);
    void enterPage(int page);
    void enterClusterPage();
    void chooseClusterCount(int value);
    void cut(int value);
    void showSettledCount();

    Study& study_;
    AnalysisState& analysis_;
    UserDialogs& dialogs_;
    NotebookView noView_;
    NotebookView* view_ = &noView_;
    int page_ = Participants;
    QStringList userList_;
    int count_;
    int countMaximum_ = Study::kNbClusterLimit;
    bool countChosen_ = false; // the user set the box in this project: runs take its count
};
