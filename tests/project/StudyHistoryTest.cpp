/*
 * Tests StudyHistory, the undo and redo list of StudyState values, each holding a study and its
 * options text. The fixture opens a three-statement state as saved and records three named steps.
 * The tests check that undo and redo give back exact states and names, and that an edit after
 * undoing drops the steps that could be redone. They also check that a copy differing only in file
 * name, folders, Modified, Map2DCurrent or Loading adds no step, that the step limit forgets the
 * oldest steps, and where the saved state lies after command sequences.
 */
#include "StudyHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A study with `n` statements, "ÉNONCÉ 1".."ÉNONCÉ n", and a large ratings table that no step touches.
StudyState withStatements(int n) {
    StudyState state;
    Study& s = state.study;
    s.SGrid.SetRowCount(n + 1);
    for (int k = 1; k <= n; ++k)
        s.SGrid.SetRow(k, {QString::number(k), QStringLiteral("ÉNONCÉ %1").arg(k)});
    // A header row plus 1000 ratings rows that the fixture's steps never change; later tests
    // change single cells of it.
    s.ZGrid.SetRowCount(1001);
    for (int r = 1; r <= 1000; ++r)
        s.ZGrid.SetRow(r, {QStringLiteral("P%1").arg(r), QString::number(r), QStringLiteral("3")});
    state.options = "[Chart2]\r\nBubbles=1\r\n";
    return state;
}

// Works on a copy: column 1 of row `statement` holds the statement's text, and Modified is set as
// an edit would set it.
StudyState edited(StudyState state, int statement, const QString& text) {
    state.study.SGrid.SetCell(1, statement, text);
    state.study.Modified = true;
    return state;
}

// Opened (saved), then three steps: a statement edited, the chart options changed, a statement added.
class StudyHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        states.push_back(withStatements(3));
        // `true` marks this opened state as the saved one.
        history.Reset(states[0], true);
        states.push_back(edited(states[0], 2, QStringLiteral("CHANGÉ")));
        // A copy of the edited state in which only the options text differs.
        states.push_back(states[1]);
        states.back().options = "[Chart2]\r\nBubbles=0\r\n";
        states.push_back(states[2]);
        // Growing the grid to 5 rows makes room for a fourth statement in row 4.
        states.back().study.SGrid.SetRowCount(5);
        states.back().study.SGrid.SetRow(4, {"4", "NOUVEAU"});
        const char* names[] = {"la modification de l'énoncé 2", "les options du graphique",
                               "l'ajout de l'énoncé 4"};
        // Each record must count as a step; states[i] is stored under names[i - 1].
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(history.Record(states[static_cast<std::size_t>(i)], QString::fromUtf8(names[i - 1])));
    }

    std::vector<StudyState> states;
    StudyHistory history;
};

} // namespace

TEST_F(StudyHistoryTest, UndoAndRedoGiveBackEachStateExactlyWithItsStepName) {
    EXPECT_EQ(history.UndoName(), QStringLiteral("l'ajout de l'énoncé 4"));
    EXPECT_FALSE(history.CanRedo());
    // Three undos give back states 2, 1 and 0 in that order.
    for (int i = 2; i >= 0; --i) {
        const StudyState& back = history.Undo();
        EXPECT_EQ(back.study, states[static_cast<std::size_t>(i)].study) << i;
        EXPECT_EQ(back.options, states[static_cast<std::size_t>(i)].options) << i;
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.UndoName().isEmpty());
    EXPECT_EQ(history.RedoName(), QStringLiteral("la modification de l'énoncé 2"));
    for (int i = 1; i <= 3; ++i) {
        const StudyState& again = history.Redo();
        EXPECT_EQ(again.study, states[static_cast<std::size_t>(i)].study) << i;
        EXPECT_EQ(again.options, states[static_cast<std::size_t>(i)].options) << i;
    }
    EXPECT_FALSE(history.CanRedo());
}

TEST_F(StudyHistoryTest, AnEditAfterUndoingDropsTheStepsThatCouldBeRedone) {
    // Two undos leave states[1] as the current state; the new record then drops both redo steps,
    // leaving StepCount 2.
    history.Undo();
    history.Undo();
    ASSERT_TRUE(history.Record(edited(states[1], 3, QStringLiteral("AUTRE")), QStringLiteral("autre")));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 2);
    EXPECT_EQ(history.Current().study.SGrid.Cells(1, 3), QStringLiteral("AUTRE"));
    EXPECT_EQ(history.Undo().study, states[1].study);
}

