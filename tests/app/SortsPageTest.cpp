/*
 * Exercises the sorts page: the pile box `Memo2`, where each line is a pile of statement numbers;
 * the participant list `NameList`; and the grid of stored sorts `PGrid`, filled by `AddPBtn`,
 * emptied by `DeletePBtn` and read back on double-click. The fixture makes five statements and
 * three participants and stores one sort for Anne with stray spaces and a CRLF. The tests cover
 * which keys the box accepts, the editing keys sent as X11 sends them, the warnings recomputed
 * from the box's text and the study's statements, and when clustering opens.
 */
#include "pages/SortsPage.h"
#include "GridView.h"
#include "PageScreens.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

class SortsPageTest : public WindowFixture {
  protected:
    std::unique_ptr<TForm1> window;
    SortsPage* page = nullptr;

    void SetUp() override {
        window = makeWindow();
        Study& s = window->study();
        for (int k = 1; k <= 5; ++k)
            addStatement(s, QStringLiteral("ÉNONCÉ %1").arg(k));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {name, "G"});
        // Stored raw: choosing Anne shows it trimmed, while the double-click at 785 shows the
        // spaces kept.
        addSort(s, "Anne", "  1 2\r\n3 4 5  ");
        window->StudyEdited();
        ASSERT_TRUE(window->ShowPage(TForm1::Sorts));
        page = PageOf<SortsPage>(*window);
    }

    void choose(const QString& name) {
        // `setCurrentIndex` does not emit `activated`, the signal a user's choice sends, so it is
        // emitted by hand.
        On(page).NameList->setCurrentIndex(On(page).NameList->findText(name));
        emit On(page).NameList->activated(On(page).NameList->currentIndex());
    }
};

TEST_F(SortsPageTest, OnlyDigitsSpacesAndControlCharactersCanBeTyped) {
    On(page).Memo2->setFocus();
    // Letters, "-" and "." are dropped; digits, spaces and the new line remain.
    QTest::keyClicks(On(page).Memo2, "1a-2 Z3.");
    QTest::keyClick(On(page).Memo2, Qt::Key_Return);
    QTest::keyClicks(On(page).Memo2, "4");
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("12 3\n4"));
}

TEST_F(SortsPageTest, EditingKeysWorkInThePileBoxAsAnX11KeyboardSendsThem) {
    QApplication::clipboard()->setText(QStringLiteral("9"));
    On(page).Memo2->setPlainText(QStringLiteral("12 34"));
    On(page).Memo2->setFocus();
    // Each key is sent with the text X11 attaches to it (a control character for Delete, Backspace
    // and Ctrl+letter), so the box's filter must let these through.
    const auto press = [this](Qt::Key key, const QString& text,
                              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(On(page).Memo2, &event);
    };
    // Ctrl+Home goes to the start; Delete then removes the "1".
    press(Qt::Key_Home, QString(), Qt::ControlModifier);
    press(Qt::Key_Delete, QStringLiteral("\x7f")); // X11 gives Delete the text U+007F
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("2 34"));
    press(Qt::Key_End, QString());
    press(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("2 3"));
    // From the end of "2 3", one Left puts the cursor before "3", and Shift+Left selects the
    // space.
    press(Qt::Key_Left, QString());
    press(Qt::Key_Left, QString(), Qt::ShiftModifier);
    press(Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier); // cut the space
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("23"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral(" "));
    // Pasting the cut space restores "2 3"; Ctrl+A and Ctrl+C then replace the clipboard's content
    // with it.
    press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    press(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    press(Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2 3"));
}

TEST_F(SortsPageTest, ChoosingAParticipantShowsItsStoredSort) {
    EXPECT_EQ(On(page).NameList->count(), 3);
    // The list is filled with no participant chosen, so the box starts empty.
    EXPECT_EQ(On(page).NameList->currentIndex(), -1) << "no choice after the list is filled";
    choose("Anne");
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("1 2\n3 4 5"));
    choose("Bruno");
    EXPECT_TRUE(On(page).Memo2->toPlainText().isEmpty());
}

TEST_F(SortsPageTest, ThreeStoredSortsOpenClustering) {
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Clusters));
    for (const char* name : {"Bruno", "Chloé"}) {
        choose(name);
        On(page).Memo2->setPlainText("5 4\n3 2 1");
        ASSERT_TRUE(On(page).AddPBtn->isEnabled());
        On(page).AddPBtn->click();
        // Storing a sort empties the box and clears the choice.
        EXPECT_TRUE(On(page).Memo2->toPlainText().isEmpty());
        EXPECT_EQ(On(page).NameList->currentIndex(), -1);
    }
    // Four rows: the first, then one per stored sort.
    EXPECT_EQ(window->study().PGrid.RowCount(), 4);
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Clusters));
}

