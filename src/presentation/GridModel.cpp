#include "GridModel.h"

GridModel::GridModel(const Grid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

void GridModel::SetGrid(const Grid* grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void GridModel::Reset() {
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : std::max(0, grid_->RowCount() - 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !grid_ ? 0 : grid_->VisibleColCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid_->Cells(index.column(), index.row() + 1);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return grid_->Cells(section, 0);
    return section + 1;
}
