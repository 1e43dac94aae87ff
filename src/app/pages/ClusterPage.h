#pragma once

#include "NotebookPage.h"

class ClusterTableDelegate;
class GridView;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
struct AnalysisState;
struct PageContext;

// Page "Grouper": "Exécuter" clusters the statements, the spin edit chooses the number of clusters, and the
// cluster table shows the cut. The rules are the analysis layer's; the page reads its widgets, calls them
// and shows the table again.
class ClusterPage : public NotebookPage {
    Q_OBJECT
  public:
    ClusterPage(PageContext& context, AnalysisState& analysis, QWidget* parent = nullptr);

    // The count box and its label are shown with the page, the table once there is a cut.
    void ApplyAccess(const PageAccess& access) override;
    // The count and its limit, and the exports offered with a cut.
    void UpdateData() override;
    // The cluster count box shows `value` within `maximum`, without counting as a choice of the user's.
    void ShowClusterCount(int value, int maximum);
    // A run or a cut filled the table again: it is shown, and may be exported.
    void ShowCut();

  public slots:
    void RunClusterClick();

  private:
    void CGridColumnSize(int column);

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
};
