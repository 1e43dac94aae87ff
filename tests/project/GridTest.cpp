/*
 * Tests Grid, a table whose row 0 is the header, addressed as Cells(column, row). Reading outside
 * the table yields an empty text, while writing outside it throws. Trailing columns can be hidden
 * with their cells kept. Row moves, inserts and removals reorder the contents and drop any merged
 * ranges. Copies act as independent undo steps even though they share rows until one of them
 * changes.
 */
#include "Grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

TEST(Grid, StartsWithItsHeaderAndOneBlankRow) {
    const Grid grid({"No.", "Énoncés"});
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.Cells(1, 0), QStringLiteral("Énoncés"));
    EXPECT_TRUE(grid.Cells(1, 1).isEmpty());
    EXPECT_TRUE(grid.Cells(5, 5).isEmpty()) << "reading outside the table yields an empty text";
    Grid copy = grid;
    // The grid has rows 0 and 1 only, so writing to row 2 throws out_of_range.
    EXPECT_THROW(copy.SetCell(2, 1, "x"), std::out_of_range);
}

TEST(Grid, HidesOnlyTrailingColumnsAndKeepsTheirCells) {
    Grid grid(6, 3);
    grid.SetCell(5, 2, "3");
    grid.HideColumnsFrom(3);
    EXPECT_EQ(grid.VisibleColCount(), 3);
    EXPECT_EQ(grid.Cells(5, 2), QStringLiteral("3"));
    // Growing from 3 to 4 columns leaves column 3 hidden, so only three stay visible until
    // UnhideAllColumns.
    grid.SetColCount(4);
    EXPECT_EQ(grid.VisibleColCount(), 3) << "one hidden column left";
    grid.UnhideAllColumns();
    EXPECT_EQ(grid.VisibleColCount(), 4);
}

TEST(Grid, RowsMoveInsertAndRemoveAndStructureChangesDropMerges) {
    Grid grid(2, 5);
    for (int r = 1; r < 5; ++r)
        grid.SetCell(0, r, QString::number(r));
    grid.MergeRows(1, 1, 3);
    // The second merge is refused with invalid_argument, and the first range stays the only one.
    EXPECT_THROW(grid.MergeRows(1, 2, 4), std::invalid_argument);
    ASSERT_EQ(grid.MergedRanges().size(), 1u);

    // Moving row 1 to 4 shifts rows 2 to 4 up one place, so row 1 now reads "2" and row 4 reads
    // "1".
    grid.MoveRow(1, 4);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.Cells(0, 4), QStringLiteral("1"));
    EXPECT_TRUE(grid.MergedRanges().empty());
    grid.MoveRow(4, 1);
    EXPECT_EQ(grid.Cells(0, 1), QStringLiteral("1"));
    // Starting from 1, 2, 3, 4 in rows 1 to 4: removing row 2 leaves 1, 3, 4, and inserting at row
    // 1 gives blank, 1, 3, 4. That makes five rows with the header.
    grid.RemoveRow(2);
    grid.InsertRow(1);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_TRUE(grid.Cells(0, 1).isEmpty());
    EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("1"));
    EXPECT_EQ(grid.Cells(0, 3), QStringLiteral("3"));
}

// A copy is an undo step: whatever changes the open table must leave the copy as it was, and the other way
// round, though the two share their rows until then.
TEST(Grid, ACopyNeverSeesTheChangesOfTheOriginal) {
    const std::vector<std::pair<const char*, std::function<void(Grid&)>>> changes = {
        {"SetCell", [](Grid& g) { g.SetCell(1, 2, "changed"); }},
        {"SetRow",
         [](Grid& g) {
             g.SetRow(2, {"9", "changed", "x"});
         }},
        {"InsertRow", [](Grid& g) { g.InsertRow(1); }},
        {"RemoveRow", [](Grid& g) { g.RemoveRow(1); }},
        {"MoveRow", [](Grid& g) { g.MoveRow(1, 3); }},
        {"ClearDataRows", [](Grid& g) { g.ClearDataRows(); }},
        {"SetColCount", [](Grid& g) { g.SetColCount(2); }},
        {"SetRowCount", [](Grid& g) { g.SetRowCount(2); }},
    };
    Grid original({"No.", "Énoncés", "Priorite"});
    original.SetRowCount(4);
    for (int r = 1; r < 4; ++r)
        original.SetRow(r, {QString::number(r), QStringLiteral("énoncé %1").arg(r), "3"});
    const Grid pristine = original;
    // Each change is applied first to a copy and then to the original. The original is reset from
    // pristine afterwards so the next change starts from the same table.
    for (const auto& [name, change] : changes) {
        Grid changedCopy = original;
        change(changedCopy);
        EXPECT_EQ(original, pristine) << name << " on a copy reached the original";
        Grid kept = original;
        change(original);
        EXPECT_EQ(kept, pristine) << name << " on the original reached its copy";
        original = pristine;
    }
}
