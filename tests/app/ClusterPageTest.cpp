/*
 * Tests the cluster page of a main window built over a five-statement, three-sorter study: running
 * the clustering, recutting the tree with the count box or the guide table beside it, how the
 * cluster table looks, copying it, and saving and reopening a project that holds it. The fixture
 * builds the window with scripted dialogs and an ini settings file in its own directory, fills the
 * study, shows the window, marks the study edited and opens the Clusters page before any test
 * runs. The helpers read the page's cluster table, its guide, the count last cut (kept in the
 * study's grid) and the guide rows that are highlighted.
 */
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
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

class ClusterPageTest : public ProjectFixture {
  protected:
    // Settings go to an ini file in the fixture's directory and reach the window through its
    // options.
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};
    // The window owns the page, so `page` stays valid only as long as `window` does.
    std::unique_ptr<TForm1> window;
    ClusterPage* page = nullptr;

    // Five statements: {A, B, C} and {D, E} sorted together.
    static void fillStudy(Study& s) {
        for (const char* text : {"A", "B", "C", "D", "E"})
            addStatement(s, QString::fromUtf8(text));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {QString::fromUtf8(name), "G"});
        // Each sort lists piles separated by CRLF, with statement numbers separated by spaces;
        // Bruno alone splits statement 3 from 1 and 2.
        addSort(s, "Anne", "1 2 3\r\n4 5");
        addSort(s, "Bruno", "1 2\r\n3 4 5");
        addSort(s, QString::fromUtf8("Chloé"), "1 2 3\r\n4 5");
        // A header line with the variable count and its name, then one line per score:
        // participant, statement, value, so Anne rates statement 1 at 5.
        s.RatingList = {"1\tPriorite", "1\t1\t5", "2\t1\t4", "1\t4\t2"};
    }

    void SetUp() override {
        TForm1::Options options;
        options.dialogs = &dialogs;
        options.settings = &settings;
        window = std::make_unique<TForm1>(options);
        fillStudy(window->study());
        window->show();
        // Lets the show events run before the study is marked edited and the page is opened.
        QCoreApplication::processEvents();
        window->StudyEdited();
        // ASSERT stops SetUp here, so no test runs against a null page.
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        page = PageOf<ClusterPage>(*window);
    }

    QAbstractItemModel* table() const { return On(page).CGrid->model(); }
    QTableWidget* guide() const { return Control<QTableWidget>(page, "ClusterGuideTable"); }
    QPushButton* guideButton(const char* name) const { return Control<QPushButton>(page, name); }
    // The count the cluster table was last cut into.
    QString cutCount() const { return window->study().CGrid.Cells(window->study().ClusterColumn, 0); }
    // The rows of the guide highlighted, by their count.
    QStringList highlighted() const {
        QStringList counts;
        for (int r = 0; r < guide()->rowCount(); ++r)
            if (guide()->item(r, 0)->isSelected() && guide()->item(r, 0)->font().bold())
                counts << guide()->item(r, 0)->text();
        return counts;
    }
    QModelIndex cell(int row, int col) const { return table()->index(row, col); }
};

TEST_F(ClusterPageTest, ExecuterShowsTheCutAndOpensTheLaterPages) {
    EXPECT_FALSE(On(page).CGrid->isVisible());
    EXPECT_TRUE(On(page).NbCluster->isVisible()) << "the count may be chosen before the first run";
    // Before any run the box already holds 2.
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
    // The four shown columns are the number, the statement, Priorite and Spécificité, as the
    // clipboard header shows.
    EXPECT_EQ(table()->columnCount(), 4) << "the cluster column is hidden";
    // Two clusters of five statements: 5 statement rows plus one MOYENNE row closing each cluster
    // gives 7.
    const QStringList texts = {"A", "B", "C", "MOYENNE", "D", "E", "MOYENNE"};
    ASSERT_EQ(table()->rowCount(), texts.size());
    for (int r = 0; r < texts.size(); ++r)
        EXPECT_EQ(cell(r, 1).data().toString(), texts[r]) << r;
    // The tree is built over all 5 statements.
    EXPECT_EQ(window->analysis().tree.n, 5);
    EXPECT_FALSE(window->analysis().FitClusterRows) << "the rows were fitted";
}

