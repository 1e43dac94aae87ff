/*
 * Drives the window's adjust page on the fixture's nine clustered statements. It covers importing
 * the clusters into the adjusted table, the table's look, the split commands, moving a statement
 * by row move and by drag and drop, renaming, the cluster-names worksheet, and reopening a saved
 * project. Widgets are reached through On(page), and the table is read back from the window's
 * Study through table(). Grid rows there start at 1 under a header row, while the view's model
 * rows start at 0. Answers come from the fixture's scripted dialogs, and the worksheet, shown
 * modally, is driven from a zero-delay timer set by withWorksheet.
 */
#include "pages/AdjustPage.h"
#include "AdjustedTable.h"
#include "AdjustedTableDelegate.h"
#include "ClusteredWindowFixture.h"
#include "GridView.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "TForm1.h"
#include "dialogs/TClusterNamesDlg.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>

namespace {

// Nine statements sorted into {1 2 3}, {4 5} and {6 7 8 9}, cut into three clusters; the table shows them
// as {1 2 3}, {6 7 8 9}, {4 5}.
class AdjustPageTest : public ClusteredWindowFixture {
  protected:
    // Set in SetUp once the window is on the adjust page.
    AdjustPage* page = nullptr;

    void SetUp() override {
        openOnAdjust();
        page = PageOf<AdjustPage>(*window);
    }

