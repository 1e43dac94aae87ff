#pragma once

#include <QColor>
#include <QString>
#include <QStyleOptionViewItem>

// What the two cluster tables ("Grouper" and "Ajuster") share in their look.

// Clusters are banded white and light blue by the parity of their number.
inline const QColor kEvenClusterColor{224, 235, 245};
QColor ClusterBandColor(const QString& clusterNumber);

// Puts a cell's look into the view's style option; cells without a background (the "No." column) keep the
// header's colour.
void ApplyCellLook(QStyleOptionViewItem* option, bool bold, Qt::Alignment alignment, const QColor& background);
