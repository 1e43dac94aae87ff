/*
 * Builds and cuts the cluster table. FillClusterTable makes a fresh table in leaf order and sets
 * ClusterColumn. CutClusterTable relies on that column and on the table holding exactly the tree's
 * n statement rows. It replays the merge history to number the clusters, then hands the rows to
 * WriteClusterStatistics. DefaultClusterCount gives the count a run starts with.
 */
#include "ClusterTable.h"

#include "AnalysisState.h"
#include "ClusterStatistics.h"
#include "Study.h"

#include <algorithm>

namespace {

// The rating variables the table was built with: its mean columns lie between "Énoncés" and "Spécificité".
int tableVariables(const Study& study) {
    return std::max(ClusterTableColumn::Variables(study.ClusterColumn), 0);
}

} // namespace

void FillClusterTable(Study& study, const std::vector<std::int32_t>& LeafOrder, int n) {
    // There is at least one mean column even when the ratings table has no rating columns.
    const int variables = std::max(study.ZGrid.ColCount() - RatingColumn::kFirstRating, 1);
    Grid table(ClusterTableColumn::kFixedCount + variables, n + 1);
    table.SetCell(ClusterTableColumn::kNumber, 0, QStringLiteral("No."));
    table.SetCell(ClusterTableColumn::kText, 0, QStringLiteral("Énoncés"));
    for (int v = 0; v < variables; ++v)
        table.SetCell(ClusterTableColumn::kFirstMean + v, 0,
                      study.ZGrid.Cells(RatingColumn::kFirstRating + v, 0));
    table.SetCell(ClusterTableColumn::Specificity(variables), 0, QStringLiteral("Spécificité"));
    for (int r = 1; r <= n; ++r) {
        // LeafOrder holds 0-based statements, while statement rows of SGrid start at 1 after the
        // header; LeafOrder must hold n entries.
        const int statement = LeafOrder[r - 1] + 1;
        table.SetCell(ClusterTableColumn::kNumber, r, QString::number(statement));
        table.SetCell(ClusterTableColumn::kText, r, study.SGrid.Cells(StatementColumn::kText, statement));
    }
    study.CGrid = std::move(table);
    study.ClusterColumn = ClusterTableColumn::ClusterNumber(variables);
}

int DefaultClusterCount(int n) {
    // For example, n = 19 gives 2, n = 40 gives 5 and n = 100 gives 12, before the clamp.
    const int count = n < 20 ? 2 : n / 8;
    return std::clamp(count, Study::kNbClusterMin, Study::kNbClusterLimit);
}

bool CutClusterTable(Study& study, const AnalysisState& analysis, int clusters) {
    return CutClusterTable(study, analysis.tree, analysis.similarity.CooccurrenceMatrix, clusters);
}

bool CutClusterTable(Study& study, const ClusteringTree& tree, const SquareTable<std::int32_t>& cooccurrences,
                     int clusters) {
    const int n = tree.n;
    const int clusterColumn = study.ClusterColumn;
    Grid& table = study.CGrid;
    // Columns are unhidden so whole rows are read and written; the cluster column is hidden again
    // on both exits.
    table.UnhideAllColumns();

    // The statement rows; the mean rows of the previous cut are those without a number.
    std::vector<QStringList> rows;
    rows.reserve(n);
    for (int r = 1; r < table.RowCount(); ++r)
        if (!table.Cells(ClusterTableColumn::kNumber, r).isEmpty())
            rows.push_back(table.Row(r));
    // On a mismatch the rows stay as they were.
    if (static_cast<int>(rows.size()) != n || clusterColumn >= table.ColCount() ||
        static_cast<int>(tree.LeafOrder.size()) < n) {
        table.HideColumnsFrom(clusterColumn);
        return false;
    }

    // Row r (from 0 here) shows statement LeafOrder[r]; every row starts as a cluster of its own.
    std::vector<int> rowOf(n);
    // rowOf is the inverse of LeafOrder: the row showing each statement.
    for (int r = 0; r < n; ++r)
        rowOf[tree.LeafOrder[r]] = r;
    std::vector<int> number(n);
    for (int r = 0; r < n; ++r)
        number[r] = r + 1;
    // A count below 1 is taken as 1, and n − k merges are replayed; for example, n = 5 and k = 2
    // replay the first 3.
    const int k = std::max(clusters, 1);
    for (int m = 0; m < n - k; ++m) {
        // The representatives' current labels are looked up through their rows, so a
        // representative absorbed earlier still leads to its cluster. Every row carrying the
        // absorbed label then takes the kept label.
        const int kept = number[rowOf[tree.history.MergeKeptRep[m]]];
        const int absorbed = number[rowOf[tree.history.MergeAbsorbedRep[m]]];
        std::replace(number.begin(), number.end(), absorbed, kept);
    }
    // Numbered from the top; every cluster is one run of rows, since the rows are in leaf order.
    int current = 0;
    // Labels are renumbered 1..K by first appearance from the top; for example, labels 3,3,1,1,5
    // become 1,1,2,2,3.
    for (int r = 0; r < n; ++r) {
        const bool opens = r == 0 || number[r] != number[r - 1];
        if (opens)
            ++current;
        rows[r][clusterColumn] = QString::number(current);
    }

    table.SetRowCount(n + 1);
    for (int r = 0; r < n; ++r)
        table.SetRow(r + 1, std::move(rows[r]));
    table.SetCell(clusterColumn, 0, QString::number(k));
    // tableVariables derives V from the ClusterColumn that FillClusterTable set.
    WriteClusterStatistics(table, tableVariables(study), study.ZGrid, cooccurrences);
    table.HideColumnsFrom(clusterColumn);
    study.Modified = true;
    return true;
}
