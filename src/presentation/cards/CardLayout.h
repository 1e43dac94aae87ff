#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

enum class CardLayout {
    Custom,       // the chosen grid over the whole printable area, no margins
    BusinessCards // the 2 × 5 business-card sheet (AVERY 3040) on Letter paper
};

// Where the cards of one page go, in printer device pixels, with the origin at the top left of the
// printable area.
struct CardPageGeometry {
    CardLayout layout = CardLayout::Custom;
    int columns = 1;
    int rows = 1;
    QSize page;             // the printable area
    int mx = 0, my = 0;     // margins around the grid of cards
    int cw = 0, ch = 0;     // one card
    int wrapWidth = 0;      // the widest a line should be
    int maxBlockHeight = 0; // the highest a card's text may be

    int CardsPerPage() const { return columns * rows; }
    // The cell of a card: cards fill a page row by row from the top left.
    QRect Cell(int card) const;
};

// physicalOffset is the unprintable border at the left and top of the paper. The business-card sheet
// ignores the columns and rows asked for.
CardPageGeometry ComputeCardGeometry(CardLayout layout, int columns, int rows, QSize page,
                                     QPoint physicalOffset);

// The cut lines of a page: a grid around and between the cards of the business-card sheet; for a custom
// grid, doubled lines across the whole page between the cards.
std::vector<QLine> CutMarkLines(const CardPageGeometry& geometry);
