/*
 * Styles and decorates each cell of the adjusted table from the look that AdjustedTableCellLook
 * gives for the study, by column and by table row counted from 1. initStyleOption sets the weight,
 * alignment and background. paint draws a top border over the default drawing.
 */
#include "AdjustedTableDelegate.h"

#include "Study.h"

#include <QPainter>

AdjustedTableDelegate::AdjustedTableDelegate(const Study& study, QObject* parent)
    : QStyledItemDelegate(parent), study_(study) {}

AdjustedTableDelegate::CellLook AdjustedTableDelegate::Look(const QModelIndex& index) const {
    return AdjustedTableCellLook(study_, index.column(), index.row() + 1);
}

void AdjustedTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (Initialising)
        return;
    const CellLook look = Look(index);
    ApplyCellLook(option, look.bold, look.alignment, look.background);
}

void AdjustedTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (Initialising)
        return;
    const TopBorder top = Look(index).top;
    if (top == TopBorder::None)
        return;
    // A cluster border is a solid black band 2 pixels high across the cell's top; any other border
    // is a 1-pixel dotted line. save and restore keep that pen away from later painting.
    painter->save();
    if (top == TopBorder::Cluster) {
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 2), Qt::black);
    } else {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    }
    painter->restore();
}
