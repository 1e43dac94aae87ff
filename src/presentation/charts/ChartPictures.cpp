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
#include <QPagedPaintDevice>
#include <QPainter>

#include <QBuffer>
#include <QSvgGenerator>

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
    }
    return "";
}

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw std::runtime_error(
        QCoreApplication::translate("ChartPictures", "Impossible d'écrire le fichier %1\u00a0: %2")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

// The picture formats go through Qt's image writers into memory, then to the file as a whole.
void WriteImage(const QImage& image, const QString& path, const char* format, int quality) {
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
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        CannotWrite(path, e.Reason());
    }
}

} // namespace

QStringList ChartFileFilters() {
    return {QCoreApplication::translate("ChartPictures", "Images bitmap (*.bmp)"),
            QCoreApplication::translate("ChartPictures", "Métafichiers (*.wmf)"),
            QCoreApplication::translate("ChartPictures", "Métafichiers améliorés (*.emf)"),
            QCoreApplication::translate("ChartPictures", "Images PNG (*.png)"),
            QCoreApplication::translate("ChartPictures", "Images JPEG (*.jpg)"),
            QCoreApplication::translate("ChartPictures", "Images JPEG (*.jpeg)")};
}

QString ChartFilePath(const QString& typed, ChartFileFormat format) {
    if (!QFileInfo(typed).suffix().isEmpty())
        return typed;
    return typed + QString::fromLatin1(Extension(format));
}

QImage RenderChartImage(const ChartModel& model, QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(model.background);
    QPainter painter(&image);
    RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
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
    svg.setTitle(model.title.text);
    {
        QPainter painter(&svg);
        RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return bytes;
}

void WriteChartFile(const ChartModel& model, QSize size, ChartFileFormat format, const QString& path) {
    switch (format) {
    case ChartFileFormat::Bitmap:
        WriteImage(RenderChartImage(model, size), path, "bmp", -1);
        return;
    case ChartFileFormat::Png:
        WriteImage(RenderChartImage(model, size), path, "png", 0);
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
    if (!MayWriteInsteadOfChosen(choice->path, path, dialogs))
        return {};
    try {
        WriteChartFile(model, size, format, path);
    } catch (const std::exception& e) {
        dialogs.Message(QString::fromStdString(e.what()));
        return {};
    }
    return path;
}

void PrintChart(const ChartModel& model, QPagedPaintDevice& device) {
    QPainter painter(&device);
    const QRectF page(0, 0, device.width(), device.height());
    const QRectF inside = page.marginsRemoved(
        QMarginsF(page.width() * 0.05, page.height() * 0.05, page.width() * 0.05, page.height() * 0.05));
    RenderChart(model, painter, inside);
}
