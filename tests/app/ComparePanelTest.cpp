/*
 * Tests the compare panel of the Display page over a clustered nine-statement study: the ladder
 * chart of two sides, the go-zone chart and its quadrant lists, the side means table, undo of side
 * choices and the subgroups dialog. SetUp opens the clustered window on the Display page, gives
 * each participant a group, replaces the ratings with two variables, rebuilds the rating index and
 * table, marks the study edited, then finds the panel and makes its tab current. The helpers pick
 * list items as a user would, read the chart series and go-zone lists, and drive the modal
 * subgroups dialog from inside its own event loop.
 */
#include "pages/ComparePanel.h"
#include "ChartView.h"
#include "ClusteredWindowFixture.h"
#include "EditMenu.h"
#include "LadderChart.h"
#include "Ratings.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"
#include "TableColumns.h"
#include "dialogs/SubgroupsDialog.h"
#include "pages/DisplayPage.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

// The clustered window's nine statements in three clusters — {1 2 3}, {6 7 8 9}, {4 5} — rated on two
// variables by nurses (Anne, Chloé) and a manager (Bruno):
//
//                 Importance / Faisabilite
//   statement     Anne    Bruno   Chloé       everyone's means
//   1             5 1     4 2                 4,5  1,5
//   2             5 2             4 1         4,5  1,5
//   4             2 4     1 5                 1,5  4,5
//   5                             2 5         2    5
//   6             3 3     4 4                 3,5  3,5
//   7                             3 3         3    3
//
// Clusters, everyone: Importance 4,5 / 3,25 / 1,75, Faisabilite 1,5 / 3,25 / 4,75. The nurses' Importance:
// 4,75 / 3 / 2. Go-zone of everyone's Importance against Faisabilite: lines at 19/6 on both; « Go »: 6;
// Importance only: 1, 2; Faisabilite only: 4, 5; neither: 7; 3, 8 and 9 unrated.
class ComparePanelTest : public ClusteredWindowFixture {
  protected:
    ComparePanel* panel = nullptr;

    void SetUp() override {
        openOnDisplay();
        Study& s = window->study();
        // Anne and Chloé are in "Soins", Bruno in "Direction", in the first group column.
        const char* groups[] = {"Soins", "Direction", "Soins"};
        for (int p = 1; p <= 3; ++p)
            s.UGrid.SetCell(ParticipantColumn::kFirstGroup, p, QString::fromUtf8(groups[p - 1]));
        // Each score line is participant, statement, Importance, Faisabilite; statements 3, 8 and
        // 9 get no score.
        s.RatingList = {"2\tImportance\tFaisabilite",
                        "1\t1\t5\t1",
                        "1\t2\t5\t2",
                        "1\t4\t2\t4",
                        "1\t6\t3\t3",
                        "2\t1\t4\t2",
                        "2\t4\t1\t5",
                        "2\t6\t4\t4",
                        "3\t2\t4\t1",
                        "3\t5\t2\t5",
                        "3\t7\t3\t3"};
        // The index is rebuilt from the new list before the table is built; the quiet dialogs take
        // any message, and a failed build fails SetUp.
        RebuildRatingIndex(s);
        ScriptedDialogs quiet;
        ASSERT_TRUE(BuildRatingTable(s, quiet));
        window->StudyEdited();
        auto* display = PageOf<DisplayPage>(*window);
        panel = display->findChild<ComparePanel*>(QStringLiteral("ComparePage"));
        ASSERT_NE(panel, nullptr);
        display->findChild<QTabWidget*>(QStringLiteral("Notebook2"))->setCurrentIndex(DisplayPage::kCompare);
    }

