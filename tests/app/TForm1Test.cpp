/*
 * Drives the main window through a fixture that builds it with scripted dialogs, and checks which
 * notebook pages open as the study fills. It also checks how New, Open, Import, recent files and
 * closing ask about unsaved changes, and how the file menu, page widgets and status bar look. Most
 * tests fill the study directly, then call StudyEdited so the window recomputes its pages, and
 * read the result back from the tabs and page widgets. The scripted dialogs hold queues of answers
 * that each question or file dialog takes from, and they record the questions and messages shown.
 * A test therefore sets the answers before the action and checks what was asked after it.
 */
#include "FileMenu.h"
#include "PageScreens.h"
#include "ProjectCommands.h"
#include "QtUserDialogs.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "GridView.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/ParticipantsPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"
#include "pages/StatementsPage.h"

namespace {

class TForm1Test : public WindowFixture {
  protected:
    // Reads every tab's enabled state in tab order, so one comparison with a vector of seven flags
    // checks the whole notebook; for example {true, true, false, …} means only the first two pages
    // are open.
    static std::vector<bool> enabledPages(TForm1& window) {
        std::vector<bool> pages;
        for (int i = 0; i < window.Notebook->count(); ++i)
            pages.push_back(window.Notebook->isTabEnabled(i));
        return pages;
    }

    // Fills the window's study as the entry pages would and refreshes the window.
    static void fill(TForm1& window, int statements, int participants, int sorts) {
        // Adds to whatever the study already holds rather than replacing it, so two calls add up:
        // fill(3, 2, 0) then fill(0, 1, 0) leaves three statements and three participants. Sorts
        // are named after participants P1, P2… and each places statements 1 and 2 together.
        Study& s = window.study();
        for (int k = 0; k < statements; ++k)
            addStatement(s, QStringLiteral("ÉNONCÉ %1").arg(k + 1));
        for (int p = 0; p < participants; ++p)
            addParticipant(s, {QStringLiteral("P%1").arg(p + 1), "G"});
        for (int p = 0; p < sorts; ++p)
            addSort(s, QStringLiteral("P%1").arg(p + 1), "1 2");
        // Without this call the tabs keep the enabled states computed before the additions.
        window.StudyEdited();
    }

    static void clickTab(TForm1& window, int index) {
        // Clicks the tab's centre through the bar, as a user does, so the bar's own refusal of
        // disabled tabs applies; setCurrentIndex would go around it.
        QTabBar* bar = window.Notebook->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

TEST_F(TForm1Test, StartsOnTheFirstPageWithTheLaterPagesDisabledAndBlankTables) {
    auto window = makeWindow();
    // The trailing [*] is the placeholder Qt replaces with the modified marker once the window is
    // marked modified.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro 0.92[*]"));
    EXPECT_EQ(window->Notebook->currentIndex(), 0);
    const QStringList captions = {"Participants", "Énoncer", "Trier",     "Prioriser",
                                  "Grouper",      "Ajuster", "Visualiser"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(window->Notebook->tabText(i), captions[i]);
    // Only Participants and Énoncer start enabled; the five later pages wait for statements,
    // participants or sorts.
    EXPECT_EQ(enabledPages(*window), std::vector<bool>({true, true, false, false, false, false, false}));
    EXPECT_EQ(On(PageOf<DisplayPage>(*window)).Notebook2->currentIndex(), DisplayPage::kMap2D);
    // Each entry grid shows a single blank row on a new study.
    for (const char* grid : {"UGrid", "SGrid", "PGrid"}) {
        auto* view = window->findChild<QAbstractItemView*>(grid);
        ASSERT_NE(view, nullptr) << grid;
        EXPECT_EQ(view->model()->rowCount(), 1) << grid << " shows one blank row";
    }
    // Each widget and dialog is looked up by its object name, so this check fails as soon as one
    // of these names changes.
    for (const char* name : {"NameS",
                             "GroupS",
                             "GroupS6",
                             "GroupLabel1",
                             "MoreBtn",
                             "LessBtn",
                             "AddUBtn",
                             "DeleteUBtn",
                             "SMemo",
                             "AddSBtn",
                             "DeleteSBtn",
                             "PrintBtn",
                             "SaveEnoncesBtn",
                             "NameList",
                             "Memo2",
                             "AddPBtn",
                             "DeletePBtn",
                             "NameList2",
                             "SpeedButton1",
                             "SaveRankingBtn",
                             "PrintRankingBtn",
                             "ZGrid",
                             "RunCluster",
                             "NbCluster",
                             "CGrid",
                             "SaveGroupementBtn",
                             "PrintGroupementBtn",
                             "ImportCluster",
                             "CB1",
                             "CB2",
                             "CB3",
                             "AjusterSaveBtn",
                             "AjusterPrintBtn",
                             "CGrid2",
                             "Notebook2",
                             "VarList1",
                             "VarList3",
                             "Image1",
                             "TVarDlg",
                             "TClusterNamesDlg",
                             "TOpChartDlg",
                             "TPrintStatementsDlg"})
        EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name;
    EXPECT_EQ(On(PageOf<ParticipantsPage>(*window)).GroupLabels[0]->text(), QStringLiteral("Groupe\u00a0:"));
    // Printing rankings stays disabled on a new study.
    EXPECT_FALSE(On(PageOf<RatingsPage>(*window)).PrintRankingBtn->isEnabled());
}

TEST_F(TForm1Test, ThreeStatementsAndThreeParticipantsOpenSortingAndRating) {
    auto window = makeWindow();
    // Three statements with two participants are not enough for sorting.
    fill(*window, 3, 2, 0);
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Sorts));
    // One more participant makes three, and Trier and Prioriser open together.
    fill(*window, 0, 1, 0);
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Sorts));
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Ratings));
    // Removing a row of UGrid and refreshing closes both pages again, so the check is recomputed
    // on each StudyEdited rather than kept once reached.
    window->study().UGrid.RemoveRow(3);
    window->StudyEdited();
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Sorts));
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Ratings));
}

