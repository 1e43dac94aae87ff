#pragma once

#include "AdjustedTable.h"
#include "Study.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// An adjusted table with one rating variable, as " Initialiser" leaves it: statement s reads "S<s>" with the
// mean `meanOf(s)` ("" for an unrated statement), each cluster closed by its mean row.
inline Study AdjustedStudy(
    const std::vector<std::vector<int>>& clusters,
    const std::function<QString(int)>& meanOf = [](int s) { return QString::number(s); }) {
    Study study;
    int rows = 1;
    for (const auto& c : clusters)
        rows += static_cast<int>(c.size()) + 1;
    Grid& t = study.CGrid2;
    t = Grid(7, rows);
    t.SetRow(0, {QStringLiteral("No."), QString(), QStringLiteral("Énoncés"), QStringLiteral("Priorite"),
                 QStringLiteral("Spécificité"), QString(), QString::number(clusters.size())});
    int r = 1;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const QString number = QString::number(k + 1);
        for (int s : clusters[k])
            t.SetRow(r++, {QString::number(s), QString(), QStringLiteral("S%1").arg(s), meanOf(s), QString(),
                           QString(), number});
        t.SetRow(r++, {QString(), QString(), kMeanRowText, QString(), QString(), QString(), number});
    }
    t.HideColumnsFrom(4);
    study.AdjustedTablePresent = true;
    AdjustScores(study);
    study.Modified = false;
    return study;
}

// The clusters as "name: members", read by the cluster-number column.
inline QStringList Clusters(const Grid& t) {
    QStringList out;
    const int cc = ClusterNumberColumn(t);
    QString current;
    for (int r = 1; r < t.RowCount(); ++r) {
        if (r == 1 || t.Cells(cc, r) != t.Cells(cc, r - 1)) {
            out.append(t.Cells(1, r) + u':');
        }
        if (!t.Cells(0, r).isEmpty())
            out.last() += u' ' + t.Cells(0, r);
    }
    return out;
}

// The row of statement s.
inline int RowOf(const Grid& t, int s) {
    for (int r = 1; r < t.RowCount(); ++r)
        if (t.Cells(0, r) == QString::number(s))
            return r;
    return -1;
}
