#include "AdjustedTable.h"

#include "ClusterRun.h"
#include "DecimalFormat.h"
#include "Numbers.h"
#include "SplitMarks.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

// The number of rating variables the table was built with.
int tableVariables(const Grid& table) {
    return std::max(table.ColCount() - AdjustedColumn::kFixedCount, 0);
}

// "Grappe #N", the name of cluster N until the user gives it one.
QString defaultName(const QString& number) {
    return QCoreApplication::translate("AdjustedTable", "Grappe #%1").arg(number);
}

// A name the program gave: the French one, as every earlier version wrote it into its projects, or the one
// of the language the window speaks.
bool isDefaultName(const QString& name) {
    if (name.isEmpty() || name.contains(QStringLiteral("Grappe #")))
        return true;
    const QString pattern = QCoreApplication::translate("AdjustedTable", "Grappe #%1");
    const QString prefix = pattern.left(pattern.indexOf(QStringLiteral("%1")));
    return !prefix.trimmed().isEmpty() && name.contains(prefix);
}

// Merges the name cells of rows first..last and gives the cluster its default name unless the user named it.
void closeRun(Grid& table, int first, int last, int number) {
    table.MergeRows(kNameColumn, first, last);
    if (isDefaultName(table.Cells(kNameColumn, first)))
        table.SetCell(kNameColumn, first, defaultName(QString::number(number)));
}

// Numbers the runs of equal cluster numbers 1..K from the top. Names follow their cluster, default names its
// position.
void renumberClusters(Grid& table) {
    const int cc = ClusterNumberColumn(table);
    table.ClearMerges();
    int run = 0;
    int runStart = 1;
    QString runOldNumber;
    for (int r = 1; r < table.RowCount(); ++r) {
        const QString old = table.Cells(cc, r);
        if (r == 1 || old != runOldNumber) {
            if (r > 1)
                closeRun(table, runStart, r - 1, run);
            ++run;
            runStart = r;
            runOldNumber = old;
        }
        table.SetCell(cc, r, QString::number(run));
    }
    if (run > 0)
        closeRun(table, runStart, table.RowCount() - 1, run);
    if (table.RowCount() > 0 && cc > 0)
        table.SetCell(cc, 0, QString::number(run));
}

// Cuts the cluster of row `at` before that row: the rows above stay in the cluster and get a new mean row,
// the row and those below keep the old one and become a cluster of their own.
void splitBefore(Study& study, int at) {
    Grid& table = study.CGrid2;
    const int cc = ClusterNumberColumn(table);
    const QString number = table.Cells(cc, at);
    // Any number unlike both neighbours' sets the lower part apart until the renumbering.
    const QString apart = QString::number(ParseInteger(number).value_or(0) + 3);
    for (int r = at; r < table.RowCount() && table.Cells(cc, r) == number; ++r)
        table.SetCell(cc, r, apart);
    table.InsertRow(at);
    table.SetCell(kTextColumn, at, kMeanRowText);
    table.SetCell(cc, at, number);
    ++study.AdjustmentCount;
    AdjustScores(study);
}

} // namespace

int SpecificityColumn(const Grid& CGrid2) {
    return CGrid2.ColCount() - AdjustedColumn::kHiddenCount;
}

int SuggestionsColumn(const Grid& CGrid2) {
    return CGrid2.ColCount() - 2;
}

int ClusterNumberColumn(const Grid& CGrid2) {
    return CGrid2.ColCount() - 1;
}

bool IsMeanRow(const Grid& CGrid2, int row) {
    return row >= 1 && row < CGrid2.RowCount() && CGrid2.Cells(AdjustedColumn::kNumber, row).isEmpty();
}