TEST_F(TForm1Test, ThreeSortsOpenClusteringOnTheirOwn) {
    auto window = makeWindow();
    // Three sorts alone enable Grouper (index 4) though no statement exists, while Trier and
    // Prioriser stay closed.
    fill(*window, 0, 0, 3);
    EXPECT_EQ(enabledPages(*window), std::vector<bool>({true, true, false, false, true, false, false}));
}

TEST_F(TForm1Test, AClickOnADisabledTabKeepsThePage) {
    auto window = makeWindow();
    clickTab(*window, TForm1::Statements);
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Statements);
    // Visualiser is disabled on a new study, so the click leaves Énoncer current.
    clickTab(*window, TForm1::Display);
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Statements);
    // ShowPage reports the refusal with false and leaves the page unchanged.
    EXPECT_FALSE(window->ShowPage(TForm1::Clusters));
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Statements);
}

TEST_F(TForm1Test, EnteringClusteringBoundsTheClusterCountByTheStatements) {
    auto window = makeWindow();
    fill(*window, 8, 3, 3);
    QSpinBox* spin = On(PageOf<ClusterPage>(*window)).NbCluster;
    // Before the page is entered, the spin box keeps values unrelated to the study: 10, with a
    // maximum of 300.
    EXPECT_EQ(spin->value(), 10);
    EXPECT_EQ(spin->maximum(), 300);
    // Entering the page by a click is what sets the spin box again: its maximum to the 8
    // statements, and its value and the study's NbCluster to 2.
    clickTab(*window, TForm1::Clusters);
    ASSERT_EQ(window->Notebook->currentIndex(), TForm1::Clusters);
    EXPECT_EQ(spin->maximum(), 8);
    EXPECT_EQ(spin->value(), 2);
    EXPECT_EQ(window->study().NbCluster, 2);
    // The same entry refills the participant lists on the sorts and ratings pages; the ratings
    // list begins with the "<tous>" entry before the names.
    EXPECT_EQ(On(PageOf<SortsPage>(*window)).NameList->count(), 3)
        << "pages from Trier on refill the participant lists";
    EXPECT_EQ(On(PageOf<RatingsPage>(*window)).NameList2->itemText(0), QStringLiteral("<tous>"));
}

