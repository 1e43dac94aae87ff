/*
 * Tests ComputeSimilarityMatrices. It counts, over all participants' sorts, how often statements
 * share a pile, then turns the counts into Jaccard similarities C(a, b) / (C(a, a) + C(b, b) −
 * C(a, b)). Other tests cover the pile-reading rules (separators, line ends, signs, leading zeros,
 * repeats), the single message that gathers every bad pile, and the 1-based SimilarityMatrix copy
 * that follows the statement count. Computed holds one run's tables and messages, with 1-based
 * accessors over the 0-based tables.
 */
#include "Similarity.h"
#include "ScriptedDialogs.h"
#include "SortedStudy.h"
#include "Study.h"

#include <gtest/gtest.h>

namespace {

struct Computed {
    SimilarityTables tables;
    QStringList messages;
    // Both accessors take statement numbers from 1 and read the 0-based tables.
    double S(int a, int b) const { return tables.SimilarityTable(a - 1, b - 1); } // by statement numbers
    int C(int a, int b) const { return tables.CooccurrenceMatrix(a - 1, b - 1); }
};

// Each call gets fresh dialogs, so the messages returned belong to this computation only.
Computed compute(int n, const QStringList& sorts) {
    Computed c;
    ScriptedDialogs dialogs;
    ComputeSimilarityMatrices(studyWith(n, sorts), c.tables, dialogs);
    c.messages = dialogs.messages;
    return c;
}

TEST(SimilarityTest, CountsPilesAndTakesTheJaccardCoefficient) {
    // Statement 1 is in a pile in all three sorts, so C(1, 1) = 3; it shares a pile with 2 in the
    // first two sorts, so C(1, 2) = 2 and S(1, 2) = 2 / (3 + 3 − 2) = 0.5.
    const Computed c = compute(4, {"1 2 3\r\n4", "1 2\r\n3 4", "1 3\r\n2\r\n4"});
    EXPECT_EQ(c.C(1, 1), 3);
    EXPECT_EQ(c.C(1, 2), 2);
    EXPECT_EQ(c.C(2, 1), 2);
    EXPECT_EQ(c.C(3, 4), 1);
    EXPECT_DOUBLE_EQ(c.S(1, 2), 2.0 / (3 + 3 - 2));
    EXPECT_DOUBLE_EQ(c.S(3, 4), 1.0 / (3 + 3 - 1));
    EXPECT_EQ(c.S(2, 4), 0.0);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(c.S(k, k), 1.0);
    EXPECT_TRUE(c.messages.isEmpty());
}

TEST(SimilarityTest, EdgeCasesOfThePiles) {
    struct Case {
        const char* what;
        int n;
        QStringList sorts;
        QStringList same; // sorts that must give the same counts
    };
    // Each case is compared with a plainly written sort: both must give the same counts and
    // similarities, and no message.
    const Case cases[] = {
        {"runs of spaces are one separator", 4, {"  1    2  3 \r\n4"}, {"1 2 3\r\n4"}},
        {"blanks and control characters around a pile", 3, {"\t 1 2\x01 \r\n 3"}, {"1 2\r\n3"}},
        {"order of piles and of statements in a pile",
         5,
         {"5 1\r\n4 2 3", "2 3 1\r\n4 5"},
         {"3 2 4\r\n1 5", "4 5\r\n1 2 3"}},
        {"empty lines count for nothing", 3, {"\r\n1 2\r\n\r\n   \r\n3\r\n"}, {"1 2\r\n3"}},
        {"lone CR and LF end a pile too", 3, {"1\r2\n3"}, {"1\r\n2\r\n3"}},
        {"a plus sign and leading zeros", 3, {"+1 02\r\n3"}, {"1 2\r\n3"}},
    };
    for (const Case& c : cases) {
        const Computed actual = compute(c.n, c.sorts);
        const Computed expected = compute(c.n, c.same);
        EXPECT_EQ(actual.tables.CooccurrenceMatrix, expected.tables.CooccurrenceMatrix) << c.what;
        EXPECT_EQ(actual.tables.SimilarityTable, expected.tables.SimilarityTable) << c.what;
        EXPECT_TRUE(actual.messages.isEmpty()) << c.what;
    }
}

TEST(SimilarityTest, AStatementNoPileHoldsIsOnlySimilarToItself) {
    // Statement 4 was added after the sorts; statement 5 too, so the pair (4, 5) has no ratio at all.
    const Computed c = compute(5, {"1 2\r\n3", "1\r\n2 3"});
    for (int other : {1, 2, 3, 5}) {
        EXPECT_EQ(c.S(4, other), 0.0) << other;
        EXPECT_EQ(c.S(other, 4), 0.0) << other;
    }
    EXPECT_EQ(c.S(4, 4), 1.0);
    EXPECT_EQ(c.C(4, 4), 0);
}

TEST(SimilarityTest, AStatementTwiceInAPileCountsAsWritten) {
    const Computed once = compute(3, {"1 2\r\n3"});
    const Computed twice = compute(3, {"1 2 1\r\n3"});
    EXPECT_EQ(twice.C(1, 1), once.C(1, 1) + 3) << "4 in all: one per occurrence, one each way for the pair";
    EXPECT_EQ(twice.C(1, 1), 4);
    EXPECT_EQ(twice.C(1, 2), 2);
    EXPECT_EQ(twice.C(2, 2), 1);
    // With the repeat, C(1, 1) = 4 and C(2, 2) = 1, so S(1, 2) = 2 / (4 + 1 − 2) = 2/3.
    EXPECT_DOUBLE_EQ(twice.S(1, 2), 2.0 / (4 + 1 - 2));
}

TEST(SimilarityTest, ExtremesAndRepeatedParticipants) {
    const int n = 6;
    const Computed apart = compute(n, {"1\r\n2\r\n3\r\n4\r\n5\r\n6"});
    const Computed together = compute(n, {"1 2 3 4 5 6"});
    const Computed study = compute(n, {"1 2\r\n3 4 5\r\n6", "1 6\r\n2 3\r\n4 5"});
    const Computed doubled =
        compute(n, {"1 2\r\n3 4 5\r\n6", "1 6\r\n2 3\r\n4 5", "1 2\r\n3 4 5\r\n6", "1 6\r\n2 3\r\n4 5"});
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            EXPECT_EQ(apart.S(a, b), a == b ? 1.0 : 0.0) << a << "," << b;
            EXPECT_EQ(together.S(a, b), 1.0) << a << "," << b;
            // Repeating every participant doubles every count.
            EXPECT_EQ(doubled.C(a, b), 2 * study.C(a, b)) << a << "," << b;
        }
    // The similarities do not change, since doubling both parts of each Jaccard ratio cancels out.
    EXPECT_EQ(doubled.tables.SimilarityTable, study.tables.SimilarityTable);
}

