/*
 * Drives the core's page rules the way the window's handlers do, for a test with no widgets, and
 * keeps a Reference of statement and participant ids in step with each change that succeeds.
 * Nearly every handler first moves to its page through ShowPage, then asks RefreshButtons whether
 * its button is enabled, calls the core rule, and updates the reference only when that rule
 * reports success. Moving between pages runs leavingPage and then notebookChange, which rebuild
 * the rating list, the name list, the spin edit's state and the display summary. The study,
 * analysis, reference, name list, spin value and maximum, and display sub-page are shared by all
 * the handlers.
 */
#include "ModelWindow.h"

#include "AdjustedTable.h"
#include "AnalysisLoadHooks.h"
#include "ClusterNames.h"
#include "ClusterRun.h"
#include "ClusterSummary.h"
#include "EntryButtons.h"
#include "MapComputation.h"
#include "NotebookRules.h"
#include "Numbers.h"
#include "PageAccess.h"
#include "Participants.h"
#include "ProjectCommands.h"
#include "ProjectFile.h"
#include "Ratings.h"
#include "Sorts.h"
#include "StatementRatings.h"
#include "StatementRemoval.h"
#include "Statements.h"
#include "UserList.h"

#include <QFile>

#include <algorithm>

namespace {

// A table that has only its header row and one data row with an empty first cell is the blank
// table shown before the first entry; adding to it fills that row instead of appending one.
bool isBlankTable(const Grid& grid) {
    return grid.RowCount() == 2 && grid.Cells(1, 1).isEmpty();
}

// Drops trailing empty values so a rating list matches the reference's form; {"3", "", ""} becomes
// {"3"} and {"", ""} becomes empty.
void trimRatings(QStringList& values) {
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
}

// The window's hooks of a project being read: the participant choices are filled again.
class WindowHooks : public AnalysisLoadHooks {
  public:
    WindowHooks(AnalysisState& analysis, UserDialogs& dialogs, QStringList& nameList)
        : AnalysisLoadHooks(analysis, dialogs), nameList_(nameList) {}
    // Refills the window's own name list, held by reference, while a project is read.
    void GetUserList(Study& study) override { nameList_ = ::GetUserList(study); }

  private:
    QStringList& nameList_;
};

} // namespace

