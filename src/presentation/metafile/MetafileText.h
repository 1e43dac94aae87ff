#pragma once

#include "MetafileRecorder.h"

#include <QFont>
#include <QPointF>
#include <QTransform>

#include <optional>

class QPaintDevice;

// A text item as a text record: the font (height and baseline angle taken from the transform), the
// baseline's left end and each character's advance, all in logical units. The advances are Qt's own,
// so the text takes the width the chart was laid out for even where the reader has another face.
struct TextPlacement {
    MetafileFont font;
    QPoint origin;
    std::vector<int> advances;
};

// nullopt when the transform is not a turn and an even scale (sheared, mirrored, stretched text only
// reads right as outlines). `toUnits` maps the painter's coordinates to logical units.
std::optional<TextPlacement> PlaceText(const QString& text, const QFont& font, const QPointF& origin,
                                       const QTransform& toUnits, const QPaintDevice* device);

// The face as Windows knows it: Qt's generic names become the Windows faces they stand for.
QString WindowsFaceName(const QFont& font);
