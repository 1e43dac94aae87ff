/*
 * Exercises the edit menu's undo and redo on a shown, active window. Each test changes the study
 * through page widgets, then steps back and forth with the keys or the menu actions, and checks
 * the study, the tables the pages show, the Modified flag and the actions' texts. The history
 * starts empty on a new window and again when a project is opened, and a save moves the state that
 * counts as unmodified. The focused widget decides which history a key reaches, so press sends
 * keys to wherever the focus is.
 */
#include "EditMenu.h"
#include "GridView.h"
#include "PageScreens.h"
#include "UndoController.h"
#include "WindowFixture.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/RatingsPage.h"
#include "pages/StatementsPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class UndoTest : public ActiveWindowFixture {
  protected:
    // The keys as the user presses them, wherever the focus is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Falls back to the window when nothing has focus, so the shortcut still has a receiver.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window.get(), key, modifiers);
    }
    // Undo1 and Redo1 of the edit menu, read for their enabled state and text.
    QAction* undoAction() const { return window->EditMenu1->Undo1; }
    QAction* redoAction() const { return window->EditMenu1->Redo1; }

    // A study of three statements, three participants and their sorts, saved and opened.
    void openSortedStudy() {
        // Builds six statements and three participants, each with a sort of two or three piles
        // separated by CRLF, plus a ratings list. Saving and then opening gives an unmodified
        // study with a file name and an empty history.
        Study s = blankStudy();
        for (int k = 1; k <= 6; ++k)
            addStatement(s, QStringLiteral("ÉNONCÉ %1").arg(k));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {QString::fromUtf8(name), "G"});
        addSort(s, "Anne", "1 2 3\r\n4 5 6");
        addSort(s, "Bruno", "1 2\r\n3 4\r\n5 6");
        addSort(s, QString::fromUtf8("Chloé"), "1 2 3\r\n4\r\n5 6");
        // Kept as the text lines the project stores: a header line, then one tab-separated line
        // per rating.
        s.RatingList = {"1\tPriorité", "1\t1\t5", "2\t3\t4"};
        ASSERT_TRUE(SaveProject(s, path("étude.tsp"), dialogs));
        ASSERT_TRUE(window->OpenProjectFile(path("étude.tsp")));
    }
};

TEST_F(UndoTest, AStatementAddedIsTakenBackAndDoneAgainByTheKeys) {
    // With nothing done, both actions are disabled and carry their bare texts.
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler"));
    EXPECT_FALSE(redoAction()->isEnabled());
    ASSERT_TRUE(window->ShowPage(TForm1::Statements));
    StatementsPage* page = PageOf<StatementsPage>(*window);
    On(page).SMemo->setFocus();
    // Typed key by key into the box, as a user types.
    QTest::keyClicks(On(page).SMemo, "Horaires du soir");
    On(page).AddSBtn->click();
    ASSERT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("Horaires du soir"));
    EXPECT_TRUE(window->study().Modified);
    EXPECT_TRUE(undoAction()->isEnabled());
    // The undo text names the step and the statement's number.
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler l'ajout de l'énoncé 1"));
    // ASSERT because the key presses below go to the focused widget.
    ASSERT_EQ(QApplication::focusWidget(), On(page).SMemo) << "the box, emptied, has the focus again";

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->study().SGrid.Cells(1, 1).isEmpty()) << "the statement goes";
    EXPECT_EQ(On(page).SGrid->model()->index(0, 1).data().toString(), QString()) << "and the table shows it";
    // Undoing back to the starting state clears Modified again.
    EXPECT_FALSE(window->study().Modified) << "back at the state the window started with";
    EXPECT_FALSE(undoAction()->isEnabled());
    EXPECT_EQ(redoAction()->text(), QStringLiteral("Rétablir l'ajout de l'énoncé 1"));

    press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("Horaires du soir"));
    EXPECT_EQ(On(page).SGrid->model()->index(0, 1).data().toString(), QStringLiteral("Horaires du soir"));
    EXPECT_TRUE(window->study().Modified);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes as Ctrl+Y does; after it no redo remains, and the redo text loses its
    // description.
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("Horaires du soir"));
    EXPECT_FALSE(redoAction()->isEnabled());
    EXPECT_EQ(redoAction()->text(), QStringLiteral("Rétablir"));
}

