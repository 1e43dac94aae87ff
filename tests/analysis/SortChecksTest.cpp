// The warnings a sort carries: each check at and beside its boundary, a repeat within a pile counted once,
// and sorts that leave statements out.

#include "SortChecks.h"
#include "Similarity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using W = SortWarning;

struct SortCase {
    int statements;
    const char* piles; // as typed, one pile a line
    std::vector<SortWarning> warnings;
};

class SortChecksTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortChecksTest, WarnsExactlyWhatTheSortShows) {
    const SortCase& c = GetParam();
    const std::vector<std::vector<int>> piles = ReadPiles(QString::fromUtf8(c.piles), c.statements);
    EXPECT_EQ(CheckSort(piles, c.statements), c.warnings) << c.piles;
}

INSTANTIATE_TEST_SUITE_P(
    Sorts, SortChecksTest,
    ::testing::Values(
        // A careless sort carries every warning it shows.
        SortCase{9, "1 2 3 4 5 6 7 8 9", {W::AllInOnePile, W::LargePile, W::TooFewPiles}},
        SortCase{9, "1\n2\n3\n4\n5\n6\n7\n8\n9", {W::EveryStatementAlone, W::TooManyPiles}},
        SortCase{9, "1 2\n3 4\n5 6\n7 8\n9", {}},
        // A third exactly is "at least a third"; just under it is not.
        SortCase{9, "1 2 3\n4 5\n6 7\n8 9", {W::LargePile}}, SortCase{10, "1 2 3\n4 5 6\n7 8\n9 10", {}},
        SortCase{6, "1 2\n3 4 5 6", {W::LargePile}},
        // Below 6 statements a large pile is no sign of anything.
        SortCase{5, "1 2 3 4\n5", {}},
        // A statement written three times in a pile is one statement of it.
        SortCase{7, "1 1 1\n2 3\n4 5\n6 7", {}},
        // N - 1 piles are allowed, N are not.
        SortCase{4, "1 2\n3\n4", {}}, SortCase{4, "1\n2\n3\n4", {W::EveryStatementAlone, W::TooManyPiles}},
        // A sort that leaves statements out does not hold "every statement".
        SortCase{6, "1 2", {W::LargePile, W::TooFewPiles}}, SortCase{4, "1\n2\n3", {}},
        // The pile stops at a token that names no statement; the next line is a pile of its own.
        SortCase{6, "1 2 x 3\n4 5\n6", {W::LargePile}}, SortCase{2, "1 2", {W::AllInOnePile, W::TooFewPiles}},
        SortCase{2, "2\r\n1", {W::EveryStatementAlone, W::TooManyPiles}},
        // With one statement there is nothing to sort, so nothing to warn of.
        SortCase{1, "1", {}}));

TEST(SortWarningTexts, SayWhatIsWrongInFrench) {
    EXPECT_EQ(SortWarningText(W::AllInOnePile, 9), QStringLiteral("Tous les énoncés dans une seule pile"));
    EXPECT_EQ(SortWarningText(W::LargePile, 9),
              QStringLiteral("Une pile contient au moins un tiers des énoncés"));
    EXPECT_EQ(SortWarningText(W::EveryStatementAlone, 9), QStringLiteral("Chaque énoncé seul dans sa pile"));
    EXPECT_EQ(SortWarningText(W::TooFewPiles, 9), QStringLiteral("Moins de 2 piles"));
    EXPECT_EQ(SortWarningText(W::TooManyPiles, 9), QStringLiteral("Plus de 8 piles")) << "N − 1";
}

} // namespace
