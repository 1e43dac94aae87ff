#pragma once

#include "NotebookView.h"

class TForm1;

// The window's side of the notebook flow: each step of the flow shown in the notebook and its pages (the tab
// selected, the tables read again, the participant choices, the cluster count box, the cluster and ratings
// tables, the charts), and the hourglass over its long steps.
class NotebookMirror : public NotebookView {
  public:
    explicit NotebookMirror(TForm1& window) : window_(window) {}

    void Busy(UserDialogs& dialogs, const std::function<void(UserDialogs&)>& work) override;
    void PageShown(int page) override;
    void PageEntered(int page) override;
    void LeavingRatings() override;
    void RatingTableBuilt() override;
    void DisplayEntered(const QStringList& variables) override;
    void UserListChanged(const QStringList& names) override;
    void ClusterCountShown(int value, int maximum) override;
    void ClusterTableCut() override;
    void StudyChanged() override;
    void ProjectReplaced() override;

  private:
    TForm1& window_;
};
