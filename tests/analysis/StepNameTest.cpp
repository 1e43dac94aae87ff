/*
 * Checks that StepName, given the study before and after one edit and whether options changed,
 * names the edit by its cause, as the undo and redo commands show it. Every case starts from a
 * fresh session study whose clusters are cut and imported. Its prepare step may reshape that
 * study, which is then copied, and the copy gets one edit through the functions the pages call,
 * with ScriptedDialogs answering any question. A second test covers an empty table's blank row,
 * which counts as no statement.
 */
#include "StepName.h"

#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "ClusterNames.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "ComparisonSetup.h"
#include "Participants.h"
#include "Ratings.h"
#include "ScriptedDialogs.h"
#include "Sorts.h"
#include "StatementRemoval.h"
#include "Statements.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Eight statements sorted by four participants, grouped, cut and adjusted: every page has something to
// change.
Study sessionStudy(AnalysisState& analysis) {
    // Four sorts of the eight statements and a ratings store of one variable with two lines.
    Study study = ClusterStudy(
        NumberedStatements(8),
        {"1 2 3\r\n4 5\r\n6 7 8", "1 2\r\n3 4 5\r\n6 7 8", "1 2 3 4\r\n5 6\r\n7 8", "1 2 3\r\n4 5 6\r\n7 8"},
        {"1\tPriorite", "1\t1\t5", "2\t4\t3"});
    // The run, the cut into three clusters and the import share one ScriptedDialogs; Modified is
    // then cleared so each case starts unchanged.
    ScriptedDialogs dialogs;
    RunClusterClick(study, analysis, dialogs);
    NBClusterChange(study, analysis, 3, dialogs);
    ImportClustersClick(study, dialogs);
    study.Modified = false;
    return study;
}

// The row of the adjusted table where statement `s` is shown.
int adjustedRow(const Study& study, int s) {
    for (int r = 1; r < study.CGrid2.RowCount(); ++r)
        if (study.CGrid2.Cells(0, r) == QString::number(s))
            return r;
    // -1 when no row shows s.
    return -1;
}

// Two subgroups for the comparison steps.
void withSubgroups(Study& study) {
    study.Comparisons.subgroups = {
        {QStringLiteral("Soins"), {{QStringLiteral("Groupe"), {QStringLiteral("S")}}}},
        {QStringLiteral("Direction"), {}}};
}

} // namespace

