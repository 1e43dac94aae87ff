/*
 * Drives the program's own page functions the way the widgets would, while keeping a Reference of
 * what each step should leave behind. Each action first asks the flow to open its page and the
 * entry buttons whether the action is offered, and does nothing when either refuses. The reference
 * is updated only after the program's function succeeds. Participants and statements are named in
 * the reference by ids from NewId, held in row order, so that sorts, ratings and cluster orders
 * survive deletions and renumbering. The blank row of an empty table has its own id, which is
 * replaced with a fresh one when the row is filled or when the table becomes blank again.
 * ModelView carries out what the display widgets trigger.
 */
#include "ModelUser.h"

#include "AdjustedTable.h"
#include "ClusterNames.h"
#include "ClusterSummary.h"
#include "EntryButtons.h"
#include "MapComputation.h"
#include "NotebookLoadHooks.h"
#include "Numbers.h"
#include "Participants.h"
#include "ProjectCommands.h"
#include "Ratings.h"
#include "Sorts.h"
#include "StatementRemoval.h"
#include "Statements.h"

#include <QFile>

#include <algorithm>

namespace {

bool isBlankTable(const Grid& grid) {
    // Here a table is blank when it has one data row whose column 1 is empty.
    return grid.RowCount() == 2 && grid.Cells(1, 1).isEmpty();
}

void trimRatings(QStringList& values) {
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
}

} // namespace

