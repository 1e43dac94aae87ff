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

private:
    GridModel* model_;
};

// Every column but `fillCol` is sized to its contents with a margin of 3 pixels; the filling column takes
// the rest of the view's width (the width less 20 less every other column's width plus 1). Unless
// `fitRows` is false, the data rows are then fitted to their texts.
void FixGrid(QTableView* view, int fillCol, bool fitRows = true);