TEST(SimilarityTest, APileStopsAtItsFirstBadTokenAndIsReported) {
    struct Case {
        const char* what;
        QString sort;
        QString countsLike; // the same counts as this sort
        QString message;
    };
    // The pile counts the tokens before its first bad one ("4   9 1" counts like "4"). The message
    // lists each bad pile with its runs of blanks folded into one, trimmed, and separated by a
    // newline, as "-1 2\n0" shows.
    const Case cases[] = {
        {"a TAB is no separator", "1 2\t3\r\n4", "1\r\n4", "1 2\t3"},
        {"a number that names no statement", "4   9 1\r\n2 3", "4\r\n2 3", "4 9 1"},
        {"zero and negative numbers", "  -1 2\r\n0\r\n3 4 1 2", "3 4 1 2", "-1 2\n0"},
        {"a letter at the start counts nothing", "x 1 2\r\n3 4", "3 4", "x 1 2"},
    };
    for (const Case& c : cases) {
        const Computed actual = compute(4, {c.sort});
        const Computed expected = compute(4, {c.countsLike});
        EXPECT_EQ(actual.tables.CooccurrenceMatrix, expected.tables.CooccurrenceMatrix) << c.what;
        EXPECT_EQ(actual.messages, QStringList{c.message}) << c.what << ": one message, the normalised piles";
    }
}

TEST(SimilarityTest, BadPilesOfSeveralParticipantsMakeOneMessage) {
    // The bad piles of all participants go into one message, in order, and the good piles are
    // still counted: 1 and 2 share a pile in all three sorts.
    const Computed c = compute(3, {"1 2\r\n3 7", "1 2 3", "a  b\r\n1 2 3"});
    EXPECT_EQ(c.messages, QStringList{"3 7\na b"});
    EXPECT_EQ(c.C(1, 2), 3) << "the computation goes on";
}

TEST(SimilarityTest, TheMatrixByStatementNumbersHoldsTheSameValuesAndFollowsTheStatementCount) {
    SimilarityTables tables;
    ScriptedDialogs dialogs;
    ComputeSimilarityMatrices(studyWith(4, {"1 2\r\n3 4", "1 2 3\r\n4"}), tables, dialogs);
    ASSERT_NE(tables.SimilarityMatrix, nullptr);
    EXPECT_EQ(tables.SimilarityMatrix->Rows(), 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(tables.SimilarityMatrix->GetValue(i, j), tables.SimilarityTable(i - 1, j - 1));
    // A second call with six statements resizes N and the matrix to 6; statements 5 and 6 share
    // their only pile, so their similarity is 1.
    ComputeSimilarityMatrices(studyWith(6, {"1 2\r\n3 4 5 6"}), tables, dialogs);
    EXPECT_EQ(tables.N, 6);
    EXPECT_EQ(tables.SimilarityMatrix->Rows(), 6);
    EXPECT_EQ(tables.SimilarityMatrix->Cols(), 6);
    EXPECT_EQ(tables.SimilarityMatrix->GetValue(5, 6), 1.0);
}

} // namespace
