/*
 * Tests the naming worksheet over an adjusted study's CGrid2. RecoverNames reads the cluster of
 * any row; Checkbuttons, PreviousClusterRow and NextClusterRow move between clusters; SaveNames
 * writes a name and suggestions back. Every save counts as an adjustment and marks the maps stale.
 * Renommer1Click asks for a name through scripted dialog answers, and a project file round trip,
 * with the table re-adjusted on reading, must keep names, suggestions and merged cells.
 */
#include "ClusterNames.h"
#include "AdjustedStudy.h"
#include "ProjectFile.h"
#include "ProjectLoadHooks.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>

namespace {

// {1 2 3} {4} {5 6}: rows 1..3 statements, 4 mean, 5 statement, 6 mean, 7..8 statements, 9 mean.
class ClusterNamesTest : public ::testing::Test {
  protected:
    // gtest builds the fixture anew for each test, so each one starts from the unnamed study and
    // zero adjustments.
    Study study = AdjustedStudy({{1, 2, 3}, {4}, {5, 6}});
    ScriptedDialogs dialogs;
};

TEST_F(ClusterNamesTest, TheWorksheetShowsTheClusterOfAnyOfItsRows) {
    struct Case {
        int row;
        int first;
        QStringList statements;
    };
    // Rows 4 and 6 are mean rows, yet they give their cluster's first row, 1 and 5.
    const Case cases[] = {
        {1, 1, {"S1", "S2", "S3"}},
        {3, 1, {"S1", "S2", "S3"}},
        {4, 1, {"S1", "S2", "S3"}},
        {5, 5, {"S4"}},
        {6, 5, {"S4"}},
        {9, 7, {"S5", "S6"}},
    };
    for (const Case& c : cases) {
        const ClusterSheet sheet = RecoverNames(study.CGrid2, c.row);
        EXPECT_EQ(sheet.CurrentClusterRow, c.first) << c.row;
        EXPECT_EQ(sheet.statements, c.statements) << c.row;
        // The name is the text in column 1 of the cluster's first row.
        EXPECT_EQ(sheet.name, study.CGrid2.Cells(1, c.first)) << c.row;
    }
}

TEST(ClusterNamesLarge, AClusterLongerThanThreeHundredStatementsIsListedWhole) {
    std::vector<int> members(320);
    std::iota(members.begin(), members.end(), 1);
    // The 320 statements form one cluster, and row 200 lies inside it.
    const Study study = AdjustedStudy({members, {321}});
    EXPECT_EQ(RecoverNames(study.CGrid2, 200).statements.size(), 320);
}

TEST_F(ClusterNamesTest, NavigationStopsAtTheFirstAndLastClusters) {
    struct Case {
        int current;
        bool previous;
        bool next;
        int previousRow;
        int nextRow;
    };
    // At the first cluster, previous stays at 1; at the last, row 7, next stays at 7.
    const Case cases[] = {{1, false, true, 1, 5}, {5, true, true, 1, 7}, {7, true, false, 5, 7}};
    for (const Case& c : cases) {
        const NamesNavigation nav = Checkbuttons(study.CGrid2, c.current);
        EXPECT_EQ(nav.previous, c.previous) << c.current;
        EXPECT_EQ(nav.next, c.next) << c.current;
        EXPECT_EQ(PreviousClusterRow(study.CGrid2, c.current), c.previousRow) << c.current;
        EXPECT_EQ(NextClusterRow(study.CGrid2, c.current), c.nextRow) << c.current;
    }
}

TEST_F(ClusterNamesTest, EverySaveCountsAsAnAdjustmentAndMarksTheMaps) {
    study.Map2DCurrent = study.Map3DCurrent = true;
    ClusterSheet sheet = RecoverNames(study.CGrid2, 5);
    SaveNames(study, sheet);
    EXPECT_EQ(study.AdjustmentCount, 1) << "nothing typed";
    EXPECT_TRUE(study.Modified);
    EXPECT_FALSE(study.Map2DCurrent || study.Map3DCurrent);
    sheet.suggestions =
        QStringLiteral("Mobilité\r\nDéplacements"); // the worksheet writes line breaks as CR LF
    sheet.name = QStringLiteral("Transport");
    SaveNames(study, sheet);
    EXPECT_EQ(study.AdjustmentCount, 2);
    EXPECT_EQ(study.CGrid2.Cells(SuggestionsColumn(study.CGrid2), 5), sheet.suggestions);
    EXPECT_EQ(RecoverNames(study.CGrid2, 6).suggestions, sheet.suggestions) << "shown again";
    EXPECT_EQ(RecoverNames(study.CGrid2, 6).name, QStringLiteral("Transport"));
}

// The cases run on the same study in turn. Row 5 heads the second cluster, so its default is
// "Grappe #2". "Ma Grappe #9" comes back as that default, while "grappe 2" stays as typed.
// AdjustScores rebuilds the table where the default shows.
TEST_F(ClusterNamesTest, ANameClearedOrStillHoldingTheDefaultGivesTheDefaultBack) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"Transport", "Transport"},
                 {"", "Grappe #2"},
                 {"Ma Grappe #9", "Grappe #2"},
                 {"grappe 2", "grappe 2"}};
    for (const auto& c : cases) {
        ClusterSheet sheet = RecoverNames(study.CGrid2, 5);
        sheet.name = QString::fromUtf8(c.typed);
        SaveNames(study, sheet);
        AdjustScores(study);
        EXPECT_EQ(study.CGrid2.Cells(1, 5), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(ClusterNamesTest, RenameAsksForTheNameOfTheSelectedRowsCluster) {
    // The first answer cancels and the second names the cluster. Row 8 is a statement of the
    // cluster at row 7, and row 9 is its mean row.
    dialogs.inputAnswers = {std::nullopt, QStringLiteral("Logement")};
    EXPECT_FALSE(Renommer1Click(study, 8, dialogs));
    EXPECT_EQ(study.AdjustmentCount, 0) << "cancel changes nothing";
    EXPECT_EQ(study.CGrid2.Cells(1, 7), QStringLiteral("Grappe #3"));
    EXPECT_TRUE(Renommer1Click(study, 9, dialogs)) << "from its mean row";
    EXPECT_EQ(study.CGrid2.Cells(1, 7), QStringLiteral("Logement"));
    EXPECT_EQ(study.AdjustmentCount, 1);
    EXPECT_TRUE(study.Modified);
    // Both asks are recorded with the same caption and prompt, joined by '|'.
    EXPECT_EQ(dialogs.questions, QStringList(2, kRenameCaption.Text() + u'|' + kRenamePrompt.Text()));
}

TEST_F(ClusterNamesTest, NamesAndSuggestionsAreKeptAsTheProjectFileKeepsThem) {
    // A TAB or a lone line break, pasted, would come back from the file as something else.
    dialogs.inputAnswers = {QStringLiteral("Toit\tet\r\nabri")};
    ASSERT_TRUE(Renommer1Click(study, 7, dialogs));
    // In a name, the TAB became one space and the CR LF two.
    EXPECT_EQ(study.CGrid2.Cells(1, 7), QStringLiteral("Toit et  abri"));
    ClusterSheet sheet = RecoverNames(study.CGrid2, 5);
    sheet.name = QStringLiteral("Loge\tment");
    sheet.suggestions = QStringLiteral("un\rdeux\ntrois\tquatre");
    SaveNames(study, sheet);
    EXPECT_EQ(study.CGrid2.Cells(1, 5), QStringLiteral("Loge ment"));
    // In suggestions, a lone CR or LF becomes CR LF and a TAB becomes a space.
    EXPECT_EQ(RecoverNames(study.CGrid2, 5).suggestions, QStringLiteral("un\r\ndeux\r\ntrois quatre"));
}

// The window's reading of a project recomputes the adjusted table, as here.
class AdjustingHooks : public ProjectLoadHooks {
  public:
    // The qualified call reaches the free function, which this member's name would otherwise hide.
    void AdjustScores(Study& study) override { ::AdjustScores(study); }
};

TEST_F(ClusterNamesTest, SuggestionsAndNamesSurviveSavingAndReopening) {
    QTemporaryDir dir;
    // The path must end in '/', since OptionsFile is built by appending to it.
    study.TempDir = dir.path() + u'/';
    study.OptionsFile = study.TempDir + QStringLiteral("TS.INI");
    ClusterSheet sheet = RecoverNames(study.CGrid2, 7);
    sheet.suggestions = QStringLiteral("Logement\r\nHabitat"); // the worksheet writes line breaks as CR LF
    sheet.name = QStringLiteral("Toit");
    SaveNames(study, sheet);
    const QString path = dir.filePath(QStringLiteral("noms.tsp"));
    ASSERT_TRUE(SaveProject(study, path, dialogs));

    Study reopened;
    reopened.TempDir = study.TempDir;
    reopened.OptionsFile = study.OptionsFile;
    AdjustingHooks hooks;
    ASSERT_TRUE(OpenProject(reopened, path, dialogs, hooks));
    // Row 8 lies in the cluster that starts at row 7.
    const ClusterSheet back = RecoverNames(reopened.CGrid2, 8);
    EXPECT_EQ(back.suggestions, sheet.suggestions);
    EXPECT_EQ(back.name, QStringLiteral("Toit"));
    EXPECT_EQ(reopened.CGrid2.VisibleColCount(), 4);
    EXPECT_EQ(reopened.CGrid2.MergedRanges(), study.CGrid2.MergedRanges()) << "names merged again";
}

} // namespace
