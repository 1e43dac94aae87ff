/*
 * Exercises the ratings page, a grid with one row per participant and statement built from the
 * study's `RatingList`. In the fixture, the list's first entry gives the variable count and names
 * ("1\tPriorite"), and each later entry gives participant, statement and value ("2\t3\t4" is
 * Bruno's rating 4 for statement 3). Tests check that leaving the page writes the grid back in
 * that form, that the participant filter shows only one participant's rows, that the range boxes
 * of `TVarDlg` keep their order, and that every possible rating column can be edited and pasted
 * into.
 */
#include "pages/RatingsPage.h"
#include "GridView.h"
#include "PageScreens.h"
#include "StudyLimits.h"
#include "WindowFixture.h"
#include "dialogs/TVarDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class RatingsPageTest : public WindowFixture {
  protected:
    std::unique_ptr<TForm1> window;

    void SetUp() override {
        window = makeWindow();
        Study& s = window->study();
        for (int k = 1; k <= 3; ++k)
            addStatement(s, QStringLiteral("ÉNONCÉ %1").arg(k));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {name, "G"});
        // Only one rating is set, Bruno's 4 for statement 3; every other cell starts blank.
        s.RatingList = {"1\tPriorite", "2\t3\t4"};
        window->StudyEdited();
    }

    void clickTab(int index) {
        QTabBar* bar = window->Notebook->tabBar();
        // The tab is clicked where a user would click it, so the page's leaving logic runs, which
        // `setCurrentIndex` alone might not trigger.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

TEST_F(RatingsPageTest, LeavingThePageWritesTheTableBackEvenWhenTheChangeIsRefused) {
    clickTab(TForm1::Ratings);
    ASSERT_EQ(window->Notebook->currentIndex(), TForm1::Ratings);
    QAbstractItemModel* view = On(PageOf<RatingsPage>(*window)).ZGrid->model();
    // Nine rows, three participants by three statements in participant order; row 5 is Bruno's
    // third statement, column 2 the rating.
    ASSERT_EQ(view->rowCount(), 9);
    EXPECT_EQ(view->index(5, 2).data().toString(), QStringLiteral("4"));

    // The 9 beeps as out of range, yet the row written back at 223 holds 5.
    view->setData(view->index(0, 2), "9", Qt::EditRole);
    EXPECT_EQ(dialogs.beeps, 1) << "9 is above the range";
    EXPECT_TRUE(window->study().Modified);
    // The Display tab is disabled, so the switch is refused, but leaving is attempted and the grid
    // is written back first.
    clickTab(TForm1::Display); // disabled: refused, but the table is written back
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Ratings);
    EXPECT_EQ(window->study().RatingList.at(1), QStringLiteral("1\t1\t5"));

    view->setData(view->index(1, 2), "2", Qt::EditRole);
    clickTab(TForm1::Participants);
    EXPECT_EQ(window->Notebook->currentIndex(), TForm1::Participants);
    EXPECT_EQ(window->study().RatingList.at(2), QStringLiteral("1\t2\t2"));
}

TEST_F(RatingsPageTest, TheFilterShowsOneParticipantAndNeverMovesARating) {
    clickTab(TForm1::Ratings);
    RatingsPage* page = PageOf<RatingsPage>(*window);
    On(page).NameList2->setCurrentIndex(On(page).NameList2->findText("Bruno"));
    QAbstractItemModel* view = On(page).ZGrid->model();
    // Filtered to Bruno, three rows remain, one per statement.
    ASSERT_EQ(view->rowCount(), 3);
    EXPECT_EQ(view->index(2, 2).data().toString(), QStringLiteral("4"));
    view->setData(view->index(0, 2), "1", Qt::EditRole);
    clickTab(TForm1::Statements);
    // Every participant and statement is written out, blanks included; the rating typed in
    // filtered row 0 lands on Bruno's statement 1 and his 4 stays on statement 3.
    EXPECT_EQ(window->study().RatingList, QStringList({"1\tPriorite", "1\t1\t", "1\t2\t", "1\t3\t", "2\t1\t1",
                                                       "2\t2\t", "2\t3\t4", "3\t1\t", "3\t2\t", "3\t3\t"}));
}

TEST_F(RatingsPageTest, TheRangeBoxesKeepMinimumBelowMaximum) {
    TVarDlg* dialog = window->VarDlg;
    dialog->SetVariables({"Priorite"}, 4, 5);
    // Lowering the maximum to 3 pushes the minimum down to 2, keeping them one apart; raising the
    // minimum to 7 pushes the maximum to 8.
    dialog->MaxValue->setValue(3);
    EXPECT_EQ(dialog->MaxValue->value(), 3);
    EXPECT_EQ(dialog->MinValue->value(), 2);
    dialog->MinValue->setValue(7);
    EXPECT_EQ(dialog->MaxValue->value(), 8);
}

TEST_F(RatingsPageTest, EveryRatingColumnAProjectMayHoldCanBeTypedAndPasted) {
    QStringList names;
    for (int v = 1; v <= kMaxRatingVariables; ++v)
        names.append(QStringLiteral("V%1").arg(v));
    // The header lists every variable and no rating rows follow.
    window->study().RatingList = {QString::number(names.size()) + u'\t' + names.join(u'\t')};
    clickTab(TForm1::Ratings);
    RatingsPage* page = PageOf<RatingsPage>(*window);
    QAbstractItemModel* view = On(page).ZGrid->model();
    // Two leading columns, then one column per variable.
    ASSERT_EQ(view->columnCount(), kMaxRatingVariables + 2);
    // Columns on either side of 64 are checked, along with the first and the last.
    for (const int column : {2, 63, 64, 65, kMaxRatingVariables + 1}) {
        EXPECT_TRUE(view->flags(view->index(0, column)) & Qt::ItemIsEditable) << column;
        EXPECT_TRUE(view->setData(view->index(0, column), "3", Qt::EditRole)) << column;
        EXPECT_EQ(view->index(0, column).data().toString(), QStringLiteral("3")) << column;
        EXPECT_TRUE(view->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() ==
                    Qt::Alignment(Qt::AlignCenter))
            << column;
    }
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n4\t5"));
    // A two-by-two block pasted at row 1, column 64 fills columns 64 and 65 of rows 1 and 2.
    On(page).ZGrid->setCurrentIndex(view->index(1, 64));
    QShortcut* paste = On(page).ZGrid->findChild<QShortcut*>();
    ASSERT_NE(paste, nullptr);
    emit paste->activated();
    EXPECT_EQ(view->index(1, 64).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(view->index(1, 65).data().toString(), QStringLiteral("2"));
    EXPECT_EQ(view->index(2, 65).data().toString(), QStringLiteral("5"));
}

} // namespace
