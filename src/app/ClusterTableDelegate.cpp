#include "ClusterTableDelegate.h"

#include "Study.h"

#include <QPainter>

namespace {

// Mean rows are recognised as the cut makes them, by their empty "No." cell: a statement whose text
// happens to be "MOYENNE" is still a statement.
bool isMeanRow(const Grid& table, int row) {
    return table.Cells(0, row).isEmpty();
}

} // namespace

ClusterTableDelegate::ClusterTableDelegate(const Study& study, QObject* parent)
    : QStyledItemDelegate(parent), study_(study) {}

ClusterTableDelegate::CellLook ClusterTableDelegate::Look(const QModelIndex& index) const {
    const Grid& table = study_.CGrid;
    const int row = index.row() + 1;
    const int col = index.column();
    const QString& cluster = table.Cells(study_.ClusterColumn, row);
    CellLook look;
    const bool mean = isMeanRow(table, row);
    look.bold = mean;
    if (col == 1)
        look.alignment = (mean ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    else
        look.alignment = Qt::AlignCenter;
    if (col >= 1) {
        look.background = ClusterBandColor(cluster);
        look.lineBelow = row + 1 < table.RowCount() && table.Cells(study_.ClusterColumn, row + 1) != cluster;
    }
    return look;
}

void ClusterTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const CellLook look = Look(index);
    ApplyCellLook(option, look.bold, look.alignment, look.background);
}

void ClusterTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!Look(index).lineBelow)
        return;
    painter->save();
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Qt::black);
    painter->restore();
}