TEST_F(SortsPageTest, ADoubleClickLoadsASortAndDeletingTheOnlyOneBlanksItsRow) {
    window->StudyEdited();
    emit On(page).PGrid->doubleClicked(On(page).PGrid->model()->index(0, 1));
    EXPECT_EQ(On(page).NameList->currentText(), QStringLiteral("Anne"));
    EXPECT_EQ(On(page).Memo2->toPlainText(), QStringLiteral("  1 2\n3 4 5  "));

    On(page).PGrid->selectRow(0);
    ASSERT_TRUE(On(page).DeletePBtn->isEnabled());
    // One yes answer confirms the deletion.
    dialogs.yesNoAnswers = {true};
    On(page).DeletePBtn->click();
    EXPECT_EQ(window->study().PGrid.RowCount(), 2);
    // The only sort deleted, the grid keeps its first two rows with the sort's cell blank.
    EXPECT_TRUE(window->study().PGrid.Cells(1, 1).isEmpty());
}

// The warnings under the pile box, one per line of the label's tooltip; none when the label is blank.
QStringList shownWarnings(const SortsPage* page) {
    const QLabel* label = Control<QLabel>(page, "SortWarnings");
    // Each line of the tooltip is one warning; an empty tooltip gives an empty list.
    const QStringList listed = label->toolTip().split(u'\n', Qt::SkipEmptyParts);
    // A blank label must match an empty warning list, and each warning must also appear in the
    // label's text.
    EXPECT_EQ(label->text().isEmpty(), listed.isEmpty()) << label->text().toStdString();
    for (const QString& warning : listed)
        EXPECT_TRUE(label->text().contains(warning)) << label->text().toStdString();
    return listed;
}

TEST_F(SortsPageTest, TheWarningsOfTheSortInThePileBoxFollowItsTextAndItsStatements) {
    choose("Bruno");
    EXPECT_EQ(shownWarnings(page), QStringList()) << "no sort typed yet";
    On(page).Memo2->setFocus();
    QTest::keyClicks(On(page).Memo2, "1 2 3 4 5");
    EXPECT_EQ(shownWarnings(page), QStringList({"Tous les énoncés dans une seule pile", "Moins de 2 piles"}));

    struct Case {
        const char* piles;
        QStringList warnings;
    };
    // A repeated number and empty lines do not change the piles; numbers of statements that do not
    // exist place nothing and warn of nothing; an empty box gives no warnings.
    const Case cases[] = {
        {"1 2\n3 4 5", {}},
        {"1\n2\n3\n4\n5", {"Chaque énoncé seul dans sa pile", "Plus de 4 piles"}},
        {"1 2 3 4", {"Moins de 2 piles"}}, // one pile, but not of every statement
        {"1 2 3 4 5 5\n\n", {"Tous les énoncés dans une seule pile", "Moins de 2 piles"}},
        {"9 9", {}}, // names no statement: nothing placed
        {"", {}},
    };
    for (const Case& c : cases) {
        On(page).Memo2->setPlainText(QString::fromUtf8(c.piles));
        EXPECT_EQ(shownWarnings(page), c.warnings) << c.piles;
    }

    // A sixth statement: the same piles no longer hold every statement, and one of them a third of them.
    On(page).Memo2->setPlainText(QStringLiteral("1 2 3 4 5"));
    addStatement(window->study(), QStringLiteral("ÉNONCÉ 6"));
    window->StudyEdited();
    EXPECT_EQ(shownWarnings(page),
              QStringList({"Une pile contient au moins un tiers des énoncés", "Moins de 2 piles"}));
}

TEST_F(SortsPageTest, ACarelessSortIsStoredAllTheSameAndWarnsAgainWhenShown) {
    choose("Bruno");
    On(page).Memo2->setPlainText(QStringLiteral("1 2 3 4 5"));
    ASSERT_FALSE(shownWarnings(page).isEmpty());
    // Warnings never disable storing.
    ASSERT_TRUE(On(page).AddPBtn->isEnabled()) << "a warning never stops the sort";
    On(page).AddPBtn->click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join(u'\n').toStdString();
    const Grid& sorts = window->study().PGrid;
    ASSERT_EQ(sorts.RowCount(), 3);
    EXPECT_EQ(sorts.Cells(1, 2), QStringLiteral("Bruno"));
    EXPECT_EQ(shownWarnings(page), QStringList()) << "the box was emptied";

    // Choosing Bruno again shows his stored sort, and its warnings come back with it.
    choose("Bruno");
    EXPECT_EQ(shownWarnings(page), QStringList({"Tous les énoncés dans une seule pile", "Moins de 2 piles"}));
    choose("Anne");
    EXPECT_EQ(shownWarnings(page), QStringList());
    // Row 1 is Bruno's stored sort; a double-click loads it and shows the same warnings.
    emit On(page).PGrid->doubleClicked(On(page).PGrid->model()->index(1, 1));
    EXPECT_EQ(On(page).NameList->currentText(), QStringLiteral("Bruno"));
    EXPECT_EQ(shownWarnings(page), QStringList({"Tous les énoncés dans une seule pile", "Moins de 2 piles"}));
}

} // namespace
