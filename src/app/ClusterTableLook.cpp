#include "ClusterTableLook.h"

#include "Numbers.h"

QColor ClusterBandColor(const QString& clusterNumber) {
    return ParseInteger(clusterNumber).value_or(1) % 2 == 0 ? kEvenClusterColor : QColor(Qt::white);
}

void ApplyCellLook(QStyleOptionViewItem* option, bool bold, Qt::Alignment alignment, const QColor& background) {
    option->font.setBold(bold);
    option->displayAlignment = alignment;
    option->backgroundBrush = background.isValid() ? QBrush(background) : option->palette.button();
}
