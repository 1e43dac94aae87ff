// The study-quality figures: the sorts read as the similarities read them, each sorter's agreement with the
// group on hand-worked cases, the split-half reliabilities of the sorts and ratings, the map's fit, their
// options in the project, and the figures that do not exist for a study too small to have them. The pairs
// are never held: the counts the sorts share, T a few rows at a time and the cluster guide's similarities
// row by row are checked against the pairs counted one by one and the run's whole tables.

#include "StudyQuality.h"

#include "ClusterCountGuide.h"
#include "ClusterStudy.h"
#include "CoSortedPairs.h"
#include "CountCorrelation.h"
#include "IniFile.h"
#include "JaccardRows.h"
#include "MapFit.h"
#include "Progress.h"
#include "RandomStudies.h"
#include "SharedPairCounts.h"
#include "SideMeans.h"
#include "Similarity.h"
#include "StatementMap.h"
#include "Study.h"
#include "ValidSorts.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Ratings lines "p TAB s TAB v1 TAB v2" under a header naming both variables.
QStringList ratingStore(const std::vector<std::tuple<int, int, QString, QString>>& ratings) {
    QStringList lines{QStringLiteral("2\tImportance\tFaisabilité")};
    for (const auto& [p, s, first, second] : ratings)
        lines.append(QStringLiteral("%1\t%2\t%3\t%4").arg(p).arg(s).arg(first, second));
    return lines;
}

// A study of 15 statements sorted at random by 10 participants, who rate them at random as well.
Study randomStudy(unsigned seed) {
    std::mt19937 rng(seed);
    QStringList sorts;
    for (int p = 0; p < 10; ++p)
        sorts.append(RandomSort(15, rng, 6));
    std::uniform_int_distribution<int> rating(1, 5);
    std::vector<std::tuple<int, int, QString, QString>> ratings;
    for (int p = 1; p <= 10; ++p)
        for (int s = 1; s <= 15; ++s)
            ratings.emplace_back(p, s, QString::number(rating(rng)), QString::number(rating(rng)));
    return ClusterStudy(NumberedStatements(15), sorts, ratingStore(ratings));
}

const SorterAgreement* sorterNamed(const StudyQuality& quality, const QString& name) {
    for (const SorterAgreement& sorter : quality.agreement.sorters)
        if (sorter.participant == name)
            return &sorter;
    return nullptr;
}

// The sorts that count are those the map counts, and the totals over the pairs are its counts, pair for
// pair in the triangle's order: repeats, a statement in two piles, a pile cut short by a number that is no
// statement, a blank sort and one that names nothing.
TEST(ValidSortsAndPairs, AreTheSortsAndCountsOfTheStatementMap) {
    const Study study = ClusterStudy(
        NumberedStatements(5), {"1 2 2\r\n2 3", "", "x y", "1 2 9\n3 4 5", "3 4\r\n1\r\n5 2", "  \n1 5"});
    const std::vector<SorterPiles> sorts = ReadValidSorts(study);
    std::vector<int> rows;
    QStringList names;
    for (const SorterPiles& sort : sorts) {
        rows.push_back(sort.row);
        names.append(sort.participant);
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 4, 5, 6}));
    EXPECT_EQ(names, (QStringList{"P1", "P4", "P5", "P6"}));

    const CoSortedPairs pairs(sorts, 5);
    const SortCounts counts = CountValidSorts(study);
    ASSERT_EQ(pairs.Sorters(), counts.sorts);
    ASSERT_EQ(pairs.Pairs(), std::size_t(10));
    std::vector<std::int32_t> totals;
    pairs.RowTotals(0, 5, totals);
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            EXPECT_EQ(totals[std::size_t(i * 5 + j)], counts.together(i, j)) << i + 1 << "-" << j + 1;
    EXPECT_TRUE(pairs.Together(0, 0, 1)) << "P1 put 1 and 2 together";
    EXPECT_FALSE(pairs.Together(0, 0, 2)) << "but not 1 and 3, though 2 is in both of its piles";
}

