#pragma once

#include "AnalysisState.h"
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

// The main window without widgets: every handler reads what its widgets would hold (passed in), calls the
// core's rules in the order TForm1 and its pages call them, and keeps what the widgets keep between steps
// (the page shown, the spin edit's value and maximum, the participant choices of "Trier"). Each handler also
// tells the reference what the user did.
class ModelWindow {
  public:
    enum Page { Participants, Statements, Sorts, Ratings, Clusters, Adjust, Display };

    ModelWindow(const QString& tempDir, UserDialogs& dialogs);

    Study study;
    AnalysisState analysis;
    Reference ref;
    int page = Participants;
    int displayPage = 0; // the sub-page of "Visualiser"
    int spinValue = 10;
    int spinMaximum = Study::kNbClusterLimit;
    QStringList nameList; // the choices of "Trier"

    // The notebook: a tab that is not enabled refuses the change, but the page is left all the same.
    bool ShowPage(int index);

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
    void leavingPage();
    void notebookChange(int index);
    void nbClusterChange(int value);
    void setSpinValue(int value);
    void projectReplaced();
    bool openProject(const QString& path);
    void clusterTableChanged(bool ran);

    UserDialogs& dialogs_;
};

// The statement ids of the statement rows of a cluster table ("No." filled), through the ids of SGrid's
// rows; -1 for a number that names no statement.
std::vector<int> StatementRowIds(const Grid& table, const Reference& ref);

// The text of the running program's options file, when it exists.
std::optional<QString> ReadOptionsFile(const Study& study);
