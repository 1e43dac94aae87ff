#pragma once

#include "ClusterTableStyle.h"

#include <QColor>
#include <QStyleOptionViewItem>

// What the two cluster tables ("Grouper" and "Ajuster") share in their look; the bands are ClusterBandColor.

// Puts a cell's look into the view's style option; cells without a background (the "No." column) keep the
// header's colour.
void ApplyCellLook(QStyleOptionViewItem* option, bool bold, Qt::Alignment alignment,
                   const QColor& background);
