#include "CardLayout.h"

#include <cmath>

namespace {

constexpr int kSheetColumns = 2;
constexpr int kSheetRows = 5;
// The sheet's margins, measured from the paper's edge: 0.75 inch of the 8.5-inch width, 0.5 inch of the
// 11-inch height.
constexpr double kSheetSideMargin = 3.0 / 34.0;
constexpr double kSheetTopMargin = 1.0 / 22.0;
constexpr double kWrapFraction = 0.65;
constexpr double kBlockFraction = 0.75;

int roundToInt(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

QRect CardPageGeometry::Cell(int card) const {
    const int onPage = card % CardsPerPage();
    const int row = onPage / columns;
    const int column = onPage % columns;
    return QRect(mx + cw * column, my + ch * row, cw, ch);
}

CardPageGeometry ComputeCardGeometry(CardLayout layout, int columns, int rows, QSize page,
                                     QPoint physicalOffset) {
    CardPageGeometry g;
    g.layout = layout;
    g.page = page;
    if (layout == CardLayout::BusinessCards) {
        g.columns = kSheetColumns;
        g.rows = kSheetRows;
        // The printable area sits on the paper at the physical offsets, taken as equal on both sides.
        const int ox = physicalOffset.x();
        const int oy = physicalOffset.y();
        g.mx = roundToInt((page.width() + 2 * ox) * kSheetSideMargin) - ox;
        g.my = roundToInt((page.height() + 2 * oy) * kSheetTopMargin) - oy;
    } else {
        g.columns = columns;
        g.rows = rows;
    }
    g.cw = (page.width() - 2 * g.mx) / g.columns;
    g.ch = (page.height() - 2 * g.my) / g.rows;
    g.wrapWidth = roundToInt(g.cw * kWrapFraction);
    g.maxBlockHeight = roundToInt(g.ch * kBlockFraction);
    return g;
}

std::vector<QLine> CutMarkLines(const CardPageGeometry& g) {
    std::vector<QLine> lines;
    if (g.layout == CardLayout::BusinessCards) {
        for (int i = 0; i <= g.columns; ++i)
            lines.emplace_back(g.mx + i * g.cw, g.my, g.mx + i * g.cw, g.my + g.rows * g.ch);
        for (int j = 0; j <= g.rows; ++j)
            lines.emplace_back(g.mx, g.my + j * g.ch, g.mx + g.columns * g.cw, g.my + j * g.ch);
        return lines;
    }
    // Doubled, so that the cut shows on printers whose single pixel is too thin to see.
    const int width = g.page.width();
    const int height = g.page.height();
    for (int c = 1; c < g.columns; ++c) {
        const int x = roundToInt(double(width) / g.columns * c);
        lines.emplace_back(x, 0, x, height);
        lines.emplace_back(x + 1, 0, x + 1, height);
    }
    for (int r = 1; r < g.rows; ++r) {
        const int y = roundToInt(double(height) / g.rows * r);
        lines.emplace_back(0, y, width, y);
        lines.emplace_back(0, y + 1, width, y + 1);
    }
    return lines;
}
