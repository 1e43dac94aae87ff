/*
 * Prints statements as cards with CardPrintObj into a PDF on Letter paper, then reads the file
 * back with the PdfReadBack helpers: words, text lines, dotted cut lines, and page images. The
 * fixture turns the device pixels of a CardPageGeometry cell into points measured from the paper's
 * top left, so that printed positions can be compared with the words found in the PDF. Point sizes
 * are recovered by matching a line's height against the printer's font metrics. Tests cover
 * paging, cut lines, the sheet margins, choice of font size, wrapping, copies, empty input, and
 * refused options or output paths.
 */
#include "CardPrintObj.h"
#include "CardWrap.h"
#include "GuiApplication.h"
#include "PdfReadBack.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

// Each text begins with its number and a period, such as "3.", which later tests use to tell which
// card landed in a cell.
QStringList numberedStatements(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << QStringLiteral("%1. Énoncé numéro %1").arg(i);
    return texts;
}

CardPrintOptions customGrid(int columns, int rows) {
    CardPrintOptions options;
    options.columns = columns;
    options.rows = rows;
    return options;
}

// Cards printed to a PDF on Letter paper at the printer's high resolution, read back in points.
class CardPdf : public ::testing::Test {
  protected:
    // Font metrics and printing to a QPrinter need a GUI application, so it is made once for the
    // suite.
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    QTemporaryDir dir;
    // This initialiser uses dir, which works only because dir is declared before pdf; members are
    // initialised in declaration order.
    QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    QPrinter printer{QPrinter::HighResolution};

    CardPdf() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }

    CardPageGeometry print(const QStringList& texts, const CardPrintOptions& options) {
        CardPrintObj job(printer, texts, options);
        job.Print();
        return job.Geometry();
    }

    // 72 points per inch divided by the printer's dots per inch: at 1200 dpi one pixel is 0.06 pt.
    double pointsPerPixel() const { return 72.0 / printer.resolution(); }

    // Device pixels of the printable area as points from the paper's top left.
    QPointF onPaper(QPointF pixel) const {
        // The top left of the paint rect is where the printable area starts on the paper, so
        // adding it turns painter coordinates into paper coordinates before scaling to points.
        const QPointF offset = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
        return (pixel + offset) * pointsPerPixel();
    }
    QRectF onPaper(const QRect& pixels) const {
        // Only the corner is shifted; the size is just scaled to points.
        return QRectF(onPaper(QPointF(pixels.topLeft())), QSizeF(pixels.size()) * pointsPerPixel());
    }

    QFont font(int pointSize) const {
        // The application font with only its point size changed, measured against the printer so
        // that metrics come out in printer pixels.
        QFont f = QGuiApplication::font();
        f.setPointSize(pointSize);
        return f;
    }
    double lineHeight(int pointSize) {
        return QFontMetrics(font(pointSize), &printer).height() * pointsPerPixel();
    }

    // The size a line was printed at: the one whose line height is nearest to the height of its words.
    int printedSize(const QRectF& box) {
        // Sizes 1 to 20 are tried in turn; the strict less-than keeps the smaller size when two
        // sizes are equally close, and best == 0 makes size 1 the first candidate.
        int best = 0;
        for (int size = 1; size <= 20; ++size)
            if (best == 0 ||
                std::abs(lineHeight(size) - box.height()) < std::abs(lineHeight(best) - box.height()))
                best = size;
        return best;
    }

    // Whether a text's lines fit a card at a size; the other way to find the largest size that fits.
    bool fitsAt(const QString& text, int pointSize, const CardPageGeometry& g) {
        // Wraps the text again with WrapCardText at this size, then requires every line to fit
        // within the cell width and all lines together to fit within maxBlockHeight.
        const QFontMetrics metrics(font(pointSize), &printer);
        const auto width = [&](QStringView line) { return metrics.horizontalAdvance(line.toString()); };
        const QStringList lines = WrapCardText(text, g.wrapWidth, width);
        for (const QString& line : lines)
            if (width(line) > g.cw)
                return false;
        return metrics.height() * lines.size() <= g.maxBlockHeight;
    }

    // The card in the top left corner of every page, by the number that begins its text.
    QStringList firstCardOfEveryPage(const CardPageGeometry& g) {
        QStringList numbers;
        for (const PdfPage& page : PdfWords(pdf)) {
            // The first word of the top line in cell 0, such as "11.", tells which statement
            // starts the page; a page with nothing in that cell adds an empty string.
            const std::vector<PdfTextLine> lines = PdfLines(PdfWordsIn(page, onPaper(g.Cell(0))));
            numbers << (lines.empty() ? QString() : lines.front().text.section(u' ', 0, 0));
        }
        return numbers;
    }
};

