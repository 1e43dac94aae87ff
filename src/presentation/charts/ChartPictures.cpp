#include "ChartPictures.h"

#include "ChartMetafileApi.h"
#include "ChartRenderer.h"

#include "AtomicFile.h"
#include "ReplaceQuestion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

const char* Extension(ChartFileFormat format) {
    switch (format) {
    case ChartFileFormat::Bitmap:
        return ".bmp";
    case ChartFileFormat::Wmf:
        return ".wmf";
    case ChartFileFormat::Emf:
        return ".emf";
    case ChartFileFormat::Png:
        return ".png";
    case ChartFileFormat::Jpeg:
        return ".jpg";
    case ChartFileFormat::JpegLong:
        return ".jpeg";
    case ChartFileFormat::Svg:
        return ".svg";
    case ChartFileFormat::Pdf:
        return ".pdf";
    }
    return "";
}

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw std::runtime_error(
        QCoreApplication::translate("ChartPictures", "Impossible d'écrire le fichier %1\u00a0: %2")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

// Every format is complete in memory before it goes to the file as a whole.
void WriteBytes(const QByteArray& bytes, const QString& path) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        CannotWrite(path, e.Reason());
    }
}

// The picture formats go through Qt's image writers into memory, then to the file as a whole.
void WriteImage(const QImage& image, const QString& path, const char* format, int quality) {
    if (image.isNull())
        CannotWrite(
            path, QCoreApplication::translate("ChartPictures", "l'image est trop grande pour être dessinée"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    // PNG: Qt maps quality 0 to zlib's level 9 (its "compression" option is a different scale, on which 9
    // means almost none).
    if (qstrcmp(format, "jpeg") == 0)
        writer.setOptimizedWrite(true);
    if (!writer.write(image))
        CannotWrite(path, writer.errorString());
    WriteBytes(bytes, path);
}

// Qt 6.4 writes the SVG document's title as it is given: a chart titled "Coût & délai" made a file no SVG
// reader opens. A Qt that escapes the title itself must not have it escaped twice.
QString SvgTitle(const QString& title) {
    static const bool qtEscapes = [] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(QStringLiteral("&"));
        QPainter(&svg).end();
        return bytes.contains("&amp;");
    }();
    return qtEscapes ? title : title.toHtmlEscaped();
}

// The largest picture drawn: half a gigabyte. A large chart at 600 dpi would otherwise ask for more memory
// than the system has, and a system that promises memory it has not got ends the program instead of saying
// no.
constexpr qint64 kLargestImagePixels = qint64(1) << 27;

// The vector formats measure the chart in pixels of a 96-dpi screen, so that its text and lines have the
// sizes they have in the window.
constexpr int kVectorDpi = kChartScreenDpi;

} // namespace

QStringList ChartFileFilters() {
    return {QCoreApplication::translate("ChartPictures", "Images bitmap (*.bmp)"),
            QCoreApplication::translate("ChartPictures", "Métafichiers (*.wmf)"),
            QCoreApplication::translate("ChartPictures", "Métafichiers améliorés (*.emf)"),
            QCoreApplication::translate("ChartPictures", "Images PNG (*.png)"),
            QCoreApplication::translate("ChartPictures", "Images JPEG (*.jpg)"),
            QCoreApplication::translate("ChartPictures", "Images JPEG (*.jpeg)"),
            QCoreApplication::translate("ChartPictures", "Images vectorielles SVG (*.svg)"),
            QCoreApplication::translate("ChartPictures", "Documents PDF (*.pdf)")};
}

QString ChartFilePath(const QString& typed, ChartFileFormat format) {
    if (!QFileInfo(typed).suffix().isEmpty())
        return typed;
    return typed + QString::fromLatin1(Extension(format));
}

QString ChartFileExtension(ChartFileFormat format) {
    return QString::fromLatin1(Extension(format)).mid(1);
}

QImage RenderChartImage(const ChartModel& model, QSize size, int dpi) {
    dpi = std::clamp(dpi, kChartScreenDpi, kChartMaximumDpi);
    const double scale = dpi / static_cast<double>(kChartScreenDpi);
    const QSize chart = size.expandedTo(QSize(1, 1));
    const qint64 width = std::llround(chart.width() * scale);
    const qint64 height = std::llround(chart.height() * scale);
    if (width * height > kLargestImagePixels)
        return {};
    QImage image(QSize(static_cast<int>(width), static_cast<int>(height)), QImage::Format_RGB32);
    if (image.isNull()) // the memory was refused
        return image;
    image.fill(model.background);
    {
        // The chart of the screen, magnified: its layout, text included, is the one the window shows. The
        // bounds are the image's in the chart's pixels, so that the rounding leaves no strip undrawn.
        QPainter painter(&image);
        painter.scale(scale, scale);
        RenderChart(model, painter, QRectF(0, 0, image.width() / scale, image.height() / scale));
    }
    // Set once the chart is drawn: the renderer would otherwise take it for a printer's resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray RenderChartSvg(const ChartModel& model, QSize size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(kVectorDpi);
    svg.setTitle(SvgTitle(model.title.text));
    {
        QPainter painter(&svg);
        RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

QByteArray RenderChartPdf(const ChartModel& model, QSize size) {
    size = size.expandedTo(QSize(1, 1));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(model.title.text);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(kVectorDpi);
        // A page of the chart's own size, without margins: the chart goes into a document as a figure.
        const QSizeF points = QSizeF(size) * 72.0 / kVectorDpi;
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&pdf);
        RenderChart(model, painter, QRectF(0, 0, pdf.width(), pdf.height()));
    }
    return bytes;
}

