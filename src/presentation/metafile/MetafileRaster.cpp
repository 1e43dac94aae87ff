#include "MetafileRaster.h"

#include "MetafileDib.h"

#include <QPainter>

#include <cmath>

namespace {

// Patches larger than this many device pixels are drawn at one image pixel per device pixel.
constexpr qint64 kLargestOversampled = 2'000'000;
constexpr int kDotsPerMetre96 = 3780;

} // namespace

std::optional<RasterPatch> RasterizePatch(const QRectF& reach, const QRect& picture,
                                          const std::optional<QPainterPath>& clip, int oversampling,
                                          const std::function<void(QPainter&, int)>& draw) {
    QRectF area = reach.intersected(QRectF(picture));
    if (clip)
        area = area.intersected(clip->boundingRect());
    const QRect pixels = area.toAlignedRect().intersected(picture);
    if (pixels.isEmpty())
        return std::nullopt;
    if (static_cast<qint64>(pixels.width()) * pixels.height() > kLargestOversampled)
        oversampling = 1;

    RasterPatch patch{pixels, QImage(pixels.size() * oversampling, QImage::Format_ARGB32_Premultiplied)};
    if (patch.image.isNull())
        return std::nullopt;
    // Text measured in the image must match the 96-dpi device it stands in for.
    patch.image.setDotsPerMeterX(kDotsPerMetre96);
    patch.image.setDotsPerMeterY(kDotsPerMetre96);
    patch.image.fill(Qt::transparent);
    {
        QPainter painter(&patch.image);
        const QTransform toImage = QTransform::fromTranslate(-pixels.x(), -pixels.y()) *
                                   QTransform::fromScale(oversampling, oversampling);
        painter.setTransform(toImage);
        if (clip)
            painter.setClipPath(*clip);
        // The picture is meant to be enlarged: smooth edges whatever the chart asked of the screen.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        draw(painter, oversampling);
    }
    if (FullyTransparent(patch.image))
        return std::nullopt;
    return patch;
}

QPen PenForImage(const QPen& pen, int oversampling) {
    if (!pen.isCosmetic() || oversampling == 1)
        return pen;
    QPen wider = pen;
    wider.setWidthF(std::max(1.0, pen.widthF()) * oversampling);
    return wider;
}
