#pragma once

#include "NotebookPage.h"

class AdjustedTableDelegate;
class GridView;
class QAction;
class QMenu;
class QPushButton;
class TClusterNamesDlg;
struct PageContext;

// Page "Ajuster": the adjustable cluster table and its commands. The rules are the analysis layer's; the page
// reads the selected row, calls them and shows the table again.
class AdjustPage : public NotebookPage {
    Q_OBJECT
  public:
    AdjustPage(PageContext& context, QWidget* parent = nullptr);

    // What a dragged statement row carries: its row in the table.
    static inline const QString kRowMimeType = QStringLiteral("application/x-tessaro-adjusted-row");

    // The table and its commands are shown once the clusters are.
    void ApplyAccess(const PageAccess& access) override;

    // Every column fitted to its texts, the statements taking the rest of the width.
    void FitTable();

  signals:
    // " Initialiser" replaced the table: the display starts again on its first sub-page.
    void Initialised();

  public slots:
    void ImportClustersClick();
    void Splitabove1Click();
    void Splitbelow1Click();
    void UpdateSplitCommands();
    void CB1Click();
    void Renommer1Click();
    void Suggererdesnoms1Click();
    // A statement dragged from row `from` and dropped on row `to` (rows of the table, from 1).
    void CGrid2RowMoved(int from, int to);

  private:
    // The view took a change of the table in (its merged name cells with it): the selected row, the name
    // column's width and the commands follow it.
    void followTable();
    void fitNameColumn();
    void CGrid2ColumnSize(int column);
    int selectedRow() const;

    PageContext& context_;
    bool fittingRows_ = false;
    QPushButton* ImportCluster; // " Initialiser"
    QPushButton* CB1;           // split
    QPushButton* CB2;           // rename
    QPushButton* CB3;           // name suggestions
    QPushButton* AjusterSaveBtn;
    QPushButton* AjusterPrintBtn;
    GridView* CGrid2;
    AdjustedTableDelegate* CGrid2Look;

    // The popup menu of the table and the split menu of CB1.
    QMenu* AdvPopupMenu2;
    QAction* Splitabove1;
    QAction* Splitbelow1;
    QAction* Renommer1;
    QAction* Suggererdesnoms1;
    QMenu* AdvPopupMenu3;
    QAction* SplitAbove2;
    QAction* SplitBelow2;
};