TEST_F(CardPdf, ElevenStatementsOnTwoByFiveFillTwoPagesWithCutMarksOnBoth) {
    const CardPageGeometry g = print(numberedStatements(11), customGrid(2, 5));
    // 11 statements with 10 cards per page make 2 pages.
    ASSERT_EQ(PdfPageCount(pdf), 2);
    const std::vector<PdfPage> pages = PdfWords(pdf);
    const std::vector<PdfTextLine> lastOnFirstPage = PdfLines(PdfWordsIn(pages[0], onPaper(g.Cell(9))));
    ASSERT_FALSE(lastOnFirstPage.empty());
    EXPECT_TRUE(lastOnFirstPage.front().text.startsWith(QStringLiteral("10. ")));
    const std::vector<PdfTextLine> topLeft = PdfLines(PdfWordsIn(pages[1], onPaper(g.Cell(0))));
    ASSERT_EQ(topLeft.size(), 1u);
    EXPECT_EQ(topLeft.front().text, QStringLiteral("11. Énoncé numéro 11"));
    EXPECT_EQ(PdfLines(pages[1].words).size(), 1u) << "the eleventh card is alone on page 2";
    // A 2 × 5 grid has 1 boundary between columns and 4 between rows, each drawn as a doubled
    // line; that gives 10 lines, and the second page must have them too even though it holds a
    // single card.
    for (int page : {1, 2})
        EXPECT_EQ(PdfDottedLines(pdf, page).size(), 2u * (1 + 4)) << "page " << page;
}

TEST_F(CardPdf, ThreeByFourGridDrawsDoubledLinesAcrossThePageBetweenCells) {
    print(numberedStatements(3), customGrid(3, 4));
    const QSizeF page(printer.width(), printer.height());
    std::vector<QLineF> expected;
    for (int c : {1, 2}) {
        // Boundaries are rounded to the nearest device pixel, and the second line of each pair is
        // one pixel further on.
        const double x = std::lround(page.width() / 3 * c);
        for (double dx : {0.0, 1.0})
            expected.emplace_back(onPaper(QPointF(x + dx, 0)), onPaper(QPointF(x + dx, page.height())));
    }
    for (int r : {1, 2, 3}) {
        const double y = std::lround(page.height() / 4 * r);
        for (double dy : {0.0, 1.0})
            expected.emplace_back(onPaper(QPointF(0, y + dy)), onPaper(QPointF(page.width(), y + dy)));
    }
    const std::vector<QLineF> lines = PdfDottedLines(pdf, 1);
    // Both endpoints must match within 0.05 pt in the same order, so a line drawn in the other
    // direction would not count as found.
    ASSERT_EQ(lines.size(), expected.size());
    for (const QLineF& want : expected) {
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QLineF& got) {
            return QLineF(got.p1(), want.p1()).length() < 0.05 && QLineF(got.p2(), want.p2()).length() < 0.05;
        });
        EXPECT_TRUE(found) << "no dotted line from " << want.x1() << "," << want.y1() << " to " << want.x2()
                           << "," << want.y2() << " pt";
    }
}

