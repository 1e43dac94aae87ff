/*
 * Checks the statement functions against hand-built studies: ReplaceNumber on whole-number tokens,
 * AddStatement's trimming, duplicate and limit checks, EditStatement's acceptance rules, and
 * DeleteStatement's renumbering of pile lists and rating lines. studyWith builds the fixture most
 * tests share: statement texts in SGrid column 1, numbered in column 0, pile lists in PGrid column
 * 2, and a RatingList that opens with a header line. ScriptedDialogs records the messages and
 * questions shown and answers yes/no prompts from yesNoAnswers. A refused change is checked to
 * leave the Study equal to a copy taken before the call.
 */
#include "Statements.h"
#include "ScriptedDialogs.h"

#include <QLocale>

#include <random>

#include <gtest/gtest.h>

namespace {

struct ReplaceNumberCase {
    QString text;
    int number;
    QString replacement;
    QString expected;
};

// Each expected result ends with one space more than the text, even for an empty text. A token is
// replaced only when it equals the number as written: in "1 2 12 21 2" only the two lone 2s go,
// and "05" stays when 5 is replaced.
TEST(ReplaceNumber, ReplacesWholeNumbersOnly) {
    const ReplaceNumberCase cases[] = {
        {"1 2 12 21 2", 2, "", "1  12 21  "},
        {"13 3 31", 13, "12", "12 3 31 "},
        {"3 13", 3, "2", "2 13 "},
        {"2\r\n2 22", 2, "1", "1\r\n1 22 "},
        {"", 5, "4", " "},
        {"05 5", 5, "4", "05 4 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceNumber(c.text, c.number, c.replacement), c.expected) << c.text.toStdString();
}

// Builds statements numbered 1 to statements with texts "ÉNONCÉ k", one PGrid row per pile string
// holding that pile's statement list, and RatingList as the "1\tPriorite" header followed by
// ratingLines. Row 0 of each grid is left for headers, so SGrid gets statements + 1 rows.
Study studyWith(int statements, const QStringList& piles, const QStringList& ratingLines) {
    Study s;
    s.SGrid.SetRowCount(statements + 1);
    for (int k = 1; k <= statements; ++k) {
        s.SGrid.SetCell(0, k, QString::number(k));
        s.SGrid.SetCell(1, k, QStringLiteral("ÉNONCÉ %1").arg(k));
    }
    // PGrid keeps at least a header row and one pile row, even when no piles are given.
    s.PGrid.SetRowCount(std::max(2, int(piles.size()) + 1));
    for (int p = 0; p < piles.size(); ++p) {
        s.PGrid.SetCell(0, p + 1, QString::number(p + 1));
        s.PGrid.SetCell(1, p + 1, QStringLiteral("P%1").arg(p + 1));
        s.PGrid.SetCell(2, p + 1, piles[p]);
    }
    s.RatingList = QStringList{"1\tPriorite"} + ratingLines;
    return s;
}

struct DeletionCase {
    const char* name;
    int statements;
    QStringList piles;
    QStringList ratings;
    int deleted;
    QStringList expectedPiles;
    QStringList expectedRatings;
};

// The decomposed e plus combining acute is stored composed, so the composed text typed next is
// refused as already present.
TEST(AddStatement, AStatementDifferingOnlyInUnicodeFormIsADuplicate) {
    Study study;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(AddStatement(study, QStringLiteral("Re\u0301unir l'e\u0301quipe"), dialogs));
    EXPECT_EQ(study.SGrid.Cells(1, 1), QStringLiteral("Réunir l'équipe")) << "stored composed";
    EXPECT_FALSE(AddStatement(study, QStringLiteral("Réunir l'équipe"), dialogs));
    EXPECT_EQ(dialogs.messages, QStringList{"Énoncé déjà présent\u00a0!"});
}

TEST(DeleteStatement, RenumbersThePilesAndTheRatings) {
    // Deleting 2 of 12 drops 2 from the pile and drops the rating whose second field is 2, while 3
    // becomes 2 and 12 becomes 11 in both piles and ratings. A space before a removed number stays
    // in place ("3 \r\n"). Only the statement field of a rating is renumbered, and a line whose
    // field is no number is kept.
    const DeletionCase cases[] = {
        {"twelve statements, delete 2",
         12,
         {"1 12\r\n2 3"},
         {"4\t2\t5", "4\t12\t3", "4\t1\t1"},
         2,
         {"1 11\r\n2"},
         {"4\t11\t3", "4\t1\t1"}},
        {"seven statements, delete 5", 7, {"3 5\r\n5\r\n6 7"}, {}, 5, {"3 \r\n\r\n5 6"}, {}},
        {"the only statement", 1, {"1"}, {"1\t1\t4"}, 1, {""}, {}},
        {"a line that is no rating is kept and the others go on",
         3,
         {"1 2 3"},
         {"1\t3\t2", "1\tx\t4", "2\t2\t1"},
         2,
         {"1 2"},
         {"1\t2\t2", "1\tx\t4"}},
        {"ratings of several variables keep every value", 3, {}, {"2\t3\t4\t\t5"}, 1, {}, {"2\t2\t4\t\t5"}},
    };
    for (const auto& c : cases) {
        Study study = studyWith(c.statements, c.piles, c.ratings);
        ScriptedDialogs dialogs;
        // The confirmation question is answered yes; its text is checked below.
        dialogs.yesNoAnswers = {true};
        ASSERT_TRUE(DeleteStatement(study, c.deleted, dialogs)) << c.name;
        EXPECT_EQ(dialogs.questions, QStringList{"Êtes-vous certain de vouloir effacer cet énoncé\u00a0?"})
            << c.name;
        for (int p = 0; p < c.expectedPiles.size(); ++p)
            EXPECT_EQ(study.PGrid.Cells(2, p + 1), c.expectedPiles[p]) << c.name;
        EXPECT_EQ(study.RatingList, QStringList{"1\tPriorite"} + c.expectedRatings) << c.name;
        // Deleting takes one row away, but SGrid never goes below a header plus one row, so
        // deleting the only statement leaves RowCount 2.
        EXPECT_EQ(study.SGrid.RowCount(), std::max(2, c.statements)) << c.name;
        EXPECT_EQ(study.SGrid.Cells(0, 1), c.statements == 1 ? QString() : QStringLiteral("1"))
            << c.name << ": row 1 keeps its number; the blank row of an empty list has none";
        EXPECT_TRUE(study.Modified);
    }
}

TEST(DeleteStatement, TheOnlyStatementLeavesABlankRow) {
    Study study = studyWith(1, {}, {});
    ScriptedDialogs dialogs;
    dialogs.yesNoAnswers = {true};
    ASSERT_TRUE(DeleteStatement(study, 1, dialogs));
    EXPECT_EQ(study.SGrid.RowCount(), 2);
    EXPECT_TRUE(study.SGrid.Cells(1, 1).isEmpty());
    EXPECT_TRUE(study.SGrid.Cells(0, 1).isEmpty()) << "no number: the list is empty, as a file reads it back";
}

TEST(EditStatement, TakesAnyTextButABlankOne) {
    // A TAB becomes a space and a bare \n becomes \r\n. A text of 10000 characters is taken and
    // one of 10001 refused, as is a whitespace-only text.
    const struct {
        const char* name;
        int statements;
        int row;
        QString typed;
        bool taken;
        QString text;
        QString number;
    } cases[] = {
        {"a text of two lines with a TAB", 3, 2, "Nouveau\ttexte\nsuite", true, "Nouveau texte\r\nsuite",
         "2"},
        {"a blank text", 3, 2, " \r\n\t", false, "ÉNONCÉ 2", "2"},
        // Emptied, the only statement would read back from the file as an empty list, whose blank row the
        // next statement added takes over with the old one's piles and ratings.
        {"the only statement emptied", 1, 1, "", false, "ÉNONCÉ 1", "1"},
        {"the blank row of an empty list", 0, 1, "Premier", true, "Premier", "1"},
        {"the longest text a statement may have", 3, 2, QString(10000, u'a'), true, QString(10000, u'a'),
         "2"},
        {"one character more", 3, 2, QString(10001, u'a'), false, "ÉNONCÉ 2", "2"},
    };
    // One ScriptedDialogs serves every case, so its messages are not checked here.
    ScriptedDialogs dialogs;
    for (const auto& c : cases) {
        // A statements count of 0 means a default Study, whose blank row 1 editing fills and
        // numbers 1.
        Study study = c.statements > 0 ? studyWith(c.statements, {"1"}, {"1\t1\t3"}) : Study();
        const Study before = study;
        EXPECT_EQ(EditStatement(study, c.row, c.typed, dialogs), c.taken) << c.name;
        EXPECT_EQ(study.SGrid.Cells(1, c.row), c.text) << c.name;
        EXPECT_EQ(study.SGrid.Cells(0, c.row), c.number) << c.name;
        EXPECT_EQ(study.Modified, c.taken) << c.name;
        if (!c.taken)
            EXPECT_EQ(study, before) << c.name;
    }
}

// Whatever is typed is what the project file holds and reads back: a text past the length any statement
// may have, or a statement past the count a study may hold, is refused where it is typed.
TEST(AddStatement, RefusesATextOrAStatementBeyondTheLimitsWithAMessage) {
    // The refused 10001-character text leaves RowCount at 3, and both counts in the message are
    // written in the French locale.
    Study study = studyWith(2, {}, {});
    ScriptedDialogs dialogs;
    EXPECT_FALSE(AddStatement(study, QString(10001, u'x'), dialogs));
    const QLocale french(QLocale::French);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("L'énoncé n'a pas été ajouté\u00a0: le texte compte %1 "
                                         "caractères, alors qu'un énoncé ou un nom en compte au "
                                         "plus %2.")
                              .arg(french.toString(10001), french.toString(10000))});
    EXPECT_EQ(study.SGrid.RowCount(), 3);
    EXPECT_TRUE(AddStatement(study, QString(10000, u'x'), dialogs));

    // 5000 statements is the most a study holds, so a 5001st is refused with one message and
    // RowCount stays 5001.
    Study full = studyWith(5000, {}, {});
    dialogs.messages.clear();
    EXPECT_FALSE(AddStatement(full, QStringLiteral("Un de trop"), dialogs));
    EXPECT_EQ(full.SGrid.RowCount(), 5001);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("au plus 5 000 énoncés")));
}