TEST_F(ClusterPageTest, ClustersAreBandedAndClosedByTheirBoldMeanRows) {
    On(page).RunCluster->click();
    const ClusterTableDelegate* look = On(page).CGridLook;
    const QColor white(Qt::white);
    for (int col = 1; col < 4; ++col) {
        // Clusters alternate backgrounds: rows 0–2 and their mean row 3 are white, the second
        // cluster from row 4 on is tinted.
        EXPECT_EQ(look->Look(cell(0, col)).background, white) << "cluster 1";
        EXPECT_EQ(look->Look(cell(3, col)).background, white) << "its mean row";
        EXPECT_EQ(look->Look(cell(4, col)).background, QColor(224, 235, 245)) << "cluster 2";
        EXPECT_TRUE(look->Look(cell(3, col)).lineBelow) << "the line under cluster 1";
        EXPECT_FALSE(look->Look(cell(2, col)).lineBelow);
        // Row 6 closes the second cluster but is the last row, so it gets no line.
        EXPECT_FALSE(look->Look(cell(6, col)).lineBelow) << "not under the table's last row";
    }
    EXPECT_FALSE(look->Look(cell(3, 0)).background.isValid()) << "the number column keeps the fixed look";
    EXPECT_FALSE(look->Look(cell(3, 0)).lineBelow);
    for (int col = 0; col < 4; ++col) {
        // Only mean rows are bold, in every column including the number column.
        EXPECT_TRUE(look->Look(cell(3, col)).bold);
        EXPECT_FALSE(look->Look(cell(2, col)).bold);
    }
    // The mean row's label is right-aligned while statement texts are left-aligned; the other
    // columns are centred.
    EXPECT_EQ(look->Look(cell(3, 1)).alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(look->Look(cell(2, 1)).alignment, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col : {0, 2, 3})
        EXPECT_EQ(look->Look(cell(2, col)).alignment, Qt::Alignment(Qt::AlignCenter));
}

TEST_F(ClusterPageTest, TheSpinEditCutsTheSameTreeAgain) {
    On(page).RunCluster->click();
    On(page).NbCluster->setValue(5);
    // Five clusters of one statement each: 5 rows plus 5 mean rows makes 10.
    EXPECT_EQ(table()->rowCount(), 10);
    // The count of the last cut is written into the header cell of the study's cluster column.
    EXPECT_EQ(window->study().CGrid.Cells(window->study().ClusterColumn, 0), QStringLiteral("5"));
    On(page).NbCluster->setValue(1);
    // One cluster: 5 statements plus one mean row makes 6.
    EXPECT_EQ(table()->rowCount(), 6);
    EXPECT_TRUE(window->study().Modified);
}

TEST_F(ClusterPageTest, BeforeAnyRunTheSpinEditCutsNothing) {
    // With no tree yet, the box only stores the count in the study; the table stays absent and
    // hidden.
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
    // The scripted dialog answers "no" to the one question, so the run must stop without touching
    // anything.
    dialogs.yesNoAnswers = {false};
    On(page).RunCluster->click();
    EXPECT_EQ(dialogs.questions,
              QStringList{"Des ajustements ont déjà été faits. Voulez-vous les effacer\u00a0?"});
    EXPECT_FALSE(On(page).CGrid->isVisible());
    EXPECT_EQ(window->study().AdjustmentCount, 4);
    // The wait cursor must be restored on this refused path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(ClusterPageTest, CopyToClipboardCopiesTheShownTable) {
    On(page).RunCluster->click();
    ASSERT_EQ(On(page).CopyToClipboard->text(), QStringLiteral("Copier dans le presse-papiers"));
    On(page).CopyToClipboard->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // The header plus the seven shown rows.
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("No.\tÉnoncés\tPriorite\tSpécificité"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\tA\t"))) << lines[1].toStdString();
    // A mean row has an empty number cell, so its line starts with a tab.
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("\tMOYENNE\t"))) << lines[4].toStdString();
}

TEST(GridClipboardTest, QuotesCellsThatWouldBreakTheRows) {
    Grid grid({"No.", "Énoncés", "hidden"});
    grid.SetRow(1, {"1", "DEUX\r\nLIGNES \"citées\"", "x"});
    // Column "hidden" and the ones after it are left out of the copy.
    grid.HideColumnsFrom(2);
    // A cell holding CRLF or quotes is wrapped in quotes with each inner quote doubled, and every
    // row, the last included, ends with CRLF.
    EXPECT_EQ(GridClipboardText(grid),
              QStringLiteral("No.\tÉnoncés\r\n1\t\"DEUX\r\nLIGNES \"\"citées\"\"\"\r\n"));
}

