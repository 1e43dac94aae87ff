#pragma once

#include "Grid.h"

#include <QAbstractTableModel>

// Shows a Grid to a view: row 0 of the grid is the horizontal header, the data rows are the model's rows,
// hidden columns are not shown. The grid stays the data store; call Reset() after changing it from outside.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(const Grid* grid, QObject* parent = nullptr);

    void SetGrid(const Grid* grid);
    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Grid* grid_;
};
