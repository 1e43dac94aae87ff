/*
 * Builds a placeable Windows metafile in out_. The constructor writes the placeable header and the
 * standard header with its size fields zeroed. It then adds records fixing the window, map mode,
 * transparent background, baseline-left text alignment and stretch mode. Each drawing call appends
 * records through Begin and End, which patch each record's word count and track the largest.
 * Polylines writes one record per line and Bitmap writes one or two. Finish appends the end record
 * and patches the file size, object count and largest record into the header. Create calls write
 * their record before taking the lowest free slot, so the index returned is the one a player
 * assigns.
 */
#include "WmfRecorder.h"

#include "AnsiCodec.h"
#include "MetafileDib.h"

#include <algorithm>
#include <cmath>

namespace {

enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETMAPMODE = 0x0103,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DELETEOBJECT = 0x01F0,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_POLYPOLYGON = 0x0538,
    META_EXTTEXTOUT = 0x0A32,
    META_STRETCHDIB = 0x0F43,
};

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// The placeable header comes before the standard one; the offsets Finish patches are counted from
// its end.
constexpr int kPlaceableBytes = 22;
// Nine words, also used by Finish as the smallest largest-record value.
constexpr int kHeaderBytes = 18;
// The picture spans at most this many units, leaving room beside it for shapes that reach beyond.
constexpr double kPictureUnits = 16000.0;
// Caps the units per inch at 96 * 16 = 1536, so small pictures do not get oversized unit counts.
constexpr int kMostUnitsPerPixel = 16;
constexpr std::int16_t kMapModeAnisotropic = 8;
constexpr std::int16_t kTransparentBackground = 1;
constexpr std::int16_t kAlignBaselineLeft = 24;
// Masks must not be averaged when shrunk: a grey mask would darken the picture under it.
constexpr std::int16_t kStretchColorOnColor = 3;
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kSrcAnd = 0x008800C6;
constexpr std::uint32_t kSrcPaint = 0x00EE0086;

// Out-of-range coordinates saturate at the 16-bit limits instead of wrapping.
std::int16_t Short(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// Red goes in the low byte and blue in the third; alpha is dropped.
std::uint32_t ColorRef(QRgb c) {
    return static_cast<std::uint32_t>(qRed(c)) | static_cast<std::uint32_t>(qGreen(c)) << 8 |
           static_cast<std::uint32_t>(qBlue(c)) << 16;
}

} // namespace

WmfRecorder::WmfRecorder(QSize pixels) : pixels_(pixels.expandedTo(QSize(1, 1))) {
    const int longest = std::max(pixels_.width(), pixels_.height());
    // An 800-pixel-wide picture gives 96 * 16000 / 800 = 1920, which is clamped to 1536 (16 units
    // per pixel). A 2000-pixel one gives 768 per inch, 8 per pixel, so it is 16000 units wide.
    unitsPerInch_ = std::clamp(static_cast<int>(96.0 * kPictureUnits / longest), 1, 96 * kMostUnitsPerPixel);
    const int width = Short(static_cast<int>(std::lround(pixels_.width() * UnitsPerPixel())));
    const int height = Short(static_cast<int>(std::lround(pixels_.height() * UnitsPerPixel())));

    // The placeable header holds the key, a zero handle, bounds from (0, 0) to the picture's size
    // in units, the units per inch and a reserved zero.
    out_.U32(kPlaceableKey);
    out_.U16(0);
    out_.I16(0);
    out_.I16(0);
    out_.I16(static_cast<std::int16_t>(width));
    out_.I16(static_cast<std::int16_t>(height));
    out_.U16(static_cast<std::uint16_t>(unitsPerInch_));
    out_.U32(0);
    // The checksum XORs the first ten little-endian 16-bit words, that is everything written so
    // far.
    std::uint16_t checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(out_.Data()[2 * i]) |
                                               static_cast<std::uint8_t>(out_.Data()[2 * i + 1]) << 8);
    out_.U16(checksum);

    out_.U16(1);      // a memory metafile
    out_.U16(9);      // header words
    out_.U16(0x0300); // Windows 3.0
    // The file size goes at offset 6 of this header, the object count at 10 and the largest record
    // at 12; Finish fills them in.
    out_.U32(0);      // size, NumberOfObjects and MaxRecord are known at the end
    out_.U16(0);
    out_.U32(0);
    out_.U16(0);

    Record(META_SETWINDOWORG, {0, 0});
    // Record parameters run in reverse, so the extent is written height first, then width.
    Record(META_SETWINDOWEXT, {static_cast<std::int16_t>(height), static_cast<std::int16_t>(width)});
    Record(META_SETMAPMODE, {kMapModeAnisotropic});
    Record(META_SETBKMODE, {kTransparentBackground});
    Record(META_SETTEXTALIGN, {kAlignBaselineLeft});
    Record(META_SETSTRETCHBLTMODE, {kStretchColorOnColor});
}

