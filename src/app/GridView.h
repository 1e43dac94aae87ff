#pragma once

#include "Grid.h"

#include <QTableView>

class GridModel;

// A table of the study shown through GridModel: the grid stays the data store, the view never copies it.
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(const QString& name, const Grid* grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }
    // After the grid changed from outside (a new project, a rule of the core).
    void Reset();
    // The selected data row of the grid (its row in Grid terms, from 1), or -1.
    int SelectedGridRow() const;

    // FixGrid's filling column; it takes the width left over whenever the view is resized.
    void SetFillColumn(int col, bool fitRows);
    // Sizes the filling column (and the rows) to the view's present width.
    void ApplyFill();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    GridModel* model_;
    int fillCol_ = -1;
    bool fitRows_ = true;
};

// Every column but `fillCol` is sized to its contents with a margin of 3 pixels; the filling column takes
// the rest of the view's width (the width less 20 less every other column's width plus 1), also when the
// view is resized later. Unless `fitRows` is false, the data rows are then fitted to their texts.
void FixGrid(GridView* view, int fillCol, bool fitRows = true);
