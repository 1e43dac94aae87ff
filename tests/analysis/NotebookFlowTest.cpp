/*
 * Tests NotebookFlow, which moves a study between notebook pages and keeps the cluster count box,
 * the cluster table and the ratings grid consistent. RecordingView stands in for the window and
 * counts page shows, ratings write-backs, count-box updates and table cuts. The fixture builds a
 * five-statement study with three sorts in a temporary directory and wires the flow to scripted
 * dialogs. typeRating puts a rating into the grid only, so the tests can check when it reaches
 * study.RatingList: on leaving the page, on saving, or in StudyAsSaved. The parametrised
 * EnteringGrouper checks how the count is brought within the statements left when "Grouper" is
 * entered again.
 */
#include "NotebookFlow.h"
#include "AnalysisState.h"
#include "ClusterStudy.h"
#include "ProjectFile.h"
#include "Ratings.h"
#include "ScriptedDialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the window would be told: the cuts, the box as shown, the write-backs.
class RecordingView : public NotebookView {
  public:
    int cuts = 0;
    int writeBacks = 0;
    // Set to -1 until ClusterCountShown is called, so a test can tell that the box was never
    // updated.
    int shownCount = -1;
    int shownMaximum = -1;
    // Holds pages in the order PageShown received them; refused pages never reach it.
    QList<int> pagesShown;

    void PageShown(int page) override { pagesShown << page; }
    void LeavingRatings() override { ++writeBacks; }
    void ClusterCountShown(int value, int maximum) override {
        shownCount = value;
        shownMaximum = maximum;
    }
    void ClusterTableCut() override { ++cuts; }
};

class NotebookFlowTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Five statements and three participants' sorts, one pile per CR LF line, plus the given
    // rating lines.
    Study study = ClusterStudy({"A", "B", "C", "D", "E"}, {"1 2 3\r\n4 5", "1 2\r\n3 4 5", "1 2 3\r\n4 5"},
                               {"1\tPriorite", "1\t1\t5"});
    AnalysisState analysis;
    ScriptedDialogs dialogs;
    RecordingView view;
    NotebookFlow flow{study, analysis, dialogs};

    void SetUp() override {
        // TempDir ends with a slash because OptionsFile is built by plain concatenation.
        study.TempDir = dir.path() + u'/';
        study.OptionsFile = study.TempDir + QStringLiteral("TS.INI");
        // The view is attached before each test, so every notification from the first page change
        // on is recorded.
        flow.SetView(&view);
    }

    // On "Prioriser", a rating typed for participant 1, statement 2.
    void typeRating() {
        ASSERT_TRUE(flow.OpenPage(NotebookFlow::Ratings));
        // The value goes into the grid cell only. The rating list line (participant, statement and
        // value, separated by tabs) appears only after a write-back.
        ZGridEditCellDone(study, 2, 2, QStringLiteral("4"), dialogs);
        ASSERT_TRUE(study.RatingList.filter(QStringLiteral("1\t2\t4")).isEmpty()) << "only in the table yet";
    }
    bool ratingStored() const { return study.RatingList.contains(QStringLiteral("1\t2\t4")); }
};

// One re-entry of "Grouper": expectedCuts counts the table cuts made by that re-entry alone.
struct CountCase {
    const char* what;
    int boxCount;       // the count chosen on "Grouper" after the run
    int statementsLeft; // the statements when "Grouper" is entered again
    int expectedCount;
    int expectedCuts;
};

class EnteringGrouper : public NotebookFlowTest, public ::testing::WithParamInterface<CountCase> {};

