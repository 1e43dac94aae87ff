// The window's recovery copy: written every two minutes while the project has unsaved changes, never
// changing the project; offered again after a crash; removed at a normal end.

#include "PageScreens.h"
#include "WindowFixture.h"

#include "RecoveryCopy.h"
#include "pages/RatingsPage.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTimer>

namespace {

class RecoveryTest : public WindowFixture {
  protected:
    // Recovery copies for these tests are written into a folder inside the test directory.
    QString folder() const { return path(QStringLiteral("recovery")); }

    std::unique_ptr<TForm1> makeRecoveringWindow() {
        TForm1::Options options;
        options.dialogs = &dialogs;
        options.settings = &settings;
        options.recoveryFolder = folder();
        auto window = std::make_unique<TForm1>(options);
        window->show();
        // Events are processed here so the offer of a left-behind copy happens before the window
        // is returned.
        QCoreApplication::processEvents(); // the first showing offers what a crash left
        return window;
    }

    // Any `.tsp` file in the folder counts as a recovery copy.
    QStringList copies() const { return QDir(folder()).entryList({QStringLiteral("*.tsp")}, QDir::Files); }
};

TEST_F(RecoveryTest, TheCopyIsWrittenWhileThereAreUnsavedChangesAndGoesWithThem) {
    auto window = makeRecoveringWindow();
    // 120000 ms is two minutes.
    EXPECT_EQ(window->RecoveryTimer->interval(), 120000);
    EXPECT_TRUE(window->RecoveryTimer->isActive());
    // The timer slot is called directly rather than waited for; a blank project with no changes
    // writes no copy.
    window->RecoveryTimerTimer();
    EXPECT_TRUE(copies().isEmpty()) << "nothing to keep";

    Study& study = window->study();
    study = sampleStudy();
    // `TempDir` belongs to this window, so it is restored after the sample study replaces the
    // whole study.
    study.TempDir = window->study().TempDir;
    study.Modified = true;
    study.ProjectFileName = path(QStringLiteral("etude.tsp"));
    window->ApplyPageAccess();
    ASSERT_TRUE(window->ShowPage(TForm1::Ratings));
    // A rating typed on the page is in the copy, and the page keeps its filter.
    study.ZGrid.SetCell(2, 1, QStringLiteral("2"));
    On(PageOf<RatingsPage>(*window)).NameList2->setCurrentIndex(1);
    const QStringList ratingsBefore = study.RatingList;

    window->RecoveryTimerTimer();
    ASSERT_EQ(copies().size(), 1);
    EXPECT_TRUE(study.Modified);
    EXPECT_EQ(study.ProjectFileName, path(QStringLiteral("etude.tsp")));
    // The copy goes only into the recovery folder; the project file itself is never created.
    EXPECT_FALSE(QFile::exists(study.ProjectFileName));
    EXPECT_EQ(study.RatingList, ratingsBefore) << "the open project is not written back by the copy";
    EXPECT_EQ(On(PageOf<RatingsPage>(*window)).NameList2->currentIndex(), 1);

    Study copy = blankStudy();
    // The copy opens like any project file, and its `RatingList` holds the typed rating.
    ASSERT_TRUE(OpenProject(copy, QDir(folder()).filePath(copies().first()), dialogs, hooks));
    EXPECT_EQ(copy.SGrid, study.SGrid);
    EXPECT_TRUE(copy.RatingList.contains(QStringLiteral("1\t1\t2\t3")))
        << copy.RatingList.join(u'|').toStdString();

    // Saved: the copy has nothing left to keep.
    ASSERT_TRUE(window->Save1Click());
    EXPECT_TRUE(copies().isEmpty());

    study.Modified = true;
    window->RecoveryTimerTimer();
    EXPECT_EQ(copies().size(), 1);
    // Destroying the window stands for a normal end, which removes the copy.
    window.reset(); // a normal end
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryTest, AfterACrashTheNextStartOffersTheCopy) {
    struct Case {
        bool recover;
    };
    // The same crash is answered both ways: recover and ignore.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.recover ? "recovered" : "ignored");
        Study lost = sampleStudy();
        lost.ProjectFileName = path(QStringLiteral("etude.tsp"));
        {
            RecoveryCopy crashed(folder());
            ASSERT_TRUE(crashed.Write(lost));
        } // the program is gone without removing its copy

        dialogs.questions.clear();
        dialogs.yesNoAnswers = {c.recover};
        auto window = makeRecoveringWindow();
        ASSERT_EQ(dialogs.questions.size(), 1);
        EXPECT_TRUE(dialogs.questions[0].contains(QStringLiteral("etude.tsp")));
        EXPECT_TRUE(dialogs.questions[0].endsWith(QStringLiteral("Récupérer cette copie\u00a0?")));
        // The orphan is gone whatever the answer, so it is never offered twice.
        EXPECT_TRUE(RecoveryCopy::FindOrphans(folder()).empty()) << "offered once";
        const Study& study = window->study();
        if (c.recover) {
            EXPECT_EQ(study.SGrid, lost.SGrid);
            EXPECT_EQ(study.PGrid, lost.PGrid);
            EXPECT_TRUE(study.Modified) << "not saved in the user's file yet";
            EXPECT_EQ(study.ProjectFileName, lost.ProjectFileName);
            // Once recovered, the project is still unsaved, so the new window's own copy already
            // exists.
            EXPECT_EQ(copies().size(), 1) << "this program's own copy keeps it safe";
        } else {
            // Two rows is what a blank project's statement grid holds.
            EXPECT_EQ(study.SGrid.RowCount(), 2) << "a blank project";
            EXPECT_TRUE(copies().isEmpty());
        }
        window.reset();
        EXPECT_TRUE(copies().isEmpty());
    }
}

} // namespace
