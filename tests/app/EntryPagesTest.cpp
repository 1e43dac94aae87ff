/*
 * Tests the statements and participants entry pages through their real widgets: adding and
 * deleting statements, adding and deleting participants, adding and removing grouping variables
 * and their boxes, and the keyboard shortcuts. EntryPagesTest builds a fresh window for each test;
 * EntryKeysTest uses an active window so that key presses reach the focused widget. Answers to
 * yes/no and input dialogs are queued in dialogs before the click that asks for them, and shown
 * messages and questions are read back from it. Results are checked in the Study's tables, where
 * row 0 holds headers and entries start at row 1.
 */
#include "GridView.h"
#include "PageScreens.h"
#include "Participants.h"
#include "WindowFixture.h"
#include "pages/ParticipantsPage.h"
#include "pages/StatementsPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

class EntryPagesTest : public WindowFixture {
  protected:
    // A new window for each test, destroyed with the fixture.
    std::unique_ptr<TForm1> window;

    void SetUp() override { window = makeWindow(); }
};

TEST_F(EntryPagesTest, StatementButtonsFollowTheBoxAndTheSelection) {
    StatementsPage* page = PageOf<StatementsPage>(*window);
    window->ShowPage(TForm1::Statements);
    // With an empty box and no selection, neither button is enabled.
    EXPECT_FALSE(On(page).AddSBtn->isEnabled());
    EXPECT_FALSE(On(page).DeleteSBtn->isEnabled());

    // Spaces alone do not enable adding.
    QTest::keyClicks(On(page).SMemo, "  ");
    EXPECT_FALSE(On(page).AddSBtn->isEnabled());
    // On adding, blank lines and the trailing line break are dropped and lines are joined with
    // \r\n: this text is stored as "Première idée\r\nsur deux lignes".
    On(page).SMemo->setPlainText("Première idée\n\nsur deux lignes\n");
    ASSERT_TRUE(On(page).AddSBtn->isEnabled());
    On(page).AddSBtn->click();
    EXPECT_TRUE(On(page).SMemo->toPlainText().isEmpty());
    EXPECT_FALSE(On(page).AddSBtn->isEnabled());
    EXPECT_EQ(window->study().SGrid.Cells(1, 1), QStringLiteral("Première idée\r\nsur deux lignes"));
    EXPECT_TRUE(window->study().Modified);

    // Duplicates are found regardless of case and line breaks: this upper-case text is refused
    // with a message.
    On(page).SMemo->setPlainText("PREMIÈRE IDÉE\nSUR DEUX LIGNES");
    On(page).AddSBtn->click();
    EXPECT_EQ(dialogs.messages, QStringList{"Énoncé déjà présent\u00a0!"});
    EXPECT_FALSE(On(page).SMemo->toPlainText().isEmpty()) << "the box keeps its text";

    // Selecting table row 0, the first statement, enables Delete; the queued yes answers its
    // question.
    On(page).SGrid->selectRow(0);
    EXPECT_TRUE(On(page).DeleteSBtn->isEnabled());
    dialogs.yesNoAnswers = {true};
    On(page).DeleteSBtn->click();
    EXPECT_TRUE(window->study().SGrid.Cells(1, 1).isEmpty());
}

TEST_F(EntryPagesTest, ThreeStatementsAndThreeParticipantsTypedInOpenThePages) {
    // Three statements, so that the tabs below can depend only on the participants.
    for (const char* text : {"UN", "DEUX", "TROIS"}) {
        On(PageOf<StatementsPage>(*window)).SMemo->setPlainText(text);
        On(PageOf<StatementsPage>(*window)).AddSBtn->click();
    }
    ParticipantsPage* page = PageOf<ParticipantsPage>(*window);
    for (const char* name : {"Anne", "Bruno", "Chloé"}) {
        On(page).NameS->setText(name);
        // A participant needs both a name and a value in the first grouping box.
        EXPECT_FALSE(On(page).AddUBtn->isEnabled()) << "a participant needs a group";
        On(page).GroupBoxes[0]->setEditText("G");
        ASSERT_TRUE(On(page).AddUBtn->isEnabled());
        On(page).AddUBtn->click();
        EXPECT_TRUE(On(page).NameS->text().isEmpty());
    }
    // Three statements and three participants enable the Sorts and Ratings tabs.
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Sorts));
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Ratings));

    // Removing Bruno leaves two participants, which disables Sorts again; Chloé moves up to row 2
    // and is renumbered 2.
    On(page).UGrid->selectRow(1);
    ASSERT_TRUE(On(page).DeleteUBtn->isEnabled());
    dialogs.yesNoAnswers = {true};
    On(page).DeleteUBtn->click();
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Sorts));
    EXPECT_EQ(window->study().UGrid.Cells(1, 2), QStringLiteral("Chloé"));
    EXPECT_EQ(window->study().UGrid.Cells(0, 2), QStringLiteral("2"));
}

