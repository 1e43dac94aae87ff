/*
 * Tests the ratings of a study. BuildRatingTable turns the lines of RatingList into ZGrid, one row
 * per participant and statement. RebuildRatingList writes ZGrid back, CleanRating and
 * ZGridEditCellDone bound a typed rating, and ApplyRatingVariables replaces the variable columns
 * and stores the range. RatingList's first line is the variable count followed by the names, and
 * each further line holds participant, statement and one rating per variable, all separated by
 * TABs. An edit of ZGrid reaches RatingList only through RebuildRatingList, so several tests
 * build, edit, write back and build again.
 */
#include "Ratings.h"
#include "IniFile.h"
#include "Participants.h"
#include "ScriptedDialogs.h"
#include "Statements.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Names participants P1 to Pn in group G and statements ÉNONCÉ 1 to n, sizes each grid to a header
// plus its data rows, and sets RatingList as given.
Study studyOf(int participants, int statements, QStringList ratings) {
    Study s;
    s.UGrid.SetRowCount(participants + 1);
    for (int p = 1; p <= participants; ++p)
        s.UGrid.SetRow(p, {QString::number(p), QStringLiteral("P%1").arg(p), "G"});
    s.SGrid.SetRowCount(statements + 1);
    for (int k = 1; k <= statements; ++k)
        s.SGrid.SetRow(k, {QString::number(k), QStringLiteral("ÉNONCÉ %1").arg(k)});
    s.RatingList = ratings;
    return s;
}

TEST(BuildRatingTable, OneRowPerParticipantAndStatementWithTheStoredRatings) {
    // Participant 1 and statement 1 appear twice, participant 2 and statement 3 carry two ratings,
    // and the line starting with x is not read as a pair.
    Study study = studyOf(3, 3, {"2\tPriorite\tCoût", "2\t3\t4\t1", "1\t1\t5", "1\t1\t2", "x\t1\t3"});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    const Grid& z = study.ZGrid;
    // Three participants times three statements give nine data rows below the header.
    ASSERT_EQ(z.RowCount(), 10);
    EXPECT_EQ(z.Row(0), QStringList({"Participant", "Énoncé", "Priorite", "Coût"}));
    // A line with fewer ratings than variables leaves the remaining cells empty.
    EXPECT_EQ(z.Row(1), QStringList({"P1", "ÉNONCÉ 1", "5", ""})) << "the first line of a pair wins";
    EXPECT_EQ(z.Row(6), QStringList({"P2", "ÉNONCÉ 3", "4", "1"}));
    EXPECT_EQ(z.Row(9), QStringList({"P3", "ÉNONCÉ 3", "", ""}));
    // The blocks end where the participant changes: after rows 3 and 6.
    for (int r = 1; r < 9; ++r)
        EXPECT_EQ(z.Cells(0, r) != z.Cells(0, r + 1), r == 3 || r == 6) << r;
}

TEST(BuildRatingTable, AVariableNamedByANumberIsNoRating) {
    // Two variables, "3" and "Coût": the header reads like a line of participant 2 and statement 3.
    Study study = studyOf(3, 3, {"2\t3\tCoût", "2\t3\t4\t1"});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    // The header is read by its leading count, so 3 stays a variable name. The pair line still
    // fills row 6: (participant 2 − 1) × 3 statements + statement 3 = 6.
    EXPECT_EQ(study.ZGrid.Row(0), QStringList({"Participant", "Énoncé", "3", "Coût"}));
    EXPECT_EQ(study.ZGrid.Row(6), QStringList({"P2", "ÉNONCÉ 3", "4", "1"}));
}

TEST(BuildRatingTable, ANewProjectShowsOneEmptyPrioriteColumn) {
    // The default header names Priorité with its accent, unlike the Priorite written in the other
    // tests' headers.
    Study study = studyOf(3, 3, {Study::DefaultRatingHeader()});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    EXPECT_EQ(study.ZGrid.ColCount(), 3);
    EXPECT_EQ(study.ZGrid.Cells(2, 0), QStringLiteral("Priorité"));
    for (int r = 1; r <= 9; ++r)
        EXPECT_TRUE(study.ZGrid.Cells(2, r).isEmpty());
}