TEST_F(TForm1Test, NewAsksOnlyAfterAChangeAndKeepsTheWorkWhenTheSaveIsCancelled) {
    auto window = makeWindow();
    // An unmodified study is replaced without any question.
    window->New1Click();
    EXPECT_TRUE(dialogs.questions.isEmpty());

    fill(*window, 3, 3, 0);
    // Modified is set by hand so that the save question is sure to be asked.
    window->study().Modified = true;
    dialogs.saveAnswers = {SaveChangesAnswer::Save};
    // A nullopt file answer stands for the save dialog being cancelled, which must stop New
    // altogether.
    dialogs.fileAnswers = {std::nullopt}; // "Enregistrer", then the save dialog is cancelled
    window->New1Click();
    EXPECT_EQ(dialogs.questions, QStringList{kSaveChangesQuestion});
    // Four rows are the header plus the three statements.
    EXPECT_EQ(window->study().SGrid.RowCount(), 4) << "the project stays";

    dialogs.saveAnswers = {SaveChangesAnswer::Discard};
    // Enabled by hand to check that New resets page buttons as well as the study.
    On(PageOf<ClusterPage>(*window)).SaveGroupementBtn->setEnabled(true); // as after a cut
    window->New1Click();
    EXPECT_FALSE(On(PageOf<ClusterPage>(*window)).SaveGroupementBtn->isEnabled());
    // Two rows: the header plus the blank row a new study shows.
    EXPECT_EQ(window->study().SGrid.RowCount(), 2);
    EXPECT_FALSE(window->study().Modified);
    EXPECT_EQ(enabledPages(*window), std::vector<bool>({true, true, false, false, false, false, false}));
}

TEST_F(TForm1Test, ClosingAsksAboutUnsavedChangesAndStaysOpenWhenTheSaveIsCancelled) {
    auto window = makeWindow();
    window->study().Modified = true;
    dialogs.saveAnswers = {SaveChangesAnswer::Save};
    dialogs.fileAnswers = {std::nullopt};
    // close() returns false when the close event is ignored, here because the save was cancelled.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.questions, QStringList{kSaveChangesQuestion});
    EXPECT_TRUE(window->isVisible());

    dialogs.saveAnswers = {SaveChangesAnswer::Discard};
    // Discard lets the window close without saving.
    EXPECT_TRUE(window->close());
}

TEST_F(TForm1Test, OpeningAClusteredProjectShowsTheClusterTableButNotTheLaterPages) {
    // The project is written to disk first, so the window opens it as it would open any saved
    // file.
    Study clustered = sampleStudy();
    addClusters(clustered);
    ASSERT_TRUE(SaveProject(clustered, path("clustered.tsp"), dialogs));

    auto window = makeWindow(path("clustered.tsp"));
    // On failure, the scripted dialogs' messages are printed to show why the open failed.
    ASSERT_EQ(window->study().ProjectFileName, path("clustered.tsp"))
        << dialogs.messages.join('\n').toStdString();
    // A saved cluster table opens Grouper, while Ajuster and Visualiser stay closed.
    EXPECT_EQ(enabledPages(*window), std::vector<bool>({true, true, true, true, true, false, false}));
    // With a clustered project the display notebook starts on the frequencies tab, not on the 2D
    // map a new study shows.
    EXPECT_EQ(On(PageOf<DisplayPage>(*window)).Notebook2->currentIndex(), DisplayPage::kFrequencies);
    clickTab(*window, TForm1::Clusters);
    EXPECT_TRUE(On(PageOf<ClusterPage>(*window)).NbCluster->isVisible());
    EXPECT_TRUE(On(PageOf<ClusterPage>(*window)).NbClusterLabel->isVisible());
    EXPECT_TRUE(On(PageOf<ClusterPage>(*window)).CGrid->isVisible());
    EXPECT_EQ(On(PageOf<ClusterPage>(*window)).NbCluster->value(), 2);
    EXPECT_EQ(On(PageOf<ClusterPage>(*window)).CGrid->model()->columnCount(), 4)
        << "the cluster-number column is hidden";
    // Opening a file adds it once to the recent files submenu.
    EXPECT_EQ(window->PopupMenu1->RecentMenu->actions().size(), 1);
}

TEST_F(TForm1Test, OpenAsksAboutChangesBeforeTheDialog) {
    auto window = makeWindow();
    window->study().Modified = true;
    dialogs.saveAnswers = {SaveChangesAnswer::Discard};
    dialogs.fileAnswers = {std::nullopt};
    // Discard answers the question, then the open dialog is cancelled, so nothing loads and
    // Modified stays true: discarding alone does not clear it.
    window->Open1Click();
    EXPECT_EQ(dialogs.questions, QStringList{kSaveChangesQuestion});
    EXPECT_TRUE(window->study().Modified) << "the dialog was cancelled: the project stays as it was";
}

