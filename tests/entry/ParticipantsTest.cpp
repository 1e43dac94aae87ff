/*
 * Tests adding, deleting and editing participants and grouping variables on a study of three
 * participants. ScriptedDialogs answers the dialogs: its yesNoAnswers and inputAnswers are used in
 * order, and the messages and questions it records are compared with the exact French texts. The
 * checks cover how names are compared and stored, how a deletion renumbers ratings and sorts, and
 * how an empty table keeps its blank row.
 */
#include "Participants.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Three participants with two grouping variables, their sorts and ratings.
Study threeParticipants() {
    Study s;
    s.GroupVarCount = 2;
    s.UGrid.SetColCount(4);
    // Only column 3's header is named here; the later removals ask about SEXE by this name.
    s.UGrid.SetCell(3, 0, QStringLiteral("Sexe"));
    s.UGrid.SetRowCount(4);
    s.UGrid.SetRow(1, {"1", "Marie", "Soins", "F"});
    // Paul's service is the lower-case soins, so GroupValues must merge it with Marie's Soins into
    // one entry.
    s.UGrid.SetRow(2, {"2", "Paul", "soins", "M"});
    s.UGrid.SetRow(3, {"3", "Zoé", "Admin", "F"});
    s.PGrid.SetRowCount(4);
    // Paul has two sorts, in rows 1 and 3, so deleting him shows that only the first is removed.
    s.PGrid.SetRow(1, {"1", "Paul", "1 2"});
    s.PGrid.SetRow(2, {"2", "Zoé", "1\r\n2"});
    s.PGrid.SetRow(3, {"3", "Paul", "2 1"});
    // The first line is the header: one variable, Priorite. Each other line holds participant,
    // statement and rating. The line starting with x has no participant number, so a renumbering
    // must leave it as it is.
    s.RatingList = {"1\tPriorite", "1\t1\t5", "2\t1\t4", "2\t2\t3", "3\t1\t2", "x\t1\t1"};
    return s;
}

TEST(Participants, AddingRefusesADuplicateNameAndStoresTheBoxesTrimmed) {
    Study study = threeParticipants();
    ScriptedDialogs dialogs;
    // Names are compared trimmed and without regard to case, so " marie " is refused with a
    // message and the grid keeps its four rows.
    EXPECT_FALSE(AddParticipant(study, " marie ", {"G"}, dialogs));
    EXPECT_EQ(dialogs.messages, QStringList{"Ce nom existe déjà\u00a0!"});
    EXPECT_EQ(study.UGrid.RowCount(), 4);

    // The name and the first grouping value are stored trimmed, the second value keeps its spaces,
    // and a value beyond GroupVarCount is dropped.
    ASSERT_TRUE(AddParticipant(study, "  Hélène ", {" Direction ", " Cadre ", "ignored"}, dialogs));
    EXPECT_EQ(study.UGrid.Row(4), QStringList({"4", "Hélène", "Direction", " Cadre "}));
    EXPECT_TRUE(study.Modified);

    // An empty Study's participant table holds one blank row, which the first addition fills
    // instead of adding a row.
    Study empty;
    ASSERT_TRUE(AddParticipant(empty, "Anne", {"G1"}, dialogs));
    EXPECT_EQ(empty.UGrid.RowCount(), 2) << "the blank row is filled";
    EXPECT_EQ(empty.UGrid.Row(1), QStringList({"1", "Anne", "G1"}));
}

TEST(Participants, ANameDifferingOnlyInUnicodeFormIsADuplicateAndNamesAreStoredComposed) {
    Study study = threeParticipants(); // "Zoé" typed precomposed
    ScriptedDialogs dialogs;
    // Names are compared after Unicode normalization, so a decomposed spelling matches the
    // precomposed one already stored.
    EXPECT_FALSE(AddParticipant(study, QStringLiteral("Zoe\u0301"), {"G"}, dialogs));
    EXPECT_EQ(dialogs.messages, QStringList{"Ce nom existe déjà\u00a0!"});
    ASSERT_TRUE(AddParticipant(study, QStringLiteral("He\u0301le\u0300ne"), {"Dire\u0301ction"}, dialogs));
    EXPECT_EQ(study.UGrid.Row(4), QStringList({"4", "Hélène", "Diréction", ""})) << "stored composed";
}

