#include "pages/ClusterPage.h"
#include "AnalysisState.h"
#include "ClusterTableDelegate.h"
#include "GridClipboard.h"
#include "GridView.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "StudyEditor.h"
#include "TForm1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

namespace {

class ClusterPageTest : public ProjectFixture {
  protected:
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};
    std::unique_ptr<TForm1> window;
    ClusterPage* page = nullptr;

    // Five statements: {A, B, C} and {D, E} sorted together.
    static void fillStudy(Study& s) {
        for (const char* text : {"A", "B", "C", "D", "E"})
            addStatement(s, QString::fromUtf8(text));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {QString::fromUtf8(name), "G"});
        addSort(s, "Anne", "1 2 3\r\n4 5");
        addSort(s, "Bruno", "1 2\r\n3 4 5");
        addSort(s, QString::fromUtf8("Chloé"), "1 2 3\r\n4 5");
        s.RatingList = {"1\tPriorite", "1\t1\t5", "2\t1\t4", "1\t4\t2"};
    }

    void SetUp() override {
        TForm1::Options options;
        options.dialogs = &dialogs;
        options.settings = &settings;
        window = std::make_unique<TForm1>(options);
        fillStudy(window->study());
        window->show();
        QCoreApplication::processEvents();
        window->StudyEdited();
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        page = PageOf<ClusterPage>(*window);
    }

    QAbstractItemModel* table() const { return On(page).CGrid->model(); }
    QModelIndex cell(int row, int col) const { return table()->index(row, col); }
};

TEST_F(ClusterPageTest, ExecuterShowsTheCutAndOpensTheLaterPages) {
    EXPECT_FALSE(On(page).CGrid->isVisible());
    EXPECT_TRUE(On(page).NbCluster->isVisible()) << "the count may be chosen before the first run";
    EXPECT_EQ(On(page).NbCluster->value(), 2) << "it proposes the run's default for fewer than 20 statements";
    EXPECT_FALSE(On(page).SaveGroupementBtn->isEnabled());
    EXPECT_FALSE(window->Notebook->isTabEnabled(TForm1::Adjust));

    On(page).RunCluster->click();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_TRUE(On(page).CGrid->isVisible());
    EXPECT_TRUE(On(page).NbCluster->isVisible());
    EXPECT_TRUE(On(page).NbClusterLabel->isVisible());
    EXPECT_EQ(On(page).NbCluster->value(), 2) << "the default for fewer than 20 statements";
    EXPECT_TRUE(On(page).SaveGroupementBtn->isEnabled());
    EXPECT_TRUE(On(page).PrintGroupementBtn->isEnabled());
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Adjust));
    EXPECT_TRUE(window->Notebook->isTabEnabled(TForm1::Display));
    EXPECT_EQ(table()->columnCount(), 4) << "the cluster column is hidden";
    const QStringList texts = {"A", "B", "C", "MOYENNE", "D", "E", "MOYENNE"};
    ASSERT_EQ(table()->rowCount(), texts.size());
    for (int r = 0; r < texts.size(); ++r)
        EXPECT_EQ(cell(r, 1).data().toString(), texts[r]) << r;
    EXPECT_EQ(window->analysis().tree.n, 5);
    EXPECT_FALSE(window->analysis().FitClusterRows) << "the rows were fitted";
}

TEST_F(ClusterPageTest, ClustersAreBandedAndClosedByTheirBoldMeanRows) {
    On(page).RunCluster->click();
    const ClusterTableDelegate* look = On(page).CGridLook;
    const QColor white(Qt::white);
    for (int col = 1; col < 4; ++col) {
        EXPECT_EQ(look->Look(cell(0, col)).background, white) << "cluster 1";
        EXPECT_EQ(look->Look(cell(3, col)).background, white) << "its mean row";
        EXPECT_EQ(look->Look(cell(4, col)).background, QColor(224, 235, 245)) << "cluster 2";
        EXPECT_TRUE(look->Look(cell(3, col)).lineBelow) << "the line under cluster 1";
        EXPECT_FALSE(look->Look(cell(2, col)).lineBelow);
        EXPECT_FALSE(look->Look(cell(6, col)).lineBelow) << "not under the table's last row";
    }
    EXPECT_FALSE(look->Look(cell(3, 0)).background.isValid()) << "the number column keeps the fixed look";
    EXPECT_FALSE(look->Look(cell(3, 0)).lineBelow);
    for (int col = 0; col < 4; ++col) {
        EXPECT_TRUE(look->Look(cell(3, col)).bold);
        EXPECT_FALSE(look->Look(cell(2, col)).bold);
    }
    EXPECT_EQ(look->Look(cell(3, 1)).alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(look->Look(cell(2, 1)).alignment, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col : {0, 2, 3})
        EXPECT_EQ(look->Look(cell(2, col)).alignment, Qt::Alignment(Qt::AlignCenter));
}

TEST_F(ClusterPageTest, TheSpinEditCutsTheSameTreeAgain) {
    On(page).RunCluster->click();
    On(page).NbCluster->setValue(5);
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(window->study().CGrid.Cells(window->study().ClusterColumn, 0), QStringLiteral("5"));
    On(page).NbCluster->setValue(1);
    EXPECT_EQ(table()->rowCount(), 6);
    EXPECT_TRUE(window->study().Modified);
}

TEST_F(ClusterPageTest, BeforeAnyRunTheSpinEditCutsNothing) {
    On(page).NbCluster->setValue(3);
    EXPECT_FALSE(On(page).CGrid->isVisible());
    EXPECT_FALSE(window->study().ClusterTablePresent);
    EXPECT_EQ(window->study().NbCluster, 3);
    On(page).RunCluster->click();
    EXPECT_EQ(On(page).NbCluster->value(), 3) << "the run takes the count chosen before it";
    EXPECT_EQ(window->study().NbCluster, 3);
}

TEST_F(ClusterPageTest, ExecuterAsksBeforeDiscardingAdjustments) {
    window->study().AdjustmentCount = 4;
    dialogs.yesNoAnswers = {false};
    On(page).RunCluster->click();
    EXPECT_EQ(dialogs.questions,
              QStringList{"Des ajustements ont déjà été faits. Voulez-vous les effacer\u00a0?"});
    EXPECT_FALSE(On(page).CGrid->isVisible());
    EXPECT_EQ(window->study().AdjustmentCount, 4);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(ClusterPageTest, CopyToClipboardCopiesTheShownTable) {
    On(page).RunCluster->click();
    ASSERT_EQ(On(page).CopyToClipboard->text(), QStringLiteral("Copier dans le presse-papiers"));
    On(page).CopyToClipboard->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("No.\tÉnoncés\tPriorite\tSpécificité"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\tA\t"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\tMOYENNE\t"))) << lines[4].toStdString();
}

