/*
 * Draws a chart model with a QPainter onto a metafile paint device and returns the recorded bytes,
 * or writes those bytes to a path through an atomic file write. A failed write is rethrown as
 * std::runtime_error carrying a translated message with the native path and the reason.
 */
#include "ChartMetafileApi.h"

#include "ChartRenderer.h"
#include "MetafilePaintDevice.h"

#include "AtomicFile.h"
#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <stdexcept>

QByteArray RenderChartMetafile(const ChartModel& model, QSize size, MetafileFormat format) {
    MetafilePaintDevice device(size, format);
    QPainter painter;
    // If the painter cannot start on the device, the result is an empty byte array and no error is
    // raised.
    if (!painter.begin(&device))
        return {};
    // The target rectangle comes from the device's own Size() rather than `size`, so the chart
    // fills the picture the device actually made.
    RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(device.Size())));
    // Painting is ended before Data() is read, so the device has received every drawing call.
    painter.end();
    return device.Data();
}

namespace {

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    // The application's own words, as for the other chart files.
    throw std::runtime_error(
        QCoreApplication::translate("ChartPictures", "Impossible d'écrire le fichier %1\u00a0: %2")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

} // namespace

void WriteChartMetafile(const ChartModel& model, QSize size, MetafileFormat format, const QString& path) {
    const QByteArray data = RenderChartMetafile(model, size, format);
    try {
        WriteFileAtomically(path, data);
    } catch (const FileWriteError& e) {
        // FileWriteError is turned into the runtime_error the API promises, carrying its reason
        // text.
        CannotWrite(path, e.Reason());
    }
}
