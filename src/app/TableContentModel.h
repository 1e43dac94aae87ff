#pragma once

#include "TableContent.h"

#include <QAbstractTableModel>

// A table made for export and printing (TableContent), shown read-only in a view with the look the outputs
// give it: its first row as the header, each cell's background, weight and alignment.
class TableContentModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows `table` in place of the one shown.
    void SetTable(TableContent table);
    const TableContent& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    TableContent table_;
};
