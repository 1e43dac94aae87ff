/*
 * Lays out and prints a deck of card texts. The constructor checks the options, computes the page
 * geometry from the printer's page and paint offset, and fits each text once, choosing the largest
 * point size whose wrapped lines fit a card. Print then follows the job plan, opening one painter
 * per job and drawing each page's cut marks and cards from the stored fits. Progress hears of two
 * stages: fitting, then printing.
 */
#include "CardPrintObj.h"

#include "CardJobs.h"
#include "CardWrap.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <stdexcept>

namespace {

QString printerDescription(const QPrinter& printer) {
    // For a PDF the file name tells where output was going; otherwise the printer's name does.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

} // namespace

CardPrintObj::CardPrintObj(QPrinter& printer, QStringList texts, const CardPrintOptions& options,
                           Progress& progress)
    : printer_(printer), progress_(progress), texts_(std::move(texts)), options_(options),
      typeface_(QGuiApplication::font()) {
    if (options.layout == CardLayout::Custom && (options.columns < 1 || options.rows < 1))
        throw std::invalid_argument(
            QCoreApplication::translate("CardPrint", "Il faut au moins une colonne et une rangée de cartes.")
                .toStdString());
    if (options.copies < 1)
        throw std::invalid_argument(
            QCoreApplication::translate("CardPrint", "Il faut au moins une copie.").toStdString());

    // The paint rectangle's top left is the unprintable border, from which the business-card sheet
    // places its margins.
    const QRect paintRect = printer.pageLayout().paintRectPixels(printer.resolution());
    geometry_ = ComputeCardGeometry(options.layout, options.columns, options.rows,
                                    QSize(printer.width(), printer.height()), paintRect.topLeft());
    // Integer division can leave a card zero pixels wide or high, as with a 600-pixel page split
    // into 1000 columns; that is refused before any fitting.
    if (geometry_.cw < 1 || geometry_.ch < 1)
        throw std::runtime_error(
            QCoreApplication::translate("CardPrint", "La page est trop petite pour %1 × %2 cartes.")
                .arg(geometry_.columns)
                .arg(geometry_.rows)
                .toStdString());
    fits_.reserve(texts_.size());
    progress_.Stage(QCoreApplication::translate("CardPrint", "Mise en page des cartes…"), texts_.size());
    // fits_[i] belongs to texts_[i]; printCard indexes fits_ by card number.
    for (const QString& text : std::as_const(texts_)) {
        fits_.push_back(FitText(text));
        progress_.Advance(static_cast<qint64>(fits_.size()));
    }
}

int CardPrintObj::PageCount() const {
    // With no cards the job still prints one page of cut lines, to cut blank cards from.
    const int perPage = geometry_.CardsPerPage();
    // Ceiling division: 11 cards at 10 per page make 2 pages.
    return std::max(1, int((texts_.size() + perPage - 1) / perPage));
}

QFont CardPrintObj::fontOfSize(int pointSize) const {
    QFont font = typeface_;
    font.setPointSize(pointSize);
    return font;
}

CardTextFit CardPrintObj::FitText(const QString& text) const {
    CardTextFit fit;
    // Sizes are tried from the largest down; if none fits, the loop ends at the smallest size with
    // fits false, and that fit is still printed.
    for (int size = kLargestPointSize; size >= kSmallestPointSize; --size) {
        // Measured on the printer device, so widths are in its pixels, the units of the geometry.
        const QFontMetrics metrics(fontOfSize(size), &printer_);
        const auto width = [&metrics](QStringView line) {
            return metrics.horizontalAdvance(line.toString());
        };
        fit.pointSize = size;
        fit.lineHeight = metrics.height();
        fit.lines = WrapCardText(text, geometry_.wrapWidth, width);
        // A word longer than the wrap width may stand out of it, but not out of its card onto the next one.
        const bool narrowEnough = std::all_of(fit.lines.cbegin(), fit.lines.cend(), [&](const QString& line) {
            return width(line) <= geometry_.cw;
        });
        // With lineHeight 50 and 4 lines the block needs 200 pixels, which must not exceed
        // maxBlockHeight.
        fit.fits = narrowEnough && fit.lineHeight * fit.lines.size() <= geometry_.maxBlockHeight;
        if (fit.fits)
            break;
    }
    return fit;
}

void CardPrintObj::Print() {
    // PDF output counts as a single document, so its copies are repeated inside it.
    const CardJobPlan plan = PlanCardJobs(PageCount(), options_.copies, options_.collate,
                                          printer_.outputFormat() == QPrinter::PdfFormat);
    printer_.setCopyCount(plan.printerCopies);
    // Collation is already in the plan's jobs, so the printer never collates them again.
    printer_.setCollateCopies(false);
    qint64 pages = 0;
    for (const std::vector<int>& job : plan.jobs)
        pages += static_cast<qint64>(job.size());
    progress_.Stage(QCoreApplication::translate("CardPrint", "Impression des pages…"), pages);
    qint64 printed = 0;
    for (const std::vector<int>& job : plan.jobs) {
        QPainter painter;
        // Each job opens and ends its own painter on the printer, so each prints as a job of its
        // own.
        if (!painter.begin(&printer_))
            throw std::runtime_error(
                QCoreApplication::translate("CardPrint", "L'impression n'a pas pu commencer\u00a0: %1")
                    .arg(printerDescription(printer_))
                    .toStdString());
        for (std::size_t i = 0; i < job.size(); ++i) {
            // A new page only between pages of one job: beginning the painter already gives the
            // first.
            if (i > 0)
                printer_.newPage();
            printPage(painter, job[i]);
            progress_.Advance(++printed);
        }
        painter.end();
    }
}

void CardPrintObj::printPage(QPainter& painter, int page) {
    if (options_.cutMarks)
        drawCutMarks(painter);
    const int perPage = geometry_.CardsPerPage();
    // The last page may be partly filled; with no cards the range is empty and only cut marks
    // print.
    const int end = std::min<int>(texts_.size(), (page + 1) * perPage);
    for (int card = page * perPage; card < end; ++card)
        printCard(painter, card);
}

void CardPrintObj::printCard(QPainter& painter, int card) {
    const CardTextFit& fit = fits_[card];
    const QRect cell = geometry_.Cell(card);
    painter.save();
    painter.setFont(fontOfSize(fit.pointSize));
    painter.setPen(Qt::black);
    // A text too big even at the smallest size stays on its own card; it starts at the card's top left so
    // that its number and first words can be read.
    painter.setClipRect(cell);
    // Measured as the text was fitted, so that the centring agrees with the wrap.
    const QFontMetrics metrics(fontOfSize(fit.pointSize), &printer_);
    const int blockHeight = fit.lineHeight * fit.lines.size();
    // A block taller than its cell starts at the cell's top instead of above it.
    int y = cell.top() + std::max(0, (cell.height() - blockHeight) / 2);
    for (const QString& line : fit.lines) {
        const int x = cell.left() + std::max(0, (cell.width() - metrics.horizontalAdvance(line)) / 2);
        // drawText places the baseline at y, so the ascent puts the top of the line at y.
        painter.drawText(x, y + metrics.ascent(), line);
        y += fit.lineHeight;
    }
    painter.restore();
}

void CardPrintObj::drawCutMarks(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const QLine& line : CutMarkLines(geometry_))
        painter.drawLine(line);
    painter.restore();
}
