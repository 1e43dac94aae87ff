#include "AdjustedTableDelegate.h"

#include "AdjustedTable.h"
#include "Study.h"

#include <QPainter>

AdjustedTableDelegate::AdjustedTableDelegate(const Study& study, QObject* parent)
    : QStyledItemDelegate(parent), study_(study) {}

AdjustedTableDelegate::CellLook AdjustedTableDelegate::Look(const QModelIndex& index) const {
    const Grid& table = study_.CGrid2;
    const int row = index.row() + 1;
    const int col = index.column();
    const int cc = ClusterNumberColumn(table);
    const QString& cluster = table.Cells(cc, row);
    CellLook look;
    const bool mean = IsMeanRow(table, row);
    look.bold = mean;
    if (col == kTextColumn)
        look.alignment = (mean ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    else
        look.alignment = Qt::AlignCenter;
    if (col >= 1) {
        look.background = ClusterBandColor(cluster);
        const QString& number = table.Cells(0, row);
        if (!number.isEmpty() && study_.SplitMarks.contains(number))
            look.top = TopBorder::SplitMark;
        else if (row >= 2 && table.Cells(cc, row - 1) != cluster)
            look.top = TopBorder::Cluster;
    }
    return look;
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
