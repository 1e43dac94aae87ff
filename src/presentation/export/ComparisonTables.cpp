/*
 * Builds the comparison tables as TableContent. Each function appends a header row of translated
 * titles, then one row per statement or cluster, and sets a styler that the export writers and
 * printing call for each cell with its column and row. Numbers go through TwoDecimals, so a NaN or
 * infinite value leaves an empty cell. Every styler captures by value what it reads, because it is
 * called after its function has returned.
 */
#include "ComparisonTables.h"

#include "ComparisonCharts.h"
#include "DecimalFormat.h"
#include "GoZoneChart.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Non-finite values, such as the NaN a missing cluster mean gets below, become an empty cell
// instead of a formatted number.
QString TwoDecimals(double value) {
    return std::isfinite(value) ? FormatTwoDecimals(value) : QString();
}

// Every column centred but those of texts and names.
CellStyler CentredBut(std::initializer_list<int> textColumns) {
    // The list is copied because an initializer_list's array lives only until the call ends, while
    // the returned styler is called later.
    const std::vector<int> texts(textColumns);
    return [texts](int col, int row) {
        CellStyle style;
        // Row 0, the header, stays left-aligned in every column.
        if (row > 0 && std::find(texts.begin(), texts.end(), col) == texts.end())
            style.alignment = Qt::AlignHCenter;
        return style;
    };
}

} // namespace

TableContent SideStatementsTable(const SideMeans& means, const QStringList& statements) {
    TableContent table;
    table.rows.append({QCoreApplication::translate("ComparisonTables", "No"),
                       QCoreApplication::translate("ComparisonTables", "Énoncé"),
                       QCoreApplication::translate("ComparisonTables", "N"),
                       QCoreApplication::translate("ComparisonTables", "Moyenne"),
                       QCoreApplication::translate("ComparisonTables", "Écart type")});
    for (std::size_t i = 0; i < means.statements.size(); ++i) {
        const StatementSideMean& mean = means.statements[i];
        // statements.value gives an empty text when the list is shorter than the means. A mean
        // needs one rating and a standard deviation needs two, so a statement with N = 1 shows its
        // mean and an empty deviation.
        table.rows.append({QString::number(i + 1), statements.value(static_cast<qsizetype>(i)),
                           QString::number(mean.count), mean.count > 0 ? TwoDecimals(mean.mean) : QString(),
                           mean.count > 1 ? TwoDecimals(mean.sd) : QString()});
    }
    table.style = CentredBut({SideStatementsColumn::kText});
    return table;
}

TableContent SideClustersTable(const SideMeans& means, const ClusterSummaryList& clusters) {
    TableContent table;
    table.rows.append({QCoreApplication::translate("ComparisonTables", "Grappe"),
                       QCoreApplication::translate("ComparisonTables", "N énoncés"),
                       QCoreApplication::translate("ComparisonTables", "Moyenne")});
    for (std::size_t c = 0; c < clusters.size(); ++c) {
        // A cluster beyond the means computed gets a NaN mean and no statements, so its row shows
        // 0 and an empty mean instead of reading past means.clusters.
        const ClusterSideMean mean = c < means.clusters.size()
                                         ? means.clusters[c]
                                         : ClusterSideMean{std::numeric_limits<double>::quiet_NaN(), 0};
        table.rows.append({clusters[c].first, QString::number(mean.statements),
                           mean.statements > 0 ? TwoDecimals(mean.mean) : QString()});
    }
    table.style = CentredBut({0});
    return table;
}

TableContent PatternMatchTable(const PatternMatch& match, const QString& leftName, const QString& rightName) {
    TableContent table;
    table.rows.append({QCoreApplication::translate("ComparisonTables", "Grappe"), leftName, rightName,
                       QCoreApplication::translate("ComparisonTables", "%1 − %2").arg(rightName, leftName)});
    for (const PatternMatchCluster& cluster : match.clusters)
        table.rows.append({cluster.name, TwoDecimals(cluster.left), TwoDecimals(cluster.right),
                           TwoDecimals(cluster.difference())});
    // A missing or non-finite r is shown as a dash, not as an empty cell.
    const QString r = match.r && std::isfinite(*match.r) ? FormatTwoDecimals(*match.r) : QStringLiteral("—");
    table.rows.append({QStringLiteral("r"), r, QString(), QString()});
    // This is the index of the r row, which the styler makes bold and draws a line above.
    const int last = static_cast<int>(table.rows.size()) - 1;
    table.style = [last](int col, int row) {
        CellStyle style;
        if (row > 0 && col > 0)
            style.alignment = Qt::AlignHCenter;
        if (row == last) {
            style.bold = true;
            style.lineAbove = true;
        }
        return style;
    };
    return table;
}

TableContent GoZoneTable(const GoZone& zone, const QStringList& statements, const QString& xName,
                         const QString& yName) {
    TableContent table;
    table.rows.append({QCoreApplication::translate("ComparisonTables", "Zone"),
                       QCoreApplication::translate("ComparisonTables", "No"),
                       QCoreApplication::translate("ComparisonTables", "Énoncé"), xName, yName});
    // These two lists run parallel to table.rows, with entry 0 standing for the header, so the
    // styler can look up a row's quadrant and line by its index.
    std::vector<GoZoneQuadrant> quadrantOfRow{GoZoneQuadrant::Go}; // the header's: unused
    std::vector<bool> firstOfQuadrant{false};
    // One pass over the statements per quadrant, in this order, keeps each quadrant's rows
    // together and in statement order within it.
    for (const GoZoneQuadrant quadrant :
         {GoZoneQuadrant::Go, GoZoneQuadrant::HighX, GoZoneQuadrant::HighY, GoZoneQuadrant::Neither}) {
        const QString name = GoZoneQuadrantName(quadrant, xName, yName);
        bool first = true;
        for (const GoZoneStatement& s : zone.statements) {
            if (s.quadrant != quadrant)
                continue;
            table.rows.append({name, QString::number(s.statement), statements.value(s.statement - 1),
                               TwoDecimals(s.x), TwoDecimals(s.y)});
            quadrantOfRow.push_back(quadrant);
            // After the append, a size above 2 means a data row already comes before this one, so
            // the first row of the first non-empty quadrant gets no line even when « Go » is
            // empty.
            firstOfQuadrant.push_back(first && table.rows.size() > 2);
            first = false;
        }
    }
    table.style = [quadrantOfRow, firstOfQuadrant](int col, int row) {
        CellStyle style;
        // The header, and any row past the lists, gets the plain style.
        if (row <= 0 || row >= static_cast<int>(quadrantOfRow.size()))
            return style;
        const std::size_t r = static_cast<std::size_t>(row);
        if (col == GoZoneColumn::kZone)
            style.background = GoZoneShadeColor(quadrantOfRow[r]);
        else if (col != GoZoneColumn::kText)
            style.alignment = Qt::AlignHCenter;
        style.lineAbove = firstOfQuadrant[r];
        return style;
    };
    return table;
}
