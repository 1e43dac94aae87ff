#include "GridModel.h"

#include <gtest/gtest.h>

TEST(GridModel, ShowsTheDataRowsUnderTheHeaderAndHidesTrailingColumns) {
    Grid grid({"No.", "Énoncés", "K"});
    grid.SetRowCount(3);
    grid.SetCell(1, 2, "DEUX");
    grid.HideColumnsFrom(2);
    GridModel model(&grid);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Énoncés"));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("DEUX"));
}