TEST_F(UndoTest, TypingInTheBoxIsTakenBackBeforeTheStudy) {
    ASSERT_TRUE(window->ShowPage(TForm1::Statements));
    StatementsPage* page = PageOf<StatementsPage>(*window);
    // setPlainText and the click go through the study's history; the typing after them goes only
    // into the box's own.
    On(page).SMemo->setPlainText("PREMIER");
    On(page).AddSBtn->click();
    QTest::keyClicks(On(page).SMemo, "deuxieme");
    // The add gives the box the focus again, so this first Ctrl+Z reaches the box's typing, not
    // the study.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(On(page).SMemo->toPlainText().isEmpty()) << "the typing goes first";
    EXPECT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("PREMIER"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->study().SGrid.Cells(1, 1).isEmpty()) << "then the statement";
}

// Undoing to the state of the file clears Modified; a save moves that state.
TEST_F(UndoTest, OnlyTheStateOfTheFileIsUnmodified) {
    openSortedStudy();
    ASSERT_FALSE(window->study().Modified);
    EXPECT_FALSE(window->isWindowModified()) << "the title shows no unsaved changes";
    EXPECT_FALSE(undoAction()->isEnabled()) << "an opened project starts a new history";
    ASSERT_TRUE(window->ShowPage(TForm1::Statements));
    On(PageOf<StatementsPage>(*window)).SMemo->setPlainText("SEPT");
    On(PageOf<StatementsPage>(*window)).AddSBtn->click();
    EXPECT_TRUE(window->isWindowModified());
    // Saving makes this state, with SEPT, the one that counts as unmodified.
    ASSERT_TRUE(window->Save1Click());
    EXPECT_FALSE(window->isWindowModified()) << "saved";
    On(PageOf<StatementsPage>(*window)).SMemo->setPlainText("HUIT");
    On(PageOf<StatementsPage>(*window)).AddSBtn->click();
    EXPECT_TRUE(window->study().Modified);
    EXPECT_TRUE(window->isWindowModified());
    undoAction()->trigger();
    EXPECT_FALSE(window->study().Modified) << "the saved state, with SEPT";
    EXPECT_FALSE(window->isWindowModified()) << "and the title says so";
    // The second undo takes away SEPT, which the saved file holds, so the study is modified again.
    undoAction()->trigger();
    EXPECT_TRUE(window->study().Modified) << "the opened state is no longer the file's";
    EXPECT_TRUE(window->isWindowModified());
    // Seven rows: the header and the six opened statements.
    EXPECT_EQ(window->study().SGrid.RowCount(), 7);
    // The file name kept is the absolute path of the opened file.
    EXPECT_EQ(window->study().ProjectFileName, QFileInfo(path("étude.tsp")).absoluteFilePath());
}