// Runs the clustering, picks a count, leaves for "Participants" and then cuts the statements grid
// down. SetRowCount gets one row more than the statements, since the shown maximum equals
// statementsLeft.
TEST_P(EnteringGrouper, KeepsTheCountWithinTheStatementsAndCutsAtMostOnce) {
    const CountCase c = GetParam();
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    ASSERT_TRUE(flow.RunClustering());
    flow.SetClusterCount(c.boxCount);
    ASSERT_EQ(flow.ClusterCount(), c.boxCount);
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Participants));
    study.SGrid.SetRowCount(c.statementsLeft + 1);
    // Cuts from the run and from SetClusterCount are cleared so that only the re-entry is counted.
    view.cuts = 0;

    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    EXPECT_EQ(study.NbCluster, c.expectedCount);
    EXPECT_EQ(flow.ClusterCount(), c.expectedCount);
    EXPECT_EQ(view.shownCount, c.expectedCount);
    // The box's maximum is the number of statements left, but never below 1.
    EXPECT_EQ(view.shownMaximum, std::max(1, c.statementsLeft));
    EXPECT_EQ(view.cuts, c.expectedCuts);
}

// Each case reads: box count, statements left, expected count, expected cuts. For example, 3 with
// 2 statements left comes down to 2 with one cut, while 3 or 4 with 4 statements left stays as it
// is without a cut.
INSTANTIATE_TEST_SUITE_P(Cases, EnteringGrouper,
                         ::testing::Values(CountCase{"lowered, the box showing another value", 5, 4, 2, 1},
                                           CountCase{"lowered to the box's new maximum", 3, 2, 2, 1},
                                           CountCase{"within the statements", 3, 4, 3, 0},
                                           CountCase{"at the maximum", 4, 4, 4, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(NotebookFlowTest, TheBoxCutsForANewValueOnlyAndWithinItsMaximum) {
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    ASSERT_TRUE(flow.RunClustering());
    EXPECT_EQ(view.cuts, 1) << "the run's own cut";
    EXPECT_EQ(flow.ClusterCount(), 2) << "the run's default";
    // Setting the value the box already holds makes no cut.
    flow.SetClusterCount(2);
    EXPECT_EQ(view.cuts, 1) << "the value the box holds";
    // Asking for 9 with five statements cuts once and clamps the count to 5, in both the flow and
    // the study.
    flow.SetClusterCount(9);
    EXPECT_EQ(view.cuts, 2);
    EXPECT_EQ(flow.ClusterCount(), 5) << "no more clusters than statements";
    EXPECT_EQ(study.NbCluster, 5);
}

TEST_F(NotebookFlowTest, BeforeAnyRunTheBoxKeepsTheCountForTheRun) {
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    // Before any run there is no table to cut: the count is only stored in study.NbCluster for the
    // coming run.
    flow.SetClusterCount(3);
    EXPECT_EQ(view.cuts, 0);
    EXPECT_EQ(study.NbCluster, 3);
    EXPECT_FALSE(study.ClusterTablePresent);
}

// Before the first run the box proposes the run's default; a count the user chose there, or later, is the
// one every run takes, until another project starts.
TEST_F(NotebookFlowTest, RunsTakeTheCountTheUserChose) {
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    EXPECT_EQ(flow.ClusterCount(), 2) << "the default proposed";
    EXPECT_EQ(view.shownCount, 2);
    // A count chosen before the first run is the one the run cuts into, with a single cut.
    flow.SetClusterCount(4);
    ASSERT_TRUE(flow.RunClustering());
    EXPECT_EQ(study.NbCluster, 4);
    EXPECT_EQ(flow.ClusterCount(), 4);
    EXPECT_EQ(view.cuts, 1) << "one cut, into the chosen count";
    ASSERT_TRUE(flow.RunClustering());
    EXPECT_EQ(study.NbCluster, 4) << "a second run keeps it";

    // StartProject drops the chosen count, so the next run goes back to the default of 2.
    flow.StartProject();
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    ASSERT_TRUE(flow.RunClustering());
    EXPECT_EQ(study.NbCluster, 2) << "another project starts from the default again";
}

// OpenPage refuses the display page while nothing is clustered, yet the ratings are still written
// back once as "Prioriser" is left. The flow stays on the ratings page and shows no page.
TEST_F(NotebookFlowTest, APageWithoutAccessIsRefusedButPrioriserIsLeftAllTheSame) {
    typeRating();
    view.pagesShown.clear();
    EXPECT_FALSE(flow.OpenPage(NotebookFlow::Display)) << "nothing clustered yet";
    EXPECT_EQ(flow.CurrentPage(), NotebookFlow::Ratings);
    EXPECT_TRUE(view.pagesShown.isEmpty());
    EXPECT_EQ(view.writeBacks, 1);
    EXPECT_TRUE(ratingStored());
}

TEST_F(NotebookFlowTest, EnteringAPageListsTheParticipantsFromTrierOn) {
    EXPECT_TRUE(flow.OpenPage(NotebookFlow::Statements));
    // The participant list stays empty on the statements page and is filled from the sorts page
    // on.
    EXPECT_TRUE(flow.UserList().isEmpty());
    EXPECT_TRUE(flow.OpenPage(NotebookFlow::Sorts));
    EXPECT_EQ(flow.UserList(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(view.pagesShown, (QList<int>{NotebookFlow::Statements, NotebookFlow::Sorts}));
}

TEST_F(NotebookFlowTest, TheRatingsTypedAreSavedWhenTheQuestionBeforeLeavingSavesThem) {
    typeRating();
    const QString file = dir.filePath(QStringLiteral("étude.tsp"));
    // The scripted dialogs answer "Save" to the question and then give the file name; LeaveProject
    // must write the typed rating back before saving and then return to the participants page.
    dialogs.saveAnswers = {SaveChangesAnswer::Save};
    dialogs.fileAnswers = {file};
    ASSERT_TRUE(flow.LeaveProject());
    EXPECT_EQ(flow.CurrentPage(), NotebookFlow::Participants);

    // The file is opened into a fresh Study that shares the same temporary directory and options
    // file.
    Study reopened;
    reopened.TempDir = study.TempDir;
    reopened.OptionsFile = study.OptionsFile;
    ProjectLoadHooks none;
    ASSERT_TRUE(OpenProject(reopened, file, dialogs, none));
    EXPECT_TRUE(reopened.RatingList.contains(QStringLiteral("1\t2\t4")));
}

TEST_F(NotebookFlowTest, SavingFromPrioriserWritesTheTableBackFirst) {
    typeRating();
    dialogs.fileAnswers = {dir.filePath(QStringLiteral("étude.tsp"))};
    // SaveProject from "Prioriser" writes the grid back into the open study before saving, and
    // stays on the page.
    ASSERT_TRUE(flow.SaveProject());
    EXPECT_TRUE(ratingStored());
    EXPECT_EQ(flow.CurrentPage(), NotebookFlow::Ratings) << "saving stays on the page";
}

TEST_F(NotebookFlowTest, TheStudyAsSavedHoldsTheTableWhileTheOpenStudyWaits) {
    typeRating();
    // StudyAsSaved returns a study with the grid's rating in it, while the open study is left
    // untouched and no write-back is made.
    EXPECT_TRUE(flow.StudyAsSaved().RatingList.contains(QStringLiteral("1\t2\t4")));
    EXPECT_FALSE(ratingStored());
    EXPECT_EQ(view.writeBacks, 0);
}

TEST_F(NotebookFlowTest, ANewProjectStartsOnTheFirstPageWithTheBoxShowingItsCount) {
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Clusters));
    ASSERT_TRUE(flow.RunClustering());
    flow.SetClusterCount(4);
    ASSERT_TRUE(flow.OpenPage(NotebookFlow::Sorts));
    // Modified is cleared so that LeaveProject has nothing to ask about.
    study.Modified = false;
    ASSERT_TRUE(flow.LeaveProject());
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing to save";
    flow.NewProject();
    EXPECT_EQ(flow.CurrentPage(), NotebookFlow::Participants);
    EXPECT_TRUE(flow.UserList().isEmpty());
    // After NewProject the box shows the study's count, and the cluster table is gone.
    EXPECT_EQ(flow.ClusterCount(), study.NbCluster);
    EXPECT_FALSE(study.ClusterTablePresent);
}

} // namespace
