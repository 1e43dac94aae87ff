#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>

#include <functional>
#include <optional>

class QPainter;
class QPen;

// Pixels for what no record can say (gradients, translucent fills, images under a turn): QPainter draws
// the primitive alone into a transparent image of the area it reaches, the image goes into the picture.
struct RasterPatch {
    QRect pixels; // the device pixels the image covers
    QImage image; // premultiplied ARGB, `oversampling` image pixels per device pixel
};

// `reach`: where the drawing may put paint, in device pixels. `draw` gets a painter whose transform maps
// device pixels into the image, already clipped to `clip`, and the image pixels per device pixel. nullopt
// when nothing visible was painted.
std::optional<RasterPatch> RasterizePatch(const QRectF& reach, const QRect& picture,
                                          const std::optional<QPainterPath>& clip, int oversampling,
                                          const std::function<void(QPainter&, int)>& draw);

// A cosmetic pen is as wide in image pixels as on the device: wider by the oversampling.
QPen PenForImage(const QPen& pen, int oversampling);
