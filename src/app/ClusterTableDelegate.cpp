/*
 * Paints each cell of the cluster table in the look that ClusterTableCellLook picks from the
 * study's CGrid and cluster column. initStyleOption puts the font, alignment and background into
 * the style option before Qt paints the cell. paint then draws Qt's cell and adds the black line
 * under the rows whose look asks for one.
 */
#include "ClusterTableDelegate.h"

#include "Study.h"

#include <QPainter>

ClusterTableDelegate::ClusterTableDelegate(const Study& study, QObject* parent)
    : QStyledItemDelegate(parent), study_(study) {}

ClusterTableDelegate::CellLook ClusterTableDelegate::Look(const QModelIndex& index) const {
    // The view's row 0 is the grid's row 1, so the row is shifted by one before the look is asked
    // for.
    const ClusterCellLook look =
        ClusterTableCellLook(study_.CGrid, study_.ClusterColumn, index.column(), index.row() + 1);
    return {look.background, look.bold, look.alignment, look.lineBelow};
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
    // option.rect.bottom() is the cell's last pixel row, so the one-pixel line is drawn inside the
    // cell's own rectangle.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), Qt::black);
    painter->restore();
}
