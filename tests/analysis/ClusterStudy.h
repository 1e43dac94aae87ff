#pragma once

#include "Study.h"

#include <QString>
#include <QStringList>

// A study as the entry pages leave it: statements, participants, one sort per participant, and the rating
// store ("V TAB names", then "p TAB s TAB ratings").
inline Study ClusterStudy(const QStringList& statements, const QStringList& sorts,
                          const QStringList& ratingList = {QStringLiteral("1\tPriorite")}) {
    Study s;
    s.SGrid.SetRowCount(static_cast<int>(statements.size()) + 1);
    for (int k = 0; k < statements.size(); ++k) {
        s.SGrid.SetCell(0, k + 1, QString::number(k + 1));
        s.SGrid.SetCell(1, k + 1, statements[k]);
    }
    s.UGrid.SetRowCount(static_cast<int>(sorts.size()) + 1);
    s.PGrid.SetRowCount(static_cast<int>(sorts.size()) + 1);
    for (int p = 0; p < sorts.size(); ++p) {
        const QString name = QStringLiteral("P%1").arg(p + 1);
        s.UGrid.SetRow(p + 1, {QString::number(p + 1), name, QStringLiteral("G")});
        s.PGrid.SetRow(p + 1, {QString::number(p + 1), name, sorts[p]});
    }
    s.RatingList = ratingList;
    return s;
}

// Statements "ÉNONCÉ 1".."ÉNONCÉ n".
inline QStringList NumberedStatements(int n) {
    QStringList texts;
    for (int k = 1; k <= n; ++k)
        texts.append(QStringLiteral("ÉNONCÉ %1").arg(k));
    return texts;
}

// The table's rows as "No.|text|cells...|cluster" strings, hidden cluster column included.
inline QStringList TableRows(const Grid& table) {
    QStringList rows;
    for (int r = 0; r < table.RowCount(); ++r)
        rows.append(table.Row(r).join(u'|'));
    return rows;
}
