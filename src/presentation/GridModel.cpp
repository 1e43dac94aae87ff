#include "GridModel.h"

#include "ShownHeader.h"

#include <algorithm>

namespace {

int dataRows(const Grid* grid) {
    return grid ? std::max(0, grid->RowCount() - 1) : 0;
}

} // namespace

GridModel::GridModel(const Grid* grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(dataRows(grid)),
      cols_(grid ? grid->VisibleColCount() : 0) {}

void GridModel::Reset() {
    beginResetModel();
    rows_ = dataRows(grid_);
    cols_ = grid_ ? grid_->VisibleColCount() : 0;
    endResetModel();
}

void GridModel::ShowChange(const TableChange& change) {
    if (!grid_ || change.None())
        return;
    const int first = change.first - 1; // the model's rows are the grid's data rows
    const bool rowsChanged = change.removed > 0 || change.inserted > 0;
    // A change from another state than the one the views were told of, or to another than the grid's, cannot
    // be followed row by row.
    const bool fits = (!rowsChanged || (first >= 0 && first + change.removed <= rows_)) &&
                      rows_ - change.removed + change.inserted == dataRows(grid_) &&
                      cols_ == grid_->VisibleColCount();
    if (change.whole || !fits) {
        Reset();
        return;
    }
    if (change.headerChanged && cols_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    // The rows of the range that the table kept are changed in place, the others go or come at its end.
    const int kept = std::min(change.removed, change.inserted);
    if (change.removed != change.inserted) {
        // Until the views are told, the rows after the range are where they were: whoever reads them while
        // being told (a proxy, a view keeping its current cell) reads what it had.
        shiftFrom_ = first + change.removed;
        shift_ = change.inserted - change.removed;
        if (change.removed > kept) {
            beginRemoveRows({}, first + kept, first + change.removed - 1);
            rows_ -= change.removed - kept;
            shiftFrom_ = std::numeric_limits<int>::max();
            endRemoveRows();
        } else {
            beginInsertRows({}, first + kept, first + change.inserted - 1);
            rows_ += change.inserted - kept;
            shiftFrom_ = std::numeric_limits<int>::max();
            endInsertRows();
        }
    }
    if (kept > 0 && cols_ > 0)
        emit dataChanged(index(first, 0), index(first + kept - 1, cols_ - 1));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid_->Cells(index.column(), gridRow(index.row()));
    if (role == Qt::BackgroundRole && background_.contains(index.column()))
        return background_.value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment_.value(index.column(), Qt::AlignLeft | Qt::AlignVCenter));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_ || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        const QString& header = grid_->Cells(section, 0);
        return header.isEmpty() ? titles_.value(section) : ShownHeader(header);
    }
    return section + 1;
}

void GridModel::SetEditable(QSet<int> columns, EditHandler handler) {
    editable_ = std::move(columns);
    onEdit_ = std::move(handler);
}

void GridModel::SetColumnAlignment(int col, Qt::Alignment alignment) {
    alignment_.insert(col, alignment);
}

void GridModel::SetColumnTitle(int col, const QString& title) {
    titles_.insert(col, title);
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
    // A row the views still show but the grid has lost already takes no edit.
    const int row = gridRow(index.row());
    if (!grid_ || row >= grid_->RowCount())
        return false;
    const bool taken = onEdit_(index.column(), row, value.toString());
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return taken;
}
