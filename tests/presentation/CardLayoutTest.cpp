/*
 * Checks ComputeCardGeometry, which takes a layout, a requested grid, the printable page size in
 * device pixels and that area's offset from the paper's edge. It returns the grid, the margins mx
 * and my, the cell size cw × ch, the wrap width and the tallest text block allowed. Cell and
 * CutMarkLines are then worked out from that result alone. Custom grids split the printable area
 * with no margins, while the business card sheet is always 2 × 5 and is centred on the paper. The
 * expected wrap widths are 65 % of the cell width and the block heights 75 % of the cell height:
 * for a 4200 × 2400 card that is 2730 and 1800.
 */
#include "CardLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// The fields before the comment are the inputs; the fields after it are the expected results.
struct GeometryCase {
    const char* what;
    CardLayout layout;
    int columns, rows;
    QSize page;
    QPoint offset;
    // expected
    int gridColumns, gridRows, mx, my, cw, ch, wrapWidth, maxBlockHeight;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.what;
}

class CardGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(CardGeometry, PlacesTheGridOnThePage) {
    const GeometryCase& c = GetParam();
    const CardPageGeometry g = ComputeCardGeometry(c.layout, c.columns, c.rows, c.page, c.offset);
    EXPECT_EQ(g.columns, c.gridColumns);
    EXPECT_EQ(g.rows, c.gridRows);
    EXPECT_EQ(g.mx, c.mx);
    EXPECT_EQ(g.my, c.my);
    EXPECT_EQ(g.cw, c.cw);
    EXPECT_EQ(g.ch, c.ch);
    EXPECT_EQ(g.wrapWidth, c.wrapWidth);
    EXPECT_EQ(g.maxBlockHeight, c.maxBlockHeight);
}

// Letter paper is 10200 × 13200 pixels at 1200 dpi; the sheet's cards are 3.5 × 2 inches (4200 × 2400).
INSTANTIATE_TEST_SUITE_P(
    Cases, CardGeometry,
    ::testing::Values(
        GeometryCase{"custom grid: no margins, cards cut to whole pixels", CardLayout::Custom, 3, 4,
                     QSize(9866, 12866), QPoint(167, 167), 3, 4, 0, 0, 3288, 3216, 2137, 2412},
        GeometryCase{"sheet on a printer that prints to the paper's edge", CardLayout::BusinessCards, 2, 5,
                     QSize(10200, 13200), QPoint(0, 0), 2, 5, 900, 600, 4200, 2400, 2730, 1800},
        GeometryCase{"sheet margins are measured from the paper's edge", CardLayout::BusinessCards, 2, 5,
                     QSize(9600, 12600), QPoint(300, 300), 2, 5, 600, 300, 4200, 2400, 2730, 1800},
        GeometryCase{"sheet at 600 dpi", CardLayout::BusinessCards, 2, 5, QSize(5000, 6500), QPoint(50, 50),
                     2, 5, 400, 250, 2100, 1200, 1365, 900},
        GeometryCase{"the sheet is 2 × 5 whatever the grid asked for", CardLayout::BusinessCards, 7, 9,
                     QSize(10200, 13200), QPoint(0, 0), 2, 5, 900, 600, 4200, 2400, 2730, 1800}));

TEST(CardGeometry, CardsFillAPageRowByRowFromTheTopLeft) {
    const CardPageGeometry g =
        ComputeCardGeometry(CardLayout::BusinessCards, 2, 5, QSize(10200, 13200), QPoint(0, 0));
    // Cells go left to right, then down: cell 1 is one card width to the right of cell 0, and cell
    // 2 is one card height below it.
    EXPECT_EQ(g.Cell(0), QRect(900, 600, 4200, 2400));
    EXPECT_EQ(g.Cell(1), QRect(5100, 600, 4200, 2400));
    EXPECT_EQ(g.Cell(2), QRect(900, 3000, 4200, 2400));
    EXPECT_EQ(g.Cell(9), QRect(5100, 10200, 4200, 2400));
    // Index 10 wraps to the first cell because a sheet holds 10 cards.
    EXPECT_EQ(g.Cell(10), g.Cell(0)) << "the eleventh card starts the next page";
}

// Sorts the lines by their endpoints so that two lists can be compared whatever order CutMarkLines
// returns them in.
std::vector<QLine> sorted(std::vector<QLine> lines) {
    const auto key = [](const QLine& l) { return std::make_tuple(l.x1(), l.y1(), l.x2(), l.y2()); };
    std::sort(lines.begin(), lines.end(), [&](const QLine& a, const QLine& b) { return key(a) < key(b); });
    return lines;
}

TEST(CardCutMarks, SheetGetsAGridAroundAndBetweenItsCards) {
    const CardPageGeometry g =
        ComputeCardGeometry(CardLayout::BusinessCards, 2, 5, QSize(10200, 13200), QPoint(0, 0));
    std::vector<QLine> expected;
    // Lines on a sheet span only the block of cards, from 900 to 9300 and from 600 to 12600, not
    // the whole page.
    for (int x : {900, 5100, 9300})
        expected.emplace_back(x, 600, x, 12600);
    for (int y : {600, 3000, 5400, 7800, 10200, 12600})
        expected.emplace_back(900, y, 9300, y);
    EXPECT_EQ(sorted(CutMarkLines(g)), sorted(expected));
}

TEST(CardCutMarks, CustomGridGetsDoubledLinesAcrossThePageBetweenCells) {
    // 100 / 3 and 90 / 4 fall between pixels: the lines go to the nearest one, halves away from zero.
    const CardPageGeometry g = ComputeCardGeometry(CardLayout::Custom, 3, 4, QSize(100, 90), QPoint(5, 5));
    std::vector<QLine> expected;
    // 100 / 3 = 33.3 rounds to 33 and 200 / 3 = 66.7 rounds to 67, and each line is doubled on the
    // next pixel. 90 / 4 = 22.5 rounds up to 23, 45 is exact, and 67.5 rounds to 68.
    for (int x : {33, 34, 67, 68})
        expected.emplace_back(x, 0, x, 90);
    for (int y : {23, 24, 45, 46, 68, 69})
        expected.emplace_back(0, y, 100, y);
    EXPECT_EQ(sorted(CutMarkLines(g)), sorted(expected));
}

TEST(CardCutMarks, SingleCardPageHasNothingToCut) {
    // A 1 × 1 grid has no boundary between cells, so there is no line to draw.
    const CardPageGeometry g = ComputeCardGeometry(CardLayout::Custom, 1, 1, QSize(100, 90), QPoint(0, 0));
    EXPECT_TRUE(CutMarkLines(g).empty());
}

} // namespace