std::optional<QString> ReadOptionsFile(const Study& study) {
    QFile file(study.OptionsFile);
    // A file that cannot be opened, a missing one included, gives no text.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Maps the statement rows of a cluster table to reference ids in row order and skips the mean rows
// (empty column 0); an unreadable or out-of-range number gives -1, which matches no id.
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

// ---- what the widgets do -------------------------------------------------------------------------------

void ModelView::ShowDisplay(int subPage) {
    displayPage = subPage;
    // Sub-pages 1 and 2 recompute the 2D or the 3D map only when it is not current; any other
    // sub-page is just recorded.
    if (subPage == 1 && !study_.Map2DCurrent)
        ComputeMDS2(study_, analysis_, {});
    if (subPage == 2 && !study_.Map3DCurrent)
        ComputeMDS3(study_, analysis_, {});
}

// The bar chart reads the adjusted table; a map shown is brought up to date as if just chosen.
void ModelView::DisplayEntered(const QStringList&) {
    analysis_.ClusterSummary = BuildClusterSummaryList(study_.CGrid2);
    ShowDisplay(displayPage);
}

// A run builds the table from the statements as they are; a cut only adds and removes mean rows.
void ModelView::ClusterTableCut() {
    if (!analysis_.FitClusterRows)
        return;
    // Clearing the flag means later cuts keep the statement order recorded here.
    analysis_.FitClusterRows = false;
    ref_.clusterTable = StatementRowIds(study_.CGrid, ref_);
}

ModelUser::ModelUser(const QString& tempDir, UserDialogs& dialogs)
    : flow(study, analysis, dialogs), dialogs_(dialogs) {
    // TempDir keeps a trailing slash so that file names can be appended to it.
    study.TempDir = tempDir + u'/';
    study.OptionsFile = study.TempDir + QStringLiteral("TS.INI");
    // The blank rows of the empty tables each get an id.
    ref.statementIds = {ref.NewId()};
    ref.participantIds = {ref.NewId()};
    flow.SetView(&view);
}

// ---- "Participants" -------------------------------------------------------------------------------------

bool ModelUser::AddUBtnClick(const QString& name, const std::array<QString, 6>& groups) {
    if (!flow.OpenPage(NotebookFlow::Participants))
        return false;
    EntryBoxes boxes;
    boxes.nameS = name;
    boxes.groupS = groups[0];
    // The button is asked about with the name and the first group as typed.
    if (!RefreshButtons(study, boxes).addParticipant)
        return false;
    // Read before adding, since adding fills the blank row instead of appending a row.
    const bool intoBlankRow = isBlankTable(study.UGrid);
    if (!AddParticipant(study, name, groups, dialogs_))
        return false;
    if (intoBlankRow)
        ref.participantIds[0] = ref.NewId();
    else
        ref.participantIds.push_back(ref.NewId());
    return true;
}

bool ModelUser::DeleteUBtnClick(int row) {
    if (!flow.OpenPage(NotebookFlow::Participants))
        return false;
    EntryBoxes boxes;
    boxes.uGridRow = row;
    if (!RefreshButtons(study, boxes).deleteParticipant)
        return false;
    // The row count, name and id are read before the deletion changes the table.
    const bool onlyRow = study.UGrid.RowCount() == 2;
    const QString name = study.UGrid.Cells(1, row);
    const int id = ref.participantIds[std::size_t(row - 1)];
    if (!DeleteParticipant(study, row, dialogs_))
        return false;
    // The participant's ratings go with it.
    std::erase_if(ref.ratings, [id](const auto& entry) { return entry.first.first == id; });
    // The participant's sort goes with it: the first one stored under its name.
    const auto sort = std::find_if(ref.sorts.begin(), ref.sorts.end(),
                                   [&name](const Reference::Sort& s) { return s.name == name; });
    // Nothing is erased when no sort has that name.
    if (sort != ref.sorts.end())
        ref.sorts.erase(sort);
    // Deleting the only row leaves a blank row, which gets a new id.
    if (onlyRow)
        ref.participantIds[0] = ref.NewId();
    else
        ref.participantIds.erase(ref.participantIds.begin() + (row - 1));
    return true;
}

void ModelUser::MoreBtnClick() {
    if (flow.OpenPage(NotebookFlow::Participants) && RefreshButtons(study, {}).moreVisible)
        AddGroupVariable(study, dialogs_);
}

void ModelUser::LessBtnClick() {
    if (flow.OpenPage(NotebookFlow::Participants) && RefreshButtons(study, {}).lessVisible)
        RemoveGroupVariable(study, dialogs_);
}

void ModelUser::UGridEditingDone(int col, int row, const QString& text) {
    if (!flow.OpenPage(NotebookFlow::Participants) || col < 1 || col >= study.UGrid.ColCount() || row < 1 ||
        row >= study.UGrid.RowCount())
        return;
    const QString old = study.UGrid.Cells(1, row);
    // Sorts are renamed only when the name column was edited and the edit accepted; an empty old
    // or new name leaves them unchanged.
    if (!EditParticipantCell(study, col, row, text, dialogs_) || col != 1)
        return;
    // A renamed participant keeps its sort.
    const QString renamed = study.UGrid.Cells(1, row);
    if (!old.isEmpty() && !renamed.isEmpty())
        for (Reference::Sort& sort : ref.sorts)
            if (sort.name == old)
                sort.name = renamed;
}

// ---- "Énoncer" ------------------------------------------------------------------------------------------

bool ModelUser::AddSBtnClick(const QString& text) {
    if (!flow.OpenPage(NotebookFlow::Statements))
        return false;
    EntryBoxes boxes;
    boxes.sMemo = text;
    if (!RefreshButtons(study, boxes).addStatement)
        return false;
    const bool intoBlankRow = isBlankTable(study.SGrid);
    if (!AddStatement(study, text, dialogs_))
        return false;
    if (intoBlankRow)
        ref.statementIds[0] = ref.NewId();
    else
        ref.statementIds.push_back(ref.NewId());
    return true;
}

bool ModelUser::DeleteSBtnClick(int row) {
    if (!flow.OpenPage(NotebookFlow::Statements))
        return false;
    EntryBoxes boxes;
    boxes.sGridRow = row;
    if (!RefreshButtons(study, boxes).deleteStatement)
        return false;
    const bool onlyRow = study.SGrid.RowCount() == 2;
    const int id = ref.statementIds[std::size_t(row - 1)];
    if (!DeleteStatement(study, row, dialogs_))
        return false;
    // The statement's rows also leave the cluster tables, and its id leaves every pile, rating and
    // recorded cluster order.
    RemoveStatementFromClusterTables(study, row);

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

void ModelUser::SGridEditingDone(int row, const QString& text) {
    if (flow.OpenPage(NotebookFlow::Statements))
        EditStatement(study, row, text, dialogs_);
}

// ---- "Trier" --------------------------------------------------------------------------------------------

void ModelUser::AddPBtnClick(int choice, const QString& piles, bool valid,
                             const std::vector<std::vector<int>>& meant) {
    if (!flow.OpenPage(NotebookFlow::Sorts))
        return;
    EntryBoxes boxes;
    // choice indexes the flow's participant list; when it is out of range the box counts as
    // unchosen.
    boxes.nameListChosen = choice >= 0 && choice < flow.UserList().size();
    boxes.memo2 = piles;
    if (!RefreshButtons(study, boxes).addSort)
        return;
    const QString name = flow.UserList()[choice];
    const StoreSortResult result = StoreSort(study, name, piles, dialogs_);
    // valid is what the caller expects. An expected-valid sort that is refused, or an
    // expected-invalid one that is accepted, is recorded as a problem and ends the step.
    if (valid == (result == StoreSortResult::Invalid)) {
        problems << QStringLiteral("the sort « %1 » of %2 statements was %3")
                        .arg(piles)
                        .arg(study.SGrid.RowCount() - 1)
                        .arg(valid ? QStringLiteral("refused") : QStringLiteral("accepted"));
        return;
    }
    // Only a stored sort changes the reference.
    if (result != StoreSortResult::Stored)
        return;
    Reference::Sort sort{name, {}};
    // meant gives the piles by present statement numbers, counted from 1, and they are turned into
    // ids.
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

bool ModelUser::DeletePBtnClick(int row) {
    if (!flow.OpenPage(NotebookFlow::Sorts))
        return false;
    EntryBoxes boxes;
    boxes.pGridRow = row;
    if (!RefreshButtons(study, boxes).deleteSort)
        return false;
    const bool onlyRow = study.PGrid.RowCount() == 2;
    if (!DeleteSort(study, row, dialogs_))
        return false;
    // Deleting the only row leaves the blank row and no sort.
    if (onlyRow)
        ref.sorts.clear();
    else
        ref.sorts.erase(ref.sorts.begin() + (row - 1));
    return true;
}

// ---- "Prioriser" ----------------------------------------------------------------------------------------

void ModelUser::ZGridEditCellDone(int col, int row, const QString& typed) {
    if (!flow.OpenPage(NotebookFlow::Ratings) || col < 2 || col >= study.ZGrid.ColCount() || row < 1 ||
        row >= study.ZGrid.RowCount())
        return;
    ::ZGridEditCellDone(study, col, row, typed, dialogs_);
    const int statements = study.SGrid.RowCount() - 1;
    // row = p × S + s + 1, with p and s counted from 0: with 3 statements, row 5 is the second
    // participant's second statement.
    const int p = (row - 1) / statements;
    const int s = (row - 1) % statements;
    const auto key = std::make_pair(ref.participantIds[std::size_t(p)], ref.statementIds[std::size_t(s)]);
    QStringList& values = ref.ratings[key];
    // The list is padded so that variable col - 2 has a slot, column 2 holding the first variable.
    while (values.size() < col - 1)
        values.append(QString());
    values[col - 2] = study.ZGrid.Cells(col, row);
    trimRatings(values);
    // ratings[key] created the entry, so an entry left without ratings is removed and the map
    // holds rated pairs only.
    if (values.isEmpty())
        ref.ratings.erase(key);
}

void ModelUser::SpeedButton1Click(const QString& variablesText, int minimum, int maximum) {
    if (!flow.OpenPage(NotebookFlow::Ratings))
        return;
    const QStringList names = VariableNamesFromText(variablesText);
    const int before = int(RatingVariables(study).size());
    ApplyRatingVariables(study, names, minimum, maximum, dialogs_);
    const int after = int(RatingVariables(study).size());
    // Only a drop in the number of variables changes the reference: each pair loses the ratings
    // beyond the new count, and pairs left empty are removed.
    if (after >= before)
        return;
    for (auto it = ref.ratings.begin(); it != ref.ratings.end();) {
        QStringList& values = it->second;
        if (values.size() > after)
            values.resize(after);
        trimRatings(values);
        it = values.isEmpty() ? ref.ratings.erase(it) : std::next(it);
    }
}

// ---- "Grouper" ------------------------------------------------------------------------------------------

void ModelUser::RunClusterClick() {
    if (flow.OpenPage(NotebookFlow::Clusters))
        flow.RunClustering();
}

// The box is shown with its page, before the first run too.
void ModelUser::NbClusterTyped(int value) {
    if (flow.OpenPage(NotebookFlow::Clusters))
        flow.SetClusterCount(value);
}

// ---- "Ajuster" ------------------------------------------------------------------------------------------

void ModelUser::ImportClustersClick() {
    if (!flow.OpenPage(NotebookFlow::Adjust) || !::ImportClustersClick(study, dialogs_))
        return;
    // After an import the adjusted table has the cluster table's statement order.
    ref.adjustedTable = ref.clusterTable;
    view.displayPage = 0; // the window shows the bar chart of the new table
}

void ModelUser::SplitClick(int row, bool above) {
    if (!flow.OpenPage(NotebookFlow::Adjust) || !study.AdjustedTablePresent)
        return;
    const SplitCommands offered = UpdateSplitCommands(study.CGrid2, row);
    // Only the commands offered for the row are run.
    if (above && offered.above)
        Splitabove1Click(study, row);
    if (!above && offered.below)
        Splitbelow1Click(study, row);
}

void ModelUser::CGrid2RowMoved(int from, int to) {
    if (!flow.OpenPage(NotebookFlow::Adjust) || !study.AdjustedTablePresent ||
        !CanStartRowMove(study.CGrid2, from) || !CanDropRowOn(study.CGrid2, to))
        return;
    // The rows as the user sees them: the statements by id, the mean rows as 0.
    std::vector<int> rows(std::size_t(study.CGrid2.RowCount()), 0);
    // Statement rows take the recorded ids in order, or -1 once the recorded list runs out; index
    // 0, the header, stays 0.
    std::size_t next = 0;
    for (int r = 1; r < study.CGrid2.RowCount(); ++r)
        if (!IsMeanRow(study.CGrid2, r))
            rows[std::size_t(r)] = next < ref.adjustedTable.size() ? ref.adjustedTable[next++] : -1;
    // The list is moved only after the program's move succeeded, by the same erase and insert:
    // rows [0, a, b, 0, c, 0] moved from 1 to 4 become [0, b, 0, c, a, 0], recorded as b, c, a.
    if (!::CGrid2RowMoved(study, from, to))
        return;
    const int moved = rows[std::size_t(from)];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, moved);
    ref.adjustedTable.clear();
    for (int id : rows)
        if (id != 0)
            ref.adjustedTable.push_back(id);
}

void ModelUser::Renommer1Click(int row) {
    if (flow.OpenPage(NotebookFlow::Adjust) && study.AdjustedTablePresent)
        ::Renommer1Click(study, row, dialogs_);
}

void ModelUser::Suggererdesnoms1Click(int row, const QString& name, const QString& suggestions, int moves) {
    if (!flow.OpenPage(NotebookFlow::Adjust) || !study.AdjustedTablePresent || row < 1)
        return;
    // The sheet opens on the cluster of row with the typed name and suggestions. Each move saves
    // the current sheet before going to the next or previous cluster, and the moves stop where
    // that way is not offered.
    ClusterSheet sheet = RecoverNames(study.CGrid2, row);
    sheet.name = name;
    sheet.suggestions = suggestions;
    for (int step = 0; step < std::abs(moves); ++step) {
        const NamesNavigation offered = Checkbuttons(study.CGrid2, sheet.CurrentClusterRow);
        if (moves > 0 ? !offered.next : !offered.previous)
            break;
        SaveNames(study, sheet);
        const int to = moves > 0 ? NextClusterRow(study.CGrid2, sheet.CurrentClusterRow)
                                 : PreviousClusterRow(study.CGrid2, sheet.CurrentClusterRow);
        sheet = RecoverNames(study.CGrid2, to);
    }
    // The last sheet is always saved and the study marked modified, even when moves is 0.
    SaveNames(study, sheet);
    study.Modified = true;
}

// ---- "Visualiser" ---------------------------------------------------------------------------------------

void ModelUser::ShowDisplay(int subPage) {
    // Choosing the sub-page already shown does nothing.
    if (flow.OpenPage(NotebookFlow::Display) && subPage != view.displayPage)
        view.ShowDisplay(subPage);
}

// ---- the file menu --------------------------------------------------------------------------------------

bool ModelUser::Save1Click() {
    return flow.SaveProject();
}

bool ModelUser::SaveAsClick() {
    return flow.SaveProjectAs();
}

void ModelUser::rememberLeaving() {
    // Takes a snapshot of the study, the reference and the options text just before the project is
    // left.
    leavingStudy = study;
    leavingRef = ref;
    leavingOptions = ReadOptionsFile(study);
}

// The first page is shown before the state is remembered, so that it holds the ratings written back; the
// flow then finds itself there already and asks its question.
void ModelUser::New1Click() {
    flow.OpenPage(NotebookFlow::Participants);
    rememberLeaving();
    if (!flow.LeaveProject())
        return;
    // The reference starts over but keeps nextId, so no id is ever reused.
    ref = Reference{{}, {}, {}, {}, {}, {}, ref.nextId};
    ref.statementIds = {ref.NewId()};
    ref.participantIds = {ref.NewId()};
    flow.NewProject();
}

std::optional<QString> ModelUser::Open1Click() {
    flow.OpenPage(NotebookFlow::Participants);
    rememberLeaving();
    if (!flow.LeaveProject())
        return std::nullopt;
    // No chosen path or a failed open gives no result; otherwise the opened path is returned.
    const std::optional<QString> path = dialogs_.PickFileToOpen(kProjectFilter);
    NotebookLoadHooks hooks(flow, analysis, dialogs_);
    if (!path || !flow.OpenProjectFile(*path, hooks))
        return std::nullopt;
    return path;
}