TEST_F(EntryPagesTest, GroupingBoxesFillTwoColumnsOfThree) {
    ParticipantsPage* page = PageOf<ParticipantsPage>(*window);
    EXPECT_TRUE(On(page).MoreBtn->isVisibleTo(page));
    EXPECT_FALSE(On(page).LessBtn->isVisibleTo(page));
    const QStringList names = {"Rôle", "Site", "Âge", "Quart", "Ancienneté"};
    for (const QString& name : names) {
        // Each More click asks for the new variable's name through the queued input answer.
        dialogs.inputAnswers = {name};
        On(page).MoreBtn->click();
    }
    // Five added to the first make six, and More hides at that limit.
    EXPECT_EQ(window->study().GroupVarCount, 6);
    EXPECT_FALSE(On(page).MoreBtn->isVisibleTo(page)) << "six variables: no more";
    EXPECT_TRUE(On(page).LessBtn->isVisibleTo(page));
    // Each label is the variable's name followed by a no-break space and a colon.
    EXPECT_EQ(On(page).GroupLabels[1]->text(), QStringLiteral("Rôle\u00a0:"));
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(On(page).GroupBoxes[i]->isVisibleTo(page)) << i;
    // Two columns of three: boxes 1-3 share a left edge, 4-6 another further right.
    for (int i : {1, 2})
        EXPECT_EQ(On(page).GroupBoxes[i]->x(), On(page).GroupBoxes[0]->x());
    for (int i : {4, 5})
        EXPECT_EQ(On(page).GroupBoxes[i]->x(), On(page).GroupBoxes[3]->x());
    // The second column starts right of the first box's right edge and at the same height.
    EXPECT_GT(On(page).GroupBoxes[3]->x(), On(page).GroupBoxes[0]->geometry().right());
    EXPECT_EQ(On(page).GroupBoxes[3]->y(), On(page).GroupBoxes[0]->y());

    for (int i = 0; i < 5; ++i) {
        // Each removal is confirmed; five bring the count back to one, where Less hides.
        dialogs.yesNoAnswers = {true};
        On(page).LessBtn->click();
    }
    EXPECT_EQ(window->study().GroupVarCount, 1);
    EXPECT_FALSE(On(page).LessBtn->isVisibleTo(page)) << "one variable: no less";
    EXPECT_TRUE(On(page).MoreBtn->isVisibleTo(page));
    EXPECT_FALSE(On(page).GroupBoxes[1]->isVisibleTo(page));
}

TEST_F(EntryPagesTest, AfterAddingWithFourVariablesAllBoxesAreEmpty) {
    ParticipantsPage* page = PageOf<ParticipantsPage>(*window);
    // Three added to the first give four variables and four boxes.
    for (const char* name : {"B", "C", "D"}) {
        dialogs.inputAnswers = {QString(name)};
        On(page).MoreBtn->click();
    }
    On(page).NameS->setText("Anne");
    for (int i = 0; i < 4; ++i)
        On(page).GroupBoxes[i]->setEditText(QStringLiteral("v%1").arg(i + 1));
    On(page).AddUBtn->click();
    // A participant row holds the number, the name, then one cell per grouping variable.
    EXPECT_EQ(window->study().UGrid.Row(1), QStringList({"1", "Anne", "v1", "v2", "v3", "v4"}));
    // After adding, every box is cleared, not only the first.
    for (QComboBox* box : On(page).GroupBoxes)
        EXPECT_TRUE(box->currentText().isEmpty());
}

