/*
 * Fills in the computed columns of the cluster table after a cut. WriteClusterStatistics copies
 * the statement rows and leaves the header row in place. It writes each statement's mean per
 * variable, inserts a mean row after each cluster's contiguous run of rows, then writes each
 * statement's specificity from the co-occurrence counts, and puts all rows back. The order of
 * these passes matters: the mean rows parse the statement means already formatted, and the
 * specificity pass recognises mean rows by their empty number.
 */
#include "ClusterStatistics.h"

#include "AdjustedTable.h"
#include "DecimalFormat.h"
#include "Numbers.h"
#include "StatementRatings.h"
#include "TableColumns.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace {

// Means are looked up by the row's text, so two statements with the same text get the same means.
// A variable with no mean leaves its cell empty.
void writeStatementMeans(std::vector<QStringList>& rows, int variables, const Grid& ZGrid) {
    const StatementRatings ratings(ZGrid, variables);
    for (QStringList& row : rows)
        for (int v = 1; v <= variables; ++v) {
            const std::optional<double> mean = ratings.Mean(row[ClusterTableColumn::kText], v);
            row[ClusterTableColumn::kFirstMean + v - 1] = mean ? FormatTwoDecimals(*mean) : QString();
        }
}

// The rows with one mean row after the last statement of each cluster. The cluster mean is that of the
// members' means as shown, already rounded to two decimals.
std::vector<QStringList> withMeanRows(const std::vector<QStringList>& rows, int variables, int clusterColumn,
                                      int colCount) {
    std::vector<QStringList> out;
    // This is an upper bound on the output size, since at most one mean row follows each statement
    // row.
    out.reserve(rows.size() * 2);
    // Sums and counts per variable for the cluster being read; both are reset after its mean row
    // is written.
    std::vector<double> sums(variables, 0.0);
    std::vector<int> counts(variables, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out.push_back(rows[r]);
        // The shown text is summed, not an unrounded mean. For example, members shown as 2.33 and
        // 3.00 give 5.33 / 2 = 2.665 before formatting. Empty cells fail to parse and are left out
        // of both the sum and the count.
        for (int v = 1; v <= variables; ++v)
            if (const std::optional<double> shown =
                    ParseDecimal(rows[r][ClusterTableColumn::kFirstMean + v - 1])) {
                sums[v - 1] += *shown;
                ++counts[v - 1];
            }
        // A cluster ends at the last row or where the next row's cluster number differs; this
        // relies on each cluster being one run of rows.
        const bool lastOfCluster =
            r + 1 == rows.size() || rows[r + 1][clusterColumn] != rows[r][clusterColumn];
        if (!lastOfCluster)
            continue;
        // The mean row's number cell stays empty, which is how writeSpecificity and a later cut
        // tell it from a statement row.
        QStringList mean(colCount);
        mean[ClusterTableColumn::kText] = kMeanRowText;
        mean[clusterColumn] = rows[r][clusterColumn];
        for (int v = 1; v <= variables; ++v)
            if (counts[v - 1] > 0)
                mean[ClusterTableColumn::kFirstMean + v - 1] = FormatTwoDecimals(sums[v - 1] / counts[v - 1]);
        out.push_back(std::move(mean));
        sums.assign(variables, 0.0);
        counts.assign(variables, 0);
    }
    return out;
}

// Every specificity cell is cleared first, so no value from an earlier cut survives on a row that
// now gets none.
void writeSpecificity(std::vector<QStringList>& rows, int specificityColumn, int clusterColumn,
                      const SquareTable<std::int32_t>& C) {
    const int n = C.Size();
    // Each statement row's 0-based statement, or -1 (a mean row, or a number that names no statement).
    std::vector<int> statement(rows.size(), -1);
    QHash<QString, std::vector<int>> members; // cluster number -> its statements
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r][specificityColumn].clear();
        if (rows[r][ClusterTableColumn::kNumber].isEmpty())
            continue;
        const std::optional<int> number = ParseInteger(rows[r][ClusterTableColumn::kNumber]);
        // Numbers outside 1..n are skipped, so C is only indexed within its size.
        if (!number || *number < 1 || *number > n)
            continue;
        statement[r] = *number - 1;
        members[rows[r][clusterColumn]].push_back(*number - 1);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int s = statement[r];
        if (s < 0)
            continue;
        // sAll is the statement's row sum of C, leaving out the diagonal.
        long long sAll = 0;
        for (int t = 0; t < n; ++t)
            if (t != s)
                sAll += C(s, t);
        // c counts the other members, so c is the cluster size less one. For example, with n = 10,
        // a cluster of 4 gives c = 3; with sIn = 6 and sAll = 10 the value is (6/2) / (4/7) =
        // 5.25.
        long long sIn = 0;
        int c = 0;
        for (int t : members.value(rows[r][clusterColumn]))
            if (t != s) {
                sIn += C(s, t);
                ++c;
            }
        if (Specificity::Defined(sIn, sAll, c))
            rows[r][specificityColumn] = FormatTwoDecimals(Specificity::Value(sIn, sAll, c, n));
    }
}

} // namespace

void WriteClusterStatistics(Grid& table, int variables, const Grid& ZGrid,
                            const SquareTable<std::int32_t>& cooccurrences) {
    const int clusterColumn = ClusterTableColumn::ClusterNumber(variables);
    std::vector<QStringList> rows;
    rows.reserve(table.RowCount());
    for (int r = 1; r < table.RowCount(); ++r)
        rows.push_back(table.Row(r));
    writeStatementMeans(rows, variables, ZGrid);
    // This must run after writeStatementMeans, because it parses the formatted means.
    rows = withMeanRows(rows, variables, clusterColumn, table.ColCount());
    // The mean rows inserted above have an empty number, so this pass skips them.
    writeSpecificity(rows, ClusterTableColumn::Specificity(variables), clusterColumn, cooccurrences);
    table.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        table.SetRow(static_cast<int>(r) + 1, std::move(rows[r]));
}
