/*
 * Tests how a sort typed as piles of statement numbers is checked, rewritten and stored.
 * ValidateSort returns nullopt or a message naming missing, repeated or non-existent numbers, and
 * PlainPiles rewrites the numbers. StoreSort, StoredSort and DeleteSort keep one PGrid row per
 * exact participant name and ask through ScriptedDialogs before replacing or deleting.
 */
#include "Sorts.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

struct ValidationCase {
    const char* name;
    QString piles;
    std::optional<QString> message;
};

// Tokens are split on spaces and line breaks only. A TAB-glued token, an 11-digit run and a word
// are skipped, while a leading zero or sign still makes a number. Numbers that are no statement
// are reported alone, as with 0 and -3 although 3 to 5 are also missing; otherwise missing and
// repeated statements share one message.
TEST(ValidateSort, ReportsTheFirstFailingStageInTheUsersWords) {
    const ValidationCase cases[] = {
        {"two piles", "1 2\r\n3 4 5", std::nullopt},
        {"one pile", "1 2 3 4 5", std::nullopt},
        {"spaces and empty lines carry no meaning", "  5   4\r\n\r\n 3 2 1  \r\n", std::nullopt},
        {"missing and repeated in one message", "1 2 2\r\n4",
         "Ces énoncés sont absents\u00a0:\r\n\r\n\t  3  5\r\n\r\nCes énoncés ont été utilisés plus d'une "
         "fois\u00a0:\r\n\r\n\t  2"},
        {"only repeated", "1 2 3 4 5 5", "Ces énoncés ont été utilisés plus d'une fois\u00a0:\r\n\r\n\t  5"},
        {"a number that is no statement, nothing else", "1 2 3 4 5 7",
         "Ces numéros d'énoncés n'existent pas\u00a0:\r\n\r\n\t  7"},
        {"zero and negative numbers", "0 1 2 -3",
         "Ces numéros d'énoncés n'existent pas\u00a0:\r\n\r\n\t  0  -3"},
        {"a TAB glues two numbers into one ignored token", "1 2\t3 4 5",
         "Ces énoncés sont absents\u00a0:\r\n\r\n\t  2  3"},
        {"an 11-digit number is ignored", "1 2 3 4 5 12345678901", std::nullopt},
        {"words are ignored", "1 2 3 4 5 idée", std::nullopt},
        {"leading zero and sign are numbers", "01 +2 3 4 5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ValidateSort(c.piles, 5), c.message) << c.name;
}

TEST(PlainPiles, WritesNumbersPlainlyAndDropsWhatIsNoNumber) {
    // Numbers lose their leading zeros and signs, non-numbers (x and the TAB-glued 1 and 2) become
    // empty, and every separator stays, so 4 x 1\t2 5 becomes 4, three spaces and 5.
    EXPECT_EQ(PlainPiles("05 +2  3\r\n4 x 1\t2 5 "), QStringLiteral("5 2  3\r\n4   5 "));
    EXPECT_EQ(PlainPiles("1 2\r\n\r\n3"), QStringLiteral("1 2\r\n\r\n3"));
}

// Five statements numbered 1 to 5 and an empty sorts table; the sorts below are checked against
// these five.
Study fiveStatements() {
    Study s;
    s.SGrid.SetRowCount(6);
    for (int k = 1; k <= 5; ++k)
        s.SGrid.SetRow(k, {QString::number(k), QStringLiteral("ÉNONCÉ %1").arg(k)});
    return s;
}

// StoreSort stores line breaks as CR LF and refuses an invalid sort without adding a row. It asks
// before replacing a sort of the same name and stores the replacement with its numbers written
// plainly, so 05 becomes 5.
TEST(StoreSort, StoresAsTypedAndAsksBeforeReplacing) {
    Study study = fiveStatements();
    ScriptedDialogs dialogs;
    EXPECT_EQ(StoreSort(study, "Anne", "1 2\n3 4 5", dialogs), StoreSortResult::Stored);
    EXPECT_EQ(study.PGrid.Row(1), QStringList({"1", "Anne", "1 2\r\n3 4 5"}));
    EXPECT_TRUE(study.Modified);

    EXPECT_EQ(StoreSort(study, "Bruno", "1 2 3 4 5 5", dialogs), StoreSortResult::Invalid);
    EXPECT_EQ(study.PGrid.RowCount(), 2);

    dialogs.yesNoAnswers = {false};
    EXPECT_EQ(StoreSort(study, "Anne", "5 4 3 2 1", dialogs), StoreSortResult::Kept);
    EXPECT_EQ(dialogs.questions,
              QStringList{
                  "Des données de tri existent déjà pour ce participant. Voulez-vous les remplacer\u00a0?"});
    EXPECT_EQ(study.PGrid.Cells(2, 1), QStringLiteral("1 2\r\n3 4 5"));

    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(StoreSort(study, "Anne", "05 4 3 2 1", dialogs), StoreSortResult::Stored);
    EXPECT_EQ(study.PGrid.RowCount(), 2);
    EXPECT_EQ(study.PGrid.Cells(2, 1), QStringLiteral("5 4 3 2 1"));
    EXPECT_EQ(StoredSort(study, "Anne"), QStringLiteral("5 4 3 2 1"));
    EXPECT_TRUE(StoredSort(study, "anne").isEmpty()) << "the link is the exact name";
}

// The first No keeps the sort. The second answer, Yes, blanks the only row instead of removing it,
// so the table keeps its header and one empty row.
TEST(DeleteSort, AsksAndBlanksTheOnlyRow) {
    Study study = fiveStatements();
    study.PGrid.SetRow(1, {"1", "Anne", "1 2 3 4 5"});
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {false, true};
    EXPECT_FALSE(DeleteSort(study, 1, dialogs));
    EXPECT_EQ(study.PGrid.Cells(1, 1), QStringLiteral("Anne"));
    EXPECT_TRUE(DeleteSort(study, 1, dialogs));
    EXPECT_EQ(dialogs.questions.last(),
              QStringLiteral("Êtes-vous certain de vouloir effacer les données pour ce participant\u00a0?"));
    EXPECT_EQ(study.PGrid.RowCount(), 2);
    EXPECT_EQ(study.PGrid.Row(1), QStringList({"", "", ""}))
        << "the blank row of an empty table has no number";
}

} // namespace