TEST(DeleteStatement, NoChangesNothing) {
    Study study = studyWith(3, {"1 2 3"}, {"1\t2\t4"});
    const Study before = study;
    ScriptedDialogs dialogs;
    // Answering no makes DeleteStatement return false and leaves the study equal to its copy.
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(DeleteStatement(study, 2, dialogs));
    EXPECT_EQ(study, before);
}

// The one-pass renumbering must give exactly what the number-by-number replacement gives.
TEST(DeleteStatement, RenumbersPilesAsNumberByNumberReplacementWould) {
    // A fixed seed keeps the 200 trials the same on every run.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 2 + static_cast<int>(rng() % 40);
        QString piles;
        const int tokens = static_cast<int>(rng() % 30);
        for (int t = 0; t < tokens; ++t) {
            // Numbers go up to n + 3, so some name no statement; the reference loop stops at n and
            // leaves them unchanged, and the one-pass renumbering must do the same.
            piles += QString::number(1 + rng() % (n + 3));
            // One separator in six is CRLF, one a double space, the rest a single space.
            const int sep = static_cast<int>(rng() % 6);
            piles += sep == 0   ? QStringLiteral("\r\n")
                     : sep == 1 ? QStringLiteral("  ")
                                : QStringLiteral(" ");
        }
        const int k = 1 + static_cast<int>(rng() % n);

        // Reference: remove k, then lower each number above k by one in increasing order, so a
        // number just lowered is never lowered again. Then collapse double spaces, trim, and drop
        // a space that opens a line.
        QString expected = ReplaceNumber(piles, k, QString());
        for (int i = k + 1; i <= n; ++i)
            expected = ReplaceNumber(expected, i, QString::number(i - 1));
        expected.replace(QStringLiteral("  "), QStringLiteral(" "));
        expected = expected.trimmed();
        expected.replace(QStringLiteral("\n "), QStringLiteral("\n"));

        Study study = studyWith(n, {piles}, {});
        ScriptedDialogs dialogs;
        dialogs.yesNoAnswers = {true};
        ASSERT_TRUE(DeleteStatement(study, k, dialogs));
        ASSERT_EQ(study.PGrid.Cells(2, 1), expected) << piles.toStdString() << " delete " << k << " of " << n;
    }
}