// The file name, the folders, Modified and whether a map is drawn are no edit of the study.
TEST_F(StudyHistoryTest, ACopyWithTheSameContentIsNoStep) {
    StudyState same = states[3];
    same.study.ProjectFileName = QStringLiteral("/ailleurs/projet.tsp");
    same.study.TempDir = QStringLiteral("/tmp/x/");
    same.study.Modified = false;
    same.study.Map2DCurrent = true;
    same.study.Loading = true;
    EXPECT_FALSE(history.Record(same, QStringLiteral("rien")));
    EXPECT_EQ(history.StepCount(), 3);
    EXPECT_EQ(history.UndoName(), QStringLiteral("l'ajout de l'énoncé 4"));

    // Each change touches real content: options, NbCluster, RatingList or a ZGrid cell, so each
    // must become a new step. The unary + turns each capture-free lambda into a function pointer,
    // giving the list a single element type.
    for (auto change :
         {+[](StudyState& s) { s.options += "x"; }, +[](StudyState& s) { s.study.NbCluster = 4; },
          +[](StudyState& s) { s.study.RatingList.append("1\t1\t4"); },
          +[](StudyState& s) { s.study.ZGrid.SetCell(2, 500, "5"); }}) {
        StudyState other = history.Current();
        change(other);
        EXPECT_TRUE(history.Record(other, QStringLiteral("autre"))) << history.StepCount();
    }
}

TEST(StudyHistory, PastTheStepLimitTheOldestStepsAreForgotten) {
    // A limit of 3 steps: of the five records, the first two steps are forgotten, so three undos
    // end at "VERSION 2".
    StudyHistory history(3);
    StudyState state = withStatements(2);
    history.Reset(state, true);
    for (int i = 1; i <= 5; ++i)
        history.Record(edited(state, 1, QStringLiteral("VERSION %1").arg(i)),
                       QStringLiteral("étape %1").arg(i));
    EXPECT_EQ(history.StepCount(), 3);
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 3);
    EXPECT_EQ(history.Current().study.SGrid.Cells(1, 1), QStringLiteral("VERSION 2"));
    EXPECT_FALSE(history.AtSavedState()) << "the opened state was forgotten";
    EXPECT_EQ(history.RedoName(), QStringLiteral("étape 3"));
}

// Where the saved state is after each sequence of commands; only there does the study have no unsaved
// changes.
TEST(StudyHistory, OnlyTheSavedStateIsUnmodified) {
    enum Command { Edit, Undo, Redo, Save, Absorb, AbsorbModified };
    struct Case {
        const char* what;
        std::vector<Command> commands;
        bool saved;
    };
    // Example: in "saved, undone, edited elsewhere, undone", Save marks the V1 state as saved.
    // Undo returns to the opened state, and the next Edit (V2) drops the V1 step. The final Undo
    // lands on the opened state, which is no longer the saved one, so the expected result is
    // false.
    const Case cases[] = {
        {"opened", {}, true},
        {"edited", {Edit}, false},
        {"edited and undone", {Edit, Undo}, true},
        {"undone and redone", {Edit, Undo, Redo}, false},
        {"saved after an edit", {Edit, Save}, true},
        {"saved, then undone", {Edit, Save, Undo}, false},
        {"saved, undone, redone", {Edit, Save, Undo, Redo}, true},
        {"saved, undone, edited elsewhere, undone", {Edit, Save, Undo, Edit, Undo}, false},
        {"a table rebuilt on entering a page", {Absorb}, true},
        {"a change the study calls unsaved, made on entering a page", {AbsorbModified}, false},
        {"two edits undone", {Edit, Edit, Undo, Undo}, true},
    };
    for (const Case& c : cases) {
        StudyHistory history;
        StudyState state = withStatements(2);
        history.Reset(state, true);
        int version = 0;
        for (Command command : c.commands) {
            switch (command) {
            case Edit:
                // `++version` makes each edit's text differ from the current one, so every Edit
                // counts as a step.
                history.Record(edited(history.Current(), 1, QStringLiteral("V%1").arg(++version)), "modif");
                break;
            case Undo:
                history.Undo();
                break;
            case Redo:
                history.Redo();
                break;
            case Save:
                history.MarkSaved();
                break;
            case Absorb:
            case AbsorbModified: {
                // The rebuilt state changes a ZGrid cell through Absorb rather than Record;
                // whether it stays saved follows its Modified flag.
                StudyState rebuilt = history.Current();
                rebuilt.study.ZGrid.SetCell(2, 1, QStringLiteral("4"));
                rebuilt.study.Modified = command == AbsorbModified;
                history.Absorb(rebuilt);
                break;
            }
            }
        }
        EXPECT_EQ(history.AtSavedState(), c.saved) << c.what;
    }
}

TEST(StudyHistory, AProjectWithUnsavedWorkStartsWithoutASavedState) {
    StudyHistory history;
    // `false`: the state the history starts from is not the saved one.
    history.Reset(withStatements(2), false);
    EXPECT_FALSE(history.AtSavedState());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}