// A header whose count is not a number makes BuildRatingTable return false, leaves the study equal
// to its copy and shows one message quoting the header.
TEST(BuildRatingTable, AnUnreadableHeaderIsReportedAndChangesNothing) {
    Study study = studyOf(2, 2, {"Priorite\tx", "1\t1\t3"});
    const Study before = study;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(BuildRatingTable(study, dialogs));
    EXPECT_EQ(study, before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Priorite")));
}

// RebuildRatingList writes one line for every participant and statement in table order, with
// nothing after the TAB where the cell is blank. Once the statements have changed since the table
// was built, it returns false and leaves RatingList as it was.
TEST(RebuildRatingList, WritesEveryPairInOrderAndOnlyFromATableOfTheRightShape) {
    Study study = studyOf(2, 2, {"1\tPriorite", "2\t2\t3"});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    // Column 2 of row 1 holds participant 1's rating of statement 1.
    study.ZGrid.SetCell(2, 1, "4");
    ASSERT_TRUE(RebuildRatingList(study));
    EXPECT_EQ(study.RatingList, QStringList({"1\tPriorite", "1\t1\t4", "1\t2\t", "2\t1\t", "2\t2\t3"}));

    // A statement added since the table was built: the table no longer fits and is not written.
    study.SGrid.SetRowCount(4);
    study.SGrid.SetRow(3, {"3", "TROIS"});
    study.ZGrid.SetCell(2, 4, "1");
    EXPECT_FALSE(RebuildRatingList(study));
    EXPECT_EQ(study.RatingList.last(), QStringLiteral("2\t2\t3"));
}

struct CleanCase {
    QString typed;
    QString stored;
    bool beep;
};

// CleanRating drops every non-digit (so -2 becomes 2), reads the digits as a number and clamps it
// to min..max, setting beep only when it clamped. An empty result stays empty, and a ten-digit run
// still clamps to the maximum with a beep.
TEST(CleanRating, KeepsDigitsAndClampsToTheRangeWithABeep) {
    const CleanCase cases[] = {
        {"3", "3", false},  {"7", "5", true},   {"0", "1", true},          {"", "", false},
        {"a4", "4", false}, {"-2", "2", false}, {"1234567890", "5", true}, {"05", "5", false},
    };
    for (const auto& c : cases) {
        bool beep = false;
        EXPECT_EQ(CleanRating(c.typed, 1, 5, &beep), c.stored) << c.typed.toStdString();
        EXPECT_EQ(beep, c.beep) << c.typed.toStdString();
    }
    Study study = studyOf(1, 1, {Study::DefaultRatingHeader()});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    // Editing column 2 of row 1 stores the cleaned rating in ZGrid and marks the study modified.
    ZGridEditCellDone(study, 2, 1, "7", dialogs);
    EXPECT_EQ(study.ZGrid.Cells(2, 1), QStringLiteral("5"));
    EXPECT_EQ(dialogs.beeps, 1);
    // Said as well as heard, with what was kept and why.
    EXPECT_EQ(dialogs.notes, QStringList{QString::fromUtf8("7 ramené à 5\u00a0: la plage est 1..5")});
    EXPECT_TRUE(study.Modified);
    ZGridEditCellDone(study, 2, 1, "0", dialogs);
    EXPECT_EQ(dialogs.notes.value(1), QString::fromUtf8("0 ramené à 1\u00a0: la plage est 1..5"));
    ZGridEditCellDone(study, 2, 1, "3", dialogs);
    EXPECT_EQ(dialogs.notes.size(), 2) << "a rating within the range is kept without a word";
}

// Fills the 3×3 table with r % 5 + 1 (row 1 gets 2, rows 7 to 9 get 3, 4 and 5), writes it back,
// deletes P2 and builds again. P3's block moves to rows 4 to 6 and keeps the ratings of its former
// rows, 3, 4 and 5.
TEST(Ratings, FollowTheirParticipantsAndStatementsThroughDeletionsAndAdditions) {
    Study study = studyOf(3, 3, {"1\tPriorite"});
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    for (int r = 1; r <= 9; ++r)
        study.ZGrid.SetCell(2, r, QString::number(r % 5 + 1));
    ASSERT_TRUE(RebuildRatingList(study));

    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(DeleteParticipant(study, 2, dialogs));
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    ASSERT_EQ(study.ZGrid.RowCount(), 7);
    const QStringList formerThird = {"3", "4", "5"};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(study.ZGrid.Cells(0, 3 + s), QStringLiteral("P3"));
        EXPECT_EQ(study.ZGrid.Cells(2, 3 + s), formerThird[s - 1]) << s;
    }

    // A fourth statement: an empty fourth row in every block, the rest unchanged.
    study.SGrid.SetRowCount(5);
    study.SGrid.SetRow(4, {"4", "QUATRE"});
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    // Two participants times four statements: P1 in rows 1 to 4 and P3 in rows 5 to 8, so row 5
    // holds P3's first rating, 3.
    ASSERT_EQ(study.ZGrid.RowCount(), 9);
    EXPECT_EQ(study.ZGrid.Cells(2, 1), QStringLiteral("2"));
    EXPECT_TRUE(study.ZGrid.Cells(2, 4).isEmpty());
    EXPECT_EQ(study.ZGrid.Cells(2, 5), QStringLiteral("3"));
    EXPECT_TRUE(study.ZGrid.Cells(2, 8).isEmpty());
}

