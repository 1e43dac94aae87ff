#pragma once

#include "NotebookPage.h"
#include "ScheduleInfo.h"

#include <vector>

class ClusterCountGuidePanel;
class ClusterTableDelegate;
class GridView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
struct AnalysisState;
struct PageContext;

// Page "Grouper": "Exécuter" clusters the statements, the spin edit chooses the number of clusters, the
// cluster table shows the cut, and the guide beside it replays the tree one merge at a time. The rules are
// the analysis layer's; the page reads its widgets, calls them and shows the table again.
class ClusterPage : public NotebookPage {
    Q_OBJECT
  public:
    ClusterPage(PageContext& context, AnalysisState& analysis, QWidget* parent = nullptr);

    // The count box and its label are shown with the page, the table once there is a cut.
    void ApplyAccess(const PageAccess& access) override;
    // The count and its limit, the exports offered with a cut, and the guide of the tree the study holds.
    void UpdateData() override;
    // The cluster count box shows `value` within `maximum`, without counting as a choice of the user's.
    void ShowClusterCount(int value, int maximum);
    // A run or a cut filled the table again: it is shown, and may be exported.
    void ShowCut();

  public slots:
    void RunClusterClick();

  private:
    void CGridColumnSize(int column);
    // The guide follows the tree: computed again when the study holds another one, or a run or another state
    // may have given the same tree other similarities.
    void refreshGuide();

    PageContext& context_;
    AnalysisState& analysis_;
    bool fittingRows_ = false;
    QPushButton* RunCluster;
    QLabel* NbClusterLabel;
    QSpinBox* NbCluster;
    QPushButton* SaveGroupementBtn;
    QPushButton* PrintGroupementBtn;
    GridView* CGrid;
    ClusterTableDelegate* CGridLook;
    QMenu* PopupMenu1;
    QAction* CopyToClipboard;
    ClusterCountGuidePanel* guide_;
    std::vector<ScheduleInfo> guideSchedule_; // the tree the guide shows
    bool guideStale_ = true;
};