// More sorters than one word of bits holds: each is counted as itself.
TEST(ValidSortsAndPairs, CountEverySorterBeyondSixtyFour) {
    QStringList sorts(70, QStringLiteral("1\n2\n3"));
    sorts[66] = QStringLiteral("1 2\n3");
    sorts[69] = QStringLiteral("1 2 3");
    const CoSortedPairs pairs(ReadValidSorts(ClusterStudy(NumberedStatements(3), sorts)), 3);
    std::vector<std::int32_t> totals;
    pairs.RowTotals(0, 3, totals);
    EXPECT_EQ(totals, (std::vector<std::int32_t>{0, 2, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(pairs.Together(66, 0, 1));
    EXPECT_FALSE(pairs.Together(66, 0, 2));
    EXPECT_TRUE(pairs.Together(69, 1, 2));
    EXPECT_FALSE(pairs.Together(3, 0, 1));

    const SharedPairCounts shared(pairs);
    EXPECT_EQ(shared(66, 69), 1) << "1-2";
    EXPECT_EQ(shared(69, 66), 1);
    EXPECT_EQ(shared(69, 69), 3);
    EXPECT_EQ(shared(66, 66), 1);
    EXPECT_EQ(shared(3, 69), 0);
}

// A sort as the pairs it puts together, read straight from its piles: the reference the counts are checked
// against.
std::set<std::pair<int, int>> pairsOf(const SorterPiles& sort) {
    std::set<std::pair<int, int>> pairs;
    for (const std::vector<int>& pile : sort.piles)
        for (const int i : pile)
            for (const int j : pile)
                if (i < j)
                    pairs.emplace(i, j);
    return pairs;
}

// Random sorts of n statements as typed, some of them careless: a statement left out, written twice in its
// pile, or written again in another pile (every `overlapEvery`-th sort, when not 0), and a pile cut short by
// a number that names no statement (the statement after it is not in that pile).
QStringList messySorts(int n, int sorters, int overlapEvery, std::mt19937& rng) {
    std::uniform_int_distribution<int> statement(1, n);
    QStringList sorts;
    for (int p = 0; p < sorters; ++p) {
        QStringList piles = RandomSort(n, rng, 7).split(QStringLiteral("\r\n"));
        piles[0].append(QStringLiteral(" ") + piles[0].section(u' ', 0, 0)); // twice in its pile
        piles.last().remove(QRegularExpression(QStringLiteral("^\\d+ ?")));  // left out, or its pile empty
        if (p % 5 == 1)
            piles[1 % piles.size()].append(QStringLiteral(" 0 %1").arg(statement(rng))); // cut short by "0"
        if (overlapEvery > 0 && p % overlapEvery == 0)
            for (int k = 0; k < 3; ++k)
                piles[k % piles.size()].append(QStringLiteral(" %1").arg(statement(rng)));
        sorts.append(piles.join(QStringLiteral("\n")));
    }
    return sorts;
}

struct SharedCase {
    int statements;
    int sorters;
    int overlapEvery; // 0: no sort places a statement in several piles
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.statements << " statements, " << c.sorters << " sorters, overlapping piles every "
        << c.overlapEvery;
}

class SharedPairCountsTest : public ::testing::TestWithParam<SharedCase> {};

// Every count, and the sums of the agreement and of the splits, equal those of a pass over the pairs as the
// figures were first computed; and the pairs of the statements in several piles, counted a block at a time
// (one row of about 30 pairs a block with a block of 1 byte: 64 pairs a sorter at least), give what one
// block gives, to the figures' last bit.
TEST_P(SharedPairCountsTest, AreThoseOfAPassOverThePairsInBlocksOrNot) {
    const SharedCase& c = GetParam();
    std::mt19937 rng(static_cast<unsigned>(c.statements * 100 + c.sorters));
    const Study study = ClusterStudy(NumberedStatements(c.statements),
                                     messySorts(c.statements, c.sorters, c.overlapEvery, rng));
    const std::vector<SorterPiles> sorts = ReadValidSorts(study);
    const int n = c.statements;
    const int sorters = static_cast<int>(sorts.size());
    ASSERT_GE(sorters, kMinimumSplitMembers);
    const CoSortedPairs pairs(sorts, n);
    int placedTwice = 0;
    for (int k = 0; k < n; ++k) {
        bool several = false;
        for (int s = 0; s < sorters; ++s)
            several = several || pairs.PileOf(s, k) == CoSortedPairs::kSeveralPiles;
        placedTwice += several ? 1 : 0;
    }
    ASSERT_EQ(placedTwice > 2, c.overlapEvery > 0) << "rows of pairs over several blocks, or none";

    std::vector<std::set<std::pair<int, int>>> reference;
    for (const SorterPiles& sort : sorts)
        reference.push_back(pairsOf(sort));
    const SharedPairCounts whole(pairs);
    const SharedPairCounts blocks(pairs, 1);
    for (int s = 0; s < sorters; ++s)
        for (int t = 0; t < sorters; ++t) {
            std::int64_t both = 0;
            for (const auto& pair : reference[std::size_t(s)])
                both += reference[std::size_t(t)].count(pair) ? 1 : 0;
            EXPECT_EQ(whole(s, t), both) << s << " " << t;
            EXPECT_EQ(blocks(s, t), both) << s << " " << t;
        }

    // T and each sort's 0 or 1, pair by pair.
    std::vector<std::vector<int>> together(static_cast<std::size_t>(sorters));
    std::vector<int> total;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            int count = 0;
            for (int s = 0; s < sorters; ++s) {
                const int x = reference[std::size_t(s)].count({i, j}) ? 1 : 0;
                together[std::size_t(s)].push_back(x);
                count += x;
            }
            total.push_back(count);
        }
    for (int s = 0; s < sorters; ++s) {
        CountCorrelation byPairs;
        for (std::size_t pair = 0; pair < total.size(); ++pair)
            byPairs.Add(together[std::size_t(s)][pair], total[pair]);
        EXPECT_EQ(whole.SorterAgainstTotal(s), byPairs.Sums()) << s;
        EXPECT_EQ(blocks.SorterAgainstTotal(s), byPairs.Sums()) << s;
    }
    LcgRandom random;
    random.Seed(3);
    for (int split = 0; split < 5; ++split) {
        const std::vector<int> half = DrawHalf(sorters, random);
        CountCorrelation byPairs;
        for (std::size_t pair = 0; pair < total.size(); ++pair) {
            int first = 0;
            for (const int s : half)
                first += together[std::size_t(s)][pair];
            byPairs.Add(first, total[pair] - first);
        }
        EXPECT_EQ(whole.HalfAgainstRest(half), byPairs.Sums()) << split;
        EXPECT_EQ(blocks.HalfAgainstRest(half), byPairs.Sums()) << split;
    }

    const SorterAgreements agreement = ComputeSorterAgreement(whole, sorts);
    const SorterAgreements inBlocks = ComputeSorterAgreement(blocks, sorts);
    ASSERT_EQ(inBlocks.sorters.size(), agreement.sorters.size());
    for (std::size_t s = 0; s < agreement.sorters.size(); ++s)
        EXPECT_EQ(inBlocks.sorters[s].r, agreement.sorters[s].r) << s;
    EXPECT_EQ(inBlocks.mean, agreement.mean);
    EXPECT_EQ(inBlocks.sd, agreement.sd);
    const std::optional<SplitHalfReliability> reliability = SortSplitHalf(whole, QualityOptions{8, 40});
    const std::optional<SplitHalfReliability> blocksReliability =
        SortSplitHalf(blocks, QualityOptions{8, 40});
    ASSERT_TRUE(reliability && blocksReliability);
    EXPECT_EQ(blocksReliability->meanR, reliability->meanR);
}

INSTANTIATE_TEST_SUITE_P(Studies, SharedPairCountsTest,
                         ::testing::Values(SharedCase{40, 12, 3}, SharedCase{40, 70, 0},
                                           SharedCase{23, 9, 1}));

// T counted a few rows at a time is T whole, whichever rows a block starts and ends with.
TEST(ValidSortsAndPairs, RowsOfTotalsAreTheStatementMapsCounts) {
    std::mt19937 rng(5);
    const Study study = ClusterStudy(NumberedStatements(30), messySorts(30, 11, 2, rng));
    const CoSortedPairs pairs(ReadValidSorts(study), 30);
    const SortCounts counts = CountValidSorts(study);
    std::vector<std::int32_t> totals;
    for (const auto& [first, last] :
         {std::pair{0, 30}, std::pair{0, 1}, std::pair{7, 19}, std::pair{28, 30}}) {
        pairs.RowTotals(first, last, totals);
        ASSERT_EQ(totals.size(), std::size_t((last - first) * 30));
        for (int i = first; i < last; ++i)
            for (int j = 0; j < 30; ++j)
                EXPECT_EQ(totals[std::size_t((i - first) * 30 + j)], j > i ? counts.together(i, j) : 0)
                    << i + 1 << "-" << j + 1;
    }
}

// Pairs (1-2, 1-3, 2-3): P1 and P2 give (1, 0, 0), P3 (0, 0, 1), and T = (2, 0, 1). For P1, the deviations
// from the means are (2/3, −1/3, −1/3) and (1, −1, 0): r = 1 / √(2/3 · 2) = √3 / 2. For P3, (−1/3, −1/3, 2/3)
// against (1, −1, 0): r = 0. Their mean is √3 / 3, their sample deviation 1/2: nobody is below −0.42.
TEST(SorterAgreement, IsTheCorrelationWithTheTotalOverThePairs) {
    const StudyQuality quality = ComputeStudyQuality(
        ClusterStudy(NumberedStatements(3), {"1 2\n3", "2 1\r\n3", "1\n3 2"}), nullptr, {});
    ASSERT_EQ(quality.agreement.sorters.size(), std::size_t(3));
    const std::vector<double> expected{std::sqrt(3.0) / 2.0, std::sqrt(3.0) / 2.0, 0.0};
    for (std::size_t s = 0; s < 3; ++s) {
        ASSERT_TRUE(quality.agreement.sorters[s].r) << s;
        EXPECT_NEAR(*quality.agreement.sorters[s].r, expected[s], 1e-12) << s;
        EXPECT_FALSE(quality.agreement.sorters[s].flagged) << s;
    }
    EXPECT_NEAR(*quality.agreement.mean, std::sqrt(3.0) / 3.0, 1e-12);
    EXPECT_NEAR(*quality.agreement.sd, 0.5, 1e-12) << "the sample deviation, n − 1";
    EXPECT_NEAR(*quality.agreement.threshold, std::sqrt(3.0) / 3.0 - 1.0, 1e-12);
}

// When everyone sorts alike, each sorter IS the total: r = 1, and nobody stands out, though rounding may
// leave the rs a hair apart.
TEST(SorterAgreement, ASorterIdenticalToTheTotalHasROne) {
    const StudyQuality quality = ComputeStudyQuality(
        ClusterStudy(NumberedStatements(7), QStringList(6, "1 2 3\n4 5\n6 7")), nullptr, {});
    ASSERT_EQ(quality.agreement.sorters.size(), std::size_t(6));
    for (const SorterAgreement& sorter : quality.agreement.sorters) {
        ASSERT_TRUE(sorter.r) << sorter.participant.toStdString();
        EXPECT_DOUBLE_EQ(*sorter.r, 1.0);
        EXPECT_FALSE(sorter.flagged);
    }
}

// Nine sorters by theme, one who sorts against the themes, one who put everything in one pile and one who
// left every statement alone. The two careless ones say nothing about agreement (no r) and are flagged, and
// the first is warned; the one against the themes lies far below the others' mean and is flagged; the rest
// are not.
TEST(SorterAgreement, ACarelessSortIsWarnedAndFlagged) {
    QStringList sorts(9, QStringLiteral("1 2 3\n4 5 6"));
    sorts << QStringLiteral("1 4\n2 5\n3 6") << QStringLiteral("1 2 3 4 5 6")
          << QStringLiteral("1\n2\n3\n4\n5\n6");
    const StudyQuality quality = ComputeStudyQuality(ClusterStudy(NumberedStatements(6), sorts), nullptr, {});

    const SortCheck& careless = quality.sortChecks[10];
    EXPECT_EQ(careless.participant, QStringLiteral("P11"));
    ASSERT_FALSE(careless.warnings.empty());
    EXPECT_EQ(careless.warnings.front(), SortWarning::AllInOnePile);
    EXPECT_EQ(quality.sortChecks[11].warnings.front(), SortWarning::EveryStatementAlone);

    for (const char* name : {"P11", "P12"}) {
        const SorterAgreement* sorter = sorterNamed(quality, QString::fromLatin1(name));
        ASSERT_NE(sorter, nullptr) << name;
        EXPECT_FALSE(sorter->r) << name;
        EXPECT_TRUE(sorter->flagged) << name;
    }
    const SorterAgreement* against = sorterNamed(quality, QStringLiteral("P10"));
    ASSERT_TRUE(against && against->r);
    EXPECT_LT(*against->r, *quality.agreement.threshold);
    EXPECT_TRUE(against->flagged);
    for (int p = 1; p <= 9; ++p)
        EXPECT_FALSE(sorterNamed(quality, QStringLiteral("P%1").arg(p))->flagged) << p;
}

struct SpearmanBrownCase {
    double r;
    std::optional<double> corrected;
};

TEST(SplitHalf, SpearmanBrownIsTwoROverOnePlusR) {
    for (const SpearmanBrownCase& c :
         {SpearmanBrownCase{0.0, 0.0}, SpearmanBrownCase{1.0, 1.0}, SpearmanBrownCase{0.5, 2.0 / 3.0},
          SpearmanBrownCase{0.8, 1.6 / 1.8}, SpearmanBrownCase{-0.5, -2.0},
          SpearmanBrownCase{-1.0, std::nullopt}, SpearmanBrownCase{-1.5, std::nullopt}}) {
        const std::optional<double> corrected = SpearmanBrown(c.r);
        ASSERT_EQ(corrected.has_value(), c.corrected.has_value()) << c.r;
        if (corrected) {
            EXPECT_NEAR(*corrected, *c.corrected, 1e-15) << c.r;
        }
    }
}

// Each draw is ⌊P/2⌋ distinct members; over many draws every member lands in the half about as often as the
// half's share says, past the first word of bits too.
TEST(SplitHalf, AHalfIsAUniformDrawOfTheMembers) {
    for (const int members : {4, 5, 7, 130}) {
        LcgRandom random;
        random.Seed(7);
        const int draws = 400;
        std::vector<int> chosen(static_cast<std::size_t>(members), 0);
        for (int d = 0; d < draws; ++d) {
            const std::vector<int> half = DrawHalf(members, random);
            ASSERT_EQ(half.size(), std::size_t(members / 2)) << members;
            const std::set<int> distinct(half.begin(), half.end());
            ASSERT_EQ(distinct.size(), half.size()) << members;
            ASSERT_GE(*distinct.begin(), 0);
            ASSERT_LT(*distinct.rbegin(), members);
            for (const int m : half)
                ++chosen[static_cast<std::size_t>(m)];
        }
        const double expected = double(draws) * (members / 2) / members;
        for (int m = 0; m < members; ++m) {
            EXPECT_GT(chosen[static_cast<std::size_t>(m)], 0.6 * expected) << members << " " << m;
            EXPECT_LT(chosen[static_cast<std::size_t>(m)], 1.4 * expected) << members << " " << m;
        }
    }
}

// Identical sorters: both halves' totals are multiples of the same 0/1 values, r = 1 in every split, and so
// is its correction. An odd number of sorters splits into unequal halves all the same.
TEST(SplitHalf, IdenticalSortersAgreePerfectlyInEverySplit) {
    for (const int sorters : {4, 5}) {
        const Study study = ClusterStudy(NumberedStatements(6), QStringList(sorters, "1 2\n3 4 5\n6"));
        const StudyQuality quality = ComputeStudyQuality(study, nullptr, QualityOptions{42, 30});
        ASSERT_TRUE(quality.sortReliability) << sorters;
        const SplitHalfReliability& reliability = *quality.sortReliability;
        EXPECT_EQ(reliability.splits, 30);
        EXPECT_EQ(reliability.splitsWithR, 30);
        EXPECT_EQ(reliability.seed, 42u);
        EXPECT_EQ(reliability.members, sorters);
        EXPECT_NEAR(*reliability.meanR, 1.0, 1e-12);
        EXPECT_NEAR(*reliability.spearmanBrown, 1.0, 1e-12);
    }
}

// Each sorter puts one pair of its own together, so that a half's totals are the indicator of its sorters'
// pairs and the halves' indicators never meet. Over n pairs, disjoint indicators of a and b ones correlate
// at −√(ab / ((n − a)(n − b))), whichever sorters the split draws: four sorters over the six pairs of four
// statements, halves of 2 and 2: −√(4 / 16) = −1/2 (Spearman–Brown −2); five, halves of 2 and 3: −√(6 / 12).
TEST(SplitHalf, EverySplitOfSortersWithPairsOfTheirOwnGivesTheHandWorkedR) {
    const QStringList ownPair{"1 2\n3\n4", "1 3\n2\n4", "1 4\n2\n3", "2 3\n1\n4", "2 4\n1\n3"};
    for (const auto& [sorters, r] : {std::pair{4, -0.5}, std::pair{5, -std::sqrt(0.5)}}) {
        const Study study = ClusterStudy(NumberedStatements(4), ownPair.mid(0, sorters));
        const std::optional<SplitHalfReliability> reliability =
            ComputeStudyQuality(study, nullptr, QualityOptions{9, 20}).sortReliability;
        ASSERT_TRUE(reliability && reliability->meanR) << sorters;
        EXPECT_EQ(reliability->splitsWithR, 20);
        EXPECT_NEAR(*reliability->meanR, r, 1e-12) << sorters;
        EXPECT_NEAR(*reliability->spearmanBrown, 2.0 * r / (1.0 + r), 1e-12) << sorters;
    }
}

// Rater i gives 5 to statement i and 1 to every other: a half's means are 1 plus a multiple of the indicator
// of its raters' statements, the last statement 1 in both. Four raters over five statements: −√(4 / 9);
// five over six: −√(6 / 12). A participant who rated nothing is no rater and would make the halves others.
TEST(SplitHalf, EverySplitOfRatersWithStatementsOfTheirOwnGivesTheHandWorkedR) {
    for (const auto& [raters, r] : {std::pair{4, -2.0 / 3.0}, std::pair{5, -std::sqrt(0.5)}}) {
        std::vector<std::tuple<int, int, QString, QString>> ratings;
        for (int p = 1; p <= raters; ++p)
            for (int s = 1; s <= raters + 1; ++s)
                ratings.emplace_back(p, s, s == p ? QStringLiteral("5") : QStringLiteral("1"), QString());
        const int statements = raters + 1;
        const Study study = ClusterStudy(NumberedStatements(statements), QStringList(raters + 1, "1\n2 3"),
                                         ratingStore(ratings));
        // A copy: the figures it is read from are a temporary.
        const std::optional<SplitHalfReliability> reliability =
            ComputeStudyQuality(study, nullptr, QualityOptions{9, 20}).ratingReliability[0].reliability;
        ASSERT_TRUE(reliability && reliability->meanR) << raters;
        EXPECT_EQ(reliability->members, raters);
        EXPECT_NEAR(*reliability->meanR, r, 1e-12) << raters;
    }
}

// Four sorters whose halves always total the same on every pair, once the other half is added: each split's
// halves are exact opposites, r = −1, whose correction does not exist.
TEST(SplitHalf, HalvesThatDisagreeEntirelyHaveNoCorrection) {
    const Study study = ClusterStudy(NumberedStatements(3), {"1 2\n3", "1 3\n2", "2 3\n1", "1 2 3"});
    const std::optional<SplitHalfReliability> reliability =
        ComputeStudyQuality(study, nullptr, QualityOptions{1, 10}).sortReliability;
    ASSERT_TRUE(reliability && reliability->meanR);
    EXPECT_NEAR(*reliability->meanR, -1.0, 1e-12);
    EXPECT_FALSE(reliability->spearmanBrown);
}

// The reliabilities of a random study, and the identity between the mean r and its correction.
TEST(SplitHalf, TheSameSeedGivesTheSameFiguresAndAnotherMayNot) {
    const Study study = randomStudy(11);
    const StudyQuality first = ComputeStudyQuality(study, nullptr, QualityOptions{5, 100});
    const StudyQuality again = ComputeStudyQuality(study, nullptr, QualityOptions{5, 100});
    ASSERT_TRUE(first.sortReliability && first.sortReliability->meanR);
    EXPECT_EQ(first.sortReliability->meanR, again.sortReliability->meanR);
    ASSERT_EQ(first.ratingReliability.size(), std::size_t(2));
    for (std::size_t v = 0; v < 2; ++v) {
        ASSERT_TRUE(first.ratingReliability[v].reliability && first.ratingReliability[v].reliability->meanR);
        EXPECT_EQ(first.ratingReliability[v].reliability->meanR,
                  again.ratingReliability[v].reliability->meanR);
    }
    const double r = *first.sortReliability->meanR;
    EXPECT_NEAR(*first.sortReliability->spearmanBrown, 2.0 * r / (1.0 + r), 1e-15);

    bool sortsDiffer = false;
    bool ratingsDiffer = false;
    for (const std::uint32_t seed : {6u, 7u, 8u, 9u}) {
        const StudyQuality other = ComputeStudyQuality(study, nullptr, QualityOptions{seed, 100});
        sortsDiffer = sortsDiffer || other.sortReliability->meanR != first.sortReliability->meanR;
        ratingsDiffer = ratingsDiffer || other.ratingReliability[0].reliability->meanR !=
                                             first.ratingReliability[0].reliability->meanR;
        EXPECT_EQ(other.sortReliability->seed, seed);
    }
    EXPECT_TRUE(sortsDiffer) << "the seed chooses the splits";
    EXPECT_TRUE(ratingsDiffer);
}

// Five raters rate statements 1 to 5 alike (the statement's number), so the two halves' means agree exactly.
// Statement 6 is rated by one rater only, hence in one half only: it has no pair of means and must not
// count. "Faisabilité" has three raters (the other participants rated nothing of it): no reliability.
TEST(SplitHalf, RatingsCompareTheHalvesMeansOverTheStatementsRatedInBoth) {
    std::vector<std::tuple<int, int, QString, QString>> ratings;
    for (int p = 1; p <= 5; ++p)
        for (int s = 1; s <= 5; ++s)
            ratings.emplace_back(p, s, QString::number(s), p <= 3 ? QString::number(6 - s) : QString());
    ratings.emplace_back(2, 6, QStringLiteral("1"), QString());
    const Study study =
        ClusterStudy(NumberedStatements(6), QStringList(5, "1 2\n3 4\n5 6"), ratingStore(ratings));
    const StudyQuality quality = ComputeStudyQuality(study, nullptr, QualityOptions{3, 50});
    ASSERT_EQ(quality.ratingReliability.size(), std::size_t(2));
    EXPECT_EQ(quality.ratingReliability[0].variable, QStringLiteral("Importance"));
    EXPECT_EQ(quality.ratingReliability[1].variable, QStringLiteral("Faisabilité"));
    const std::optional<SplitHalfReliability>& importance = quality.ratingReliability[0].reliability;
    ASSERT_TRUE(importance);
    EXPECT_EQ(importance->members, 5);
    EXPECT_EQ(importance->splitsWithR, 50);
    EXPECT_NEAR(*importance->meanR, 1.0, 1e-12);
    EXPECT_FALSE(quality.ratingReliability[1].reliability) << "three raters";
}

// « — »: fewer than four sorters, or fewer than three statements (no three pairs to correlate).
TEST(StudyQuality, FiguresThatDoNotExistAreNone) {
    const StudyQuality threeSorters = ComputeStudyQuality(
        ClusterStudy(NumberedStatements(6), {"1 2\n3 4\n5 6", "1 2 3\n4 5 6", "1\n2 3 4 5 6"}), nullptr, {});
    EXPECT_FALSE(threeSorters.sortReliability);
    EXPECT_EQ(threeSorters.agreement.sorters.size(), std::size_t(3)) << "agreement needs no split";

    std::vector<std::tuple<int, int, QString, QString>> ratings;
    for (int p = 1; p <= 5; ++p)
        for (int s = 1; s <= 2; ++s)
            ratings.emplace_back(p, s, QString::number(p + s), QString::number(s));
    const Study twoStatements =
        ClusterStudy(NumberedStatements(2), QStringList(5, "1\n2"), ratingStore(ratings));
    const StudyQuality tiny = ComputeStudyQuality(twoStatements, nullptr, {});
    EXPECT_EQ(tiny.statements, 2);
    EXPECT_EQ(tiny.sorters, 5);
    EXPECT_EQ(tiny.sortChecks.size(), std::size_t(5)) << "a sort of two statements can still be checked";
    EXPECT_TRUE(tiny.agreement.sorters.empty());
    EXPECT_FALSE(tiny.agreement.mean);
    EXPECT_FALSE(tiny.sortReliability);
    ASSERT_EQ(tiny.ratingReliability.size(), std::size_t(2));
    EXPECT_FALSE(tiny.ratingReliability[0].reliability);
    EXPECT_FALSE(tiny.mapStress);
    EXPECT_FALSE(tiny.mapR);
    EXPECT_TRUE(tiny.clusterGuide.empty());
}

// Four statements on a line at 0, 1, 3 and 7: the distances (1, 3, 7, 2, 6, 4) in the triangle's order, and
// totals of 10 less each distance: r = −1 exactly when both are read in the same order of pairs.
TEST(MapFit, ClosePairsSortedTogetherGiveANegativeR) {
    const std::vector<MapPoint> line{{0, 0}, {1, 0}, {3, 0}, {7, 0}};
    const std::optional<double> r = MapDistanceCorrelation({9, 7, 3, 8, 4, 6}, line);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, -1.0, 1e-12);
    EXPECT_FALSE(MapDistanceCorrelation({9, 7, 3}, line)) << "the totals of another count of statements";
    EXPECT_FALSE(MapDistanceCorrelation({1, 1, 1, 1, 1, 1}, line)) << "constant totals";
}

// Read a few rows at a time, r is Pearson's over the copied pairs, bit for bit: over random totals and
// points, with a point that is no number (its pairs left out), and with totals all alike (no r).
TEST(MapFit, ReadingThePairsInRowsGivesPearsonsROfTheirCopies) {
    std::mt19937 rng(17);
    std::uniform_int_distribution<int> count(0, 9);
    std::normal_distribution<double> place(0.0, 1.0);
    for (const int n : {3, 40, 700}) {
        std::vector<MapPoint> points;
        for (int i = 0; i < n; ++i)
            points.push_back({place(rng), place(rng)});
        std::vector<std::int32_t> total;
        for (std::size_t pair = 0; pair < PairCount(n); ++pair)
            total.push_back(count(rng));
        auto byPearson = [&] {
            std::vector<double> together(total.begin(), total.end());
            std::vector<double> distance;
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    distance.push_back(std::hypot(points[std::size_t(i)].x - points[std::size_t(j)].x,
                                                  points[std::size_t(i)].y - points[std::size_t(j)].y));
            return Pearson(together, distance);
        };
        EXPECT_EQ(MapDistanceCorrelation(total, points), byPearson()) << n;
        points[1].y = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(MapDistanceCorrelation(total, points), byPearson()) << n << " a point that is no number";
        std::fill(total.begin(), total.end(), 4);
        EXPECT_FALSE(MapDistanceCorrelation(total, points)) << n;
    }
}

// From the sorts' piles, r is the one over the statement map's counts; 700 statements take several blocks
// of rows.
TEST(MapFit, TheSortsPilesGiveTheROfTheirCounts) {
    std::mt19937 rng(23);
    const int n = 700;
    const Study study = ClusterStudy(NumberedStatements(n), messySorts(n, 6, 2, rng));
    const SortCounts counts = CountValidSorts(study);
    std::vector<std::int32_t> total;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            total.push_back(counts.together(i, j));
    std::normal_distribution<double> place(0.0, 1.0);
    std::vector<MapPoint> points;
    for (int i = 0; i < n; ++i)
        points.push_back({place(rng), place(rng)});
    const std::optional<double> r = MapDistanceCorrelation(CoSortedPairs(ReadValidSorts(study), n), points);
    ASSERT_TRUE(r);
    EXPECT_EQ(r, MapDistanceCorrelation(total, points));
    points.pop_back();
    EXPECT_FALSE(MapDistanceCorrelation(CoSortedPairs(ReadValidSorts(study), n), points))
        << "other statements";
}

// The map's own stress, and r over its distances; a map of other statements is no map of these.
TEST(MapFit, TheStudysFiguresComeFromTheMapGiven) {
    const Study study = randomStudy(3);
    const StatementMapResult result =
        ComputeStatementMap(CountValidSorts(study), StatementMapOptions{}, SilentProgress::Instance());
    ASSERT_TRUE(result.map);
    const StudyQuality quality = ComputeStudyQuality(study, &*result.map, {});
    EXPECT_EQ(quality.mapStress, result.map->stress);
    ASSERT_TRUE(quality.mapR);
    EXPECT_LT(*quality.mapR, -0.5) << "statements sorted together lie close";

    StatementMap shorter = *result.map;
    shorter.coordinates.pop_back();
    const StudyQuality mismatched = ComputeStudyQuality(study, &shorter, {});
    EXPECT_FALSE(mismatched.mapStress);
    EXPECT_FALSE(mismatched.mapR);
    EXPECT_FALSE(ComputeStudyQuality(study, nullptr, {}).mapStress);
}

// The similarities of every row of the sorts table, as a clustering run computes them.
SquareTable<double> runSimilarities(const Study& study, int n) {
    SquareTable<std::int32_t> counts(n);
    QStringList badPiles;
    for (int row = 1; row < study.PGrid.RowCount(); ++row)
        CountPiles(study.PGrid.Cells(SortColumn::kPiles, row), counts, badPiles);
    return JaccardSimilarities(counts);
}

// Read a few rows at a time, the similarities are those of the run's tables, whichever rows a block takes:
// statements written twice in a pile (counted twice over, as CountPiles counts them), in several piles, left
// out, piles cut short, a blank sort and one that names nothing.
TEST(ClusterGuideSimilarities, AreTheRunsSimilaritiesRowByRow) {
    std::mt19937 rng(31);
    const int n = 30;
    QStringList sorts = messySorts(n, 9, 2, rng);
    sorts << QString() << QStringLiteral("x 0\n99") << QStringLiteral("4 4 4 5\n5 6 4");
    const Study study = ClusterStudy(NumberedStatements(n), sorts);
    const SquareTable<double> expected = runSimilarities(study, n);
    const std::vector<SorterPiles> valid = ReadValidSorts(study);
    JaccardRows rows(valid, n);
    for (const auto& [first, last] :
         {std::pair{0, n}, std::pair{0, 1}, std::pair{3, 17}, std::pair{29, 30}}) {
        const double* block = rows.Rows(first, last);
        for (int i = first; i < last; ++i)
            for (int j = 0; j < n; ++j)
                ASSERT_EQ(block[(i - first) * n + j], expected(i, j)) << i + 1 << "-" << j + 1;
    }
}

// A random tree of n statements as Study::MergeSchedule keeps it: each merge joins two present clusters,
// known by their lowest statements, the lower kept.
std::vector<ScheduleInfo> randomTree(int n, std::mt19937& rng) {
    std::vector<int> present(static_cast<std::size_t>(n));
    std::iota(present.begin(), present.end(), 1);
    std::vector<ScheduleInfo> schedule;
    for (int m = 0; m + 1 < n; ++m) {
        std::uniform_int_distribution<std::size_t> pick(0, present.size() - 1);
        const std::size_t a = pick(rng);
        std::size_t b = pick(rng);
        while (b == a)
            b = pick(rng);
        const int kept = std::min(present[a], present[b]);
        const int absorbed = std::max(present[a], present[b]);
        schedule.push_back({kept, absorbed, 0.0});
        present.erase(std::find(present.begin(), present.end(), absorbed));
    }
    schedule.push_back({1, 1, 0.0});
    return schedule;
}

// The study's guide reads the sorts' similarities a block of rows at a time (400 statements: two blocks):
// the same steps and widths, to the bit, as the guide over the run's whole table, each width that of its
// cut of the tree.
TEST(ClusterGuideSimilarities, GiveTheGuideOfTheWholeTable) {
    std::mt19937 rng(37);
    const int n = 400;
    Study study = ClusterStudy(NumberedStatements(n), messySorts(n, 8, 3, rng));
    study.MergeSchedule = randomTree(n, rng);
    const SquareTable<double> similarity = runSimilarities(study, n);

    const std::vector<ClusterCountStep> guide = ComputeStudyQuality(study, nullptr, {}).clusterGuide;
    const std::vector<ClusterCountStep> whole = ComputeClusterCountGuide(study.MergeSchedule, similarity);
    ASSERT_EQ(guide.size(), std::size_t(19));
    ASSERT_EQ(whole.size(), guide.size());
    std::vector<int> clusterOf(static_cast<std::size_t>(n));
    std::iota(clusterOf.begin(), clusterOf.end(), 0);
    for (std::size_t k = 0; k < guide.size(); ++k) {
        EXPECT_EQ(guide[k].clusters, whole[k].clusters);
        EXPECT_EQ(guide[k].kept, whole[k].kept);
        EXPECT_EQ(guide[k].absorbed, whole[k].absorbed);
        EXPECT_EQ(guide[k].silhouette, whole[k].silhouette) << guide[k].clusters;
        // The cut into K clusters: the first n − K merges replayed.
        for (int m = 0; m < n - guide[k].clusters; ++m) {
            const ScheduleInfo& merge = study.MergeSchedule[static_cast<std::size_t>(m)];
            const int absorbed = clusterOf[static_cast<std::size_t>(merge.Absorbed - 1)];
            for (int& cluster : clusterOf)
                if (cluster == absorbed)
                    cluster = clusterOf[static_cast<std::size_t>(merge.Kept - 1)];
        }
        EXPECT_EQ(guide[k].silhouette, MeanSilhouetteWidth(clusterOf, similarity)) << guide[k].clusters;
        std::iota(clusterOf.begin(), clusterOf.end(), 0);
    }
}

struct OptionsCase {
    const char* text; // of the options file
    QualityOptions options;
};

TEST(QualityOptions, AreReadFromTheProjectsOptionsWithDefaults) {
    for (const OptionsCase& c : {
             OptionsCase{"", {1, 100}},
             OptionsCase{"[Quality]\r\nSeed=12345\r\nSplits=250\r\n", {12345, 250}},
             OptionsCase{"[quality]\r\nseed= 7 \r\n", {7, 100}},
             OptionsCase{"[Quality]\r\nSeed=beaucoup\r\nSplits=dix\r\n", {1, 100}},
             OptionsCase{"[Quality]\r\nSeed=-3\r\nSplits=0\r\n", {1, 1}},
             OptionsCase{"[Quality]\r\nSplits=99999999\r\n", {1, 10000}},
             OptionsCase{"[PointMap]\r\nSeed=9\r\n", {1, 100}},
         })
        EXPECT_EQ(ReadQualityOptions(IniFile::FromText(QString::fromLatin1(c.text))), c.options) << c.text;

    IniFile file = IniFile::FromText(QStringLiteral("[PointMap]\r\nSeed=9\r\n"));
    const QualityOptions written{4294967295u, 17};
    WriteQualityOptions(file, written);
    EXPECT_EQ(ReadQualityOptions(IniFile::FromText(file.Text())), written);
    EXPECT_EQ(file.ReadString(QStringLiteral("PointMap"), QStringLiteral("Seed"), QString()),
              QStringLiteral("9"))
        << "the statement map keeps its own seed";
}

} // namespace