// The sheet's margins are 0.75 inch at the sides and 0.5 inch at the top and bottom of the paper, whatever
// the printer's unprintable border.
class CardPdfSheet : public CardPdf, public ::testing::WithParamInterface<double> {};

TEST_P(CardPdfSheet, PutsTwoByFiveCardsWithTheSheetsMarginsWhateverTheGridShows) {
    const double border = GetParam();
    // The printer border is 0 or 18 pt; the expected positions are the same for both because the
    // sheet is placed on the paper itself.
    printer.setPageMargins(QMarginsF(border, border, border, border), QPageLayout::Point);
    // A 4 × 7 grid is asked for, but the sheet stays 2 × 5, so 12 statements take 2 pages.
    CardPrintOptions options = customGrid(4, 7);
    options.layout = CardLayout::BusinessCards;
    const CardPageGeometry g = print(numberedStatements(12), options);

    EXPECT_EQ(PdfPageCount(pdf), 2);
    // 3.5 × 2-inch cards from 0.75 inch (54 pt) and 0.5 inch (36 pt).
    const QRectF sheet(54, 36, 2 * 252, 5 * 144);
    std::vector<QLineF> expected;
    for (double x : {54.0, 306.0, 558.0})
        expected.emplace_back(x, sheet.top(), x, sheet.bottom());
    for (int j = 0; j <= 5; ++j)
        expected.emplace_back(sheet.left(), 36 + 144 * j, sheet.right(), 36 + 144 * j);
    const std::vector<QLineF> lines = PdfDottedLines(pdf, 1);
    ASSERT_EQ(lines.size(), expected.size());
    for (const QLineF& want : expected) {
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QLineF& got) {
            return QLineF(got.p1(), want.p1()).length() < 0.05 && QLineF(got.p2(), want.p2()).length() < 0.05;
        });
        EXPECT_TRUE(found) << "no dotted line from " << want.x1() << "," << want.y1() << " to " << want.x2()
                           << "," << want.y2() << " pt";
    }
    const std::vector<PdfPage> pages = PdfWords(pdf);
    // Card 10 is in the right column of the fifth row: x = 54 + 252 and y = 36 + 4 · 144.
    const QRectF lastCard(306, 36 + 4 * 144, 252, 144);
    ASSERT_FALSE(PdfWordsIn(pages[0], lastCard).empty());
    EXPECT_EQ(PdfWordsIn(pages[0], lastCard).front().text, QStringLiteral("10."));
    EXPECT_EQ(firstCardOfEveryPage(g), (QStringList{"1.", "11."}));
}

INSTANTIATE_TEST_SUITE_P(PrinterBorders, CardPdfSheet, ::testing::Values(0.0, 18.0));

TEST_F(CardPdf, ShortStatementPrintsOnOneLineAt14PointsCentredInItsCard) {
    const CardPageGeometry g = print({QStringLiteral("7. Court")}, customGrid(2, 5));
    const QRectF cell = onPaper(g.Cell(0));
    const std::vector<PdfTextLine> lines = PdfLines(PdfWords(pdf).at(0).words);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("7. Court"));
    // A short text is expected at 14 points, the largest size these tests see; it is centred
    // within 0.5 pt across and 1 pt down.
    EXPECT_EQ(printedSize(lines[0].box), 14);
    EXPECT_NEAR(lines[0].box.center().x(), cell.center().x(), 0.5);
    EXPECT_NEAR(lines[0].box.center().y(), cell.center().y(), 1.0);
}