// Old columns are matched to the new names by position. Dropping a column needs a Yes first, and a
// renamed column keeps its ratings, while the range is stored in Study and in the options file's
// VARIABLES section either way. VariableNamesFromText takes one name per non-blank line, and
// Priorité when there is none.
TEST(RatingVariables, AreMatchedByPositionAndTheRangeGoesToTheOptionsFile) {
    QTemporaryDir dir;
    Study study = studyOf(1, 2, {"2\tPriorite\tCoût", "1\t1\t5\t2", "1\t2\t3\t4"});
    study.OptionsFile = dir.filePath("TS.INI");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));

    dialogs.yesNoAnswers = {false};
    // The range 2..9 is passed, so 9 appears in RatingMaximum and in the options file even though
    // the columns stay.
    ApplyRatingVariables(study, {"Urgence"}, 2, 9, dialogs);
    EXPECT_EQ(dialogs.questions, QStringList{"Êtes-vous sûr de vouloir effacer la dernière colonne\u00a0?"});
    EXPECT_EQ(RatingVariables(study), QStringList({"Priorite", "Coût"})) << "No keeps the columns";
    EXPECT_EQ(study.RatingMaximum, 9) << "the range is already written";
    const IniFile options = IniFile::Load(study.OptionsFile);
    EXPECT_EQ(options.ReadString("VARIABLES", "Minimum", ""), QStringLiteral("2"));
    EXPECT_EQ(options.ReadString("VARIABLES", "Maximum", ""), QStringLiteral("9"));

    dialogs.yesNoAnswers = {true};
    // Yes drops Coût, and Urgence takes over the first column's ratings, 5 and 3.
    ApplyRatingVariables(study, {"Urgence"}, 1, 5, dialogs);
    EXPECT_EQ(RatingVariables(study), QStringList({"Urgence"}));
    ASSERT_TRUE(RebuildRatingList(study));
    EXPECT_EQ(study.RatingList, QStringList({"1\tUrgence", "1\t1\t5", "1\t2\t3"}));

    // A second name adds an empty column beside the kept ratings.
    ApplyRatingVariables(study, {"Urgence", "Impact"}, 1, 5, dialogs);
    EXPECT_EQ(study.ZGrid.Row(1), QStringList({"P1", "ÉNONCÉ 1", "5", ""}));
    EXPECT_EQ(VariableNamesFromText("\n  \n"), QStringList{"Priorité"});
    EXPECT_EQ(VariableNamesFromText("A\n\nB\n"), QStringList({"A", "B"}));
}

// A list of 1001 names is refused as a whole with one message: the variables, the range
// (RatingMaximum stays 5) and Modified stay as they were. A list of 1000 names is taken without a
// further message.
TEST(RatingVariables, NoMoreThanAProjectCanHoldAreTaken) {
    QTemporaryDir dir;
    Study study = studyOf(1, 1, {"1\tPriorite", "1\t1\t5"});
    study.OptionsFile = dir.filePath("TS.INI");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(BuildRatingTable(study, dialogs));
    QStringList names;
    for (int v = 1; v <= 1001; ++v)
        names.append(QStringLiteral("V%1").arg(v));
    ApplyRatingVariables(study, names, 2, 9, dialogs);
    EXPECT_EQ(dialogs.messages,
              QStringList{"Un projet compte au plus 1 000 variables de score ; la liste en compte "
                          "1001. Rien n'a été changé."});
    EXPECT_EQ(RatingVariables(study), QStringList{"Priorite"});
    EXPECT_EQ(study.RatingMaximum, 5);
    EXPECT_FALSE(study.Modified);

    names.removeLast();
    ApplyRatingVariables(study, names, 2, 9, dialogs);
    EXPECT_EQ(RatingVariables(study).size(), 1000);
    EXPECT_EQ(dialogs.messages.size(), 1);
}

} // namespace
