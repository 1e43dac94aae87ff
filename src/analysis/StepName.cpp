/*
 * Names an undo or redo step by comparing the study before and after it. StepName checks the
 * tables in a fixed order and names the step after the first one that differs. A helper for each
 * table then tells an added, removed or edited row, a subgroup change, or the kind of adjustment
 * made to the cluster table. The order matters because one step can touch several tables:
 * statements are checked before the sorts and cluster tables they renumber, and the clustering run
 * before the ratings table it rebuilds.
 */
#include "StepName.h"

#include "AdjustedTable.h"
#include "Grid.h"
#include "Study.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// A row past the table's end, or one whose cells hold only whitespace, counts as blank.
bool blankRow(const Grid& grid, int row) {
    if (row >= grid.RowCount())
        return true;
    const QStringList& cells = grid.Row(row);
    return std::all_of(cells.cbegin(), cells.cend(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// Data rows holding something: an empty table keeps one blank row.
int entryCount(const Grid& grid) {
    int count = 0;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (!blankRow(grid, r))
            ++count;
    return count;
}

// The first data row that differs, including a row present in only one of the tables. Example:
// appending to a table with rows 1..3 gives 4. When no row differs, the result is 1.
int firstDifferentRow(const Grid& before, const Grid& after) {
    const int rows = std::max(before.RowCount(), after.RowCount());
    for (int r = 1; r < rows; ++r)
        if (r >= before.RowCount() || r >= after.RowCount() || before.Row(r) != after.Row(r))
            return r;
    return 1;
}

enum class EntryChange { Added, Removed, Edited };

// What happened to the entries of a table whose columns stayed, and at which row.
struct RowChange {
    EntryChange kind;
    int row;
};

RowChange rowChange(const Grid& before, const Grid& after) {
    // The kind comes from the change in filled rows, not in row count. So filling the one blank
    // row of an empty table counts as an addition, and blanking a row counts as a removal.
    const int difference = entryCount(after) - entryCount(before);
    const EntryChange kind =
        difference > 0 ? EntryChange::Added : (difference < 0 ? EntryChange::Removed : EntryChange::Edited);
    return {kind, firstDifferentRow(before, after)};
}

QString statementStep(const Grid& before, const Grid& after) {
    const RowChange change = rowChange(before, after);
    switch (change.kind) {
    case EntryChange::Added:
        return QCoreApplication::translate("StepName", "l'ajout de l'énoncé %1").arg(change.row);
    case EntryChange::Removed:
        return QCoreApplication::translate("StepName", "la suppression de l'énoncé %1").arg(change.row);
    case EntryChange::Edited:
        break;
    }
    // Edited leaves the switch here, so every kind returns a name.
    return QCoreApplication::translate("StepName", "la modification de l'énoncé %1").arg(change.row);
}

QString participantStep(const Study& before, const Study& after) {
    // A change in the group variable count is named before any row change.
    if (after.GroupVarCount > before.GroupVarCount)
        return QCoreApplication::translate("StepName", "l'ajout d'une variable de groupe");
    if (after.GroupVarCount < before.GroupVarCount)
        return QCoreApplication::translate("StepName", "la suppression d'une variable de groupe");
    const RowChange change = rowChange(before.UGrid, after.UGrid);
    switch (change.kind) {
    case EntryChange::Added:
        return QCoreApplication::translate("StepName", "l'ajout du participant %1").arg(change.row);
    case EntryChange::Removed:
        return QCoreApplication::translate("StepName", "la suppression du participant %1").arg(change.row);
    case EntryChange::Edited:
        break;
    }
    return QCoreApplication::translate("StepName", "la modification du participant %1").arg(change.row);
}

QString sortStep(const Grid& before, const Grid& after) {
    const RowChange change = rowChange(before, after);
    // A removed sort is named from `before`, since its row no longer holds that participant in
    // `after`.
    if (change.kind == EntryChange::Removed)
        return QCoreApplication::translate("StepName", "la suppression du tri de %1")
            .arg(before.Cells(SortColumn::kParticipant, change.row));
    return QCoreApplication::translate("StepName", "le tri de %1")
        .arg(after.Cells(SortColumn::kParticipant, change.row));
}

bool ratingVariablesChanged(const Study& before, const Study& after) {
    // Row 0 of the ratings table holds the variable names, so a renamed, added or removed variable
    // shows up there or in the column count.
    return before.RatingMinimum != after.RatingMinimum || before.RatingMaximum != after.RatingMaximum ||
           before.ZGrid.ColCount() != after.ZGrid.ColCount() || before.ZGrid.Row(0) != after.ZGrid.Row(0);
}

// The statements of the adjusted table from top to bottom, by number: a move changes their order.
QStringList statementOrder(const Grid& table) {
    QStringList order;
    for (int r = 1; r < table.RowCount(); ++r)
        if (!IsMeanRow(table, r))
            order.append(table.Cells(AdjustedColumn::kNumber, r));
    return order;
}

// The header cell of the cluster-number column holds the count. If it is not a number, toInt gives
// 0.
int clusterCount(const Grid& table) {
    return table.Cells(ClusterNumberColumn(table), 0).toInt();
}

bool columnChanged(const Grid& before, const Grid& after, int column) {
    for (int r = 1; r < std::max(before.RowCount(), after.RowCount()); ++r)
        if (before.Cells(column, r) != after.Cells(column, r))
            return true;
    return false;
}

QString adjustedStep(const Study& before, const Study& after) {
    const Grid& was = before.CGrid2;
    const Grid& is = after.CGrid2;
    // With no adjusted table before, or a different column layout, the step is the table's
    // creation.
    if (!before.AdjustedTablePresent || was.ColCount() != is.ColCount())
        return QCoreApplication::translate("StepName", "l'initialisation des grappes");
    // The order is tested first, so any step that reorders statements is named as a move, even if
    // the cluster count also changed.
    if (statementOrder(was) != statementOrder(is))
        return QCoreApplication::translate("StepName", "le déplacement d'un énoncé");
    if (clusterCount(is) > clusterCount(was))
        return QCoreApplication::translate("StepName", "la scission d'une grappe");
    // Suggestions are tested before names, so a step changing both is named after the suggestions.
    if (columnChanged(was, is, SuggestionsColumn(is)))
        return QCoreApplication::translate("StepName", "les noms des grappes");
    if (columnChanged(was, is, kNameColumn))
        return QCoreApplication::translate("StepName", "le renommage d'une grappe");
    return QCoreApplication::translate("StepName", "l'ajustement des grappes");
}

// The subgroup that differs: the one added or removed, or the first whose name or values changed.
QString comparisonStep(const StudyComparisons& before, const StudyComparisons& after) {
    const auto& was = before.subgroups;
    const auto& is = after.subgroups;
    std::size_t k = 0;
    // k ends at the first subgroup that differs, or at the length of the shorter list.
    while (k < was.size() && k < is.size() && was[k] == is[k])
        ++k;
    // Example: before [A, B] and after [A, B, C] gives k = 2, which names C. After a removal,
    // `was[k]` is the first subgroup no longer in its place.
    if (is.size() > was.size())
        return QCoreApplication::translate("StepName", "l'ajout du sous-groupe %1").arg(is[k].name);
    if (is.size() < was.size())
        return QCoreApplication::translate("StepName", "la suppression du sous-groupe %1").arg(was[k].name);
    if (k < is.size() && was[k].name != is[k].name)
        return QCoreApplication::translate("StepName", "le renommage du sous-groupe %1").arg(was[k].name);
    if (k < is.size())
        return QCoreApplication::translate("StepName", "la modification du sous-groupe %1").arg(is[k].name);
    // The subgroups are all equal, so the difference lies in the rest of the comparisons.
    return QCoreApplication::translate("StepName", "le choix des côtés comparés");
}

} // namespace

QString StepName(const Study& before, const Study& after, bool optionsChanged) {
    // Statements come first, because deleting one also renumbers the sorts and the cluster tables.
    if (before.SGrid != after.SGrid)
        return statementStep(before.SGrid, after.SGrid);
    if (before.UGrid != after.UGrid || before.GroupVarCount != after.GroupVarCount)
        return participantStep(before, after);
    if (before.PGrid != after.PGrid)
        return sortStep(before.PGrid, after.PGrid);
    // A run rebuilds the ratings table and resets the count: it is named before either.
    if (before.MergeSchedule != after.MergeSchedule || before.ClustersComputed != after.ClustersComputed)
        return QCoreApplication::translate("StepName", "le regroupement");
    if (ratingVariablesChanged(before, after))
        return QCoreApplication::translate("StepName", "les variables de score");
    if (before.ZGrid != after.ZGrid || before.RatingList != after.RatingList)
        return QCoreApplication::translate("StepName", "la modification des scores");
    if (before.CGrid != after.CGrid || before.NbCluster != after.NbCluster)
        return (after.NbCluster > 1 ? QCoreApplication::translate("StepName", "le découpage en %1 grappes")
                                    : QCoreApplication::translate("StepName", "le découpage en %1 grappe"))
            .arg(after.NbCluster);
    if (before.CGrid2 != after.CGrid2 || before.AdjustedTablePresent != after.AdjustedTablePresent)
        return adjustedStep(before, after);
    if (before.Comparisons != after.Comparisons)
        return comparisonStep(before.Comparisons, after.Comparisons);
    // Chart options are tested last: they change nothing in the tables.
    if (optionsChanged || before.BubbleScale2D != after.BubbleScale2D ||
        before.BubbleScale3D != after.BubbleScale3D)
        return QCoreApplication::translate("StepName", "les options du graphique");
    // Reached when every checked part is equal, for a change in other state.
    return QCoreApplication::translate("StepName", "la modification du projet");
}
