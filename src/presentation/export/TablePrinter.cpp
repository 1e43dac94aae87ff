/*
 * Prints a table onto a paged device with QPainter. It measures column widths and row heights with
 * the device's own font metrics, then plans every page break before drawing anything. Then, page
 * by page, it draws the title, the header row and that page's rows. The two lambdas share the
 * computed widths, the left offset and the padding: rowHeight feeds the page plan and drawRow
 * draws with the stored heights. Progress gets one stage sized in pages before the first page is
 * drawn.
 */
#include "TablePrinter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr double kPadding = 4.0; // around the text of a cell, in device pixels at 72 dpi

// Only CR LF becomes LF, so the splitting and wrapping see one break per line; a lone CR is left
// as it is.
QString flat(const QString& cell) {
    QString text = cell;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

int PrintTable(QPagedPaintDevice& device, const TableContent& table, const QString& title,
               Progress& progress) {
    QPainter painter(&device);
    // If the painter cannot start on the device, nothing is drawn, the progress is never staged
    // and 0 pages are reported.
    if (!painter.isActive())
        return 0;
    const QRectF page = QRectF(QPointF(0, 0), QSizeF(device.width(), device.height()));
    // Points are 1/72 inch, so this is device pixels per point: at 600 dpi it is about 8.33, and
    // the 4-point padding becomes about 33 pixels.
    const double scaleToDevice = device.logicalDpiX() / 72.0;
    const double padding = kPadding * scaleToDevice;

    QFont titleFont(QStringLiteral("Arial"), 14, QFont::Bold);
    QFont cellFont(QStringLiteral("Arial"), 9);
    QFont boldFont = cellFont;
    boldFont.setBold(true);
    const QFontMetricsF titleMetrics(titleFont, &device);

    // Natural column widths, then scaled down together when the table is wider than the page.
    const int columns = table.ColumnCount();
    std::vector<double> width(static_cast<std::size_t>(columns), 0.0);
    const QFontMetricsF boldMetrics(boldFont, &device);
    // Every cell is measured in bold, so a bold cell never needs more room than its column has.
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < columns && c < table.rows[r].size(); ++c)
            for (const QString& line : flat(table.rows[r][c]).split(u'\n'))
                width[c] = std::max(width[c], boldMetrics.horizontalAdvance(line) + 2 * padding + 1);
    const double natural = std::accumulate(width.begin(), width.end(), 0.0);
    // Example: natural 1200 on an 800-wide page scales every width by 2/3, so the columns sum to
    // exactly the page width.
    if (natural > page.width() && natural > 0)
        for (double& w : width)
            w *= page.width() / natural;
    const double tableWidth = std::min(natural, page.width());
    // Centres the table: half the leftover width goes on the left; a scaled table starts at the
    // page's left edge.
    const double left = page.left() + (page.width() - tableWidth) / 2;

    // Tallest wrapped text among the row's cells, at least one line of the cell font, plus padding
    // above and below; row 0 is measured in bold, as drawn.
    auto rowHeight = [&](int r) {
        double height = 0;
        for (int c = 0; c < columns && c < table.rows[r].size(); ++c) {
            const QFontMetricsF metrics(r == 0 || table.StyleOf(c, r).bold ? boldFont : cellFont, &device);
            const QRectF box = metrics.boundingRect(QRectF(0, 0, std::max(1.0, width[c] - 2 * padding), 1e6),
                                                    Qt::TextWordWrap, flat(table.rows[r][c]));
            height = std::max(height, box.height());
        }
        return std::max(height, QFontMetricsF(cellFont, &device).height()) + 2 * padding;
    };
    // With a multi-line cell, each cell gets its own border; otherwise only a frame goes round the
    // table (see the end of each page).
    const bool cellBorders = table.HasMultiLineCells();

    auto drawRow = [&](int r, double top, double height) {
        double x = left;
        // Every column is drawn, even past a short row's own cells, so backgrounds and borders
        // line up.
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(x, top, width[c], height);
            const CellStyle style = table.StyleOf(c, r);
            if (style.background && r > 0)
                painter.fillRect(cell, *style.background);
            painter.setFont(r == 0 || style.bold ? boldFont : cellFont);
            const Qt::Alignment alignment = r == 0 ? Qt::AlignHCenter : style.alignment;
            painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                             int(alignment | Qt::AlignVCenter) | Qt::TextWordWrap,
                             c < table.rows[r].size() ? flat(table.rows[r][c]) : QString());
            if (cellBorders)
                painter.drawRect(cell);
            if (style.lineAbove && r > 0) {
                painter.save();
                painter.setPen(QPen(Qt::black, 2 * scaleToDevice));
                painter.drawLine(cell.topLeft(), cell.topRight());
                painter.restore();
            }
            x += width[c];
        }
    };

    // Where the pages break is known before anything is printed, so that the progress counts in pages.
    const double tableTop = page.top() + titleMetrics.height() + 10 * scaleToDevice;
    const double headerHeight = table.rows.isEmpty() ? 0 : rowHeight(0);
    std::vector<double> heights(static_cast<std::size_t>(table.rows.size()), 0.0);
    // Row 0 is the header, repeated on every page, so the body rows start at 1.
    std::vector<int> pageStarts{1}; // the first row below the header on each page
    double y = tableTop + headerHeight;
    for (int r = 1; r < table.rows.size(); ++r) {
        heights[r] = rowHeight(r);
        // Breaks only when the page already holds a body row, so a row taller than a page stays at
        // the top of its own page.
        if (y + heights[r] > page.bottom() && y > tableTop + headerHeight) {
            pageStarts.push_back(r);
            y = tableTop + headerHeight;
        }
        // Clamped so y never passes the foot of the page; a row that is too tall is counted only
        // up to the foot.
        y += std::min(heights[r], page.bottom() - y);
    }
    const int pages = static_cast<int>(pageStarts.size());
    // End marker: the loop for page p stops before pageStarts[p + 1]. With an empty table, pages
    // is 1 and one page gets only its title.
    pageStarts.push_back(static_cast<int>(table.rows.size()));

    progress.Stage(QCoreApplication::translate("TablePrinter", "Impression des pages…"), pages);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        painter.setFont(titleFont);
        painter.drawText(QRectF(page.left(), page.top(), page.width(), titleMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, title);
        y = tableTop;
        if (!table.rows.isEmpty()) {
            drawRow(0, y, headerHeight);
            y += headerHeight;
        }
        for (int r = pageStarts[p]; r < pageStarts[p + 1]; ++r) {
            const double height = std::min(heights[r], page.bottom() - y);
            painter.save();
            // Clips to the rest of the page so that the text of a cut row cannot spill below the
            // foot.
            painter.setClipRect(QRectF(page.left(), y, page.width(), page.bottom() - y));
            drawRow(r, y, height);
            painter.restore();
            y += height;
        }
        // The frame runs from the header's top down to the last row drawn on this page.
        if (!cellBorders)
            painter.drawRect(QRectF(left, tableTop, tableWidth, y - tableTop));
        // Its answer is not checked: once begun, the printing runs to the last page.
        progress.Advance(p + 1);
    }
    return pages;
}
