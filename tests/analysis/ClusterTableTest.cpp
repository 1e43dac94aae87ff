/*
 * Checks the cluster table that a run and each cut write into CGrid. It holds statement rows in
 * leaf order with a mean for each variable, a MOYENNE row closing each cluster, a specificity
 * column, and a hidden column with each row's cluster number and K in its header. The fixture sets
 * the French locale in SetUp so numbers show with a comma, and restores the locale captured when
 * the fixture was built. Further tests cover separators after saving and reopening a project,
 * InLocale's conversion of plain numbers, and the default cluster count.
 */
#include "ClusterTable.h"
#include "AdjustedTable.h"
#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "ClusterStudy.h"
#include "Numbers.h"
#include "ProjectFile.h"
#include "RandomStudies.h"
#include "ScriptedDialogs.h"
#include "TableLocale.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Five statements: {1, 2, 3} and {4, 5} sorted together, 3 once with {4, 5}. Two rating variables.
Study fiveStatementStudy() {
    // Rating lines are participant, statement, Priorite and Faisabilité; an empty cell is unrated,
    // so statement C has no Priorite at all.
    return ClusterStudy({"A", "B", "C", "D", "E"},
                        {"1 2 3\r\n4 5", "1 2\r\n3 4 5", "1 2 3\r\n4 5", "4 5\r\n1 2 3"},
                        {"2\tPriorite\tFaisabilité", "1\t1\t5\t2", "2\t1\t4\t", "1\t2\t3\t", "2\t3\t\t3",
                         "3\t3\t\t4", "1\t4\t1\t1", "2\t4\t2\t1", "3\t4\t2\t1", "4\t4\t\t1", "1\t5\t1\t1",
                         "2\t5\t\t1", "3\t5\t\t1", "4\t5\t\t2"});
}

class ClusterTableTest : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void TearDown() override { QLocale::setDefault(saved); }

    // This is initialized when the fixture is built, before SetUp changes the default, so it holds
    // the locale to restore.
    const QLocale saved;

    Study study = fiveStatementStudy();
    AnalysisState analysis;
    ScriptedDialogs dialogs;

    // A failed assertion in these helpers returns only from the helper; the test body goes on.
    void run() { ASSERT_TRUE(RunClusterClick(study, analysis, dialogs)); }
    void cut(int k) { ASSERT_EQ(NBClusterChange(study, analysis, k, dialogs), ClusterCountOutcome::Cut); }
};

TEST_F(ClusterTableTest, ARunShowsMeansMeanRowsAndSpecificityInLeafOrder) {
    run();
    // Statement means over the raters only; "C" has no "Priorite" at all. The cluster means are those of the
    // shown means, skipping the empty one: (4,50 + 3,00) / 2; (1,00 + 1,25) / 2 = 1,125 shows 1,13.
    // Specificity of C: Sin = 3 + 3 with c = 2 others in its cluster, Sall = 8 over n = 5 statements:
    // (6 / (c − 1)) / ((8 − 6) / (n − c)) = 9. A and B were sorted with nobody outside (Sall = Sin); D and E
    // are a cluster of two.
    EXPECT_EQ(TableRows(study.CGrid), QStringList({
                                          "No.|Énoncés|Priorite|Faisabilité|Spécificité|2",
                                          "1|A|4,50|2,00||1",
                                          "2|B|3,00|||1",
                                          "3|C||3,50|9,00|1",
                                          "|MOYENNE|3,75|2,75||1",
                                          "4|D|1,67|1,00||2",
                                          "5|E|1,00|1,25||2",
                                          "|MOYENNE|1,33|1,13||2",
                                      }));
    // The columns are number, text, two means and specificity, followed by the cluster column at
    // index 5.
    EXPECT_EQ(study.ClusterColumn, 5);
    EXPECT_EQ(study.CGrid.VisibleColCount(), 5) << "the cluster column is hidden";
    EXPECT_EQ(study.NbCluster, 2);
}

