/*
 * Copies a cell's bold, alignment and background into a view's style option before it is painted.
 */
#include "ClusterTableLook.h"

void ApplyCellLook(QStyleOptionViewItem* option, bool bold, Qt::Alignment alignment,
                   const QColor& background) {
    option->font.setBold(bold);
    option->displayAlignment = alignment;
    option->backgroundBrush = background.isValid() ? QBrush(background) : option->palette.button();
}
