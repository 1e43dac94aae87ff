/*
 * Presents a TableContent as a flat, read-only Qt table. Content row 0 feeds the horizontal
 * header, the other rows are the view's rows, and each cell's style is answered through the
 * background, font and alignment roles.
 */
#include "TableContentModel.h"

#include <QFont>

void TableContentModel::SetTable(TableContent table) {
    // The whole content is swapped inside a model reset, so attached views re-read every row and
    // header.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int TableContentModel::rowCount(const QModelIndex& parent) const {
    // With one header row and N data rows this gives N rows. An empty content gives 0, not −1.
    return parent.isValid() || table_.rows.isEmpty() ? 0 : static_cast<int>(table_.rows.size()) - 1;
}

int TableContentModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

QVariant TableContentModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Row 0 of the content is the header: the view's rows start at its row 1.
    const int row = index.row() + 1;
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // A row or column past the content's end yields a default value, so short rows show blank
        // cells.
        return table_.rows.value(row).value(col);
    case Qt::BackgroundRole: {
        const CellStyle style = table_.StyleOf(col, row);
        return style.background ? QVariant(*style.background) : QVariant();
    }
    case Qt::FontRole: {
        if (!table_.StyleOf(col, row).bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    case Qt::TextAlignmentRole:
        // Vertical centring is added to whatever horizontal alignment the cell's style gives.
        return QVariant::fromValue(table_.StyleOf(col, row).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TableContentModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return table_.rows.value(0).value(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}