struct AddCase {
    const char* name;
    QStringList existing;
    QString typed;
    bool added;
    QString stored;
};

TEST(AddStatement, TrimsDropsBlankLinesAndRefusesDuplicates) {
    // The duplicate check ignores case, including the case of accented letters, and ignores the
    // trailing space of the stored "idée a ".
    const AddCase cases[] = {
        {"first statement fills the blank row", {}, "  Idée nouvelle \n", true, "Idée nouvelle"},
        {"duplicate without regard to case and accents' case", {"idée a "}, "Idée A", false, ""},
        {"two lines with empty lines between and after",
         {},
         "Première ligne\n\n   \nSeconde ligne\n\n",
         true,
         "Première ligne\r\nSeconde ligne"},
        {"a TAB becomes a space", {}, "avec\tune tabulation", true, "avec une tabulation"},
        {"different texts are not duplicates", {"IDÉE A"}, "Idée B", true, "Idée B"},
    };
    for (const auto& c : cases) {
        Study study;
        for (const QString& text : c.existing) {
            // This relies on an empty Study having a blank row 1: the first text fills it without
            // adding a row, and each later text adds one.
            study.SGrid.SetRowCount(study.SGrid.RowCount() + (study.SGrid.Cells(1, 1).isEmpty() ? 0 : 1));
            const int row = study.SGrid.RowCount() - 1;
            study.SGrid.SetCell(0, row, QString::number(row));
            study.SGrid.SetCell(1, row, text);
        }
        ScriptedDialogs dialogs;
        EXPECT_EQ(AddStatement(study, c.typed, dialogs), c.added) << c.name;
        if (!c.added) {
            EXPECT_EQ(dialogs.messages, QStringList{"Énoncé déjà présent\u00a0!"}) << c.name;
            continue;
        }
        const int row = study.SGrid.RowCount() - 1;
        // The added statement goes in the row after the existing ones and is numbered with that
        // row.
        EXPECT_EQ(row, int(c.existing.size()) + 1) << c.name;
        EXPECT_EQ(study.SGrid.Cells(0, row), QString::number(row)) << c.name;
        EXPECT_EQ(study.SGrid.Cells(1, row), c.stored) << c.name;
    }
}

} // namespace