// An options file that cannot be opened, missing ones included, gives nullopt; otherwise its whole
// content is decoded as UTF-8.
std::optional<QString> ReadOptionsFile(const Study& study) {
    QFile file(study.OptionsFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Rows with an empty first column are mean rows and are skipped. With statementIds {7, 9, 12},
// "No." 2 gives 9, while "0", "4" or a non-number gives -1.
std::vector<int> StatementRowIds(const Grid& table, const Reference& ref) {
    std::vector<int> ids;
    for (int r = 1; r < table.RowCount(); ++r) {
        if (table.Cells(0, r).isEmpty())
            continue;
        const std::optional<int> number = ParseInteger(table.Cells(0, r));
        ids.push_back(number && *number >= 1 && *number <= int(ref.statementIds.size())
                          ? ref.statementIds[std::size_t(*number - 1)]
                          : -1);
    }
    return ids;
}

ModelWindow::ModelWindow(const QString& tempDir, UserDialogs& dialogs) : dialogs_(dialogs) {
    // The options file lives in the temporary directory, so each test gets its own.
    study.TempDir = tempDir + u'/';
    study.OptionsFile = study.TempDir + QStringLiteral("TS.INI");
    // One id each for the blank data rows of the empty SGrid and UGrid.
    ref.statementIds = {ref.NewId()};
    ref.participantIds = {ref.NewId()};
}

// ---- the notebook ---------------------------------------------------------------------------------------

bool ModelWindow::ShowPage(int index) {
    // Staying on the same page neither leaves nor re-enters it.
    if (index == page)
        return true;
    // A disabled page still runs the leaving step, yet the current page stays; leaving "Prioriser"
    // for a disabled page rebuilds the rating list but keeps "Prioriser" shown.
    if (!CheckAccess(study).pageEnabled[index]) {
        leavingPage();
        return false;
    }
    // The page is set before notebookChange, so handlers called from entering (such as
    // ShowDisplay) find themselves already on the new page.
    leavingPage();
    page = index;
    notebookChange(index);
    return true;
}

void ModelWindow::leavingPage() {
    if (page == Ratings)
        RebuildRatingList(study);
}

void ModelWindow::notebookChange(int index) {
    // Relies on the page order: every page from "Trier" onward uses the name list.
    if (index >= Sorts)
        nameList = GetUserList(study);
    if (index == Clusters) {
        const bool changed = EnterClusterPage(study);
        // The spin edit's value and maximum follow without a signal, then its value is set with one.
        spinValue =
            std::clamp(std::min(spinValue, study.NbClusterMax), Study::kNbClusterMin, study.NbClusterMax);
        spinMaximum = study.NbClusterMax;
        setSpinValue(study.NbCluster);
        // setSpinValue reacts only when the value differs, so a cluster change found on entry with
        // an unchanged value is pushed through explicitly. With spinValue 5 and NbClusterMax 4,
        // the value silently drops to 4; if NbCluster is 4 and the clusters changed,
        // nbClusterChange(4) runs directly.
        if (changed && spinValue == study.NbCluster)
            nbClusterChange(study.NbCluster);
    }
    if (index == Ratings)
        BuildRatingTable(study, dialogs_);
    if (index == Display) {
        ChartVariables(study);
        analysis.ClusterSummary = BuildClusterSummaryList(study.CGrid2);
        const int shown = displayPage;
        // Resetting to 0 makes ShowDisplay treat the remembered sub-page as new, so a stale map is
        // recomputed on entry.
        displayPage = 0;
        if (shown != 0)
            ShowDisplay(shown);
    }
}

// ---- "Participants" -------------------------------------------------------------------------------------

bool ModelWindow::AddUBtnClick(const QString& name, const std::array<QString, 6>& groups) {
    if (!ShowPage(Participants))
        return false;
    EntryBoxes boxes;
    boxes.nameS = name;
    boxes.groupS = groups[0];
    // The enabled state is computed from the name and the first group only, as the boxes would
    // hold them.
    if (!RefreshButtons(study, boxes).addParticipant)
        return false;
    // Read before AddParticipant, which fills the blank row.
    const bool intoBlankRow = isBlankTable(study.UGrid);
    if (!AddParticipant(study, name, groups, dialogs_))
        return false;
    if (intoBlankRow)
        ref.participantIds[0] = ref.NewId();
    else
        ref.participantIds.push_back(ref.NewId());
    return true;
}

bool ModelWindow::DeleteUBtnClick(int row) {
    if (!ShowPage(Participants))
        return false;
    EntryBoxes boxes;
    boxes.uGridRow = row;
    if (!RefreshButtons(study, boxes).deleteParticipant)
        return false;
    // Deleting the only participant leaves the blank row, whose id is renewed rather than erased,
    // keeping one id per data row.
    const bool onlyRow = study.UGrid.RowCount() == 2;
    const QString name = study.UGrid.Cells(1, row);
    // Name and id are read before deletion, while the row still holds them.
    const int id = ref.participantIds[std::size_t(row - 1)];
    if (!DeleteParticipant(study, row, dialogs_))
        return false;
    // Every rating given by the participant goes with it.
    std::erase_if(ref.ratings, [id](const auto& entry) { return entry.first.first == id; });
    // The participant's sort goes with it: the first one stored under its name.
    const auto sort = std::find_if(ref.sorts.begin(), ref.sorts.end(),
                                   [&name](const Reference::Sort& s) { return s.name == name; });
    if (sort != ref.sorts.end())
        ref.sorts.erase(sort);
    if (onlyRow)
        ref.participantIds[0] = ref.NewId();
    else
        ref.participantIds.erase(ref.participantIds.begin() + (row - 1));
    return true;
}

void ModelWindow::MoreBtnClick() {
    // Default boxes suffice: the more and less buttons depend only on the study.
    if (ShowPage(Participants) && RefreshButtons(study, {}).moreVisible)
        AddGroupVariable(study, dialogs_);
}

void ModelWindow::LessBtnClick() {
    if (ShowPage(Participants) && RefreshButtons(study, {}).lessVisible)
        RemoveGroupVariable(study, dialogs_);
}

void ModelWindow::UGridEditingDone(int col, int row, const QString& text) {
    // Column 0 and the header row are not editable.
    if (!ShowPage(Participants) || col < 1 || col >= study.UGrid.ColCount() || row < 1 ||
        row >= study.UGrid.RowCount())
        return;
    const QString old = study.UGrid.Cells(1, row);
    // Only the name column (1) can affect the reference.
    if (!EditParticipantCell(study, col, row, text, dialogs_) || col != 1)
        return;
    // A renamed participant keeps its sort.
    const QString renamed = study.UGrid.Cells(1, row);
    // Renames to or from an empty name leave the sorts as they are; otherwise every sort under the
    // old name follows.
    if (!old.isEmpty() && !renamed.isEmpty())
        for (Reference::Sort& sort : ref.sorts)
            if (sort.name == old)
                sort.name = renamed;
}

// ---- "Énoncer" ------------------------------------------------------------------------------------------

bool ModelWindow::AddSBtnClick(const QString& text) {
    if (!ShowPage(Statements))
        return false;
    EntryBoxes boxes;
    boxes.sMemo = text;
    if (!RefreshButtons(study, boxes).addStatement)
        return false;
    // Read before AddStatement, which fills the blank row.
    const bool intoBlankRow = isBlankTable(study.SGrid);
    if (!AddStatement(study, text, dialogs_))
        return false;
    if (intoBlankRow)
        ref.statementIds[0] = ref.NewId();
    else
        ref.statementIds.push_back(ref.NewId());
    return true;
}

bool ModelWindow::DeleteSBtnClick(int row) {
    if (!ShowPage(Statements))
        return false;
    EntryBoxes boxes;
    boxes.sGridRow = row;
    if (!RefreshButtons(study, boxes).deleteStatement)
        return false;
    const bool onlyRow = study.SGrid.RowCount() == 2;
    const int id = ref.statementIds[std::size_t(row - 1)];
    if (!DeleteStatement(study, row, dialogs_))
        return false;
    // The cluster tables lose the deleted statement's row after SGrid does.
    RemoveStatementFromClusterTables(study, row);

    // The statement's id leaves every pile, rating and cluster table, so the remaining entries
    // stay tied to their own statements.
    for (Reference::Sort& sort : ref.sorts)
        for (std::vector<int>& pile : sort.piles)
            std::erase(pile, id);
    std::erase_if(ref.ratings, [id](const auto& entry) { return entry.first.second == id; });
    std::erase(ref.clusterTable, id);
    std::erase(ref.adjustedTable, id);
    if (onlyRow)
        ref.statementIds[0] = ref.NewId();
    else
        ref.statementIds.erase(ref.statementIds.begin() + (row - 1));
    return true;
}

void ModelWindow::SGridEditingDone(int row, const QString& text) {
    // An edited statement keeps its id, so the reference needs no change.
    if (ShowPage(Statements))
        EditStatement(study, row, text, dialogs_);
}

// ---- "Trier" --------------------------------------------------------------------------------------------

void ModelWindow::AddPBtnClick(int choice, const QString& piles, bool valid,
                               const std::vector<std::vector<int>>& meant) {
    if (!ShowPage(Sorts))
        return;
    EntryBoxes boxes;
    // An out-of-range choice disables the button, so nameList is indexed only with a valid choice.
    boxes.nameListChosen = choice >= 0 && choice < nameList.size();
    boxes.memo2 = piles;
    if (!RefreshButtons(study, boxes).addSort)
        return;
    const QString name = nameList[choice];
    const StoreSortResult result = StoreSort(study, name, piles, dialogs_);
    // valid is what the test expects; when the core's verdict disagrees, the problem is recorded
    // and the reference is left alone. Expecting valid and getting Invalid reports "refused".
    if (valid == (result == StoreSortResult::Invalid)) {
        problems << QStringLiteral("the sort « %1 » of %2 statements was %3")
                        .arg(piles)
                        .arg(study.SGrid.RowCount() - 1)
                        .arg(valid ? QStringLiteral("refused") : QStringLiteral("accepted"));
        return;
    }
    // Any other outcome besides Stored leaves the reference unchanged.
    if (result != StoreSortResult::Stored)
        return;
    Reference::Sort sort{name, {}};
    // The meant piles hold 1-based statement numbers, turned into ids here.
    for (const std::vector<int>& pile : meant) {
        sort.piles.emplace_back();
        for (int s : pile)
            sort.piles.back().push_back(ref.statementIds[std::size_t(s - 1)]);
    }
    // The participant's sort is replaced: the last one stored under the name.
    for (auto it = ref.sorts.rbegin(); it != ref.sorts.rend(); ++it)
        if (it->name == name) {
            *it = std::move(sort);
            return;
        }
    ref.sorts.push_back(std::move(sort));
}

bool ModelWindow::DeletePBtnClick(int row) {
    if (!ShowPage(Sorts))
        return false;
    EntryBoxes boxes;
    boxes.pGridRow = row;
    if (!RefreshButtons(study, boxes).deleteSort)
        return false;
    // Deleting the only sort leaves PGrid's blank row, which has no sort in the reference.
    const bool onlyRow = study.PGrid.RowCount() == 2;
    if (!DeleteSort(study, row, dialogs_))
        return false;
    if (onlyRow)
        ref.sorts.clear();
    else
        ref.sorts.erase(ref.sorts.begin() + (row - 1));
    return true;
}

// ---- "Prioriser" ----------------------------------------------------------------------------------------

void ModelWindow::ZGridEditCellDone(int col, int row, const QString& typed) {
    // Columns 0 and 1 hold no ratings.
    if (!ShowPage(Ratings) || col < 2 || col >= study.ZGrid.ColCount() || row < 1 ||
        row >= study.ZGrid.RowCount())
        return;
    ::ZGridEditCellDone(study, col, row, typed, dialogs_);
    // ZGrid has one row per participant and statement, participant by participant; with 3
    // statements, row 5 gives p = 1 and s = 1, the second participant's second statement.
    const int statements = study.SGrid.RowCount() - 1;
    const int p = (row - 1) / statements;
    const int s = (row - 1) % statements;
    const auto key = std::make_pair(ref.participantIds[std::size_t(p)], ref.statementIds[std::size_t(s)]);
    // A missing entry is created here and padded so that column col maps to index col - 2; column
    // 4 pads the list to 3 values and sets index 2.
    QStringList& values = ref.ratings[key];
    while (values.size() < col - 1)
        values.append(QString());
    // The cell is read back after the core rule, which may have refused or changed what was typed.
    values[col - 2] = study.ZGrid.Cells(col, row);
    trimRatings(values);
    if (values.isEmpty())
        ref.ratings.erase(key);
}

void ModelWindow::SpeedButton1Click(const QString& variablesText, int minimum, int maximum) {
    if (!ShowPage(Ratings))
        return;
    const QStringList names = VariableNamesFromText(variablesText);
    // Only a fall in the number of rating variables touches the reference; with 3 variables cut to
    // 1, {"2", "", "5"} becomes {"2"}.
    const int before = int(RatingVariables(study).size());
    ApplyRatingVariables(study, names, minimum, maximum, dialogs_);
    const int after = int(RatingVariables(study).size());
    if (after >= before)
        return;
    for (auto it = ref.ratings.begin(); it != ref.ratings.end();) {
        QStringList& values = it->second;
        if (values.size() > after)
            values.resize(after);
        trimRatings(values);
        // Entries left empty are erased, keeping the map free of empty lists.
        it = values.isEmpty() ? ref.ratings.erase(it) : std::next(it);
    }
}

// ---- "Grouper" ------------------------------------------------------------------------------------------

void ModelWindow::clusterTableChanged(bool ran) {
    // A run builds the table from the statements as they are; a cut only adds and removes mean rows.
    if (ran)
        ref.clusterTable = StatementRowIds(study.CGrid, ref);
}

void ModelWindow::RunClusterClick() {
    if (!ShowPage(Clusters))
        return;
    if (!::RunClusterClick(study, analysis, dialogs_))
        return;
    // Rows are fitted once after a run; the spin value follows the run's count without triggering
    // another change.
    analysis.FitClusterRows = false;
    spinValue = std::clamp(study.NbCluster, Study::kNbClusterMin, spinMaximum);
    clusterTableChanged(true);
}

void ModelWindow::NbClusterTyped(int value) {
    // Typing a count does nothing until a cluster table exists.
    if (ShowPage(Clusters) && study.ClusterTablePresent)
        setSpinValue(value);
}

void ModelWindow::setSpinValue(int value) {
    // Like the spin edit: the value is clamped, and only a real change triggers nbClusterChange.
    value = std::clamp(value, Study::kNbClusterMin, spinMaximum);
    if (value == spinValue)
        return;
    spinValue = value;
    nbClusterChange(value);
}

void ModelWindow::nbClusterChange(int value) {
    // Read before NBClusterChange, which may compute the tree; a cut made while no tree was in
    // memory rebuilt the table from the statements, so the reference relearns its rows.
    const bool treeInMemory = study.ClustersComputed;
    const ClusterCountOutcome outcome = NBClusterChange(study, analysis, value, dialogs_);
    if (outcome == ClusterCountOutcome::Cut)
        analysis.FitClusterRows = false;
    // The core may change or refuse the count, so the spin value follows NbCluster.
    spinValue = std::clamp(study.NbCluster, Study::kNbClusterMin, spinMaximum);
    if (outcome == ClusterCountOutcome::Cut)
        clusterTableChanged(!treeInMemory);
}

// ---- "Ajuster" ------------------------------------------------------------------------------------------

void ModelWindow::ImportClustersClick() {
    if (!ShowPage(Adjust) || !::ImportClustersClick(study, dialogs_))
        return;
    // An imported adjusted table starts with the cluster table's statements in the same order, and
    // the display goes back to its bar chart.
    ref.adjustedTable = ref.clusterTable;
    displayPage = 0;
}

void ModelWindow::SplitClick(int row, bool above) {
    if (!ShowPage(Adjust) || !study.AdjustedTablePresent)
        return;
    // A split runs only when the row offers it on that side.
    const SplitCommands offered = UpdateSplitCommands(study.CGrid2, row);
    if (above && offered.above)
        Splitabove1Click(study, row);
    if (!above && offered.below)
        Splitbelow1Click(study, row);
}

void ModelWindow::CGrid2RowMoved(int from, int to) {
    if (!ShowPage(Adjust) || !study.AdjustedTablePresent || !CanStartRowMove(study.CGrid2, from) ||
        !CanDropRowOn(study.CGrid2, to))
        return;
    // The rows as the user sees them: the statements by id, the mean rows as 0.
    std::vector<int> rows(std::size_t(study.CGrid2.RowCount()), 0);
    // Ids go to non-mean rows in order; a statement row beyond the known ids gets -1. Row 0 (the
    // header) stays 0.
    std::size_t next = 0;
    for (int r = 1; r < study.CGrid2.RowCount(); ++r)
        if (!IsMeanRow(study.CGrid2, r))
            rows[std::size_t(r)] = next < ref.adjustedTable.size() ? ref.adjustedTable[next++] : -1;
    // The mapping is built before the core reorders CGrid2.
    if (!::CGrid2RowMoved(study, from, to))
        return;
    // The move is replayed by erasing at from and inserting at to. Rows [0, a, 0, b, c] moved from
    // 4 to 1 become [0, c, a, 0, b], giving the adjusted table c, a, b.
    const int moved = rows[std::size_t(from)];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, moved);
    ref.adjustedTable.clear();
    for (int id : rows)
        if (id != 0)
            ref.adjustedTable.push_back(id);
}

void ModelWindow::Renommer1Click(int row) {
    if (ShowPage(Adjust) && study.AdjustedTablePresent)
        ::Renommer1Click(study, row, dialogs_);
}

void ModelWindow::Suggererdesnoms1Click(int row, const QString& name, const QString& suggestions, int moves) {
    // Row 0 is the header and has no names sheet.
    if (!ShowPage(Adjust) || !study.AdjustedTablePresent || row < 1)
        return;
    ClusterSheet sheet = RecoverNames(study.CGrid2, row);
    sheet.name = name;
    sheet.suggestions = suggestions;
    // Each press checks that it is offered from the current cluster and stops early at the end;
    // the typed name and suggestions apply only to the first sheet, later ones being recovered
    // from the table.
    for (int step = 0; step < std::abs(moves); ++step) {
        const NamesNavigation offered = Checkbuttons(study.CGrid2, sheet.CurrentClusterRow);
        if (moves > 0 ? !offered.next : !offered.previous)
            break;
        SaveNames(study, sheet);
        const int to = moves > 0 ? NextClusterRow(study.CGrid2, sheet.CurrentClusterRow)
                                 : PreviousClusterRow(study.CGrid2, sheet.CurrentClusterRow);
        sheet = RecoverNames(study.CGrid2, to);
    }
    // Closing saves the sheet shown, and the study is marked modified even when no press moved it.
    SaveNames(study, sheet);
    study.Modified = true;
}

// ---- "Visualiser" ---------------------------------------------------------------------------------------

void ModelWindow::ShowDisplay(int subPage) {
    // Reselecting the shown sub-page does nothing; a map is computed only when it is not current.
    if (!ShowPage(Display) || subPage == displayPage)
        return;
    displayPage = subPage;
    if (subPage == 1 && !study.Map2DCurrent)
        ComputeMDS2(study, analysis, {});
    if (subPage == 2 && !study.Map3DCurrent)
        ComputeMDS3(study, analysis, {});
}

// ---- the file menu --------------------------------------------------------------------------------------

bool ModelWindow::Save1Click() {
    // The rating list is rebuilt from ZGrid first when "Prioriser" is shown, so the save writes
    // what was typed there.
    leavingPage();
    return SaveCommand(study, dialogs_);
}

bool ModelWindow::SaveAsClick() {
    leavingPage();
    return SaveAsCommand(study, dialogs_);
}

void ModelWindow::New1Click() {
    // Moving to "Participants" first runs the leaving step, so the snapshot taken below holds the
    // rebuilt ratings.
    ShowPage(Participants);
    leavingStudy = study;
    leavingRef = ref;
    leavingOptions = ReadOptionsFile(study);
    if (!MayLeaveProject(study, dialogs_))
        return;
    NewProject(study);
    // The id counter carries over, so no id from the previous project is reused.
    ref = Reference{{}, {}, {}, {}, {}, {}, ref.nextId};
    ref.statementIds = {ref.NewId()};
    ref.participantIds = {ref.NewId()};
    projectReplaced();
}

std::optional<QString> ModelWindow::Open1Click() {
    ShowPage(Participants);
    leavingStudy = study;
    leavingRef = ref;
    leavingOptions = ReadOptionsFile(study);
    if (!MayLeaveProject(study, dialogs_))
        return std::nullopt;
    // A cancelled pick or a failed read returns nullopt.
    const std::optional<QString> path = dialogs_.PickFileToOpen(kProjectFilter);
    if (!path || !openProject(*path))
        return std::nullopt;
    return path;
}

bool ModelWindow::openProject(const QString& path) {
    // The hooks refill nameList while the project loads.
    WindowHooks hooks(analysis, dialogs_, nameList);
    if (!OpenProject(study, path, dialogs_, hooks))
        return false;
    projectReplaced();
    // Rating faults are reported after the window has been reset to the new project.
    ReportRatingFaults(study, dialogs_);
    return true;
}

void ModelWindow::projectReplaced() {
    // The spin value follows the new count, the display returns to its bar chart, and the name
    // list is rebuilt for the new participants.
    spinValue = std::clamp(study.NbCluster, Study::kNbClusterMin, spinMaximum);
    displayPage = 0;
    ShowPage(Participants);
    nameList = GetUserList(study);
}
