/*
 * Builds the statement map table. It first gives each statement a cluster name from the cluster
 * members, then writes one row per map coordinate, with a styler that centres every column except
 * the text and cluster columns.
 */
#include "StatementMapTable.h"

#include "DecimalFormat.h"
#include "StatementMap.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QString TwoDecimals(double value) {
    return std::isfinite(value) ? FormatTwoDecimals(value) : QString();
}

} // namespace

TableContent StatementMapTable(const StatementMap& map, const QStringList& statements,
                               const ClusterSummaryList& clusters) {
    const std::size_t n = map.coordinates.size();
    // There is one empty name per statement, so a statement in no cluster gets an empty « Grappe »
    // cell.
    QStringList names(static_cast<qsizetype>(n));
    for (const auto& [name, cluster] : clusters) {
        for (const std::int32_t member : cluster.Members) {
            // Members outside 1..n are ignored, and a statement listed in several clusters keeps
            // the name of the last one.
            if (member >= 1 && static_cast<std::size_t>(member) <= n)
                names[member - 1] = name;
        }
    }
    TableContent table;
    table.rows.append({QCoreApplication::translate("StatementMapTable", "No"),
                       QCoreApplication::translate("StatementMapTable", "Énoncé"), QStringLiteral("x"),
                       QStringLiteral("y"), QCoreApplication::translate("StatementMapTable", "Grappe"),
                       QCoreApplication::translate("StatementMapTable", "Pont")});
    for (std::size_t i = 0; i < n; ++i) {
        const MapPoint& p = map.coordinates[i];
        const qsizetype row = static_cast<qsizetype>(i);
        // The coordinates set the row count; a missing text or bridging value gives an empty cell.
        table.rows.append({QString::number(i + 1), statements.value(row), TwoDecimals(p.x), TwoDecimals(p.y),
                           names[row], i < map.bridging.size() ? TwoDecimals(map.bridging[i]) : QString()});
    }
    table.style = [](int col, int row) {
        CellStyle style;
        if (row > 0 && col != StatementMapColumn::kText && col != StatementMapColumn::kCluster)
            style.alignment = Qt::AlignHCenter;
        return style;
    };
    return table;
}
