#pragma once

#include "AnalysisState.h"
#include "NotebookFlow.h"
#include "Study.h"
#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// What the user's data must be, followed by identity instead of by number: every statement and participant
// gets an id when it is added, so that a rating or a pile that moves to another statement or participant
// shows up, whatever the renumbering did.
struct Reference {
    std::vector<int> statementIds;   // one per data row of SGrid (the blank row of an empty table too)
    std::vector<int> participantIds; // one per data row of UGrid
    struct Sort {
        QString name;
        std::vector<std::vector<int>> piles; // statement ids, pile by pile
    };
    std::vector<Sort> sorts; // one per data row of PGrid; none while the table is its blank row
    std::map<std::pair<int, int>, QStringList>
        ratings;                    // (participant id, statement id) -> ratings, no trailing ""
    std::vector<int> clusterTable;  // statement ids of the statement rows of CGrid, top down
    std::vector<int> adjustedTable; // the same for CGrid2
    int nextId = 1;

    int NewId() { return nextId++; }
};

// What the window's widgets do to the core as the notebook flow shows its steps, for a test that has no
// widgets: the sub-page of "Visualiser" with the bar chart's summary and the map of the sub-page shown
// brought up to date, and the cluster table's rows fitted once after a run, when the reference learns the
// statements of the table the run built.
class ModelView : public NotebookView {
  public:
    ModelView(Study& study, AnalysisState& analysis, Reference& ref)
        : study_(study), analysis_(analysis), ref_(ref) {}

    int displayPage = 0; // the sub-page of "Visualiser"

    // A sub-page of "Visualiser" chosen: its map is computed when the clusters changed since.
    void ShowDisplay(int subPage);

    void DisplayEntered(const QStringList&) override;
    void ClusterTableCut() override;
    void ProjectReplaced() override { displayPage = 0; }

  private:
    Study& study_;
    AnalysisState& analysis_;
    Reference& ref_;
};

// The user at the pages: every handler reads what its widgets would hold (passed in) and calls the core's
// rules as the page's handler calls them; the pages are shown, left and entered by the program's own
// notebook flow. Each handler also tells the reference what the user did.
class ModelUser {
  public:
    ModelUser(const QString& tempDir, UserDialogs& dialogs);

    Study study;
    AnalysisState analysis;
    Reference ref;
    ModelView view{study, analysis, ref};
    NotebookFlow flow;

    // "Participants"
    bool AddUBtnClick(const QString& name, const std::array<QString, 6>& groups);
    bool DeleteUBtnClick(int row);
    void MoreBtnClick();
    void LessBtnClick();
    void UGridEditingDone(int col, int row, const QString& text);
    // "Énoncer"
    bool AddSBtnClick(const QString& text);
    bool DeleteSBtnClick(int row);
    void SGridEditingDone(int row, const QString& text);
    // "Trier": the participant chosen in NameList (an index, -1 for none) and the piles typed.
    void AddPBtnClick(int choice, const QString& piles, bool valid,
                      const std::vector<std::vector<int>>& meant);
    bool DeletePBtnClick(int row);
    // "Prioriser"
    void ZGridEditCellDone(int col, int row, const QString& typed);
    void SpeedButton1Click(const QString& variablesText, int minimum, int maximum);
    // "Grouper"
    void RunClusterClick();
    void NbClusterTyped(int value);
    // "Ajuster"
    void ImportClustersClick();
    void SplitClick(int row, bool above);
    void CGrid2RowMoved(int from, int to);
    void Renommer1Click(int row);
    // The names worksheet: opened on `row`, then `moves` presses of "Suivant >" (positive) or
    // "< Précédent" (negative), each saving the cluster shown; closing saves the last one.
    void Suggererdesnoms1Click(int row, const QString& name, const QString& suggestions, int moves);
    // "Visualiser": the sub-page shown (0 bar chart, 1 and 2 the maps).
    void ShowDisplay(int subPage);
    // The file menu.
    bool Save1Click();
    bool SaveAsClick();
    void New1Click();
    // The path of the project opened, if one was.
    std::optional<QString> Open1Click();

    // What a handler saw go wrong that no table shows afterwards (a sort refused or taken against the rules).
    QStringList problems;

    // The state just before a question that may save (New, Open), for the test to know what a save then
    // wrote.
    Study leavingStudy;
    Reference leavingRef;
    std::optional<QString> leavingOptions; // the options file's text then, when there was one

  private:
    // Before a question that may save: what a save then writes.
    void rememberLeaving();

    UserDialogs& dialogs_;
};

// The statement ids of the statement rows of a cluster table ("No." filled), through the ids of SGrid's
// rows; -1 for a number that names no statement.
std::vector<int> StatementRowIds(const Grid& table, const Reference& ref);

// The text of the running program's options file, when it exists.
std::optional<QString> ReadOptionsFile(const Study& study);