TEST_F(TForm1Test, TheFileMenuHoldsItsItemsWithTheirShortcuts) {
    auto window = makeWindow();
    QStringList items;
    // Separators read as "-", and the ampersands that mark mnemonics are dropped, so the list
    // compares with the menu as shown.
    for (QAction* action : window->PopupMenu1->actions())
        items << (action->isSeparator() ? "-" : QString(action->text()).remove('&'));
    EXPECT_EQ(items, QStringList({"Nouveau...", "Ouvrir...", "Importer...", "Fichiers récents", "Sauvegarder",
                                  "Sauvegarder sous...", "-", "Qualité de l'étude...", "-", "Langue", "-",
                                  "Quitter"}));
    // Ctrl+S saves, and Ctrl+Shift+S saves under a new name.
    EXPECT_EQ(window->PopupMenu1->Save1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(window->PopupMenu1->SaveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(window->Image1->size(), QSize(27, 23));
}

TEST_F(TForm1Test, ThePrintButtonsWithoutPrintingSaySo) {
    auto window = makeWindow();
    // The button is disabled, so click() would do nothing; emitting clicked() directly reaches the
    // handler and its message.
    emit On(PageOf<ClusterPage>(*window)).PrintGroupementBtn->clicked(); // disabled until a clustering run
    EXPECT_EQ(dialogs.messages, QStringList{"Pas encore disponible"});
}

TEST_F(TForm1Test, TheGroupingButtonsStandBesideTheLastBoxes) {
    auto window = makeWindow();
    // Four grouping variables show boxes 0 to 3 and hide box 4.
    window->study().GroupVarCount = 4;
    window->StudyEdited();
    ParticipantsPage* page = PageOf<ParticipantsPage>(*window);
    // isVisibleTo(page) judges visibility relative to the page, so the check holds whether or not
    // the window is on screen.
    EXPECT_TRUE(On(page).GroupBoxes[3]->isVisibleTo(page));
    EXPECT_FALSE(On(page).GroupBoxes[4]->isVisibleTo(page));
    const QRect last = On(page).GroupBoxes[3]->geometry();
    const QRect before = On(page).GroupBoxes[2]->geometry();
    // The More button sits 3 pixels right of the last visible box and 1 pixel above its top; Less
    // sits the same way beside the box before it.
    EXPECT_EQ(On(page).MoreBtn->pos(), QPoint(last.right() + 3, last.top() - 1));
    EXPECT_EQ(On(page).LessBtn->pos(), QPoint(before.right() + 3, before.top() - 1));
    EXPECT_GT(last.left(), before.right()) << "the fourth box opens the second column";
}

TEST_F(TForm1Test, ImportingFilesReplacesTheProjectOrListsTheProblemsAndKeepsIt) {
    auto window = makeWindow();
    fill(*window, 4, 3, 0);
    const QString data = QStringLiteral(TEST_DATA_DIR "/import/");
    // Sorts and ratings files are given as well as statements and participants, so a successful
    // import fills every table.
    ImportPaths paths{data + "statements.csv", data + "participants.csv", data + "sorts.csv",
                      data + "ratings.txt"};

    // A file that cannot be read: the problem is told, and the open project stays as it was.
    ImportPaths broken = paths;
    // Only one path is broken, so the check shows that a single unreadable file rejects the whole
    // import.
    broken.sorts = data + "absent.csv";
    dialogs.saveAnswers = {SaveChangesAnswer::Discard}; // do not save the changes first
    EXPECT_FALSE(window->ImportProject(broken));
    // Exactly one message, which starts with the import failure and then names the unreadable
    // file.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Les données n'ont pas été importées\u00a0:\nabsent.csv")))
        << dialogs.messages[0].toStdString();
    // Cell (column 1, row 1) still holds the first filled statement, so the open project was left
    // as it was.
    EXPECT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("ÉNONCÉ 1"));

    dialogs.saveAnswers = {SaveChangesAnswer::Discard};
    ASSERT_TRUE(window->ImportProject(paths));
    const Study& study = window->study();
    // Each row count includes the grid's header, hence the minus one: five rows in SGrid, and
    // three in UGrid and in PGrid.
    EXPECT_EQ(study.SGrid.RowCount() - 1, 5);
    EXPECT_EQ(study.UGrid.RowCount() - 1, 3);
    EXPECT_EQ(study.PGrid.RowCount() - 1, 3);
    // Modified is true and no file name is set: an imported study counts as new and unsaved.
    EXPECT_TRUE(study.Modified) << "an imported study is not saved yet";
    EXPECT_TRUE(study.ProjectFileName.isEmpty());
    // The window shows Participants after an import.
    EXPECT_EQ(window->Notebook->currentIndex(), int(TForm1::Participants));
    EXPECT_EQ(enabledPages(*window), std::vector<bool>({true, true, true, true, true, false, false}));
}

TEST_F(TForm1Test, EveryWayOfLeavingAChangedProjectCanBeCancelled) {
    Study other = sampleStudy();
    ASSERT_TRUE(SaveProject(other, path("autre.tsp"), dialogs));
    const QString data = QStringLiteral(TEST_DATA_DIR "/import/");
    // Only a statements file is given, which is enough for the import to reach the save question.
    const ImportPaths paths{data + "statements.csv", {}, {}, {}};
    struct Case {
        const char* way;
        std::function<void(TForm1&)> leave;
    };
    const Case cases[] = {
        {"Nouveau", [](TForm1& w) { w.New1Click(); }},
        {"Ouvrir", [](TForm1& w) { w.Open1Click(); }},
        {"Importer", [&](TForm1& w) { w.ImportProject(paths); }},
        {"a recent or dropped file", [&](TForm1& w) { w.OpenProjectFile(path("autre.tsp")); }},
        {"closing the window", [](TForm1& w) { EXPECT_FALSE(w.close()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        auto window = makeWindow();
        fill(*window, 3, 3, 0);
        window->study().Modified = true;
        // A copy taken before leaving, used to compare the statement rows after the cancel.
        const Study before = window->study();
        dialogs.questions.clear();
        // One Cancel answer only; any further question would find an empty queue.
        dialogs.saveAnswers = {SaveChangesAnswer::Cancel};
        c.leave(*window);
        EXPECT_EQ(dialogs.questions, QStringList{kSaveChangesQuestion});
        // Both queues being empty shows that the Cancel answer was taken and that no file dialog
        // was asked for.
        EXPECT_TRUE(dialogs.fileAnswers.empty() && dialogs.saveAnswers.empty());
        EXPECT_TRUE(window->study().Modified);
        EXPECT_EQ(window->study().SGrid.RowCount(), before.SGrid.RowCount());
        // No file name means nothing was opened, imported or saved.
        EXPECT_TRUE(window->study().ProjectFileName.isEmpty());
    }
}

// The question itself, as the window shows it: three buttons, and Escape or the box's close button keep the
// work open.
TEST_F(TForm1Test, TheSaveChangesQuestionOffersThreeAnswersAndEscapeCancels) {
    // The real dialogs, not the scripted ones, shown over a bare parent widget.
    QWidget parent;
    QtUserDialogs real(&parent);
    struct Case {
        const char* gesture;
        std::function<void(QMessageBox&)> act;
        SaveChangesAnswer expected;
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         SaveChangesAnswer::Cancel},
        {"the close button", [](QMessageBox& box) { box.close(); }, SaveChangesAnswer::Cancel},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, SaveChangesAnswer::Save},
        {"Ne pas enregistrer",
         [](QMessageBox& box) {
             for (QAbstractButton* b : box.buttons())
                 if (b->text() == QStringLiteral("Ne pas enregistrer"))
                     b->click();
         },
         SaveChangesAnswer::Discard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        QStringList buttons;
        // AskSaveChanges blocks in the box's own event loop, so the checks run from a zero-delay
        // timer that fires once that loop starts. The timer finds the box as the active modal
        // widget, records its buttons, then acts on it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            c.act(*box);
        });
        // Enter maps to Save, so Enregistrer is the default button; Escape and closing map to
        // Cancel.
        EXPECT_EQ(real.AskSaveChanges(kSaveChangesQuestion), c.expected);
        // Sorted because only the set of button texts matters, not their order in the box.
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Annuler", "Enregistrer", "Ne pas enregistrer"}));
    }
}

// A remark that needs no answer (a rating brought into the range) shows in the window's status bar.
TEST_F(TForm1Test, ANoteShowsInTheStatusBarWithoutAQuestion) {
    auto window = makeWindow();
    // Dialogs bound to the window, so the note goes to that window's status bar.
    QtUserDialogs windowDialogs(window.get());
    windowDialogs.Note(QString::fromUtf8("9 ramené à 5\u00a0: la plage est 1..5"));
    auto* bar = window->findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->currentMessage(), QString::fromUtf8("9 ramené à 5\u00a0: la plage est 1..5"));
    // No modal widget is active: the note asked nothing.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