    template <class W> W* control(const char* name) const {
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value; the failure names the missing control.
        auto* w = panel->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Chooses item `text` of a list of the bar as the user does.
    void choose(const char* list, const QString& text) {
        auto* box = control<QComboBox>(list);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the
        // signal is emitted by hand.
        emit box->activated(index);
    }

    std::vector<double> ladderEnds(int series) const {
        std::vector<double> ends;
        // One point per cluster in cluster order; its y is the side's mean for that cluster.
        for (const ChartPoint& p : control<ChartView>("LadderChart")->model.series.at(series).points)
            ends.push_back(p.y);
        return ends;
    }

    QStringList quadrantLists() const {
        QStringList lines;
        auto* tree = control<QTreeWidget>("GoZoneStatements");
        for (int z = 0; z < tree->topLevelItemCount(); ++z) {
            QStringList numbers;
            for (int k = 0; k < tree->topLevelItem(z)->childCount(); ++k)
                numbers << tree->topLevelItem(z)->child(k)->text(0).section(u'.', 0, 0);
            lines << tree->topLevelItem(z)->text(0) + QStringLiteral(": ") + numbers.join(u' ');
        }
        return lines;
    }

    QAction* undo() const { return window->EditMenu1->Undo1; }

    // Runs `act` on the subgroups dialog once it is open, then clicks "Sous-groupes...".
    void editSubgroups(const std::function<void(SubgroupsDialog&)>& act) {
        bool acted = false;
        // The dialog is modal, so the click below blocks in its event loop; this zero-delay timer
        // runs inside that loop and finds the dialog as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SubgroupsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            acted = true;
        });
        control<QPushButton>("EditSubgroups")->click();
        // If the dialog never opened, the callback never ran and this fails.
        EXPECT_TRUE(acted);
    }
};

// Cluster means of statement means: {1 2 3} gives (4,5 + 4,5) / 2 = 4,5, {6 7 8 9} gives (3,5 + 3)
// / 2 = 3,25 and {4 5} gives (1,5 + 2) / 2 = 1,75.
const std::vector<double> kImportance{4.5, 3.25, 1.75};
const std::vector<double> kFeasibility{1.5, 3.25, 4.75};

} // namespace

TEST_F(ComparePanelTest, ShowsTheFirstTwoVariablesAsALadderAGoZoneAndTheirMeans) {
    EXPECT_EQ(control<QComboBox>("CompareLeftVariable")->currentText(), QStringLiteral("Importance"));
    EXPECT_EQ(control<QComboBox>("CompareRightVariable")->currentText(), QStringLiteral("Faisabilite"));
    EXPECT_EQ(control<QComboBox>("CompareLeftSubgroup")->currentText(), QStringLiteral("Tous"));
    EXPECT_EQ(ladderEnds(kLadderLeftSeries), kImportance);
    EXPECT_EQ(ladderEnds(kLadderRightSeries), kFeasibility);
    // With Importance 4,5 / 3,25 / 1,75 against Faisabilite 1,5 / 3,25 / 4,75, r ≈ −0.995, shown
    // as −1,00.
    EXPECT_EQ(control<ChartView>("LadderChart")->model.title.text,
              QStringLiteral("Correspondance des profils (r = %1)").arg(QLocale().toString(-1.0, 'f', 2)));

    // Six points, one for each statement rated on both variables: 1, 2, 4, 5, 6 and 7.
    EXPECT_EQ(control<ChartView>("GoZoneChart")->model.series.at(0).points.size(), 6u);
    EXPECT_EQ(quadrantLists(), (QStringList{"Go (1): 6", "Importance seulement (2): 1 2",
                                            "Faisabilite seulement (2): 4 5", "Ni l'un ni l'autre (1): 7"}));
    control<QTabWidget>("CompareViews")->setCurrentIndex(ComparePanel::kGoZone);
    EXPECT_TRUE(control<QLabel>("CompareInfo")
                    ->text()
                    .contains(QStringLiteral("3 énoncés sans moyenne des deux côtés")));
    // Resting on a point names its statement.
    EXPECT_EQ(control<ChartView>("GoZoneChart")->pointToolTip(0, 4), QStringLiteral("6. Énoncé 6"));

    control<QTabWidget>("CompareViews")->setCurrentIndex(ComparePanel::kMeans);
    auto* means = control<QTableView>("SideMeansTable")->model();
    // One row per statement, rated or not.
    EXPECT_EQ(means->rowCount(), 9);
    EXPECT_EQ(means->index(0, 3).data().toString(),
              QLocale().toString(4.5, 'f', 2));                           // statement 1's Importance
    // Column 2 counts the raters; statement 1 was rated by Anne and Bruno.
    EXPECT_EQ(means->index(0, 2).data().toString(), QStringLiteral("2")); // rated twice
    choose("MeansLevel", QStringLiteral("Grappes"));
    EXPECT_EQ(means->rowCount(), 3);
    choose("MeansSide", QStringLiteral("B\u00a0: Faisabilite"));
    // On side B by clusters, row 2 is {4 5}, (4,5 + 5) / 2 = 4,75.
    EXPECT_EQ(means->index(2, 2).data().toString(), QLocale().toString(4.75, 'f', 2));
}

