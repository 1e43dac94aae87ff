/*
 * Turns one Qt text item into what a text record needs. PlaceText first checks that the
 * painter-to-units transform is only a turn with an even scale. From that transform it takes the
 * font height, the baseline angle and the advances, all scaled by one factor. From the Qt font it
 * takes the face and the pitch-and-family bits. WindowsFaceName and PitchAndFamily both look up
 * the first requested family in kGenerics, ignoring case, so a generic name gets one Windows face
 * and its matching family bits.
 */
#include "MetafileText.h"

#include <QFontInfo>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Pitch sits in the low bits and family in the high nibble, so one of each is ORed into a single
// byte.
constexpr std::uint8_t kFixedPitch = 1;
constexpr std::uint8_t kVariablePitch = 2;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilySwiss = 0x20;
constexpr std::uint8_t kFamilyModern = 0x30;

struct Generic {
    const char* name;
    const char* face;
    std::uint8_t pitchAndFamily;
};
constexpr Generic kGenerics[] = {
    {"sans serif", "Arial", kFamilySwiss | kVariablePitch},
    {"sans-serif", "Arial", kFamilySwiss | kVariablePitch},
    {"sans", "Arial", kFamilySwiss | kVariablePitch},
    {"helvetica", "Arial", kFamilySwiss | kVariablePitch},
    {"system-ui", "Arial", kFamilySwiss | kVariablePitch},
    {"serif", "Times New Roman", kFamilyRoman | kVariablePitch},
    {"times", "Times New Roman", kFamilyRoman | kVariablePitch},
    {"monospace", "Courier New", kFamilyModern | kFixedPitch},
    {"mono", "Courier New", kFamilyModern | kFixedPitch},
    {"courier", "Courier New", kFamilyModern | kFixedPitch},
};

// Takes the first name in the family list, then family(), and if both are empty the face Qt
// actually resolved.
QString RequestedFamily(const QFont& font) {
    const QStringList families = font.families();
    const QString family = families.isEmpty() ? font.family() : families.first();
    return family.isEmpty() ? QFontInfo(font).family() : family;
}

const Generic* GenericOf(const QString& family) {
    for (const Generic& g : kGenerics) {
        if (family.compare(QLatin1String(g.name), Qt::CaseInsensitive) == 0)
            return &g;
    }
    return nullptr;
}

// The generic table wins over the style hint; with neither, only the pitch bit is set and the
// family is left 0.
std::uint8_t PitchAndFamily(const QFont& font) {
    if (const Generic* g = GenericOf(RequestedFamily(font)))
        return g->pitchAndFamily;
    switch (font.styleHint()) {
    case QFont::SansSerif:
        return kFamilySwiss | kVariablePitch;
    case QFont::Serif:
        return kFamilyRoman | kVariablePitch;
    case QFont::TypeWriter:
    case QFont::Monospace:
        return kFamilyModern | kFixedPitch;
    default:
        return font.fixedPitch() ? kFixedPitch : 0;
    }
}

// An explicit pixel size wins; a point size is converted at the device's logical dpi, or 96
// without a device: 9 pt gives 9 * 96 / 72 = 12 px.
double PixelSize(const QFont& font, const QPaintDevice* device) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const int dpi = device ? device->logicalDpiY() : 96;
    return font.pointSizeF() * dpi / 72.0;
}

// The pen positions before each UTF-16 unit and after the last, in the font's pixels.
std::vector<double> CaretPositions(const QString& text, const QFont& font, const QPaintDevice* device) {
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // One entry more than the text has units; when no line could be made they all stay 0, so every
    // advance comes out 0.
    std::vector<double> positions(static_cast<std::size_t>(text.size()) + 1, 0.0);
    if (!line.isValid())
        return positions;
    for (qsizetype i = 0; i <= text.size(); ++i)
        positions[static_cast<std::size_t>(i)] = line.cursorToX(static_cast<int>(i));
    return positions;
}

} // namespace

QString WindowsFaceName(const QFont& font) {
    const QString family = RequestedFamily(font);
    if (const Generic* g = GenericOf(family))
        return QLatin1String(g->face);
    return family;
}

std::optional<TextPlacement> PlaceText(const QString& text, const QFont& font, const QPointF& origin,
                                       const QTransform& toUnits, const QPaintDevice* device) {
    // Perspective transforms are refused outright; affine ones are checked below.
    if (toUnits.type() > QTransform::TxShear)
        return std::nullopt;
    // The images of the unit vectors along and across the baseline.
    const double ax = toUnits.m11(), ay = toUnits.m12();
    const double bx = toUnits.m21(), by = toUnits.m22();
    const double along = std::hypot(ax, ay);
    const double across = std::hypot(bx, by);
    // Refuses the transform unless both unit vectors have the same length, they are perpendicular
    // and the determinant is positive (no mirror). Tolerances are relative to the scale; `!(along
    // > 0)` also catches NaN.
    if (!(along > 0) || std::fabs(along - across) > 1e-6 * along ||
        std::fabs(ax * bx + ay * by) > 1e-6 * along * along || ax * by - ay * bx <= 0)
        return std::nullopt;

    TextPlacement placed;
    placed.origin = toUnits.map(origin).toPoint();
    // Qt turns clockwise on the screen, the formats count counter-clockwise.
    double degrees = std::atan2(-ay, ax) * 180.0 / std::numbers::pi;
    // A baseline turned 90° clockwise on screen has ax = 0, ay = 1, so atan2(-1, 0) = -90°, giving
    // -900 and then 2700. The modulo makes 3600 read as 0.
    int tenths = static_cast<int>(std::lround(degrees * 10.0)) % 3600;
    if (tenths < 0)
        tenths += 3600;

    MetafileFont& f = placed.font;
    f.face = WindowsFaceName(font);
    // Negative so the player reads it as the em height; at least 1 unit. A 12 px font at 2 units
    // per pixel gives -24.
    f.height = -std::max(1, static_cast<int>(std::lround(PixelSize(font, device) * along)));
    f.escapement = tenths;
    // Clamped into the 100..900 range the record holds.
    f.weight = std::clamp(static_cast<int>(font.weight()), 100, 900);
    // Italic and oblique are both written as italic.
    f.italic = font.style() != QFont::StyleNormal;
    // Underline and strike-out are lines the painter draws itself after the text.
    f.pitchAndFamily = PitchAndFamily(font);

    const std::vector<double> carets = CaretPositions(text, font, device);
    placed.advances.reserve(static_cast<std::size_t>(text.size()));
    // Each caret position is rounded, then neighbours are subtracted, so rounding errors do not
    // pile up and the advances sum to the rounded full width. Carets 0, 5.4 and 10.8 become 0, 5
    // and 11, giving advances 5 and 6.
    long previous = std::lround(carets.front() * along);
    for (std::size_t i = 1; i < carets.size(); ++i) {
        const long next = std::lround(carets[i] * along);
        placed.advances.push_back(static_cast<int>(next - previous));
        previous = next;
    }
    return placed;
}