TEST_F(EntryPagesTest, DeletingAStatementTakesItOutOfTheClusterTables) {
    window->study() = sampleStudy();
    addClusters(window->study());
    // A clustered sample study, with clusters marked computed so that deleting must reset them.
    window->study().ClustersComputed = true;
    StatementsPage* page = PageOf<StatementsPage>(*window);
    // Refreshes the pages after the study was replaced.
    window->StudyEdited();
    // Table row 1 is statement 2.
    On(page).SGrid->selectRow(1); // statement 2
    dialogs.yesNoAnswers = {true};
    On(page).DeleteSBtn->click();
    const Study& study = window->study();
    EXPECT_EQ(study.SGrid.RowCount(), 4);
    // Neither cluster table may keep a member cell starting with FORMER after the deletion.
    for (int r = 1; r < study.CGrid.RowCount(); ++r)
        EXPECT_FALSE(study.CGrid.Cells(1, r).startsWith(QStringLiteral("FORMER"))) << r;
    for (int r = 1; r < study.CGrid2.RowCount(); ++r)
        EXPECT_FALSE(study.CGrid2.Cells(2, r).startsWith(QStringLiteral("FORMER"))) << r;
    // The deletion marks the clusters as not computed and disables the Adjust tab.
    EXPECT_FALSE(study.ClustersComputed) << "Ajuster and Visualiser wait for the next run";
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Adjust));
}

TEST_F(EntryPagesTest, OpeningAProjectEmptiesTheFirstGroupingBox) {
    ParticipantsPage* page = PageOf<ParticipantsPage>(*window);
    // The first box is given items and a current text so that opening a project must clear both.
    On(page).GroupBoxes[0]->addItems({"Soins", "Direction"});
    On(page).GroupBoxes[0]->setEditText(QStringLiteral("Soins"));
    Study saved = sampleStudy();
    const QString file = path("autre.tsp");
    ASSERT_TRUE(SaveProject(saved, file, dialogs));
    ASSERT_TRUE(window->OpenProjectFile(file)) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_TRUE(On(page).GroupBoxes[0]->currentText().isEmpty());
    EXPECT_EQ(On(page).GroupBoxes[0]->count(), 0);
}

} // namespace

// Each grouping box is labelled with its variable, the first as the others, whatever the project calls it.
TEST_F(EntryPagesTest, GroupingBoxesCarryTheNamesOfTheirVariables) {
    Study saved = sampleStudy();
    // The first grouping column gets its own header, so its label must come from the project, not
    // a default.
    saved.UGrid.SetCell(ParticipantColumn::kFirstGroup, 0, QStringLiteral("Service"));
    dialogs.inputAnswers = {QStringLiteral("Site")};
    // The queued answer names the new variable; a non-empty result means it was added.
    ASSERT_FALSE(AddGroupVariable(saved, dialogs).isEmpty());
    const QString file = path("services.tsp");
    ASSERT_TRUE(SaveProject(saved, file, dialogs));
    ASSERT_TRUE(window->OpenProjectFile(file)) << dialogs.messages.join(u'\n').toStdString();
    const ParticipantsScreen screen = On<ParticipantsPage>(*window);
    const int last = window->study().GroupVarCount - 1;
    ASSERT_GE(last, 1);
    EXPECT_EQ(screen.GroupLabels[0]->text(), QStringLiteral("Service\u00a0:"));
    EXPECT_EQ(screen.GroupLabels[last]->text(), QStringLiteral("Site\u00a0:"));

    // A new project brings back the default name of the first variable.
    window->New1Click();
    EXPECT_EQ(screen.GroupLabels[0]->text(), QStringLiteral("Groupe\u00a0:"))
        << "a new project's own variable";
}

// The participants table fills its page: its last column takes the width the others leave.
TEST_F(EntryPagesTest, TheParticipantsTableFillsItsPage) {
    window->resize(1200, 700);
    // Lets the resize and the layout take effect before the widths are read.
    QCoreApplication::processEvents();
    const GridView* table = On<ParticipantsPage>(*window).UGrid;
    const int columns = table->model()->columnCount();
    const int last = columns - 1;
    // The last column's right edge reaches the viewport's width, less one pixel.
    EXPECT_GE(table->columnViewportPosition(last) + table->columnWidth(last), table->viewport()->width() - 1);
}

// The keys a desktop user expects, pressed on the real widgets of an active window.
class EntryKeysTest : public ActiveWindowFixture {};