// Each edit made by the rule the page calls; the name is the one "Annuler" and "Rétablir" then show.
TEST(StepName, NamesEachEditOfTheUserAfterItsCause) {
    struct Case {
        // Compared as a std::string with StepName's result.
        const char* expected;
        std::function<void(Study&, AnalysisState&, ScriptedDialogs&)> edit;
        // Passed straight to StepName as its third argument.
        bool optionsChanged = false;
        std::function<void(Study&)> prepare = {}; // the state before the edit, when the session's will not do
    };
    const Case cases[] = {
        {"l'ajout de l'énoncé 9",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) { AddStatement(s, QStringLiteral("NOUVEAU"), d); }},
        {"la suppression de l'énoncé 3",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             // One yes answers the deletion's confirmation; the removal from the cluster tables
             // that follows still leaves the step named as the deletion alone.
             d.yesNoAnswers = {true};
             DeleteStatement(s, 3, d);
             RemoveStatementFromClusterTables(s, 3);
         }},
        {"la modification de l'énoncé 4",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             EditStatement(s, 4, QStringLiteral("AUTRE"), d);
         }},
        {"l'ajout du participant 5",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             // The session has four participants, so the one added is number 5.
             AddParticipant(s, QStringLiteral("Jean"), {"G"}, d);
         }},
        {"la suppression du participant 3",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             d.yesNoAnswers = {true};
             DeleteParticipant(s, 3, d);
         }},
        {"la modification du participant 2",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             EditParticipantCell(s, 2, 2, QStringLiteral("Autre groupe"), d);
         }},
        {"l'ajout d'une variable de groupe",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             // The input answer is the new variable's name.
             d.inputAnswers = {QStringLiteral("Service")};
             AddGroupVariable(s, d);
         }},
        {"le tri de P2",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             d.yesNoAnswers = {true}; // the sort replaces the one stored
             StoreSort(s, QStringLiteral("P2"), QStringLiteral("1 2 3 4\n5 6 7 8"), d);
         }},
        {"la suppression du tri de P4",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             d.yesNoAnswers = {true};
             DeleteSort(s, 4, d);
         }},
        {"la modification des scores",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             // One cell of the ratings table edited: the name speaks of the scores, with no
             // statement or participant named.
             ZGridEditCellDone(s, 2, 5, QStringLiteral("4"), d);
         }},
        {"le regroupement", [](Study& s, AnalysisState& a, ScriptedDialogs& d) { RunClusterClick(s, a, d); },
         false,
         [](Study& s) { // other sorts since the last run, and no adjustments to ask about
             s.PGrid.SetCell(2, 1, QStringLiteral("1 8\r\n2 7\r\n3 6\r\n4 5"));
             s.AdjustmentCount = 0;
         }},
        {"le découpage en 4 grappes",
         [](Study& s, AnalysisState& a, ScriptedDialogs& d) { NBClusterChange(s, a, 4, d); }},
        {"le découpage en 1 grappe",
         [](Study& s, AnalysisState& a, ScriptedDialogs& d) { NBClusterChange(s, a, 1, d); }},
        {"la scission d'une grappe",
         [](Study& s, AnalysisState&, ScriptedDialogs&) {
             // Each row is tried until Splitbelow1Click reports a split, so the first row that can
             // split is the one used.
             for (int r = 1; r < s.CGrid2.RowCount(); ++r)
                 if (Splitbelow1Click(s, r))
                     return;
         }},
        {"le déplacement d'un énoncé",
         [](Study& s, AnalysisState&, ScriptedDialogs&) {
             // The row of the statement shown first is moved to the row before the last.
             CGrid2RowMoved(s, adjustedRow(s, s.CGrid2.Cells(0, 1).toInt()), s.CGrid2.RowCount() - 2);
         }},
        {"le renommage d'une grappe",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             d.inputAnswers = {QStringLiteral("Accueil")};
             Renommer1Click(s, 1, d);
         }},
        {"les noms des grappes",
         [](Study& s, AnalysisState&, ScriptedDialogs&) {
             // The sheet read for cluster 1 is edited and saved whole, and StepName names that
             // apart from a rename through Renommer1Click.
             ClusterSheet sheet = RecoverNames(s.CGrid2, 1);
             sheet.name = QStringLiteral("Accueil");
             sheet.suggestions = QStringLiteral("Accueil\r\nRéception");
             SaveNames(s, sheet);
         }},
        {"l'initialisation des grappes",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) { ImportClustersClick(s, d); }, false,
         [](Study& s) {
             // The adjusted table goes back to a new study's, with no adjustments, so the import
             // is named as a first setup.
             s.CGrid2 = Study().CGrid2;
             s.AdjustedTablePresent = false;
             s.AdjustmentCount = 0;
         }},
        {"la suppression d'une variable de groupe",
         [](Study& s, AnalysisState&, ScriptedDialogs& d) {
             d.yesNoAnswers = {true};
             RemoveGroupVariable(s, d);
         },
         false,
         [](Study& s) {
             // The variable is added with its own dialogs before the copy, so the removal has one
             // to remove.
             ScriptedDialogs d;
             d.inputAnswers = {QStringLiteral("Service")};
             AddGroupVariable(s, d);
         }},
        {"l'ajout du sous-groupe Sous-groupe 1",
         [](Study& s, AnalysisState&, ScriptedDialogs&) { AddSubgroup(s.Comparisons); }},
        {"le renommage du sous-groupe Soins",
         [](Study& s, AnalysisState&, ScriptedDialogs&) { RenameSubgroup(s.Comparisons, 0, "Infirmiers"); },
         false, withSubgroups},
        {"la modification du sous-groupe Direction",
         [](Study& s, AnalysisState&, ScriptedDialogs&) {
             SetAcceptedValues(s.Comparisons, 1, QStringLiteral("Groupe"), {QStringLiteral("D")});
         },
         false, withSubgroups},
        {"la suppression du sous-groupe Soins",
         [](Study& s, AnalysisState&, ScriptedDialogs&) { RemoveSubgroup(s.Comparisons, 0); }, false,
         withSubgroups},
        {"le choix des côtés comparés",
         [](Study& s, AnalysisState&, ScriptedDialogs&) {
             // Both sides read Priorite, one for each subgroup that withSubgroups set.
             ShowSides(s.Comparisons, {MakeSide("Priorite", s.Comparisons.subgroups[0]),
                                       MakeSide("Priorite", s.Comparisons.subgroups[1])});
         },
         false, withSubgroups},
        {"les options du graphique",
         [](Study& s, AnalysisState&, ScriptedDialogs&) { s.BubbleScale2D = 0.5; }},
        {"les options du graphique", [](Study&, AnalysisState&, ScriptedDialogs&) {}, true},
    };
    for (const Case& c : cases) {
        // A fresh AnalysisState for each case, since sessionStudy runs the clustering into it and
        // the cases that rerun or recut read it.
        AnalysisState analysis;
        Study before = sessionStudy(analysis);
        if (c.prepare)
            c.prepare(before);
        // after starts as a full copy, so any difference StepName finds comes from the edit alone;
        // the last case's empty edit shows that optionsChanged by itself gives the chart options'
        // name.
        Study after = before;
        ScriptedDialogs dialogs;
        c.edit(after, analysis, dialogs);
        EXPECT_EQ(StepName(before, after, c.optionsChanged).toStdString(), c.expected);
    }
}

// The first statement of an empty study fills the table's blank row; the last one deleted blanks it again.
TEST(StepName, TheBlankRowOfAnEmptyTableIsNoStatement) {
    ScriptedDialogs dialogs;
    const Study empty;
    Study one = empty;
    ASSERT_TRUE(AddStatement(one, QStringLiteral("PREMIER"), dialogs));
    // The first statement fills the blank row instead of adding one, so the row count is unchanged
    // and only the contents show the addition.
    ASSERT_EQ(one.SGrid.RowCount(), empty.SGrid.RowCount());
    EXPECT_EQ(StepName(empty, one, false), QStringLiteral("l'ajout de l'énoncé 1"));
    Study none = one;
    dialogs.yesNoAnswers = {true};
    // Deleting the only statement blanks the row again, and the step is still named as a deletion.
    ASSERT_TRUE(DeleteStatement(none, 1, dialogs));
    EXPECT_EQ(StepName(one, none, false), QStringLiteral("la suppression de l'énoncé 1"));
}