void WriteChartFile(const ChartModel& model, QSize size, ChartFileFormat format, const QString& path,
                    int dpi) {
    switch (format) {
    case ChartFileFormat::Bitmap:
        WriteImage(RenderChartImage(model, size), path, "bmp", -1);
        return;
    case ChartFileFormat::Png:
        WriteImage(RenderChartImage(model, size, dpi), path, "png", 0);
        return;
    case ChartFileFormat::Jpeg:
    case ChartFileFormat::JpegLong:
        WriteImage(RenderChartImage(model, size), path, "jpeg", 100);
        return;
    case ChartFileFormat::Wmf:
        WriteChartMetafile(model, size, MetafileFormat::Wmf, path);
        return;
    case ChartFileFormat::Emf:
        WriteChartMetafile(model, size, MetafileFormat::Emf, path);
        return;
    case ChartFileFormat::Svg:
        WriteBytes(RenderChartSvg(model, size), path);
        return;
    case ChartFileFormat::Pdf:
        WriteBytes(RenderChartPdf(model, size), path);
        return;
    }
}

QString SaveChartToDisk(const ChartModel& model, QSize size, ChartFileChooser& chooser,
                        UserDialogs& dialogs) {
    const std::optional<ChartFileChoice> choice = chooser.Choose();
    if (!choice || choice->path.isEmpty())
        return {};
    const int filter = std::clamp(choice->filter, 0, static_cast<int>(ChartFileFilters().size()) - 1);
    const auto format = static_cast<ChartFileFormat>(filter);
    const QString path = ChartFilePath(choice->path, format);
    std::optional<int> dpi = kChartScreenDpi;
    if (format == ChartFileFormat::Png)
        dpi = AskChartDpi(dialogs);
    if (!dpi || !MayWriteInsteadOfChosen(choice->path, path, dialogs))
        return {};
    try {
        WriteChartFile(model, size, format, path, *dpi);
    } catch (const std::exception& e) {
        dialogs.Message(QString::fromStdString(e.what()));
        return {};
    }
    return path;
}

std::optional<int> AskChartDpi(UserDialogs& dialogs) {
    QString typed = QString::number(kChartScreenDpi);
    for (;;) {
        const std::optional<QString> answer = dialogs.InputQuery(
            QCoreApplication::translate("ChartPictures", "Résolution de l'image"),
            QCoreApplication::translate("ChartPictures", "Résolution (ppp)\u00a0:"), typed);
        if (!answer)
            return std::nullopt;
        bool whole = false;
        const int dpi = answer->trimmed().toInt(&whole);
        if (whole && dpi >= kChartScreenDpi && dpi <= kChartMaximumDpi)
            return dpi;
        dialogs.Message(
            QCoreApplication::translate("ChartPictures", "La résolution est un nombre entier de %1 à %2.")
                .arg(kChartScreenDpi)
                .arg(kChartMaximumDpi));
        typed = *answer;
    }
}

void PrintChart(const ChartModel& model, QPagedPaintDevice& device, Progress& progress) {
    progress.Stage(QCoreApplication::translate("ChartPictures", "Impression de la page…"), 1);
    {
        QPainter painter(&device);
        const QRectF page(0, 0, device.width(), device.height());
        const QRectF inside = page.marginsRemoved(
            QMarginsF(page.width() * 0.05, page.height() * 0.05, page.width() * 0.05, page.height() * 0.05));
        RenderChart(model, painter, inside);
    } // the page is complete once its painter ends
    progress.Advance(1);
}

void PrintChartRequested(const ChartModel& model, QPrinter& printer, UserDialogs& dialogs) {
    // The preview draws the page through a paint engine of its own, which records pictures: that takes no
    // time worth showing, and nothing is printed yet.
    const QPaintEngine* engine = printer.paintEngine();
    if (engine && engine->type() == QPaintEngine::Picture) {
        PrintChart(model, printer);
        return;
    }
    // Without "Annuler": a printer keeps the page it has received and a PDF file is emptied as the printing
    // starts.
    const std::unique_ptr<Progress> progress = dialogs.StartProgress(
        QCoreApplication::translate("ChartPictures", "Impression du graphique"), CanCancel::No);
    PrintChart(model, printer, *progress);
}
