#include "StatementRemoval.h"

#include "AdjustedTable.h"
#include "Numbers.h"
#include "Study.h"

#include <algorithm>

namespace {

// The name and the suggestions of a cluster are kept on its first row: when that row goes, the next
// statement of the cluster takes them, or the next save would give the cluster back its default name.
void passLabelsOn(Grid& CGrid2, int row) {
    const int next = row + 1;
    const int number = ClusterNumberColumn(CGrid2);
    const QString cluster = CGrid2.Cells(number, row);
    const bool first = row == 1 || CGrid2.Cells(number, row - 1) != cluster;
    if (!first || next >= CGrid2.RowCount() || IsMeanRow(CGrid2, next) ||
        CGrid2.Cells(number, next) != cluster)
        return;
    for (const int column : {kNameColumn, SuggestionsColumn(CGrid2)})
        CGrid2.SetCell(column, next, CGrid2.Cells(column, row));
}

// Renumbers the statement rows of either cluster table (their "No." columns are one) and removes the deleted
// statement's row. A mean row left without statements goes with it. True when a row was removed.
bool removeStatementRow(Grid& table, int statement, bool adjusted) {
    bool removed = false;
    for (int r = table.RowCount() - 1; r >= 1; --r) {
        const auto number = ParseInteger(table.Cells(ClusterTableColumn::kNumber, r));
        if (!number)
            continue;
        if (*number == statement) {
            if (adjusted)
                passLabelsOn(table, r);
            table.RemoveRow(r);
            removed = true;
            const bool meanFollows =
                r < table.RowCount() && table.Cells(ClusterTableColumn::kNumber, r).isEmpty();
            const bool clusterStartsHere =
                r == 1 || table.Cells(ClusterTableColumn::kNumber, r - 1).isEmpty();
            if (meanFollows && clusterStartsHere)
                table.RemoveRow(r);
        } else if (*number > statement) {
            table.SetCell(ClusterTableColumn::kNumber, r, QString::number(*number - 1));
        }
    }
    return removed;
}

} // namespace

void RemoveStatementFromClusterTables(Study& study, int statement) {
    if (!study.ClusterTablePresent && !study.AdjustedTablePresent && study.MergeSchedule.empty())
        return;
    if (study.ClusterTablePresent)
        removeStatementRow(study.CGrid, statement, false);
    if (study.AdjustedTablePresent) {
        removeStatementRow(study.CGrid2, statement, true);
        AdjustScores(study);
    }
    std::vector<ScheduleInfo>& schedule = study.MergeSchedule;
    if (!schedule.empty()) {
        // The last entry carries no merge and stays last, so that the split marks still skip it.
        const ScheduleInfo closing = schedule.back();
        schedule.pop_back();
        std::erase_if(schedule, [statement](const ScheduleInfo& m) {
            return m.Kept == statement || m.Absorbed == statement;
        });
        schedule.push_back(closing);
        auto lower = [statement](std::int32_t& n) {
            if (n > statement)
                --n;
        };
        for (ScheduleInfo& m : schedule) {
            lower(m.Kept);
            lower(m.Absorbed);
        }
    }
    study.ClustersComputed = false;
    study.Modified = true;
}