TEST_F(CardPdf, LongStatementWrapsAtBreaksInTheLargestSizeThatFits) {
    const QString text = QStringLiteral(
        "3. Rendre accessibles les services de garde/aide-ménagère/soins-infirmiers/transport-adapté aux "
        "familles mono-parentales et/ou recomposées, sans délai ni liste d'attente pour les personnes âgées "
        "qui vivent seules à la campagne");
    const CardPageGeometry g = print({text}, customGrid(3, 6));
    const std::vector<PdfTextLine> lines = PdfLines(PdfWords(pdf).at(0).words);
    // The statement must wrap to more than three lines for the checks below to mean anything.
    ASSERT_GT(lines.size(), 3u);

    const int size = printedSize(lines[0].box);
    EXPECT_LT(size, 14) << "too long for 14 points on this card";
    // Fitting at the printed size but not at the next size up shows the size is the largest that
    // fits.
    EXPECT_TRUE(fitsAt(text, size, g));
    EXPECT_FALSE(fitsAt(text, size + 1, g)) << "printed smaller than needed";
    for (const PdfTextLine& line : lines)
        EXPECT_EQ(printedSize(line.box), size) << line.text.toStdString();

    // Lines end where the text may break: joined again, they give the text back.
    QString joined;
    bool cutAtHyphenOrSlash = false;
    for (const PdfTextLine& line : lines) {
        // A space goes back between lines unless the previous line ended at a hyphen or slash,
        // since a break there removes no space.
        if (!joined.isEmpty() && !joined.endsWith(u'-') && !joined.endsWith(u'/'))
            joined += u' ';
        joined += line.text;
        cutAtHyphenOrSlash |= line.text.endsWith(u'-') || line.text.endsWith(u'/');
        // The hyphen or slash of a cut may stand out of the wrap width: the line was measured before it.
        const QString cutMark = line.text.right(1);
        const double allowed =
            g.wrapWidth + (cutMark == u"-" || cutMark == u"/"
                               ? QFontMetrics(font(size), &printer).horizontalAdvance(cutMark)
                               : 0);
        // The extra 0.5 pt allows for rounding between device pixels and the positions read from
        // the PDF.
        EXPECT_LE(line.box.width(), allowed * pointsPerPixel() + 0.5) << line.text.toStdString();
    }
    EXPECT_EQ(joined.toStdString(), text.toStdString());
    EXPECT_TRUE(cutAtHyphenOrSlash) << "the run joined by hyphens and slashes is longer than a line";
}

TEST_F(CardPdf, WordWiderThanTheWrapWidthIsNotSplit) {
    // In a 4 × 5 grid the word is wider than the wrap width but not wider than the card, so it
    // stays whole on its own line at 14 points inside the cell.
    const CardPageGeometry g = print({QStringLiteral("5. Interdisciplinarité")}, customGrid(4, 5));
    const QRectF cell = onPaper(g.Cell(0));
    const std::vector<PdfTextLine> lines = PdfLines(PdfWords(pdf).at(0).words);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("5."));
    EXPECT_EQ(lines[1].text, QStringLiteral("Interdisciplinarité"));
    EXPECT_GT(lines[1].box.width(), g.wrapWidth * pointsPerPixel());
    EXPECT_EQ(printedSize(lines[1].box), 14);
    EXPECT_TRUE(cell.contains(lines[1].box));
}

TEST_F(CardPdf, WordWiderThanItsCardShrinksUntilItStaysOnItsCard) {
    // With 8 columns the card is narrower than the word at 14 points, so the size drops until the
    // word fits inside the card.
    const CardPageGeometry g = print({QStringLiteral("5. Anticonstitutionnellement")}, customGrid(8, 5));
    const std::vector<PdfTextLine> lines = PdfLines(PdfWords(pdf).at(0).words);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, QStringLiteral("Anticonstitutionnellement"));
    EXPECT_LT(printedSize(lines[1].box), 14);
    EXPECT_TRUE(onPaper(g.Cell(0)).contains(lines[1].box));
}

class CardPdfCopies : public CardPdf, public ::testing::WithParamInterface<bool> {};

