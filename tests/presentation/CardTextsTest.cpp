/*
 * Checks that CardTexts turns a Grid of numbers and statements into one text per filled row,
 * written as "number. statement" in row order, and gives no card for a row whose statement is
 * empty or only spaces.
 */
#include "CardTexts.h"

#include <gtest/gtest.h>

TEST(CardTexts, NumberAndStatementOfEveryRowInOrder) {
    Grid grid({"No.", "Énoncés"});
    grid.SetRowCount(13);
    for (int row = 1; row <= 12; ++row) {
        grid.SetCell(0, row, QString::number(row));
        grid.SetCell(1, row, QStringLiteral("Énoncé %1").arg(row));
    }
    // A CRLF inside a statement passes through to the card text unchanged.
    grid.SetCell(1, 2, QStringLiteral("Sur deux\r\nlignes"));
    const QStringList texts = CardTexts(grid);
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts[0], QStringLiteral("1. Énoncé 1"));
    EXPECT_EQ(texts[1], QStringLiteral("2. Sur deux\r\nlignes"));
    EXPECT_EQ(texts[11], QStringLiteral("12. Énoncé 12"));
}

TEST(CardTexts, TheBlankRowOfAnEmptyListGetsNoCard) {
    Grid grid({"No.", "Énoncés"});
    grid.SetCell(0, 1, QStringLiteral("1"));
    EXPECT_TRUE(CardTexts(grid).isEmpty());
    grid.SetCell(1, 1, QStringLiteral("  "));
    EXPECT_TRUE(CardTexts(grid).isEmpty());
}
