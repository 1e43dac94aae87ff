#pragma once

#include <QWidget>

class GridView;
class QComboBox;
class QPushButton;
class QSortFilterProxyModel;
class TVarDlg;
struct PageContext;

// Page "Prioriser": the participant filter, the rating variables and the ratings table, one row per
// participant and statement.
class RatingsPage : public QWidget {
    Q_OBJECT
public:
    RatingsPage(PageContext& context, QWidget* parent = nullptr);

    // The table built again from the store is shown whole; before it is written back, the filter is lifted.
    void ShowBuiltTable();
    void LiftFilter();

    QComboBox* NameList2;
    QPushButton* SpeedButton1; // "Variables"
    QPushButton* SaveRankingBtn;
    QPushButton* PrintRankingBtn;
    GridView* ZGrid;
    TVarDlg* VarDlg = nullptr; // set by the window, which creates the dialogs after itself

public slots:
    void NameList2Change();
    void SpeedButton1Click();

private:
    void pasteRatings();
    void fitTable();

    PageContext& context_;
    QSortFilterProxyModel* filter_;
    bool pasting_ = false;
};