TEST_P(CardPdfCopies, ThreeCopiesGiveDecksOrRepeatedPages) {
    const bool collate = GetParam();
    CardPrintOptions options = customGrid(2, 5);
    options.copies = 3;
    options.collate = collate;
    const CardPageGeometry g = print(numberedStatements(11), options);
    // Collated copies repeat the two-page deck, so pages start 1, 11, 1, 11, …; uncollated copies
    // repeat each page three times before going on.
    const QStringList expected = collate ? QStringList{"1.", "11.", "1.", "11.", "1.", "11."}
                                         : QStringList{"1.", "1.", "1.", "11.", "11.", "11."};
    EXPECT_EQ(firstCardOfEveryPage(g), expected);
}

INSTANTIATE_TEST_SUITE_P(Collation, CardPdfCopies, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Collated" : "NotCollated"; });

TEST_F(CardPdf, NoStatementsPrintOnePageOfCutLines) {
    // With no statements, the printout is still one page, holding the 10 dotted lines of a 2 × 5
    // grid.
    print({}, customGrid(2, 5));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfWords(pdf).at(0).words.empty());
    EXPECT_EQ(PdfDottedLines(pdf, 1).size(), 10u);
}

TEST_F(CardPdf, TextTooLongForAnySizeIsPrintedAtFourPointsInsideItsCard) {
    QString text = QStringLiteral("1.");
    // Sixty repetitions are far too long for a cell of a 10 × 20 grid even at the smallest size,
    // so the text has to be cut off.
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral(" une phrase qui ne finit pas");
    CardPrintOptions options = customGrid(10, 20);
    // Without cut marks, any ink found on the page image comes from the text alone.
    options.cutMarks = false;
    const CardPageGeometry g = print({text}, options);

    const std::vector<PdfTextLine> lines = PdfLines(PdfWords(pdf).at(0).words);
    ASSERT_FALSE(lines.empty());
    // The smallest size CardPrintObj allows is used when no size fits, and the text still starts
    // with its first words at the top of the card.
    EXPECT_EQ(printedSize(lines.front().box), CardPrintObj::kSmallestPointSize);
    EXPECT_TRUE(lines.front().text.startsWith(QStringLiteral("1. "))) << "the card begins at its top";
    EXPECT_TRUE(PdfDottedLines(pdf, 1).empty());

    // No ink outside the card.
    const int dpi = 72;
    // At 72 dpi one image pixel is one point. Pixels darker than gray 200 count as ink, and the
    // card is grown by 1 pt on each side to allow for antialiased edges.
    const QImage image = PdfPageImage(pdf, 1, dpi);
    const QRectF card = onPaper(g.Cell(0)).adjusted(-1, -1, 1, 1);
    int inked = 0, inkedOutside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200) {
                ++inked;
                inkedOutside += !card.contains(QPointF(x + 0.5, y + 0.5) * 72.0 / dpi);
            }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(inkedOutside, 0);
}

TEST_F(CardPdf, RefusesAnEmptyGridNoCopiesAndAFileItCannotWrite) {
    // The constructor itself refuses a grid with no columns or no rows, and zero copies, with
    // invalid_argument.
    EXPECT_THROW(CardPrintObj(printer, {}, customGrid(0, 5)), std::invalid_argument);
    EXPECT_THROW(CardPrintObj(printer, {}, customGrid(2, 0)), std::invalid_argument);
    CardPrintOptions noCopies = customGrid(2, 5);
    noCopies.copies = 0;
    EXPECT_THROW(CardPrintObj(printer, {}, noCopies), std::invalid_argument);

    const QString unwritable = dir.filePath(QStringLiteral("missing-folder/cards.pdf"));
    printer.setOutputFileName(unwritable);
    // Construction with a path that cannot be written succeeds; the failure only comes from Print,
    // as a runtime_error naming the path.
    CardPrintObj job(printer, numberedStatements(1), customGrid(2, 5));
    try {
        job.Print();
        FAIL() << "printed to a folder that does not exist";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(unwritable)) << e.what();
    }
}

} // namespace