// Deleting participant 2 drops its rating lines and lowers the participant number of every later
// line by one (3 becomes 2). The header and the non-numeric line are left alone, and the rows of
// the participant and sort tables are renumbered.
TEST(Participants, DeletingRenumbersTheRatingsAndRemovesTheFirstSort) {
    Study study = threeParticipants();
    ScriptedDialogs dialogs;
    // One Yes confirms the deletion question.
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(DeleteParticipant(study, 2, dialogs));
    EXPECT_EQ(dialogs.questions, QStringList{"Êtes-vous sûr de vouloir éliminer ce participant\u00a0?"});
    EXPECT_EQ(study.UGrid.RowCount(), 3);
    EXPECT_EQ(study.UGrid.Row(2), QStringList({"2", "Zoé", "Admin", "F"}));
    EXPECT_EQ(study.RatingList, QStringList({"1\tPriorite", "1\t1\t5", "2\t1\t2", "x\t1\t1"}));
    ASSERT_EQ(study.PGrid.RowCount(), 3);
    EXPECT_EQ(study.PGrid.Row(1), QStringList({"1", "Zoé", "1\r\n2"}));
    EXPECT_EQ(study.PGrid.Row(2), QStringList({"2", "Paul", "2 1"}))
        << "only the first sort under the name goes";
}

TEST(Participants, DeletingRenumbersARatingLineThatHoldsOnlyItsParticipant) {
    // Lines cut short by another program or a hand edit: no TAB, or nothing after the participant.
    Study study = threeParticipants();
    // Each line holds only a participant number, alone or before an empty rest. 12 is above the
    // deleted 2 and so becomes 11; 3 becomes 2 and keeps its trailing TAB.
    study.RatingList = {"1\tPriorite", "3", "3\t", "12"};
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(DeleteParticipant(study, 2, dialogs));
    EXPECT_EQ(study.RatingList, QStringList({"1\tPriorite", "2", "2\t", "11"}));
}

// After the deletion both tables are back at two rows: the header and a blank row whose number
// cell is empty too. Only the rating header remains.
TEST(Participants, DeletingTheOnlyParticipantBlanksItsRowAndItsSort) {
    Study study;
    study.UGrid.SetRow(1, {"1", "Anne", "G"});
    study.PGrid.SetRow(1, {"1", "Anne", "1 2 3"});
    study.RatingList = {"1\tPriorite", "1\t1\t3"};
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(DeleteParticipant(study, 1, dialogs));
    EXPECT_EQ(study.UGrid.RowCount(), 2);
    EXPECT_EQ(study.UGrid.Row(1), QStringList({"", "", ""}))
        << "the blank row of an empty table has no number";
    EXPECT_EQ(study.PGrid.RowCount(), 2);
    EXPECT_EQ(study.PGrid.Row(1), QStringList({"", "", ""}));
    EXPECT_EQ(study.RatingList, QStringList{"1\tPriorite"});
}

// AddGroupVariable returns the name it added, or an empty string when the input is cancelled
// (nullopt) or blank, and a TAB in the name becomes a space. Removal takes the last variable, asks
// with its name in capitals, and is refused once only the first variable is left.
TEST(Participants, GroupingVariablesAreAddedByNameAndRemovedWithTheirValues) {
    Study study = threeParticipants();
    ScriptedDialogs dialogs;
    dialogs.inputAnswers = {std::nullopt, QString("   "), QString("Site\tprincipal")};
    EXPECT_TRUE(AddGroupVariable(study, dialogs).isEmpty()) << "cancelled";
    EXPECT_TRUE(AddGroupVariable(study, dialogs).isEmpty()) << "blank";
    EXPECT_EQ(study.GroupVarCount, 2);
    EXPECT_EQ(AddGroupVariable(study, dialogs), QStringLiteral("Site principal"));
    // The recorded question joins the dialog title and its prompt with a bar.
    EXPECT_EQ(dialogs.questions.first(), QStringLiteral("Ajouter une variable|Nouvelle variable\u00a0:"));
    EXPECT_EQ(study.GroupVarCount, 3);
    EXPECT_EQ(study.UGrid.ColCount(), 5);
    EXPECT_EQ(study.UGrid.Cells(4, 0), QStringLiteral("Site principal"));

    // A value in the new column, so the removal below also drops a column that holds data.
    study.UGrid.SetCell(4, 1, "Lévis");
    // The first No keeps the variable; the second call gets Yes.
    dialogs.yesNoAnswers = {false, true};
    EXPECT_FALSE(RemoveGroupVariable(study, dialogs));
    EXPECT_TRUE(RemoveGroupVariable(study, dialogs));
    EXPECT_EQ(dialogs.questions.last(),
              QStringLiteral("Êtes-vous sûr de vouloir effacer la variable SITE PRINCIPAL\u00a0?"));
    EXPECT_EQ(study.GroupVarCount, 2);
    EXPECT_EQ(study.UGrid.ColCount(), 4);

    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(RemoveGroupVariable(study, dialogs));
    EXPECT_EQ(dialogs.questions.last(),
              QStringLiteral("Êtes-vous sûr de vouloir effacer la variable SEXE\u00a0?"));
    EXPECT_FALSE(RemoveGroupVariable(study, dialogs)) << "the first variable stays";
}