double WmfRecorder::UnitsPerPixel() const {
    return unitsPerInch_ / 96.0;
}

int WmfRecorder::CoordinateLimit() const {
    return 32767;
}

std::optional<std::uint8_t> WmfRecorder::TextCharset(const QString& text) const {
    if (AnsiCodec::canEncode(text))
        return kAnsiCharset;
    return std::nullopt;
}

// Writes a zero word count as a placeholder for End to patch.
void WmfRecorder::Begin(std::uint16_t function) {
    recordStart_ = out_.Size();
    out_.U32(0);
    out_.U16(function);
}

// Pads to a whole word, then counts the words from the record's start, including the size and
// function fields.
void WmfRecorder::End() {
    out_.PadTo(2);
    const auto words = static_cast<std::uint32_t>((out_.Size() - recordStart_) / 2);
    out_.PatchU32(recordStart_, words);
    largestRecord_ = std::max(largestRecord_, words);
}

void WmfRecorder::Record(std::uint16_t function, std::initializer_list<std::int16_t> values) {
    Begin(function);
    for (const std::int16_t v : values)
        out_.I16(v);
    End();
}

void WmfRecorder::BoxRecord(std::uint16_t function, const LogicalBox& box) {
    Record(function, {Short(box.bottom), Short(box.right), Short(box.top), Short(box.left)});
}

void WmfRecorder::Points(const QPolygon& points) {
    for (const QPoint& p : points) {
        out_.I16(Short(p.x()));
        out_.I16(Short(p.y()));
    }
}

int WmfRecorder::CreatePen(const MetafilePen& pen) {
    // Both tables follow the PenCap and PenJoin enum order; the PenLine value itself is the base
    // style number. Cap and join bits are added only for visible pens with a width, so the
    // thinnest pen keeps its plain style.
    static constexpr std::uint16_t caps[] = {0x0000, 0x0100, 0x0200};
    static constexpr std::uint16_t joins[] = {0x0000, 0x1000, 0x2000};
    auto style = static_cast<std::uint16_t>(pen.line);
    if (pen.line != PenLine::None && pen.width > 0)
        style |= caps[static_cast<int>(pen.cap)] | joins[static_cast<int>(pen.join)];
    Begin(META_CREATEPENINDIRECT);
    out_.U16(style);
    out_.I16(Short(pen.width));
    // The width is written as a point whose y is 0.
    out_.I16(0);
    out_.U32(ColorRef(pen.color));
    End();
    return slots_.Take();
}

int WmfRecorder::CreateBrush(const MetafileBrush& brush) {
    // Follows the BrushKind order Null, Solid, Hatched.
    static constexpr std::uint16_t styles[] = {1, 0, 2}; // BS_NULL, BS_SOLID, BS_HATCHED
    Begin(META_CREATEBRUSHINDIRECT);
    out_.U16(styles[static_cast<int>(brush.kind)]);
    out_.U32(ColorRef(brush.color));
    out_.U16(static_cast<std::uint16_t>(brush.hatch));
    End();
    return slots_.Take();
}

int WmfRecorder::CreateFont(const MetafileFont& font) {
    // Asks for TrueType output precision; clip precision and quality are left 0.
    constexpr std::uint8_t outTrueType = 4;
    Begin(META_CREATEFONTINDIRECT);
    out_.I16(Short(font.height));
    out_.I16(0);
    out_.I16(Short(font.escapement));
    out_.I16(Short(font.escapement));
    out_.I16(Short(font.weight));
    out_.U8(font.italic);
    out_.U8(font.underline);
    out_.U8(font.strikeOut);
    out_.U8(font.charset);
    out_.U8(outTrueType);
    out_.U8(0);
    out_.U8(0);
    out_.U8(font.pitchAndFamily);
    // The face is encoded as Windows-1252, cut to 31 bytes and zero-padded to 32, so it always
    // ends in a zero.
    QByteArray face = AnsiCodec::encode(font.face).left(31);
    face.append(32 - face.size(), '\0');
    out_.Bytes(face);
    End();
    return slots_.Take();
}

void WmfRecorder::SelectObject(int index) {
    Record(META_SELECTOBJECT, {static_cast<std::int16_t>(index)});
}

void WmfRecorder::DeleteObject(int index) {
    Record(META_DELETEOBJECT, {static_cast<std::int16_t>(index)});
    // The slot is freed after the record, so the next create reuses this index as the player does.
    slots_.Free(index);
}

void WmfRecorder::SetTextColor(QRgb color) {
    Begin(META_SETTEXTCOLOR);
    out_.U32(ColorRef(color));
    End();
}

void WmfRecorder::SetPolyFillMode(bool winding) {
    // 2 is winding and 1 is alternate.
    Record(META_SETPOLYFILLMODE, {static_cast<std::int16_t>(winding ? 2 : 1)});
}