    // The table as kept in the study, with row 0 as its header; the view shows it without that
    // row.
    const Grid& table() const { return window->study().CGrid2; }
    // Scans column 0 from row 1 for the statement's number; gives -1 when no row holds it.
    int RowOfStatement(int s) const {
        for (int r = 1; r < table().RowCount(); ++r)
            if (table().Cells(0, r) == QString::number(s))
                return r;
        return -1;
    }
    // Grid row r is model row r - 1, since the header row is not in the model; column 0 is enough
    // to make the row current.
    void select(int gridRow) {
        On(page).CGrid2->setCurrentIndex(On(page).CGrid2->model()->index(gridRow - 1, 0));
    }
    // Runs `step` on the worksheet once it is shown modally.
    void withWorksheet(const std::function<void(TClusterNamesDlg*)>& step) {
        // The timer fires once the modal loop is running, so the active modal widget is the
        // worksheet; a failed ASSERT here leaves only the lambda, not the test.
        QTimer::singleShot(0, [step] {
            auto* dialog = qobject_cast<TClusterNamesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            step(dialog);
        });
    }
};

// Before the import the table and its buttons are hidden. The display notebook is moved to index 1
// first, so the test can see where the import leaves it.
TEST_F(AdjustPageTest, InitialiserShowsTheClustersWithMergedNames) {
    EXPECT_FALSE(On(page).CGrid2->isVisible());
    EXPECT_FALSE(On(page).CB1->isVisible());
    On(PageOf<DisplayPage>(*window)).Notebook2->setCurrentIndex(1);
    On(page).ImportCluster->click();
    EXPECT_TRUE(On(page).CGrid2->isVisible());
    for (QPushButton* b :
         {On(page).CB1, On(page).CB2, On(page).CB3, On(page).AjusterSaveBtn, On(page).AjusterPrintBtn})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro 0.92[*]")) << "the progress caption is gone";
    EXPECT_EQ(On(PageOf<DisplayPage>(*window)).Notebook2->currentIndex(), DisplayPage::kFrequencies);
    EXPECT_EQ(On(page).CGrid2->model()->columnCount(), 4) << "the last three columns are hidden";
    // Span 4 in column 1: the name cell covers the first cluster's three statements and its mean
    // row.
    EXPECT_EQ(On(page).CGrid2->rowSpan(0, 1), 4) << "the first cluster: three statements and its mean";
    EXPECT_EQ(On(page).CGrid2->model()->index(0, 1).data().toString(), QStringLiteral("Grappe #1"));
    EXPECT_EQ(On(page).CGrid2->model()->headerData(kNameColumn, Qt::Horizontal).toString(),
              QStringLiteral("Grappe"))
        << "the name column has a header on the screen";
    // The header text comes from the view alone; the saved grid's header cell in the name column
    // stays empty.
    EXPECT_TRUE(window->study().CGrid2.Cells(kNameColumn, 0).isEmpty()) << "but not in the table saved";
    EXPECT_EQ(window->study().AdjustmentCount, 0);
    EXPECT_TRUE(window->study().Modified);
}

TEST_F(AdjustPageTest, TheTablesLookFollowsClustersMeanRowsAndSplitMarks) {
    On(page).ImportCluster->click();
    const AdjustedTableDelegate* look = On(page).CGrid2Look;
    // Takes grid rows numbered as in table() and shifts them by one to the model's rows.
    auto at = [&](int gridRow, int col) {
        return look->Look(On(page).CGrid2->model()->index(gridRow - 1, col));
    };
    // Rows: 1..3 first cluster, 4 its mean, 5..6 second cluster, 7 mean, ...
    EXPECT_TRUE(at(4, 2).bold);
    EXPECT_EQ(at(4, 2).alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(at(1, 2).alignment, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(at(1, 0).alignment, Qt::AlignCenter);
    EXPECT_EQ(at(1, 3).background, QColor(Qt::white));
    // Banding goes by cluster: the first cluster is white, and the second, from grid row 5, has
    // the even colour.
    EXPECT_EQ(at(5, 3).background, AdjustedTableDelegate::kEvenClusterColor);
    EXPECT_EQ(at(5, 1).top, AdjustedTableDelegate::TopBorder::Cluster);
    EXPECT_EQ(at(2, 1).top, AdjustedTableDelegate::TopBorder::None);
    EXPECT_EQ(at(1, 2).top, AdjustedTableDelegate::TopBorder::None) << "no line above the first row";
    // Clusters {1 2 3} rows 1..4, {6 7 8 9} rows 5..9, {4 5} rows 10..12; each splits into the two parts of
    // its last merge: {1 2 | 3}, {6 7 | 8 9}, {4 | 5}.
    const int second = 11;
    EXPECT_EQ(at(second, 2).top, AdjustedTableDelegate::TopBorder::SplitMark)
        << "a two-statement cluster is marked above its second statement";
    // Row 3 is statement 3 after {1 2}, and row 7 is statement 8 after {6 7}; row 10, statement 4,
    // only begins a new cluster.
    EXPECT_EQ(at(3, 2).top, AdjustedTableDelegate::TopBorder::SplitMark);
    EXPECT_EQ(at(7, 2).top, AdjustedTableDelegate::TopBorder::SplitMark);
    EXPECT_EQ(at(10, 2).top, AdjustedTableDelegate::TopBorder::Cluster);
    EXPECT_FALSE(at(second, 0).background.isValid()) << "the number column keeps the header's look";

    // For the eye, on request: the page with merged names, banding and lines.
    const QString shots = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    // The picture is saved only when the variable names a folder; the test passes either way.
    if (!shots.isEmpty()) {
        window->resize(900, 600);
        QCoreApplication::processEvents();
        page->grab().save(shots + QStringLiteral("/ajuster.png"));
    }
}

// Row 1 tops the first cluster, so nothing can be split above it; on row 4, its mean, CB1 and
// splitting above are off.
TEST_F(AdjustPageTest, SplitCommandsFollowTheSelectedRowAndSplit) {
    On(page).ImportCluster->click();
    select(1);
    EXPECT_FALSE(On(page).Splitabove1->isEnabled());
    EXPECT_TRUE(On(page).Splitbelow1->isEnabled());
    EXPECT_TRUE(On(page).SplitBelow2->isEnabled());
    EXPECT_TRUE(On(page).CB1->isEnabled());
    select(4);
    EXPECT_FALSE(On(page).CB1->isEnabled()) << "a mean row";
    EXPECT_FALSE(On(page).SplitAbove2->isEnabled());
    select(2);
    // Splitting above statement 2 cuts {1 2 3} into {1} and {2 3}. The cluster count in the header
    // becomes 4, the first name spans statement 1 plus a new mean row, and the lower part is named
    // at model row 2.
    On(page).Splitabove1->trigger();
    EXPECT_EQ(window->study().AdjustmentCount, 1);
    EXPECT_EQ(table().Cells(ClusterNumberColumn(table()), 0), QStringLiteral("4"));
    EXPECT_EQ(On(page).CGrid2->rowSpan(0, 1), 2) << "the upper part and its new mean row";
    EXPECT_EQ(On(page).CGrid2->model()->index(2, 1).data().toString(), QStringLiteral("Grappe #2"));
}

TEST_F(AdjustPageTest, ADroppedStatementJoinsTheClusterAndAMeanRowStaysPut) {
    On(page).ImportCluster->click();
    const int rows = table().RowCount();
    // Row 4 is the first cluster's mean row: moving it leaves the table as it was and counts no
    // adjustment.
    page->CGrid2RowMoved(4, 1);
    EXPECT_EQ(table().RowCount(), rows) << "a mean row is not moved";
    EXPECT_EQ(window->study().AdjustmentCount, 0);
    const int five = RowOfStatement(5);
    ASSERT_EQ(five, 11);
    // Moving statement 5 to row 1 puts it at the top of the first cluster, whose name span grows
    // from 4 to 5.
    page->CGrid2RowMoved(five, 1);
    EXPECT_EQ(window->study().AdjustmentCount, 1);
    EXPECT_EQ(table().Cells(0, 1), QStringLiteral("5"));
    EXPECT_EQ(On(page).CGrid2->rowSpan(0, 1), 5);
}

TEST_F(AdjustPageTest, ADragIsAcceptedOverStatementsOnly) {
    On(page).ImportCluster->click();
    QWidget* viewport = On(page).CGrid2->viewport();
    auto centre = [&](int gridRow) {
        return On(page).CGrid2->visualRect(On(page).CGrid2->model()->index(gridRow - 1, 2)).center();
    };
    // The drag carries a grid row number under the page's row MIME type, here the row of statement
    // 5.
    QMimeData data;
    data.setData(AdjustPage::kRowMimeType, QByteArray::number(RowOfStatement(5)));
    auto over = [&](int gridRow) {
        // Without a drag in progress the application passes on only the entering of a widget.
        QDragEnterEvent enter(centre(gridRow), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        return enter.isAccepted();
    };
    // Entering over a mean row is refused, and entering over a statement is accepted.
    EXPECT_FALSE(over(4)) << "a mean row";
    EXPECT_TRUE(over(1));
    // Each drop follows an enter at the same place, as in a real drag; the drop on the mean row
    // counts no adjustment.
    over(4);
    QDropEvent onMean(centre(4), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &onMean);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->study().AdjustmentCount, 0);
    over(1);
    QDropEvent onFirst(centre(1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &onFirst);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->study().AdjustmentCount, 1);
    EXPECT_EQ(table().Cells(0, 1), QStringLiteral("5")) << "joined the first cluster";
}

// Row 6 is statement 7 in the second cluster, whose name cell is model row 4, grid row 5.
TEST_F(AdjustPageTest, RenameAsksAndShowsTheName) {
    On(page).ImportCluster->click();
    select(6);
    dialogs.inputAnswers = {QStringLiteral("Transport")};
    On(page).CB2->click();
    // The scripted dialogs record the caption and the prompt joined by a bar.
    EXPECT_EQ(dialogs.questions, QStringList{QStringLiteral("Nom de la grappe|Nom\u00a0:")});
    EXPECT_EQ(On(page).CGrid2->model()->index(4, 1).data().toString(), QStringLiteral("Transport"));
    EXPECT_EQ(window->study().AdjustmentCount, 1);
}

TEST_F(AdjustPageTest, TheWorksheetWalksTheClustersAndSavesOnEveryWayOut) {
    On(page).ImportCluster->click();
    Study& study = window->study();
    select(4); // the first cluster's mean row
    // These steps run inside the worksheet's modal loop, which the CB3 click below starts.
    withWorksheet([](TClusterNamesDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Suggestions de noms pour les grappes"));
        EXPECT_EQ(d->size(), QSize(756, 538));
        EXPECT_EQ(d->FontSize->minimum(), 6);
        EXPECT_EQ(d->FontSize->maximum(), 24);
        EXPECT_EQ(d->FontSize->value(), 11);
        // Row 4 is a mean row, so the worksheet opens on grid row 1, the first statement of the
        // cluster that row closes.
        EXPECT_EQ(d->CurrentClusterRow(), 1) << "a mean row shows the cluster it closes";
        EXPECT_EQ(d->AGrid->rowCount(), 3);
        EXPECT_FALSE(d->Previousbtn->isEnabled());
        EXPECT_TRUE(d->NextBtn->isEnabled());
        // The grid takes about two thirds of the panel's width less 24 pixels, within one pixel.
        EXPECT_NEAR(d->AGrid->width(), (d->Panel1->width() - 24) * 0.66, 1);
        d->Suggestions->setPlainText(QStringLiteral("Santé\nSoins"));
        if (const QString shots = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR"); !shots.isEmpty())
            d->grab().save(shots + QStringLiteral("/noms.png"));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
        // Esc goes on to the next cluster, at grid row 5, rather than closing the worksheet.
        EXPECT_EQ(d->CurrentClusterRow(), 5) << "Esc moves to the next cluster";
        d->NextBtn->click();
        // After Next the third cluster is shown, and Next turns off there.
        EXPECT_FALSE(d->NextBtn->isEnabled()) << "the last cluster";
        EXPECT_TRUE(d->Previousbtn->isEnabled());
        d->Previousbtn->click();
        d->Previousbtn->click();
        EXPECT_EQ(d->Suggestions->toPlainText(), QStringLiteral("Santé\nSoins")) << "shown again";
        EXPECT_FALSE(d->Previousbtn->isEnabled());
        d->OkBtn->click();
    });
    On(page).CB3->click();
    // Esc, Suivant, Précédent twice: four saves; Fermer two more.
    EXPECT_EQ(study.AdjustmentCount, 6);
    // The suggestions typed for the first cluster are kept in its row 1 with CRLF line ends.
    EXPECT_EQ(study.CGrid2.Cells(SuggestionsColumn(study.CGrid2), 1), QStringLiteral("Santé\r\nSoins"));

    withWorksheet([](TClusterNamesDlg* d) { d->close(); });
    On(page).CB3->click();
    // Closing with the close box counts one save, taking the total from 6 to 7.
    EXPECT_EQ(study.AdjustmentCount, 7) << "the close box saves once";
}

// After a save to the fixture's folder, the table and marks are cleared, then read back from the
// file. The names merge as after the split: 2 rows for {1} with its mean, and 3 for {2 3} with its
// mean.
TEST_F(AdjustPageTest, AReopenedProjectShowsItsAdjustedTableAgainUnchanged) {
    On(page).ImportCluster->click();
    select(2);
    On(page).Splitabove1->trigger();
    Study& study = window->study();
    // Both the temp folder and the options file point into the fixture's directory before saving;
    // the trailing slash lets the file name be appended.
    study.TempDir = dir.path() + u'/';
    study.OptionsFile = study.TempDir + QStringLiteral("TS.INI");
    const Grid adjusted = study.CGrid2;
    const QStringList marks = study.SplitMarks;
    const QString file = path(QStringLiteral("ajuste.tsp"));
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    study.CGrid2 = Grid();
    study.SplitMarks.clear();

    ASSERT_TRUE(window->OpenProjectFile(file));
    EXPECT_EQ(study.CGrid2, adjusted);
    EXPECT_EQ(study.SplitMarks, marks);
    EXPECT_FALSE(study.Modified) << "reading recomputes, it does not change the project";
    EXPECT_EQ(On(page).CGrid2->rowSpan(0, 1), 2) << "the names merged again";
    EXPECT_EQ(On(page).CGrid2->rowSpan(2, 1), 3);
}

} // namespace
