#pragma once

#include "NotebookPage.h"

class GridView;
class QComboBox;
class QPushButton;
class QSortFilterProxyModel;
struct PageContext;

// Page "Prioriser": the participant filter, the rating variables and the ratings table, one row per
// participant and statement.
class RatingsPage : public NotebookPage {
    Q_OBJECT
  public:
    RatingsPage(PageContext& context, QWidget* parent = nullptr);

    // The table built again from the store is shown whole; before it is written back, the filter is lifted.
    void ShowBuiltTable();
    void LiftFilter();
    // The participants the table may be filtered on, "(tous)" first, none chosen.
    void ShowParticipants(const QStringList& names);

  public slots:
    void NameList2Change();
    void SpeedButton1Click();

  private:
    void pasteRatings();
    void fitTable();

    PageContext& context_;
    QComboBox* NameList2;
    QPushButton* SpeedButton1; // "Variables"
    QPushButton* SaveRankingBtn;
    QPushButton* PrintRankingBtn;
    GridView* ZGrid;
    QSortFilterProxyModel* filter_;
    bool pasting_ = false;
};