TEST_F(ClusterTableTest, EveryCutKeepsEveryStatementAndOneMeanRowPerCluster) {
    run();
    const QStringList firstCut = TableRows(study.CGrid);
    struct Case {
        int k;
        int clusters;
        QStringList clusterNumbers; // of the statement rows 1..5
    };
    const Case cases[] = {
        {5, 5, {"1", "2", "3", "4", "5"}}, // K = n: every statement alone
        {9, 5, {"1", "2", "3", "4", "5"}}, // K > n likewise
        {1, 1, {"1", "1", "1", "1", "1"}}, // one cluster
        {3, 3, {"1", "1", "2", "3", "3"}}, // the merges (1, 2) and (4, 5) only
        {4, 4, {"1", "1", "2", "3", "4"}}, // (1, 2) only
    };
    // The cuts are made one after another on the same run's merges.
    for (const Case& c : cases) {
        cut(c.k);
        const Grid& table = study.CGrid;
        // With K = 9 the header shows 9, even though only five clusters exist.
        EXPECT_EQ(table.Cells(5, 0), QString::number(c.k)) << "K in the cluster column's header";
        EXPECT_EQ(table.RowCount(), 1 + 5 + c.clusters) << c.k;
        QStringList numbers;
        QStringList statements;
        int meanRows = 0;
        for (int r = 1; r < table.RowCount(); ++r) {
            // Mean rows are told apart by their empty number cell.
            if (table.Cells(0, r).isEmpty()) {
                ++meanRows;
                EXPECT_EQ(table.Cells(1, r), QStringLiteral("MOYENNE"));
                EXPECT_EQ(table.Cells(5, r), table.Cells(5, r - 1)) << "a mean row closes its cluster";
                continue;
            }
            statements.append(table.Cells(0, r) + u' ' + table.Cells(1, r));
            numbers.append(table.Cells(5, r));
            // With K = 1 nothing lies outside the cluster (Sall = Sin); clusters of one or two have no value.
            if (c.k != 2) {
                EXPECT_TRUE(table.Cells(4, r).isEmpty()) << c.k << " row " << r;
            }
        }
        EXPECT_EQ(meanRows, c.clusters) << c.k;
        EXPECT_EQ(numbers, c.clusterNumbers) << c.k;
        EXPECT_EQ(statements, QStringList({"1 A", "2 B", "3 C", "4 D", "5 E"})) << c.k;
    }
    cut(2);
    EXPECT_EQ(TableRows(study.CGrid), firstCut) << "cutting again gives the same table";
}

TEST_F(ClusterTableTest, EveryStatementAloneShowsItsOwnMeansInItsMeanRow) {
    run();
    cut(5);
    // Rows 1 to 4: each mean row repeats its single statement's values, including B's empty
    // Faisabilité.
    EXPECT_EQ(TableRows(study.CGrid).mid(1, 4), QStringList({"1|A|4,50|2,00||1", "|MOYENNE|4,50|2,00||1",
                                                             "2|B|3,00|||2", "|MOYENNE|3,00|||2"}));
}

TEST_F(ClusterTableTest, StatementsWithTheSameTextShareTheirMeans) {
    // Statements 1 and 3 share the text PAREIL. Participant 1 rates statement 1 at 4, and
    // participant 2 rates statement 3 at 1.
    study = ClusterStudy({"PAREIL", "AUTRE", "PAREIL"}, {"1 2 3", "1 3\r\n2", "1\r\n2 3"},
                         {"1\tPriorite", "1\t1\t4", "2\t3\t1", "3\t2\t5"});
    run();
    for (int r = 1; r < study.CGrid.RowCount(); ++r)
        if (study.CGrid.Cells(1, r) == QStringLiteral("PAREIL")) {
            EXPECT_EQ(study.CGrid.Cells(2, r), QStringLiteral("2,50")) << "(4 + 1) / 2 over both";
        }
}

TEST_F(ClusterTableTest, AStatementCalledMoyenneIsAStatementRow) {
    // A statement whose text is MOYENNE still has a number, so it counts as a statement at every
    // cut.
    study = ClusterStudy({"MOYENNE", "B", "C", "D"}, {"1 2\r\n3 4", "1 2\r\n3 4", "1 2 3\r\n4"});
    run();
    for (int k : {1, 3, 2, 4}) {
        cut(k);
        int statements = 0;
        int meanRows = 0;
        for (int r = 1; r < study.CGrid.RowCount(); ++r)
            study.CGrid.Cells(0, r).isEmpty() ? ++meanRows : ++statements;
        EXPECT_EQ(statements, 4) << k;
        EXPECT_EQ(meanRows, k) << k;
    }
}

TEST_F(ClusterTableTest, ACutKeepsTheColumnsTheRunMadeWhenTheVariablesChangeAfterIt) {
    run();
    // A third variable added on the ratings page after the run: the table still has two mean columns, and
    // "Spécificité" and the cluster numbers stay where they are.
    study.ZGrid.SetColCount(5);
    // Column 4 of the widened ratings grid gets a header naming a third variable.
    study.ZGrid.SetCell(4, 0, QStringLiteral("Coût"));
    cut(2);
    EXPECT_EQ(TableRows(study.CGrid).mid(0, 4),
              QStringList({"No.|Énoncés|Priorite|Faisabilité|Spécificité|2", "1|A|4,50|2,00||1",
                           "2|B|3,00|||1", "3|C||3,50|9,00|1"}));
    // One variable fewer: its column is left empty, the layout stays.
    study.ZGrid.SetColCount(3);
    cut(2);
    EXPECT_EQ(TableRows(study.CGrid)[3], QStringLiteral("3|C|||9,00|1"));
    // Six columns remain, the layout the run made.
    EXPECT_EQ(study.CGrid.ColCount(), 6);
}