bool ImportClustersClick(Study& study, UserDialogs& dialogs,
                         const std::function<void(const QString&)>& progress) {
    const Grid& source = study.CGrid;
    const int variables = ClusterTableColumn::Variables(study.ClusterColumn);
    if (!study.ClusterTablePresent || variables < 0 || source.ColCount() <= study.ClusterColumn)
        return false;
    if (study.AdjustmentCount > 0 && !dialogs.AskYesNo(kDiscardAdjustmentsQuestion))
        return false;

    Grid table(AdjustedColumn::kFixedCount + variables, source.RowCount());
    const int cc = ClusterNumberColumn(table);
    for (int r = 0; r < source.RowCount(); ++r) {
        table.SetCell(AdjustedColumn::kNumber, r, source.Cells(ClusterTableColumn::kNumber, r));
        table.SetCell(kTextColumn, r, source.Cells(ClusterTableColumn::kText, r));
        for (int v = 0; v < variables; ++v)
            table.SetCell(kFirstMeanColumn + v, r, source.Cells(ClusterTableColumn::kFirstMean + v, r));
        table.SetCell(SpecificityColumn(table), r,
                      source.Cells(ClusterTableColumn::Specificity(variables), r));
        table.SetCell(cc, r, source.Cells(study.ClusterColumn, r));
        if (progress)
            progress(QString::number(cc) + QStringLiteral(" - ") + QString::number(r));
    }
    // Every cluster starts with the default name of the number "Grouper" gave it.
    int first = 1;
    for (int r = 1; r <= table.RowCount(); ++r) {
        if (r < table.RowCount() && table.Cells(cc, r) == table.Cells(cc, first))
            continue;
        if (first < table.RowCount()) {
            table.SetCell(kNameColumn, first, defaultName(table.Cells(cc, first)));
            table.MergeRows(kNameColumn, first, r - 1);
        }
        first = r;
    }
    table.HideColumnsFrom(SpecificityColumn(table));

    study.CGrid2 = std::move(table);
    study.AdjustedTablePresent = true;
    study.AdjustmentCount = 0;
    AdjustScores(study);
    return true;
}

void AdjustScores(Study& study) {
    Grid& table = study.CGrid2;
    const int variables = tableVariables(table);
    study.SplitMarks.clear();
    std::vector<double> sums(variables, 0.0);
    std::vector<int> counts(variables, 0);
    std::vector<std::int32_t> members;
    int statements = 0;
    int r = 1;
    while (r < table.RowCount()) {
        if (!IsMeanRow(table, r)) {
            for (int v = 0; v < variables; ++v)
                if (const auto value = ParseDecimal(table.Cells(kFirstMeanColumn + v, r))) {
                    sums[v] += *value;
                    ++counts[v];
                }
            if (const auto number = ParseInteger(table.Cells(AdjustedColumn::kNumber, r)))
                members.push_back(*number);
            ++statements;
            ++r;
            continue;
        }
        if (statements == 0) {
            table.RemoveRow(r); // the cluster lost its last statement
            continue;
        }
        for (int v = 0; v < variables; ++v)
            table.SetCell(kFirstMeanColumn + v, r,
                          counts[v] > 0 ? FormatTwoDecimals(sums[v] / counts[v]) : QString());
        study.SplitMarks.append(QString::number(ComputeSplitMark(members, study.MergeSchedule)));
        std::fill(sums.begin(), sums.end(), 0.0);
        std::fill(counts.begin(), counts.end(), 0);
        members.clear();
        statements = 0;
        ++r;
    }
    renumberClusters(table);
    study.Map2DCurrent = false;
    study.Map3DCurrent = false;
    study.Modified = true;
}

SplitCommands UpdateSplitCommands(const Grid& CGrid2, int row) {
    SplitCommands commands;
    const int rows = CGrid2.RowCount();
    if (row < 1 || row >= rows)
        return commands;
    const int cc = ClusterNumberColumn(CGrid2);
    // The last statement of the last cluster can be split off like that of any other cluster.
    commands.above = row >= 2 && row < rows - 1 && !IsMeanRow(CGrid2, row) &&
                     CGrid2.Cells(cc, row + 1) == CGrid2.Cells(cc, row - 1);
    commands.below = row < rows - 2 && !IsMeanRow(CGrid2, row) && !IsMeanRow(CGrid2, row + 1);
    return commands;
}

bool Splitabove1Click(Study& study, int row) {
    if (!UpdateSplitCommands(study.CGrid2, row).above)
        return false;
    splitBefore(study, row);
    return true;
}

bool Splitbelow1Click(Study& study, int row) {
    if (!UpdateSplitCommands(study.CGrid2, row).below)
        return false;
    splitBefore(study, row + 1);
    return true;
}

bool CanStartRowMove(const Grid& CGrid2, int row) {
    return row >= 1 && row < CGrid2.RowCount() && !IsMeanRow(CGrid2, row);
}

bool CanDropRowOn(const Grid& CGrid2, int row) {
    return CanStartRowMove(CGrid2, row);
}

bool CGrid2RowMoved(Study& study, int from, int to) {
    Grid& table = study.CGrid2;
    if (from == to || !CanStartRowMove(table, from) || !CanDropRowOn(table, to))
        return false;
    table.MoveRow(from, to);
    // The row below the moved statement belongs to the cluster it was dropped on.
    const int cc = ClusterNumberColumn(table);
    table.SetCell(cc, to, table.Cells(cc, to + 1));
    ++study.AdjustmentCount;
    AdjustScores(study);
    return true;
}