TEST(GridClipboardTest, QuotesCellsThatWouldBreakTheRows) {
    Grid grid({"No.", "Énoncés", "hidden"});
    grid.SetRow(1, {"1", "DEUX\r\nLIGNES \"citées\"", "x"});
    grid.HideColumnsFrom(2);
    EXPECT_EQ(GridClipboardText(grid),
              QStringLiteral("No.\tÉnoncés\r\n1\t\"DEUX\r\nLIGNES \"\"citées\"\"\"\r\n"));
}

TEST_F(ClusterPageTest, OpeningAProjectWithAClusterTableComputesTheSimilarities) {
    On(page).RunCluster->click();
    Study saved = window->study();
    saved.RatingList.append("2\t2\t4,5");
    const QString file = path("groupes.tsp");
    ASSERT_TRUE(SaveProject(saved, file, dialogs));
    window->analysis() = AnalysisState();
    window->study().Modified = false;
    dialogs.messages.clear();

    ASSERT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(window->analysis().similarity.N, 5);
    EXPECT_DOUBLE_EQ(window->analysis().similarity.SimilarityMatrix->GetValue(1, 2), 1.0);
    EXPECT_EQ(dialogs.messages,
              QStringList{"1 score(s) de ce projet ne sont pas des nombres entiers\u00a0: ils sont "
                          "comptés comme vides dans les moyennes des grappes.\n"
                          "- " +
                          window->study().UGrid.Cells(1, 2) +
                          ", énoncé 2, Priorite\u00a0: «\u00a04,5\u00a0»"});
    EXPECT_TRUE(window->study().ClusterTablePresent);
    EXPECT_FALSE(window->study().ClustersComputed) << "the tree must be computed again";
}

// The count set before the first "Exécuter" is the run's: it is not replaced by the default.
TEST_F(ClusterPageTest, TheFirstRunTakesTheCountChosenBeforeIt) {
    On(page).NbCluster->setValue(3);
    On(page).RunCluster->click();
    EXPECT_EQ(window->study().NbCluster, 3);
    EXPECT_EQ(On(page).NbCluster->value(), 3);
    QStringList shown;
    for (int r = 0; r < table()->rowCount(); ++r)
        shown.append(cell(r, 1).data().toString());
    EXPECT_EQ(shown.count(QStringLiteral("MOYENNE")), 3) << shown.join(u' ').toStdString();

    On(page).RunCluster->click();
    EXPECT_EQ(window->study().NbCluster, 3) << "running again keeps the count the box shows";
}

TEST_F(ClusterPageTest, EnteringWithACountAboveTheMaximumCutsOnce) {
    On(page).RunCluster->click();
    On(page).NbCluster->setValue(5);
    ASSERT_TRUE(window->ShowPage(TForm1::Participants));
    // One statement fewer than the count: entering brings it down to 2.
    window->study().SGrid.SetRowCount(5);
    // Each cut the cluster table shows is told through the study editor.
    QSignalSpy changes(&window->editor(), &StudyEditor::tableChanged);
    auto cutCount = [&changes] {
        return std::count_if(changes.begin(), changes.end(), [](const QList<QVariant>& change) {
            return change.at(0).value<StudyTable>() == StudyTable::Clusters;
        });
    };
    int entryResets = 0;
    {
        // What entering the page changes of its own, without any cut.
        window->study().NbCluster = 4;
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        entryResets = static_cast<int>(cutCount());
        ASSERT_TRUE(window->ShowPage(TForm1::Participants));
        changes.clear();
    }
    On(page).NbCluster->blockSignals(true);
    On(page).NbCluster->setValue(5);
    On(page).NbCluster->blockSignals(false);
    window->study().NbCluster = 5;
    ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
    EXPECT_EQ(window->study().NbCluster, 2);
    EXPECT_EQ(On(page).NbCluster->value(), 2);
    EXPECT_EQ(cutCount(), entryResets + 1) << "one cut, not two";
}

} // namespace
