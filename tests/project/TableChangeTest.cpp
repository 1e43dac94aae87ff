/*
 * Checks CompareTables, which reports the block of rows between the longest unchanged head and
 * tail of two tables, with flags for the header, the whole shape and the merges. The first test
 * applies each case's change to a copy of fiveRows and compares the result with a TableChange
 * built by rows and with. The later tests compare tables built apart, so rows are matched by text,
 * and look for one typed cell in a 90001-row table.
 */
#include "TableChange.h"

#include "TableChangePrint.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A header and five statements, "A" to "E".
Grid fiveRows() {
    // Three columns; six rows put the header at row 0 and the statements at rows 1 to 5.
    Grid grid({"No.", "Énoncés", "K"});
    grid.SetRowCount(6);
    for (int r = 1; r <= 5; ++r)
        grid.SetRow(r, {QString::number(r), QString(QChar(u'A' + r - 1)), QString()});
    return grid;
}

// The arguments are the first row that differs, the count of old rows it replaces and the count of
// new rows put in their place.
TableChange rows(int first, int removed, int inserted) {
    return RowsChanged(first, removed, inserted);
}

// Takes the change by value, lets the lambda set its flags and returns the copy, so an expected
// value fits inline in the case table.
TableChange with(TableChange c, void (*mark)(TableChange&)) {
    mark(c);
    return c;
}

struct Case {
    const char* name;
    std::function<void(Grid&)> change; // applied to a copy of fiveRows(), which shares its rows
    TableChange expected;
};

} // namespace

// Each change is made on a copy of the table, as the study is changed after its last report: the rows it
// leaves alone are still shared with the table it is compared with.
TEST(CompareTables, ReportsTheRowsBetweenTheUnchangedHeadAndTail) {
    const Case cases[] = {
        {"nothing", [](Grid&) {}, {}},
        {"a cell written with the text it had", [](Grid& g) { g.SetCell(1, 3, "C"); }, {}},
        {"one cell", [](Grid& g) { g.SetCell(1, 3, "c"); }, rows(3, 1, 1)},
        {"the header", [](Grid& g) { g.SetCell(1, 0, "Idées"); },
         with({}, [](TableChange& c) { c.headerChanged = true; })},
        {"a row appended", [](Grid& g) { g.InsertRow(6); }, rows(6, 0, 1)},
        {"a row inserted in the middle", [](Grid& g) { g.InsertRow(3); }, rows(3, 0, 1)},
        {"a copy of a row inserted next to it",
         [](Grid& g) {
             // Inserting at 3 pushes "C" down to row 4, and copying it back makes rows 1 to 3
             // match the old ones, so the head runs to row 3 and one row is inserted at 4.
             g.InsertRow(3);
             g.SetRow(3, g.Row(4));
         },
         rows(4, 0, 1)},
        {"the first row removed", [](Grid& g) { g.RemoveRow(1); }, rows(1, 1, 0)},
        {"the last row removed", [](Grid& g) { g.RemoveRow(5); }, rows(5, 1, 0)},
        {"a middle row removed", [](Grid& g) { g.RemoveRow(3); }, rows(3, 1, 0)},
        {"a row moved down", [](Grid& g) { g.MoveRow(2, 4); }, rows(2, 3, 3)},
        {"two rows far apart",
         [](Grid& g) {
             // Only rows 2 and 4 differ, but the head ends at row 1 and the tail begins at row 5,
             // so one block of rows 2 to 4 is reported.
             g.SetCell(1, 2, "b");
             g.SetCell(1, 4, "d");
         },
         rows(2, 3, 3)},
        {"all data rows emptied", [](Grid& g) { g.ClearDataRows(); }, rows(1, 5, 5)},
        {"every row replaced by fewer",
         [](Grid& g) {
             // The header is rewritten and five data rows become two, so the header flag is set
             // and 5 rows are replaced by 2 from row 1.
             g.SetRowCount(3);
             g.SetRow(0, {"N", "T", "K"});
             g.SetRow(1, {"9", "X", ""});
             g.SetRow(2, {"8", "Y", ""});
         },
         with(rows(1, 5, 2), [](TableChange& c) { c.headerChanged = true; })},
        {"a column added", [](Grid& g) { g.SetColCount(4); },
         with(rows(1, 5, 5), [](TableChange& c) { c.whole = c.headerChanged = true; })},
        {"a column hidden", [](Grid& g) { g.HideColumnsFrom(2); },
         with({}, [](TableChange& c) { c.whole = true; })},
        {"rows merged", [](Grid& g) { g.MergeRows(2, 2, 4); },
         with({}, [](TableChange& c) { c.mergesChanged = true; })},
        {"the data rows all removed", [](Grid& g) { g.SetRowCount(1); }, rows(1, 5, 0)},
        {"the header removed too", [](Grid& g) { g.SetRowCount(0); },
         with(rows(1, 5, 0), [](TableChange& c) { c.headerChanged = true; })},
    };
    const Grid before = fiveRows();
    for (const Case& c : cases) {
        Grid after = before;
        c.change(after);
        const TableChange change = CompareTables(before, after);
        EXPECT_EQ(change, c.expected) << c.name;
        // None must be true exactly when the change equals a default TableChange.
        EXPECT_EQ(change.None(), c.expected == TableChange{}) << c.name;
    }
}

TEST(CompareTables, ReadsTheTextsOfTablesThatShareNoRows) {
    EXPECT_TRUE(CompareTables(fiveRows(), fiveRows()).None()) << "equal texts in rows built apart";
    Grid other = fiveRows();
    // Changes column 0 of row 5 only, so the block is that single row.
    other.SetCell(0, 5, "5b");
    EXPECT_EQ(CompareTables(fiveRows(), other), rows(5, 1, 1));
    EXPECT_EQ(CompareTables(Grid(3, 0), Grid(3, 0)), TableChange{}) << "both without rows";
    // A single blank header row against fiveRows: the header differs and rows 1 to 5 are inserted
    // where there were none.
    EXPECT_EQ(CompareTables(Grid(3, 1), fiveRows()),
              with(rows(1, 0, 5), [](TableChange& c) { c.headerChanged = true; }))
        << "from a blank header to a filled table";
}

// The size of the ratings table: one rating typed is one row, whichever end of the table it is at.
TEST(CompareTables, FindsTheOneChangedRowOfALargeTable) {
    Grid before(4, 90001);
    for (int r = 1; r < before.RowCount(); ++r)
        before.SetRow(r, {QString::number(r / 600 + 1), QString::number(r % 600 + 1), "3", "4"});
    // The first, the middle and the last data row, so the one-row block is found at either end and
    // between them.
    for (int row : {1, 45000, 90000}) {
        Grid after = before;
        after.SetCell(2, row, "5");
        EXPECT_EQ(CompareTables(before, after), rows(row, 1, 1)) << row;
    }
}