TEST_F(EntryKeysTest, CtrlEnterAddsTheStatementAndEnterAloneStartsALine) {
    ASSERT_TRUE(window->ShowPage(TForm1::Statements));
    const StatementsScreen screen = On<StatementsPage>(*window);
    screen.SMemo->setFocus();
    QTest::keyClicks(screen.SMemo, "Horaires");
    // Plain Return inserts a line break in the box and adds nothing.
    QTest::keyClick(screen.SMemo, Qt::Key_Return);
    QTest::keyClicks(screen.SMemo, "du soir");
    EXPECT_TRUE(window->study().SGrid.Cells(StatementColumn::kText, 1).isEmpty())
        << "Enter alone adds nothing";
    // Ctrl+Return adds the statement with its lines joined by \r\n and empties the box.
    QTest::keyClick(screen.SMemo, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(window->study().SGrid.Cells(StatementColumn::kText, 1), QStringLiteral("Horaires\r\ndu soir"));
    EXPECT_TRUE(screen.SMemo->toPlainText().isEmpty());
    // The tooltips name the shortcuts.
    EXPECT_TRUE(screen.AddSBtn->toolTip().contains(QStringLiteral("Ctrl+Entrée")));
    EXPECT_TRUE(screen.DeleteSBtn->toolTip().contains(QStringLiteral("Suppr")));
}

TEST_F(EntryKeysTest, EnterGoesThroughTheBoxesAndAddsTheParticipantInTheLast) {
    const ParticipantsScreen screen = On<ParticipantsPage>(*window);
    dialogs.inputAnswers = {QStringLiteral("Site")};
    // The queued answer names the second variable.
    screen.MoreBtn->click(); // two grouping variables
    screen.NameS->setFocus();
    QTest::keyClicks(screen.NameS, "Anne");
    // Return in the name field moves focus to the first box instead of adding.
    QTest::keyClick(screen.NameS, Qt::Key_Return);
    ASSERT_TRUE(screen.GroupBoxes[0]->hasFocus()) << "from the name to the first box";
    QTest::keyClicks(screen.GroupBoxes[0], "Soins");
    QTest::keyClick(screen.GroupBoxes[0], Qt::Key_Return);
    ASSERT_TRUE(screen.GroupBoxes[1]->hasFocus()) << "then to the next box in use";
    EXPECT_EQ(window->study().UGrid.Cells(ParticipantColumn::kName, 1), QString()) << "not added yet";
    QTest::keyClicks(screen.GroupBoxes[1], "Nord");
    // Enter in the last box in use adds the participant with every box's value.
    QTest::keyClick(screen.GroupBoxes[1], Qt::Key_Enter);
    EXPECT_EQ(window->study().UGrid.Cells(ParticipantColumn::kName, 1), QStringLiteral("Anne"));
    EXPECT_EQ(window->study().UGrid.Cells(ParticipantColumn::kFirstGroup + 1, 1), QStringLiteral("Nord"));
    // Focus returns to the name for the next entry.
    EXPECT_TRUE(screen.NameS->hasFocus()) << "ready for the next participant";
}

// Delete in an entry table asks what "Effacer" asks, and removes the selected row only on yes.
TEST_F(EntryKeysTest, DeleteInATableAsksThenRemovesTheSelectedRow) {
    window->study() = sampleStudy();
    window->StudyEdited();
    ASSERT_TRUE(window->ShowPage(TForm1::Statements));
    const StatementsScreen screen = On<StatementsPage>(*window);
    const QString second = window->study().SGrid.Cells(StatementColumn::kText, 2);
    const int rows = window->study().SGrid.RowCount();
    screen.SGrid->setFocus();
    // Table row 0 is the first statement.
    screen.SGrid->selectRow(0);
    // A no answer leaves the table unchanged but still counts one question.
    dialogs.yesNoAnswers = {false};
    QTest::keyClick(screen.SGrid, Qt::Key_Delete);
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(window->study().SGrid.RowCount(), rows) << "no: the statement stays";
    dialogs.yesNoAnswers = {true};
    QTest::keyClick(screen.SGrid, Qt::Key_Delete);
    EXPECT_EQ(dialogs.questions.size(), 2);
    // With yes the first row is removed and the second statement moves up to row 1.
    EXPECT_EQ(window->study().SGrid.Cells(StatementColumn::kText, 1), second);
}