// Choosing a side is kept in the project, named in "Annuler", and taken back by it.
TEST_F(ComparePanelTest, ASideChosenIsAStepThatUndoTakesBack) {
    choose("CompareRightVariable", QStringLiteral("Importance"));
    EXPECT_EQ(ladderEnds(kLadderRightSeries), kImportance);
    const StudyComparisons& kept = window->study().Comparisons;
    ASSERT_EQ(kept.patternMatches.size(), 1u);
    EXPECT_EQ(kept.patternMatches[0],
              std::make_pair(QStringLiteral("Importance"), QStringLiteral("Importance")));
    // The same pair is recorded for both the ladder and the go-zone.
    EXPECT_EQ(kept.goZones, kept.patternMatches);
    EXPECT_TRUE(window->study().Modified);
    EXPECT_EQ(undo()->text(), QStringLiteral("Annuler le choix des côtés comparés"));

    undo()->trigger();
    EXPECT_EQ(control<QComboBox>("CompareRightVariable")->currentText(), QStringLiteral("Faisabilite"));
    EXPECT_EQ(ladderEnds(kLadderRightSeries), kFeasibility);
    EXPECT_TRUE(window->study().Comparisons.patternMatches.empty());
}

// A subgroup made in the dialog from the grouping values may rate a side; OK is one step, "Annuler" none.
TEST_F(ComparePanelTest, ASubgroupMadeInTheDialogRatesASide) {
    editSubgroups([](SubgroupsDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("NewSubgroup"))->click();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("SubgroupName"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Tous"));
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("SubgroupsOk"))->isEnabled())
            << "« Tous » is everyone already";
        // Typed: keyClicks takes ASCII only.
        name->setText(QStringLiteral("Infirmières"));
        // setText does not emit textEdited, so the signal is emitted to act as typing.
        emit name->textEdited(name->text());
        auto* values = dialog.findChild<QTreeWidget*>(QStringLiteral("SubgroupValues"));
        QTreeWidgetItem* group = values->topLevelItem(0);
        // The grouping values are listed in order: Direction, then Soins.
        ASSERT_EQ(group->childCount(), 2); // Direction, Soins
        EXPECT_EQ(group->child(1)->text(0), QStringLiteral("Soins"));
        group->child(1)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("SubgroupMembers"))->text(),
                  QStringLiteral("Participants\u00a0: 2 sur 3"));
        dialog.findChild<QPushButton*>(QStringLiteral("SubgroupsOk"))->click();
    });
    ASSERT_EQ(window->study().Comparisons.subgroups.size(), 1u);
    EXPECT_EQ(undo()->text(), QStringLiteral("Annuler l'ajout du sous-groupe Infirmières"));

    choose("CompareLeftSubgroup", QStringLiteral("Infirmières"));
    // The nurses' cluster means: {1 2 3} is (5 + 4,5) / 2 = 4,75, statement 6 alone gives 3, and
    // statements 4 and 5 give 2 each.
    EXPECT_EQ(ladderEnds(kLadderLeftSeries), (std::vector<double>{4.75, 3.0, 2.0}));
    EXPECT_EQ(control<ChartView>("LadderChart")->model.ladder.leftTitle.text,
              QStringLiteral("Importance, Infirmières"));
    EXPECT_TRUE(control<QLabel>("CompareInfo")->text().startsWith(QStringLiteral("A\u00a0: 2 participants")));

    // Cancelled, the dialog changes nothing.
    editSubgroups([](SubgroupsDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("DeleteSubgroup"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("SubgroupsCancel"))->click();
    });
    // Delete then Cancel leaves the one subgroup in place.
    EXPECT_EQ(window->study().Comparisons.subgroups.size(), 1u);

    // Removed, its side is rated by everyone again.
    editSubgroups([](SubgroupsDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("DeleteSubgroup"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("SubgroupsOk"))->click();
    });
    EXPECT_EQ(control<QComboBox>("CompareLeftSubgroup")->currentText(), QStringLiteral("Tous"));
    EXPECT_EQ(ladderEnds(kLadderLeftSeries), kImportance);
    EXPECT_EQ(undo()->text(), QStringLiteral("Annuler la suppression du sous-groupe Infirmières"));
}