// Each committed cell is a step and a paste is one; leaving the page writes the ratings of the state shown.
TEST_F(UndoTest, RatingsAreUndoneCellByCellAndPasteByPaste) {
    openSortedStudy();
    ASSERT_TRUE(window->ShowPage(TForm1::Ratings));
    GridView* grid = On(PageOf<RatingsPage>(*window)).ZGrid;
    QAbstractItemModel* view = grid->model();
    // setData on the view's model commits one cell as an editor would: one undo step.
    view->setData(view->index(1, 2), "3", Qt::EditRole);
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler la modification des scores"));
    grid->setCurrentIndex(view->index(2, 2));
    // Three lines pasted from the current cell down fill rows 2 to 4 of column 2.
    QApplication::clipboard()->setText("1\n2\n4\n");
    // The grid's shortcut is triggered directly rather than by keys.
    grid->findChild<QShortcut*>()->activated();
    ASSERT_EQ(view->index(4, 2).data().toString(), QStringLiteral("4"));

    undoAction()->trigger();
    for (int row : {2, 3, 4})
        EXPECT_EQ(view->index(row, 2).data().toString(), QString()) << "the whole paste goes, row " << row;
    EXPECT_EQ(view->index(1, 2).data().toString(), QStringLiteral("3")) << "the cell before it stays";
    undoAction()->trigger();
    EXPECT_EQ(view->index(1, 2).data().toString(), QString());
    // With both steps undone, the opened state is back.
    EXPECT_FALSE(window->study().Modified);
    // Redo brings back the single cell edit, not the paste.
    redoAction()->trigger();
    // Leaving Prioriser writes the grid to RatingList: row 1 gives "1\t2\t3", and "1\t3\t1", which
    // row 2 would give from the paste's first value by the same pattern, is absent.
    ASSERT_TRUE(window->ShowPage(TForm1::Participants));
    EXPECT_TRUE(window->study().RatingList.contains(QStringLiteral("1\t2\t3")))
        << window->study().RatingList.join('|').toStdString();
    EXPECT_FALSE(window->study().RatingList.contains(QStringLiteral("1\t3\t1")));
}

// Undoing a step of "Ajuster" keeps the clusters of the run: the page stays open and cutting again works.
TEST_F(UndoTest, ARenamedClusterIsUndoneOnAjuster) {
    openSortedStudy();
    ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
    // The clustering run is itself one undo step.
    On(PageOf<ClusterPage>(*window)).RunCluster->click();
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler le regroupement"));
    ASSERT_TRUE(window->ShowPage(TForm1::Adjust));
    // Initialises the adjusted table from the run's clusters, which is another step.
    On(PageOf<AdjustPage>(*window)).ImportCluster->click();
    const Study initialised = window->study();
    On(PageOf<AdjustPage>(*window))
        .CGrid2->setCurrentIndex(On(PageOf<AdjustPage>(*window)).CGrid2->model()->index(0, 0));
    // The scripted input dialog answers the rename with this name.
    dialogs.inputAnswers = {QStringLiteral("Accès")};
    On(PageOf<AdjustPage>(*window)).CB2->click();
    ASSERT_EQ(window->study().CGrid2.Cells(1, 1), QStringLiteral("Accès"));
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler le renommage d'une grappe"));

    undoAction()->trigger();
    // Undo restores the adjusted table the initialisation made, and the view shows it.
    EXPECT_EQ(window->study().CGrid2, initialised.CGrid2);
    EXPECT_EQ(On(PageOf<AdjustPage>(*window)).CGrid2->model()->index(0, 1).data().toString(),
              initialised.CGrid2.Cells(1, 1));
    // The page and the later pages stay open because the run's clusters remain.
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Adjust);
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Display));
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler l'initialisation des grappes"));

    undoAction()->trigger(); // the adjusted table
    undoAction()->trigger(); // the run
    EXPECT_FALSE(window->study().ClusterTablePresent);
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Adjust));
    // When undoing the run takes away the current page's tab, the window moves to an enabled page.
    EXPECT_TRUE(window->Notebook->isTabEnabled(window->Notebook->currentIndex()))
        << "the page shown went with the run, another one is shown";
    EXPECT_FALSE(window->study().Modified);
    // Redo brings back the run, so the cut below has clusters to work on.
    redoAction()->trigger();
    ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
    // Changing the count cuts again; the cluster column's header shows 3, and the step is named
    // after it.
    On(PageOf<ClusterPage>(*window)).NbCluster->setValue(3);
    EXPECT_EQ(window->study().CGrid.Cells(window->study().ClusterColumn, 0), QStringLiteral("3"));
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Annuler le découpage en 3 grappes"));
}

} // namespace