TEST_F(ClusterPageTest, OpeningAProjectWithAClusterTableComputesTheSimilarities) {
    On(page).RunCluster->click();
    Study saved = window->study();
    // Participant 2 gives statement 2 the score "4,5", which is not a whole number.
    saved.RatingList.append("2\t2\t4,5");
    const QString file = path("groupes.tsp");
    ASSERT_TRUE(SaveProject(saved, file, dialogs));
    // Clearing the analysis and the modified flag makes sure what is checked next comes from
    // opening the file.
    window->analysis() = AnalysisState();
    window->study().Modified = false;
    dialogs.messages.clear();

    ASSERT_TRUE(window->OpenProjectFile(file));
    // Opening recomputes the similarities over the 5 statements from the saved sorts.
    EXPECT_EQ(window->analysis().similarity.N, 5);
    EXPECT_DOUBLE_EQ(window->analysis().similarity.SimilarityMatrix->GetValue(1, 2), 1.0);
    // The one non-integer score is reported once, naming the participant's cell, the statement and
    // the variable.
    EXPECT_EQ(dialogs.messages,
              QStringList{"1 score(s) de ce projet ne sont pas des nombres entiers\u00a0: ils sont "
                          "comptés comme vides dans les moyennes des grappes.\n"
                          "- " +
                          window->study().UGrid.Cells(1, 2) +
                          ", énoncé 2, Priorite\u00a0: «\u00a04,5\u00a0»"});
    EXPECT_TRUE(window->study().ClusterTablePresent);
    // The table comes back from the file, but the tree itself is not rebuilt on opening.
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
    // Three clusters means three MOYENNE rows.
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
    // Shadows the fixture's cutCount: this one counts the tableChanged signals that name the
    // Clusters table.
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
    // Signals are blocked so that setting the box to 5 does not cut the tree before the page is
    // entered; the study's count is then set to match by hand.
    On(page).NbCluster->blockSignals(true);
    On(page).NbCluster->setValue(5);
    On(page).NbCluster->blockSignals(false);
    window->study().NbCluster = 5;
    ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
    EXPECT_EQ(window->study().NbCluster, 2);
    EXPECT_EQ(On(page).NbCluster->value(), 2);
    // Lowering the count on entry and cutting must give a single change beyond what entering makes
    // on its own.
    EXPECT_EQ(cutCount(), entryResets + 1) << "one cut, not two";
}

// The five statements cluster as {1, 2} and {4, 5} (every sorter), then 3 with {1, 2} (two sorters of three).
// Silhouettes with the dissimilarity 1 − Jaccard: d(1, 3) = d(2, 3) = 0.5, d(3, 4) = d(3, 5) = 0.8, 1 across
// otherwise, 0 within {1, 2} and {4, 5}.
TEST_F(ClusterPageTest, TheGuideBesideTheTableReplaysTheTreeOfTheRun) {
    EXPECT_FALSE(Control<QWidget>(page, "ClusterGuide")->isVisible()) << "no tree before a run";
    On(page).RunCluster->click();
    // One guide row per count from n − 1 = 4 down to 2.
    ASSERT_TRUE(guide()->isVisible());
    struct Row {
        const char* count;
        double silhouette;
        const char* merge;
    };
    const Row rows[] = {
        {"4", 0.4, "4 + 5"},         // {1, 2} 1 each, 3, 4, 5 alone 0
        {"3", 0.8, "1 2 + 3"},       // 3 alone 0, the others 1
        {"2", 0.775, "1 2 3 + 4 5"}, // 0.75, 0.75, 0.375, 1, 1
    };
    ASSERT_EQ(guide()->rowCount(), static_cast<int>(std::size(rows)));
    const MergeHistory& tree = window->analysis().tree.history;
    for (int r = 0; r < guide()->rowCount(); ++r) {
        const Row& row = rows[r];
        EXPECT_EQ(guide()->item(r, 0)->text(), QString::fromUtf8(row.count)) << r;
        // The silhouette is shown in the locale's format; 0.006 allows for its rounding to two
        // decimals, e.g. 0.775 shown as 0.78.
        EXPECT_NEAR(QLocale().toDouble(guide()->item(r, 1)->text()), row.silhouette, 0.006) << r;
        const QString merge = guide()->item(r, 2)->text();
        EXPECT_EQ(merge, QString::fromUtf8(row.merge)) << r;
        // The merge that takes K clusters to K − 1 is the tree's merge n − K, its two sides opened by the
        // statements the tree knows the clusters by.
        const std::size_t m = static_cast<std::size_t>(5 - guide()->item(r, 0)->text().toInt());
        const QStringList sides = merge.split(QStringLiteral(" + "));
        ASSERT_EQ(sides.size(), 2) << r;
        // The representatives are 0-based, so +1 gives the statement numbers the guide shows.
        EXPECT_EQ(sides[0].section(u' ', 0, 0).toInt(), tree.MergeKeptRep[m] + 1) << r;
        EXPECT_EQ(sides[1].section(u' ', 0, 0).toInt(), tree.MergeAbsorbedRep[m] + 1) << r;
    }
    // Only the row of the run's count, 2, is highlighted.
    EXPECT_EQ(highlighted(), QStringList{"2"}) << "the run's count";
}

