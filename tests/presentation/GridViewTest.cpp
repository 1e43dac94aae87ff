#include "GridView.h"

#include "GridModel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kFourLines = QStringLiteral("UN\nDEUX\nTROIS\nQUATRE");
constexpr int kMarked = 77; // a height no text gives a row: a row that keeps it was not measured again

// A statements table on screen: number and text, the text column filling the width.
struct ShownTable {
    Grid grid{"No.", "Énoncés"};
    std::unique_ptr<GridView> view;

    explicit ShownTable(int rows) {
        grid.SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r)
            grid.SetRow(r, {QString::number(r), QStringLiteral("ÉNONCÉ %1").arg(r)});
        view = std::make_unique<GridView>(QStringLiteral("SGrid"), &grid);
        view->resize(500, 300);
        FixGrid(view.get(), 1);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Changes the grid, then tells the view, as the study's editor does.
    void change(const std::function<void(Grid&)>& edit) {
        const Grid before = grid;
        edit(grid);
        view->ShowChange(CompareTables(before, grid));
    }

    void markRows() {
        for (int r = 0; r < view->model()->rowCount(); ++r)
            view->setRowHeight(r, kMarked);
    }
};

} // namespace

// The view measures the rows that came or changed, and no other: the user's heights elsewhere stay.
TEST(GridView, FitsTheRowsThatCameOrChanged) {
    ShownTable table(5);
    const int oneLine = table.view->rowHeight(0);
    table.markRows();

    table.change([](Grid& g) { g.SetCell(1, 2, kFourLines); });
    EXPECT_GT(table.view->rowHeight(1), oneLine);
    EXPECT_NE(table.view->rowHeight(1), kMarked);
    for (int r : {0, 2, 3, 4})
        EXPECT_EQ(table.view->rowHeight(r), kMarked) << r;

    table.change([](Grid& g) {
        g.InsertRow(4);
        g.SetRow(4, {"4", kFourLines});
    });
    EXPECT_EQ(table.view->rowHeight(3), table.view->rowHeight(1)) << "the new row, measured";
    for (int r : {0, 2, 4, 5})
        EXPECT_EQ(table.view->rowHeight(r), kMarked) << r;

    // A user's edit through the view is a change of its row as well.
    table.view->gridModel()->SetEditable({1}, [&](int col, int row, const QString& text) {
        table.grid.SetCell(col, row, text);
        return true;
    });
    table.view->model()->setData(table.view->model()->index(4, 1), kFourLines, Qt::EditRole);
    EXPECT_EQ(table.view->rowHeight(4), table.view->rowHeight(1));
    EXPECT_EQ(table.view->rowHeight(5), kMarked);
}

// A change of the columns shows the table again whole: every row measured, the filling column widened again.
TEST(GridView, FitsEveryRowAndFillsTheWidthWhenTheTableIsShownWhole) {
    ShownTable table(5);
    const int oneLine = table.view->rowHeight(0);
    const int filled = table.view->columnWidth(1);
    table.markRows();
    table.view->setColumnWidth(1, 100);

    table.change([](Grid& g) {
        g.SetColCount(3);
        g.HideColumnsFrom(2);
        g.SetCell(1, 5, kFourLines);
    });
    EXPECT_EQ(table.view->columnWidth(1), filled);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(table.view->rowHeight(r), oneLine) << r;
    EXPECT_GT(table.view->rowHeight(4), oneLine);
}

// Rows that are not to be fitted keep their height through changes, insertions and resets.
TEST(GridView, LeavesRowsAloneWhenFittingIsOff) {
    const std::pair<const char*, std::function<void(GridView&)>> ways[] = {
        {"switched off", [](GridView& v) { v.SetRowFitting(false); }},
        {"a filling column without fitting", [](GridView& v) { FixGrid(&v, 1, false); }},
        {"rows of fixed height",
         [](GridView& v) { v.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed); }},
    };
    for (const auto& [name, off] : ways) {
        ShownTable table(5);
        off(*table.view);
        EXPECT_FALSE(table.view->FitsRows()) << name;
        table.markRows();
        table.change([](Grid& g) {
            g.SetCell(1, 2, kFourLines);
            g.InsertRow(6);
            g.SetRow(6, {"6", kFourLines});
        });
        table.view->ShowChange(TableChange{.whole = true}); // read again whole
        table.change([](Grid& g) { g.SetColCount(3); });
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(table.view->rowHeight(r), kMarked) << name << ", row " << r;
    }
    EXPECT_TRUE(ShownTable(1).view->FitsRows()) << "on by default";
}

