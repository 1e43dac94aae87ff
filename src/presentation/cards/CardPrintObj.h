#pragma once

#include "CardLayout.h"
#include "Progress.h"

#include <QFont>
#include <QStringList>

#include <vector>

class QPainter;
class QPrinter;

// The largest grid and number of copies the card printing offers.
inline constexpr int kCardColumnsMaximum = 10;
inline constexpr int kCardRowsMaximum = 20;
inline constexpr int kCardCopiesMaximum = 99;

struct CardPrintOptions {
    CardLayout layout = CardLayout::Custom;
    int columns = 2;
    int rows = 5;
    bool cutMarks = true;
    bool collate = true;
    int copies = 1;
};

// How one card's text is set.
struct CardTextFit {
    int pointSize = 0;
    QStringList lines;
    int lineHeight = 0; // device pixels
    bool fits = false;  // false: even the smallest size overflows the card, which clips it
};

// A print job of statement cards: one card per text, centred in its cell in the largest size from 14 points
// down at which it fits, with cut marks, copies and collation. A printer gets one job per collated deck or,
// uncollated, one job per page that it repeats itself; a PDF file gets every copy inside it.
class CardPrintObj {
  public:
    static constexpr int kLargestPointSize = 14;
    // Smaller is unreadable on paper; a text that does not fit at this size is clipped to its card.
    static constexpr int kSmallestPointSize = 4;

    // Throws std::invalid_argument when the grid or the copies are out of range, std::runtime_error when the
    // page cannot hold a card. Tells `progress` of the cards set and, in Print, of the pages printed; it is
    // not asked whether to stop: pages gone to a printer cannot be called back.
    CardPrintObj(QPrinter& printer, QStringList texts, const CardPrintOptions& options,
                 Progress& progress = SilentProgress::Instance());

    // Throws std::runtime_error when the printer refuses to start a job.
    void Print();

    const CardPageGeometry& Geometry() const { return geometry_; }
    int PageCount() const;
    CardTextFit FitText(const QString& text) const;

  private:
    void printPage(QPainter& painter, int page);
    void printCard(QPainter& painter, int card);
    void drawCutMarks(QPainter& painter);
    QFont fontOfSize(int pointSize) const;

    QPrinter& printer_;
    Progress& progress_;
    QStringList texts_;
    CardPrintOptions options_;
    CardPageGeometry geometry_;
    QFont typeface_;
    std::vector<CardTextFit> fits_; // one per text, set once for all copies
};