TEST_F(ClusterPageTest, ChoosingARowOfTheGuideCutsTheTreeAndTheHighlightFollowsTheCount) {
    On(page).RunCluster->click();
    ASSERT_EQ(cutCount(), QStringLiteral("2"));

    // Clicks the merge cell of row 1, the row for 3 clusters.
    QTest::mouseClick(guide()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      guide()->visualItemRect(guide()->item(1, 2)).center());
    EXPECT_EQ(On(page).NbCluster->value(), 3);
    EXPECT_EQ(cutCount(), QStringLiteral("3"));
    EXPECT_EQ(highlighted(), QStringList{"3"});

    On(page).NbCluster->setValue(4);
    EXPECT_EQ(highlighted(), QStringList{"4"}) << "a count set in the box";
    // Count 4 is the guide's first row, so "Précédent" is disabled.
    EXPECT_FALSE(guideButton("ClusterGuidePrevious")->isEnabled()) << "no row above the guide's first";

    struct Step {
        const char* how;
        std::function<void()> act;
        const char* count;
    };
    // Starting from 4: Next goes to 3, Down to 2, Previous back to 3 and Up to 4; each step must
    // leave the box, the cut and the highlight in agreement.
    const Step steps[] = {
        {"Suivant", [&] { guideButton("ClusterGuideNext")->click(); }, "3"},
        {"Down", [&] { QTest::keyClick(guide(), Qt::Key_Down); }, "2"},
        {"Précédent", [&] { guideButton("ClusterGuidePrevious")->click(); }, "3"},
        {"Up", [&] { QTest::keyClick(guide(), Qt::Key_Up); }, "4"},
    };
    // The key presses reach the guide only once it has focus.
    guide()->setFocus();
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(cutCount(), QString::fromUtf8(step.count)) << step.how;
        EXPECT_EQ(On(page).NbCluster->value(), cutCount().toInt()) << step.how;
        EXPECT_EQ(highlighted(), QStringList{QString::fromUtf8(step.count)}) << step.how;
    }

    // Beyond the guide's rows nothing is highlighted, and the next step lands on its first row.
    On(page).NbCluster->setValue(5);
    EXPECT_EQ(highlighted(), QStringList());
    EXPECT_TRUE(guide()->selectedItems().isEmpty());
    // From outside the rows, Next lands on the first row, count 4.
    guideButton("ClusterGuideNext")->click();
    EXPECT_EQ(cutCount(), QStringLiteral("4"));
    EXPECT_EQ(highlighted(), QStringList{"4"});
}

TEST_F(ClusterPageTest, AProjectOpenedWithItsTreeShowsItsGuide) {
    On(page).RunCluster->click();
    QStringList merges;
    for (int r = 0; r < guide()->rowCount(); ++r)
        merges << guide()->item(r, 2)->text();
    const QString file = path("guide.tsp");
    // The merge texts are kept to check that the reopened project shows the same guide.
    ASSERT_TRUE(SaveProject(window->study(), file, dialogs));
    window->analysis() = AnalysisState();
    window->study().Modified = false;
    ASSERT_TRUE(window->OpenProjectFile(file));
    ASSERT_TRUE(window->ShowPage(TForm1::Clusters));

    ASSERT_TRUE(guide()->isVisible());
    QStringList shown;
    for (int r = 0; r < guide()->rowCount(); ++r)
        shown << guide()->item(r, 2)->text();
    EXPECT_EQ(shown, merges);
    // The saved cut, 2, is highlighted again after opening.
    EXPECT_EQ(highlighted(), QStringList{"2"});

    // The tree in memory must be built again before it is cut: choosing a row does it, as the box would.
    guideButton("ClusterGuidePrevious")->click();
    EXPECT_TRUE(window->study().ClustersComputed);
    // "Précédent" from the row for 2 goes to the row above it, for 3.
    EXPECT_EQ(cutCount(), QStringLiteral("3"));
    EXPECT_EQ(highlighted(), QStringList{"3"});
}

} // namespace