// The number cells of a table's columns first..last, data rows.
QStringList numberCells(const Grid& table, int first, int last) {
    QStringList cells;
    for (int r = 1; r < table.RowCount(); ++r)
        for (int c = first; c <= last; ++c)
            if (!table.Cells(c, r).isEmpty())
                cells.append(table.Cells(c, r));
    return cells;
}

TEST_F(ClusterTableTest, AnOpenedProjectShowsEveryNumberWithTheSeparatorOfTheLocaleInEffect) {
    run();
    cut(2);
    // The import comes before saving, so the reopened project's CGrid2 columns, from
    // kFirstMeanColumn to the specificity column, are checked as well.
    ASSERT_TRUE(ImportClustersClick(study, dialogs));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fr.tsp"));
    ASSERT_TRUE(SaveProject(study, file, dialogs)) << "saved under the French locale";

    const std::pair<QLocale, QChar> locales[] = {{QLocale::c(), u'.'}, {QLocale(QLocale::French), u','}};
    // Each pass opens the file saved under French under another default locale. Every number cell
    // must hold exactly one separator of that locale and parse to the same value as its C-locale
    // form.
    for (const auto& [locale, separator] : locales) {
        QLocale::setDefault(locale);
        Study opened;
        opened.TempDir = dir.path() + u'/';
        AnalysisState openedAnalysis;
        AnalysisLoadHooks hooks(openedAnalysis, dialogs);
        ASSERT_TRUE(OpenProject(opened, file, dialogs, hooks)) << dialogs.messages.join(u'\n').toStdString();
        const QStringList cells =
            numberCells(opened.CGrid, 2, opened.ClusterColumn - 1) +
            numberCells(opened.CGrid2, kFirstMeanColumn, SpecificityColumn(opened.CGrid2));
        ASSERT_FALSE(cells.isEmpty());
        for (const QString& cell : cells) {
            EXPECT_EQ(cell.count(separator), 1)
                << cell.toStdString() << " under " << locale.name().toStdString();
            EXPECT_EQ(ParseDecimal(cell), ParseDecimal(InLocale(cell, QLocale::c()))) << cell.toStdString();
        }
        // Changing the separators of the numbers while opening does not mark the study modified.
        EXPECT_FALSE(opened.Modified);
    }
}

TEST(TableLocale, OnlyPlainNumbersTakeTheLocalesSeparatorAndSign) {
    const QLocale c = QLocale::c();
    const QLocale french(QLocale::French);
    // Each case gives the cell, then its result in C, then its result in French. A plain number
    // converts in either direction. Text, several separators, a separator at either end, exponents
    // and empty cells stay as they are.
    const std::tuple<QString, QString, QString> cases[] = {
        {"4,30", "4.30", "4,30"},
        {"4.30", "4.30", "4,30"},
        {"-0,50", "-0.50", "-0,50"},
        {"12", "12", "12"},
        {"MOYENNE", "MOYENNE", "MOYENNE"},
        {"4,3,0", "4,3,0", "4,3,0"},
        {"4,", "4,", "4,"},
        {",5", ",5", ",5"},
        {"1e5", "1e5", "1e5"},
        {"", "", ""},
    };
    for (const auto& [cell, inC, inFrench] : cases) {
        EXPECT_EQ(InLocale(cell, c), inC) << cell.toStdString();
        // The French negativeSign may differ from the ASCII '-', so the expected value puts it in.
        EXPECT_EQ(InLocale(cell, french), QString(inFrench).replace(u'-', french.negativeSign()))
            << cell.toStdString();
    }
}

TEST(ClusterDefaultsTest, ARunStartsWithTwoClustersBelowTwentyStatementsElseOnePerEight) {
    std::mt19937 rng(3);
    // Up to 20 statements give 2 clusters; above that, n / 8 truncated: 24 → 3, 40 → 5, 300 → 37
    // (from 37.5).
    const std::pair<int, int> cases[] = {{2, 2}, {19, 2}, {20, 2}, {24, 3}, {40, 5}, {300, 37}};
    for (const auto& [n, k] : cases) {
        Study study =
            ClusterStudy(NumberedStatements(n), {RandomSort(n, rng), RandomSort(n, rng), RandomSort(n, rng)});
        AnalysisState analysis;
        ScriptedDialogs dialogs;
        ASSERT_TRUE(RunClusterClick(study, analysis, dialogs)) << n;
        EXPECT_EQ(study.NbCluster, k) << n;
        EXPECT_EQ(study.CGrid.Cells(study.ClusterColumn, 0), QString::number(k)) << n;
        EXPECT_EQ(study.CGrid.RowCount(), 1 + n + k) << n;
    }
    // 2407 / 8 = 300.875, which truncates to 300.
    EXPECT_EQ(DefaultClusterCount(2407), 300) << "within the range of the cluster count";
}

} // namespace
