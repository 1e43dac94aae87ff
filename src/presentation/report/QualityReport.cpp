#include "QualityReport.h"

#include "AtomicFile.h"
#include "ChartPictures.h"
#include "QualityReportMarkup.h"
#include "TableWriters.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <utility>
#include <vector>

namespace {

// The charts are drawn at twice a screen's resolution: sharp on paper and on a high-density screen, and
// still small in an HTML file.
constexpr int kChartDpi = 2 * kChartScreenDpi;

// A4 with margins that leave room to hold and bind the pages; the page number goes in the last few
// millimetres of the text's area.
const QMarginsF kPageMargins(20, 18, 20, 16); // millimetres: left, top, right, bottom
constexpr double kFooterInches = 0.3;
constexpr int kPdfDpi = 600;

QFont reportFont() {
    QFont font;
    // The charts' face, so that the text and the charts read as one document.
    font.setFamilies(
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(9.0);
    return font;
}

QImage chartImage(const ReportChart& chart) {
    return RenderChartImage(chart.model, chart.size, kChartDpi);
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The document's pages drawn one by one onto the PDF, each with its number at the foot. The document is
// laid out for the writer (its lengths and pictures scaled from a screen's pixels to the writer's), and a
// table row that does not fit at the foot of a page goes whole to the next, its header repeated.
void printPages(QTextDocument& document, QPdfWriter& pdf) {
    QPainter painter(&pdf);
    const double footer = kFooterInches * pdf.logicalDpiY();
    const QSizeF page(pdf.width(), pdf.height() - footer);
    document.documentLayout()->setPaintDevice(&pdf);
    document.setPageSize(page);
    const int pages = document.pageCount();
    QFont footerFont = reportFont();
    footerFont.setPointSizeF(7.5);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            pdf.newPage();
        const QRectF view(QPointF(0, p * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawText(
            QRectF(0, page.height(), page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
            QCoreApplication::translate("QualityReport", "Page %1 sur %2").arg(p + 1).arg(pages));
    }
}

QByteArray reportPdf(const QualityReportInput& input) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QualityReportTitle(input.study));
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(kPdfDpi);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins,
                                      QPageLayout::Millimeter));
        const std::unique_ptr<QTextDocument> document = QualityReportDocument(input);
        printPages(*document, pdf);
    }
    return bytes;
}

// A PDF document ends with its end-of-file marker, after an optional line end.
bool isWholePdf(const QByteArray& bytes) {
    return bytes.startsWith("%PDF") && bytes.right(16).trimmed().endsWith("%%EOF");
}

} // namespace

std::unique_ptr<QTextDocument> QualityReportDocument(const QualityReportInput& input) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(reportFont());
    std::vector<std::pair<QUrl, QImage>> pictures;
    const QString html = QualityReportMarkup(input, [&pictures](const ReportChart& chart) {
        const QUrl url(QStringLiteral("qualite/%1").arg(chart.name));
        pictures.emplace_back(url, chartImage(chart));
        return url.toString();
    });
    document->setHtml(html);
    // The pictures belong to the document: printing it, or a copy of it, finds them there.
    for (const auto& [url, image] : pictures)
        document->addResource(QTextDocument::ImageResource, url, image);
    return document;
}

QString QualityReportHtml(const QualityReportInput& input) {
    return QualityReportMarkup(input, [](const ReportChart& chart) {
        return QStringLiteral("data:image/png;base64,") +
               QString::fromLatin1(pngOf(chartImage(chart)).toBase64());
    });
}

bool WriteQualityReport(const QualityReportInput& input, const QString& path, QString* error) {
    const auto fail = [&path, error](const QString& reason) {
        if (error)
            *error = CannotWriteMessage(path, reason);
        return false;
    };
    // A folder or a device in the way is told before the report is made.
    if (const QString reason = UnwritablePlaceReason(path); !reason.isEmpty())
        return fail(reason);
    const bool pdf = QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    const QByteArray bytes = pdf ? reportPdf(input) : QualityReportHtml(input).toUtf8();
    if (pdf && !isWholePdf(bytes))
        return fail(QCoreApplication::translate("QualityReport", "le document PDF est incomplet"));
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        return fail(e.Reason());
    }
    return true;
}
