#include "GridModel.h"

GridModel::GridModel(const Grid* grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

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
    if (role == Qt::BackgroundRole && background_.contains(index.column()))
        return background_.value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment_.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return grid_->Cells(section, 0);
    return section + 1;
}

void GridModel::SetEditable(QSet<int> columns, EditHandler handler) {
    editable_ = std::move(columns);
    onEdit_ = std::move(handler);
}

void GridModel::SetColumnAlignment(int col, Qt::Alignment alignment) {
    alignment_.insert(col, alignment);
}

void GridModel::SetColumnBackground(int col, const QColor& color) {
    background_.insert(col, color);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && onEdit_ && editable_.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !onEdit_ || !editable_.contains(index.column()))
        return false;
    const bool taken = onEdit_(index.column(), index.row() + 1, value.toString());
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return taken;
}
