#pragma once

#include "Study.h"

#include <QStringList>

// A study of n statements whose sorts table holds `sorts`, one row each.
inline Study studyWith(int n, const QStringList& sorts) {
    Study s;
    s.SGrid.SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k) {
        s.SGrid.SetCell(0, k, QString::number(k));
        s.SGrid.SetCell(1, k, QStringLiteral("ÉNONCÉ %1").arg(k));
    }
    s.PGrid.SetRowCount(static_cast<int>(sorts.size()) + 1);
    for (int r = 0; r < sorts.size(); ++r) {
        s.PGrid.SetCell(1, r + 1, QStringLiteral("P%1").arg(r + 1));
        s.PGrid.SetCell(2, r + 1, sorts[r]);
    }
    return s;
}
