#pragma once

#include <QStringList>

#include <functional>

class UserDialogs;

// What the notebook flow shows: the window mirrors each step into its widgets. Every call comes once the
// study holds the step's result; each default does nothing, so the flow runs without any window.
class NotebookView {
  public:
    virtual ~NotebookView() = default;

    // A long step (a cut, the ratings table): the window shows the hourglass while `work` runs with the
    // dialogs it hands over.
    virtual void Busy(UserDialogs& dialogs, const std::function<void(UserDialogs&)>& work) { work(dialogs); }

    // The page shown now, before entering it applies its rules: its tab is selected, its tables read again.
    virtual void PageShown(int) {}
    // After the page's rules: what the page shows of them.
    virtual void PageEntered(int) {}
    // The ratings table is about to be written back into the rating store.
    virtual void LeavingRatings() {}
    // The ratings table was built again from the store.
    virtual void RatingTableBuilt() {}
    // "Visualiser" entered with the chart variables of the adjusted table.
    virtual void DisplayEntered(const QStringList&) {}
    // The participant choices of "Trier" (and of the filter of "Prioriser").
    virtual void UserListChanged(const QStringList&) {}
    // The cluster count box: its value and maximum, shown without counting as a new choice.
    virtual void ClusterCountShown(int, int) {}
    // A run or a cut filled the cluster table again (under the hourglass).
    virtual void ClusterTableCut() {}
    // The study's data changed: the enabled buttons and pages follow.
    virtual void StudyChanged() {}
    // Another project took the place of the open one, before the flow starts it on its first page.
    virtual void ProjectReplaced() {}
};