void WmfRecorder::SaveDc() {
    Record(META_SAVEDC, {});
}

void WmfRecorder::RestoreDc() {
    // -1 restores the most recently saved state.
    Record(META_RESTOREDC, {-1});
}

void WmfRecorder::IntersectClipRect(const LogicalBox& box) {
    BoxRecord(META_INTERSECTCLIPRECT, box);
}

void WmfRecorder::ExcludeClipRect(const LogicalBox& box) {
    BoxRecord(META_EXCLUDECLIPRECT, box);
}

void WmfRecorder::Rectangle(const LogicalBox& box) {
    BoxRecord(META_RECTANGLE, box);
}

void WmfRecorder::Ellipse(const LogicalBox& box) {
    BoxRecord(META_ELLIPSE, box);
}

void WmfRecorder::Polygon(const QPolygon& polygon) {
    Begin(META_POLYGON);
    out_.I16(Short(static_cast<int>(polygon.size())));
    Points(polygon);
    End();
}

void WmfRecorder::PolyPolygon(const std::vector<QPolygon>& polygons) {
    Begin(META_POLYPOLYGON);
    out_.U16(static_cast<std::uint16_t>(polygons.size()));
    for (const QPolygon& polygon : polygons)
        out_.U16(static_cast<std::uint16_t>(polygon.size()));
    for (const QPolygon& polygon : polygons)
        Points(polygon);
    End();
}

void WmfRecorder::Polylines(const std::vector<QPolygon>& lines) {
    for (const QPolygon& line : lines) {
        Begin(META_POLYLINE);
        out_.I16(Short(static_cast<int>(line.size())));
        Points(line);
        End();
    }
}

// The charset is not written; only the font carries it.
void WmfRecorder::Text(const QPoint& origin, const QString& text, const std::vector<int>& advances,
                       std::uint8_t) {
    const QByteArray bytes = AnsiCodec::encode(text);
    Begin(META_EXTTEXTOUT);
    out_.I16(Short(origin.y()));
    out_.I16(Short(origin.x()));
    // The count is in encoded bytes, and one advance is written per byte. Advances missing from
    // the list are written as 0.
    out_.I16(Short(static_cast<int>(bytes.size())));
    out_.U16(0); // no clipping or opaque rectangle
    out_.Bytes(bytes);
    // The string is padded to a whole word before the advances that follow it.
    out_.PadTo(2);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out_.I16(
            Short(i < static_cast<qsizetype>(advances.size()) ? advances[static_cast<std::size_t>(i)] : 0));
    End();
}

void WmfRecorder::StretchDib(const LogicalBox& box, QSize source, const QByteArray& info,
                             const QByteArray& bits, std::uint32_t rasterOperation) {
    // The parameters are reversed: raster operation, colour usage, source height, width, y and x,
    // then destination height, width, y and x, then the DIB.
    Begin(META_STRETCHDIB);
    out_.U32(rasterOperation);
    out_.U16(0); // DIB_RGB_COLORS
    out_.I16(Short(source.height()));
    out_.I16(Short(source.width()));
    out_.I16(0);
    out_.I16(0);
    out_.I16(Short(box.bottom - box.top));
    out_.I16(Short(box.right - box.left));
    out_.I16(Short(box.top));
    out_.I16(Short(box.left));
    out_.Bytes(info);
    out_.Bytes(bits);
    End();
}

void WmfRecorder::Bitmap(const LogicalBox& box, const QImage& image) {
    if (image.isNull())
        return;
    // A fully opaque image needs only one 24-bit copy record.
    if (FullyOpaque(image)) {
        const Dib dib = ColorDib(image, 24);
        StretchDib(box, image.size(), dib.info, dib.bits, kSrcCopy);
        return;
    }
    // No alpha in this format: black out the covered pixels, then OR the colours into them.
    const Dib mask = MaskDib(image);
    // The AND record must come first so that the OR adds colour to pixels it has already blacked
    // out.
    StretchDib(box, image.size(), mask.info, mask.bits, kSrcAnd);
    const Dib colors = MaskedColorDib(image);
    StretchDib(box, image.size(), colors.info, colors.bits, kSrcPaint);
}

QByteArray WmfRecorder::Finish() {
    // The end record is included in the size and the largest record.
    Record(META_EOF, {});
    const qsizetype header = kPlaceableBytes;
    // The file size is in words and leaves out the placeable header.
    out_.PatchU32(header + 6, static_cast<std::uint32_t>((out_.Size() - header) / 2));
    out_.PatchU16(header + 10, static_cast<std::uint16_t>(slots_.Peak()));
    // The largest record reported is never smaller than the header's nine words.
    out_.PatchU32(header + 12, std::max<std::uint32_t>(largestRecord_, kHeaderBytes / 2));
    return out_.Take();
}
