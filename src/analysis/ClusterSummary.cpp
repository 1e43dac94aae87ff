/*
 * Reads clusters and per-statement means back off the adjusted table, with NaN marking a missing
 * mean. BuildClusterSummaryList opens a cluster at its first statement row and closes it at the
 * mean row that follows; that mean row's cells give the cluster's means. AdjustedStatementMeans
 * reads one mean column, indexed by statement number.
 */
#include "ClusterSummary.h"

#include "AdjustedTable.h"
#include "Grid.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

ClusterSummaryList BuildClusterSummaryList(const Grid& CGrid2) {
    // A table narrower than kFirstMeanColumn gives 0 variables.
    const int variables = std::max(CGrid2.VisibleColCount() - kFirstMeanColumn, 0);
    ClusterSummaryList list;
    ClusterInfo cluster;
    QString name;
    // open is true once statement rows have been seen since the last mean row. name comes from the
    // cluster's first statement row.
    bool open = false;
    int statements = 0;
    for (int r = 1; r < CGrid2.RowCount(); ++r) {
        if (!IsMeanRow(CGrid2, r)) {
            if (!open) {
                name = CGrid2.Cells(kNameColumn, r);
                cluster = ClusterInfo();
                statements = 0;
                open = true;
            }
            ++statements;
            // A number that does not parse is left out of Members but still counts in statements.
            if (const auto number = ParseInteger(CGrid2.Cells(AdjustedColumn::kNumber, r)))
                cluster.Members.push_back(*number);
            continue;
        }
        if (!open)
            continue; // a mean row without statements closes nothing
        // For example, 2 variables and 5 statements give [mean1, mean2, 5].
        cluster.Values.assign(variables + 1, 0.0);
        for (int v = 0; v < variables; ++v)
            cluster.Values[v] = ParseDecimal(CGrid2.Cells(kFirstMeanColumn + v, r)).value_or(NoValue());
        cluster.Values[variables] = static_cast<double>(statements);
        // AdjustScores numbers the clusters 1..K from the top, so the place read is the number.
        cluster.Number = static_cast<std::int32_t>(list.size()) + 1;
        list.emplace_back(name, std::move(cluster));
        open = false;
    }
    // Statement rows after the last mean row form no cluster and are not listed.
    return list;
}

std::vector<double> AdjustedStatementMeans(const Grid& CGrid2, int variable, int statements) {
    std::vector<double> means(static_cast<std::size_t>(std::max(statements, 0)), NoValue());
    const int column = kFirstMeanColumn + variable;
    if (variable < 0 || column >= CGrid2.VisibleColCount())
        return means;
    for (int r = 1; r < CGrid2.RowCount(); ++r) {
        if (IsMeanRow(CGrid2, r))
            continue;
        const auto number = ParseInteger(CGrid2.Cells(AdjustedColumn::kNumber, r));
        // Numbers outside 1..statements are ignored; if a number appears on two rows, the later
        // row wins.
        if (number && *number >= 1 && *number <= statements)
            means[static_cast<std::size_t>(*number - 1)] =
                ParseDecimal(CGrid2.Cells(column, r)).value_or(NoValue());
    }
    return means;
}

double NoValue() {
    return std::numeric_limits<double>::quiet_NaN();
}

bool HasValue(double value) {
    return !std::isnan(value);
}
