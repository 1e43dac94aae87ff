#include "StatementRemoval.h"

#include "AdjustedTable.h"
#include "Numbers.h"
#include "Study.h"

#include <algorithm>

namespace {

// Renumbers the statement rows of a cluster table and removes the deleted statement's row. A mean row left
// without statements goes with it. True when a row was removed.
bool removeStatementRow(Grid& table, int statement) {
    bool removed = false;
    for (int r = table.RowCount() - 1; r >= 1; --r) {
        const auto number = ParseInteger(table.Cells(0, r));
        if (!number)
            continue;
        if (*number == statement) {
            table.RemoveRow(r);
            removed = true;
            const bool meanFollows = r < table.RowCount() && table.Cells(0, r).isEmpty();
            const bool clusterStartsHere = r == 1 || table.Cells(0, r - 1).isEmpty();
            if (meanFollows && clusterStartsHere)
                table.RemoveRow(r);
        } else if (*number > statement) {
            table.SetCell(0, r, QString::number(*number - 1));
        }
    }
    return removed;
}

} // namespace

void RemoveStatementFromClusterTables(Study& study, int statement) {
    if (!study.ClusterTablePresent && !study.AdjustedTablePresent && study.MergeSchedule.empty())
        return;
    if (study.ClusterTablePresent)
        removeStatementRow(study.CGrid, statement);
    if (study.AdjustedTablePresent) {
        removeStatementRow(study.CGrid2, statement);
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