// The current cell stays on its row while rows come and go around it, and the table does not scroll; whether
// the view selects one row or a block of cells (the cluster table).
class GridViewSelecting : public testing::TestWithParam<QAbstractItemView::SelectionMode> {};

INSTANTIATE_TEST_SUITE_P(Modes, GridViewSelecting,
                         testing::Values(QAbstractItemView::SingleSelection,
                                         QAbstractItemView::ContiguousSelection));

TEST_P(GridViewSelecting, KeepsTheCurrentCellAndTheScrolledPosition) {
    ShownTable table(200);
    GridView& view = *table.view;
    view.setSelectionMode(GetParam());
    view.setCurrentIndex(view.model()->index(100, 1));
    view.verticalScrollBar()->setValue(80);
    const auto expectAt = [&](int row, const char* step) {
        EXPECT_EQ(view.currentIndex().row(), row) << step;
        EXPECT_EQ(view.currentIndex().column(), 1) << step;
        EXPECT_EQ(view.verticalScrollBar()->value(), 80) << step;
    };

    table.change([](Grid& g) { g.InsertRow(1); });
    expectAt(101, "a row inserted above");
    EXPECT_EQ(view.SelectedGridRow(), 102);
    table.change([](Grid& g) { g.RemoveRow(1); });
    expectAt(100, "the row removed again");
    table.change([](Grid& g) { g.SetCell(1, 150, QStringLiteral("AUTRE")); });
    expectAt(100, "a row changed below");
    table.change([](Grid& g) { g.RemoveRow(101); });
    expectAt(100, "the current row removed: the next one takes its place");
    EXPECT_EQ(view.model()->index(100, 1).data().toString(), QStringLiteral("ÉNONCÉ 102"));
    table.change([](Grid& g) {
        g.SetColCount(3);
        g.HideColumnsFrom(2);
    });
    expectAt(100, "the table shown whole");
    table.change([](Grid& g) { g.SetRowCount(51); });
    EXPECT_EQ(view.currentIndex().row(), 49) << "the rows below the last one gone: the last row";
}

// The adjusted cluster table's merged name cells are spans of the view, following the grid's merges.
TEST(GridView, ShowsTheMergedCellsOfTheGrid) {
    ShownTable table(6);
    GridView& view = *table.view;
    table.change([](Grid& g) {
        g.MergeRows(1, 1, 3);
        g.MergeRows(1, 4, 5);
    });
    EXPECT_EQ(view.rowSpan(0, 1), 3);
    EXPECT_EQ(view.rowSpan(3, 1), 2);
    EXPECT_EQ(view.rowSpan(5, 1), 1);
    table.change([](Grid& g) {
        g.ClearMerges();
        g.MergeRows(1, 5, 6);
    });
    EXPECT_EQ(view.rowSpan(0, 1), 1);
    EXPECT_EQ(view.rowSpan(4, 1), 2);
    table.change([](Grid& g) { g.ClearMerges(); });
    EXPECT_EQ(view.rowSpan(4, 1), 1);
}

// The ratings page shows its table through a participant filter: a changed rating keeps the filter and its
// rows, and the view's current cell.
TEST(GridView, ThroughAFilterKeepsItsRows) {
    ShownTable table(300);
    GridView& view = *table.view;
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QSortFilterProxyModel filter;
    filter.setSourceModel(view.gridModel());
    filter.setFilterKeyColumn(1);
    filter.setFilterRegularExpression(QStringLiteral("^ÉNONCÉ 1"));
    view.setModel(&filter);
    const int shown = filter.rowCount();
    ASSERT_EQ(shown, 1 + 10 + 100);
    view.setCurrentIndex(filter.index(21, 1)); // statement 110
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);

    table.change([](Grid& g) { g.SetCell(1, 110, QStringLiteral("ÉNONCÉ 110 BIS")); });
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(filter.rowCount(), shown);
    EXPECT_EQ(view.currentIndex(), filter.index(21, 1));
    table.change([](Grid& g) { g.SetCell(1, 1, QStringLiteral("AUTRE")); });
    EXPECT_EQ(filter.rowCount(), shown - 1) << "a row the filter no longer takes";
    EXPECT_EQ(view.currentIndex().data().toString(), QStringLiteral("ÉNONCÉ 110 BIS"));
}