// GroupValues(study, n) lists the values of column n+1, each once, matched without regard to case,
// in first-seen order and under its first spelling. With four variables, box 4 shows Nuit and the
// empty value of row 2; NUIT merges with Nuit, and Jour, in column 4, does not appear.
TEST(Participants, ValueListsHoldTheirColumnsValuesOnce) {
    Study study = threeParticipants();
    EXPECT_EQ(GroupValues(study, 1), QStringList({"Soins", "Admin"}));
    EXPECT_EQ(GroupValues(study, 2), QStringList({"F", "M"}));
    study.GroupVarCount = 4;
    study.UGrid.SetColCount(6);
    study.UGrid.SetCell(5, 1, "Nuit");
    study.UGrid.SetCell(5, 3, "NUIT");
    study.UGrid.SetCell(4, 2, "Jour");
    EXPECT_EQ(GroupValues(study, 4), QStringList({"Nuit", ""})) << "box 4 lists column 5 only";
}

// EditParticipantCell(study, column, row, text) edits UGrid in place. A name taken by another
// participant is refused and the cell keeps its old name. A change of case of one's own name is
// accepted and copied into both of Paul's sorts. A TAB in a grouping value becomes a space.
TEST(Participants, RenamingInPlaceCarriesTheSortsAndRefusesAnotherParticipantsName) {
    Study study = threeParticipants();
    ScriptedDialogs dialogs;
    EXPECT_FALSE(EditParticipantCell(study, 1, 2, "MARIE", dialogs));
    EXPECT_EQ(dialogs.messages, QStringList{"Ce nom existe déjà\u00a0!"});
    EXPECT_EQ(study.UGrid.Cells(1, 2), QStringLiteral("Paul"));

    EXPECT_TRUE(EditParticipantCell(study, 1, 2, "PAUL", dialogs)) << "a change of case of one's own name";
    EXPECT_EQ(study.PGrid.Cells(1, 1), QStringLiteral("PAUL"));
    EXPECT_EQ(study.PGrid.Cells(1, 3), QStringLiteral("PAUL"));
    EXPECT_TRUE(EditParticipantCell(study, 2, 1, "Soins\tde nuit", dialogs));
    EXPECT_EQ(study.UGrid.Cells(2, 1), QStringLiteral("Soins de nuit"));
    EXPECT_TRUE(study.Modified);
}

// A name emptied to whitespace is refused without a message, and the whole study stays equal to
// its copy. An empty grouping value is accepted: column 3, row 2 is Paul's Sexe.
TEST(Participants, ANameLeftBlankInPlaceIsRefusedAndTheSortStaysWithIt) {
    Study study = threeParticipants();
    const Study before = study;
    ScriptedDialogs dialogs;
    for (const char* blank : {"", "  ", "\t\r\n"})
        EXPECT_FALSE(EditParticipantCell(study, 1, 2, blank, dialogs)) << blank;
    EXPECT_EQ(study, before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(EditParticipantCell(study, 3, 2, "", dialogs)) << "a grouping value may be erased";
}

} // namespace
