#include "GridView.h"
#include "WindowFixture.h"
#include "dialogs/TVarDlg.h"
#include "pages/RatingsPage.h"

#include <QComboBox>
#include <QSettings>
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
        s.RatingList = {"1\tPriorite", "2\t3\t4"};
        window->RefreshButtons();
    }

    void clickTab(int index) {
        QTabBar* bar = window->Notebook->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
};

TEST_F(RatingsPageTest, LeavingThePageWritesTheTableBackEvenWhenTheChangeIsRefused) {
    clickTab(TForm1::Ratings);
    ASSERT_EQ(window->Notebook->currentIndex(), TForm1::Ratings);
    QAbstractItemModel* view = window->ratingsPage->ZGrid->model();
    ASSERT_EQ(view->rowCount(), 9);
    EXPECT_EQ(view->index(5, 2).data().toString(), QStringLiteral("4"));

    view->setData(view->index(0, 2), "9", Qt::EditRole);
    EXPECT_EQ(dialogs.beeps, 1) << "9 is above the range";
    EXPECT_TRUE(window->study().Modified);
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
    RatingsPage* page = window->ratingsPage;
    page->NameList2->setCurrentIndex(page->NameList2->findText("Bruno"));
    QAbstractItemModel* view = page->ZGrid->model();
    ASSERT_EQ(view->rowCount(), 3);
    EXPECT_EQ(view->index(2, 2).data().toString(), QStringLiteral("4"));
    view->setData(view->index(0, 2), "1", Qt::EditRole);
    clickTab(TForm1::Statements);
    EXPECT_EQ(window->study().RatingList,
              QStringList({"1\tPriorite", "1\t1\t", "1\t2\t", "1\t3\t", "2\t1\t1", "2\t2\t", "2\t3\t4", "3\t1\t",
                           "3\t2\t", "3\t3\t"}));
}

TEST_F(RatingsPageTest, TheRangeBoxesKeepMinimumBelowMaximum) {
    TVarDlg* dialog = window->VarDlg;
    dialog->SetVariables({"Priorite"}, 4, 5);
    dialog->MaxValue->setValue(3);
    EXPECT_EQ(dialog->MaxValue->value(), 3);
    EXPECT_EQ(dialog->MinValue->value(), 2);
    dialog->MinValue->setValue(7);
    EXPECT_EQ(dialog->MaxValue->value(), 8);
}

} // namespace
