#pragma once

#include "Grid.h"
#include "TableChange.h"

#include <QMetaObject>
#include <QTableView>

#include <vector>

class GridModel;

// A table of the study shown through GridModel: the grid stays the data store, the view never copies it.
// The view fits its rows to their texts itself whenever its model says rows came, changed or were all read
// again, unless its rows are not to be fitted (see FitsRows).
class GridView : public QTableView {
    Q_OBJECT
  public:
    GridView(const QString& name, const Grid* grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }
    // The grid changed as `change` says since the view was last told: the changed rows are read again, and
    // the current cell and the scrolled position stay where their rows still are. Merged cells follow the
    // grid.
    void ShowChange(const TableChange& change);
    // The selected data row of the grid (its row in Grid terms, from 1), or -1.
    int SelectedGridRow() const;

    // FixGrid's filling column; it takes the width left over whenever the view is resized.
    void SetFillColumn(int col, bool fitRows);
    // Sizes the filling column (and the rows) to the view's present width.
    void ApplyFill();
    // Whether the rows are fitted to their texts (as they come, change, or on any reset); on unless switched
    // off here or by SetFillColumn. Rows of fixed height (QHeaderView::Fixed, as the 90,000 one-line rows of
    // the ratings table) are never fitted: measuring them one by one takes seconds.
    void SetRowFitting(bool fit) { fitRows_ = fit; }
    bool FitsRows() const;

    // Also shown through a proxy (the ratings page's filter), the view fits the rows it shows.
    void setModel(QAbstractItemModel* model) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The context menu opens from the keyboard too (the Menu key, Shift+F10), at the current cell.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void requestMenuAtCurrentCell();
    bool applyFillWidth();
    void fitRows(int first, int last);
    void modelWasReset();
    void showMerges();

    GridModel* model_;
    int fillCol_ = -1;
    bool fitRows_ = true;
    bool spansShown_ = false;
    int resets_ = 0;
    std::vector<QMetaObject::Connection> modelConnections_;
};

// Every column but `fillCol` is sized to its contents with a margin of 3 pixels; the filling column takes
// the rest of the view's width (the width less 20 less every other column's width plus 1), also when the
// view is resized later. Unless `fitRows` is false, the data rows are then fitted to their texts.
void FixGrid(GridView* view, int fillCol, bool fitRows = true);
