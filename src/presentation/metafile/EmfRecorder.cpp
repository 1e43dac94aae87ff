/*
 * Writes an enhanced metafile record by record into one little-endian buffer. The constructor
 * writes the header with zero placeholders for the byte, record and handle counts, then the
 * records that fix the mapping and drawing state for the whole picture. Each drawing or object
 * call appends exactly one record through Begin and End, which backpatch that record's size and
 * count it. Object indices come from a slot allocator whose index 0 is reserved. Finish appends
 * the end-of-file record, patches the header counts and moves the bytes out, so it must be the
 * last call.
 */
#include "EmfRecorder.h"

#include "MetafileDib.h"

#include <algorithm>
#include <limits>

namespace {

// Record type numbers of the enhanced metafile format, written as each record's first field.
enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETSTRETCHBLTMODE = 21,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_SETMITERLIMIT = 58,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_EXTCREATEPEN = 95,
    EMR_ALPHABLEND = 114,
};

// The window extent is this many times the viewport extent, so 16 logical units make one device
// pixel.
constexpr int kUnitsPerPixel = 16;
// About 26.458 hundredths of a millimetre per pixel at 96 dpi: a 100-pixel picture gets a frame of
// (int)(2645.8 + 0.5) - 1 = 2645.
constexpr double kHundredthMmPerPixel = 2540.0 / 96.0;
constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr std::uint32_t kMapModeAnisotropic = 8;
constexpr std::uint32_t kTransparentBackground = 1;
constexpr std::uint32_t kAlignBaselineLeft = 24; // TA_BASELINE | TA_LEFT | TA_NOUPDATECP
constexpr std::uint32_t kStretchHalftone = 4;
// Qt's default miter limit; GDI's own (10) would grow spikes at the walls' sharp corners.
constexpr std::uint32_t kMiterLimit = 2;
// The reference device: a 96-dpi screen whose size in millimetres comes out exact.
constexpr std::uint32_t kDeviceWidth = 1920, kDeviceHeight = 1440;
// 1920 pixels at 96 dpi is 20 inches, exactly 508 mm, and 1440 pixels is 15 inches, exactly 381
// mm.
constexpr std::uint32_t kDeviceWidthMm = 508, kDeviceHeightMm = 381;
const QString kDescription =
    QStringLiteral("Tessaro") + QChar(0) + QStringLiteral("Chart") + QChar(0) + QChar(0);

// Header fields filled in when the file is finished.
constexpr qsizetype kHeaderBytesAt = 48;
// Offset 48 follows the type, size, bounds, frame, signature and version fields (4 + 4 + 16 + 16 +
// 4 + 4). The record count sits at 52 and the 16-bit handle count at 56.
constexpr qsizetype kHeaderRecordsAt = 52;
constexpr qsizetype kHeaderHandlesAt = 56;
// Header fields add up to 88 bytes, plus 12 for the pixel-format and OpenGL fields and 8 for the
// micrometre size. The description is written directly after them, so this is also its offset.
constexpr std::uint32_t kHeaderSize = 108; // with both extensions

// Packs the colour as 0x00BBGGRR and drops alpha; qRgb(0x12, 0x34, 0x56) becomes 0x00563412.
std::uint32_t ColorRef(QRgb c) {
    return static_cast<std::uint32_t>(qRed(c)) | static_cast<std::uint32_t>(qGreen(c)) << 8 |
           static_cast<std::uint32_t>(qBlue(c)) << 16;
}

// One coordinate outside -32768..32767 anywhere rules out the 16-bit record for the whole call.
// Empty lists pass.
bool Fits16(const std::vector<QPolygon>& lists) {
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    for (const QPolygon& list : lists) {
        for (const QPoint& p : list) {
            if (p.x() < low || p.x() > high || p.y() < low || p.y() > high)
                return false;
        }
    }
    return true;
}

// QPolygon::boundingRect's right() and bottom() are the extreme points themselves, so the box is
// inclusive. A null QRect adds nothing to the union, and empty lists give {0, 0, -1, -1}.
LogicalBox PointBounds(const std::vector<QPolygon>& lists) {
    QRect bounds;
    for (const QPolygon& list : lists)
        bounds |= list.boundingRect();
    return {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()};
}

} // namespace

// Sizes are raised to at least 1 by 1, so a picture without area still has valid, one-pixel
// extents.
EmfRecorder::EmfRecorder(QSize pixels) : pixels_(pixels.expandedTo(QSize(1, 1))) {
    const int w = pixels_.width();
    const int h = pixels_.height();
    Begin(EMR_HEADER);
    // Inclusive bounds, so a 100-pixel-wide picture spans 0..99.
    Rect({0, 0, w - 1, h - 1}); // bounds, in device pixels, inclusive
    Rect({0, 0, static_cast<int>(w * kHundredthMmPerPixel + 0.5) - 1,
          static_cast<int>(h * kHundredthMmPerPixel + 0.5) - 1}); // frame, in 0.01 mm, inclusive
    out_.U32(kSignature);
    out_.U32(0x00010000);
    // These three counts stay zero until Finish patches them at kHeaderBytesAt, kHeaderRecordsAt
    // and kHeaderHandlesAt.
    out_.U32(0); // bytes
    out_.U32(0); // records
    out_.U16(0); // handles
    out_.U16(0);
    // Counted in UTF-16 units, including the trailing zero characters.
    out_.U32(static_cast<std::uint32_t>(kDescription.size()));
    out_.U32(kHeaderSize);
    out_.U32(0); // palette entries
    out_.U32(kDeviceWidth);
    out_.U32(kDeviceHeight);
    out_.U32(kDeviceWidthMm);
    out_.U32(kDeviceHeightMm);
    out_.U32(0); // no pixel format
    out_.U32(0);
    out_.U32(0); // no OpenGL records
    // The reference device's size in micrometres.
    out_.U32(kDeviceWidthMm * 1000);
    out_.U32(kDeviceHeightMm * 1000);
    out_.Utf16Fixed(kDescription, kDescription.size());
    End();

    // Anisotropic mapping lets the extents set the scale. A window of 16w by 16h onto a viewport
    // of w by h maps logical (160, 32) to pixel (10, 2).
    Record(EMR_SETMAPMODE, {kMapModeAnisotropic});
    Record(EMR_SETWINDOWORGEX, {0, 0});
    Record(EMR_SETWINDOWEXTEX,
           {static_cast<std::uint32_t>(w * kUnitsPerPixel), static_cast<std::uint32_t>(h * kUnitsPerPixel)});
    Record(EMR_SETVIEWPORTORGEX, {0, 0});
    Record(EMR_SETVIEWPORTEXTEX, {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)});
    // These settings are written once here and never changed by later calls.
    Record(EMR_SETBKMODE, {kTransparentBackground});
    Record(EMR_SETTEXTALIGN, {kAlignBaselineLeft});
    Record(EMR_SETSTRETCHBLTMODE, {kStretchHalftone});
    Record(EMR_SETMITERLIMIT, {kMiterLimit});
}

double EmfRecorder::UnitsPerPixel() const {
    return kUnitsPerPixel;
}

int EmfRecorder::CoordinateLimit() const {
    return std::numeric_limits<std::int32_t>::max() / 2;
}

// Every text gets kDefaultCharset, whatever its characters.
std::optional<std::uint8_t> EmfRecorder::TextCharset(const QString&) const {
    return kDefaultCharset;
}

// Remembers where the record starts and writes its type with a zero size for End to fill. Only one
// record can be open at a time, because a second Begin overwrites recordStart_.
void EmfRecorder::Begin(std::uint32_t type) {
    recordStart_ = out_.Size();
    out_.U32(type);
    out_.U32(0);
}

void EmfRecorder::End() {
    out_.PadTo(4);
    // Size covers the whole record with its padding: a record started at offset 200 and padded to
    // 228 gets 28.
    out_.PatchU32(recordStart_ + 4, static_cast<std::uint32_t>(out_.Size() - recordStart_));
    ++records_;
}

void EmfRecorder::Record(std::uint32_t type, std::initializer_list<std::uint32_t> values) {
    Begin(type);
    for (const std::uint32_t v : values)
        out_.U32(v);
    End();
}

void EmfRecorder::Rect(const LogicalBox& box) {
    out_.I32(box.left);
    out_.I32(box.top);
    out_.I32(box.right);
    out_.I32(box.bottom);
}

// A pen with no line becomes style 5 with width 1. A line with positive width becomes geometric,
// with cap and join bits and its width in logical units. A zero width stays cosmetic.
int EmfRecorder::CreatePen(const MetafilePen& pen) {
    constexpr std::uint32_t geometric = 0x00010000;
    constexpr std::uint32_t nullStyle = 5;
    static constexpr std::uint32_t caps[] = {0x0000, 0x0100, 0x0200};
    static constexpr std::uint32_t joins[] = {0x0000, 0x1000, 0x2000};
    std::uint32_t style = nullStyle;
    std::uint32_t width = 1; // a cosmetic pen is one device pixel wide
    if (pen.line != PenLine::None) {
        // The PenLine value is used directly as the style number, and cap and join index
        // three-entry tables, so their enumerators must stay within those values.
        style = static_cast<std::uint32_t>(pen.line);
        if (pen.width > 0) {
            style |= geometric | caps[static_cast<int>(pen.cap)] | joins[static_cast<int>(pen.join)];
            width = static_cast<std::uint32_t>(pen.width);
        }
    }
    // The slot is taken first because the record must carry the index it creates.
    const int index = slots_.Take();
    Begin(EMR_EXTCREATEPEN);
    out_.U32(static_cast<std::uint32_t>(index));
    // Offset and size of the pattern bitmap and of its header, all zero.
    out_.Zeros(16); // no pattern bitmap
    out_.U32(style);
    out_.U32(width);
    out_.U32(0); // BS_SOLID
    out_.U32(ColorRef(pen.color));
    out_.U32(0);
    out_.U32(0); // no dash entries of our own
    End();
    return index;
}

int EmfRecorder::CreateBrush(const MetafileBrush& brush) {
    // Indexed by BrushKind's numeric value; the hatch field is written for every kind.
    static constexpr std::uint32_t styles[] = {1, 0, 2}; // BS_NULL, BS_SOLID, BS_HATCHED
    const int index = slots_.Take();
    Record(EMR_CREATEBRUSHINDIRECT, {static_cast<std::uint32_t>(index), styles[static_cast<int>(brush.kind)],
                                     ColorRef(brush.color), static_cast<std::uint32_t>(brush.hatch)});
    return index;
}

int EmfRecorder::CreateFont(const MetafileFont& font) {
    constexpr std::uint8_t outTrueType = 4;
    const int index = slots_.Take();
    Begin(EMR_EXTCREATEFONTINDIRECTW);
    out_.U32(static_cast<std::uint32_t>(index));
    // Font heights arrive in logical units; MetafileDc passes a negative value.
    out_.I32(font.height);
    out_.I32(0); // width: the face's own
    out_.I32(font.escapement);
    out_.I32(font.escapement); // each character turned as the baseline
    out_.I32(font.weight);
    out_.U8(font.italic);
    out_.U8(font.underline);
    out_.U8(font.strikeOut);
    out_.U8(font.charset);
    out_.U8(outTrueType);
    out_.U8(0);
    out_.U8(0);
    out_.U8(font.pitchAndFamily);
    // At most 31 units of the face name, then zeros up to 32, so the name always ends in a zero.
    out_.Utf16Fixed(font.face.left(31), 32);
    // The rest of the extended form GDI writes (full name, style, version, panose): left empty.
    out_.Zeros(320 - 92);
    End();
    return index;
}

void EmfRecorder::SelectObject(int index) {
    Record(EMR_SELECTOBJECT, {static_cast<std::uint32_t>(index)});
}

void EmfRecorder::DeleteObject(int index) {
    Record(EMR_DELETEOBJECT, {static_cast<std::uint32_t>(index)});
    // The slot is freed only after the delete record, so a later Create can reuse this index.
    slots_.Free(index);
}

void EmfRecorder::SetTextColor(QRgb color) {
    Record(EMR_SETTEXTCOLOR, {ColorRef(color)});
}

void EmfRecorder::SetPolyFillMode(bool winding) {
    // 2 selects winding filling, 1 alternate (even-odd).
    Record(EMR_SETPOLYFILLMODE, {winding ? 2u : 1u});
}

void EmfRecorder::SaveDc() {
    Record(EMR_SAVEDC, {});
}

void EmfRecorder::RestoreDc() {
    // A relative -1 restores the most recently saved context.
    Record(EMR_RESTOREDC, {static_cast<std::uint32_t>(-1)});
}

void EmfRecorder::IntersectClipRect(const LogicalBox& box) {
    Begin(EMR_INTERSECTCLIPRECT);
    Rect(box);
    End();
}

void EmfRecorder::ExcludeClipRect(const LogicalBox& box) {
    Begin(EMR_EXCLUDECLIPRECT);
    Rect(box);
    End();
}

void EmfRecorder::Rectangle(const LogicalBox& box) {
    Begin(EMR_RECTANGLE);
    Rect(box);
    End();
}

void EmfRecorder::Ellipse(const LogicalBox& box) {
    Begin(EMR_ELLIPSE);
    Rect(box);
    End();
}

// Writes the bounds, then, for the poly forms, the number of lists, the total point count and each
// list's count before all the points. Two triangles give 2, 6, 3, 3 and then six points; with
// `counts` false only the total precedes the points.
void EmfRecorder::PointLists(std::uint32_t type16, std::uint32_t type32, const std::vector<QPolygon>& lists,
                             bool counts) {
    const bool small = Fits16(lists);
    Begin(small ? type16 : type32);
    Rect(PointBounds(lists));
    std::uint32_t total = 0;
    for (const QPolygon& list : lists)
        total += static_cast<std::uint32_t>(list.size());
    if (counts) {
        out_.U32(static_cast<std::uint32_t>(lists.size()));
        out_.U32(total);
        for (const QPolygon& list : lists)
            out_.U32(static_cast<std::uint32_t>(list.size()));
    } else {
        out_.U32(total);
    }
    for (const QPolygon& list : lists) {
        for (const QPoint& p : list) {
            if (small) {
                out_.I16(static_cast<std::int16_t>(p.x()));
                out_.I16(static_cast<std::int16_t>(p.y()));
            } else {
                out_.I32(p.x());
                out_.I32(p.y());
            }
        }
    }
    End();
}

void EmfRecorder::Polygon(const QPolygon& polygon) {
    // A single polygon goes through the same writer as a one-element list.
    PointLists(EMR_POLYGON16, EMR_POLYGON, {polygon}, false);
}

void EmfRecorder::PolyPolygon(const std::vector<QPolygon>& polygons) {
    PointLists(EMR_POLYPOLYGON16, EMR_POLYPOLYGON, polygons, true);
}

void EmfRecorder::Polylines(const std::vector<QPolygon>& lines) {
    PointLists(EMR_POLYPOLYLINE16, EMR_POLYPOLYLINE, lines, true);
}

void EmfRecorder::Text(const QPoint& origin, const QString& text, const std::vector<int>& advances,
                       std::uint8_t) {
    constexpr std::uint32_t fixedPart = 76;
    constexpr std::uint32_t compatibleMode = 1; // GM_COMPATIBLE
    const auto chars = static_cast<std::uint32_t>(text.size());
    // String bytes are rounded up to 4: three characters take 6 bytes, stored as 8.
    const std::uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
    // Hundredths of a millimetre per logical unit, about 26.458 / 16 = 1.654.
    const auto scale = static_cast<float>(kHundredthMmPerPixel / kUnitsPerPixel);
    Begin(EMR_EXTTEXTOUTW);
    Rect({0, 0, -1, -1}); // bounds: not computed
    out_.U32(compatibleMode);
    out_.F32(scale);
    out_.F32(scale);
    out_.I32(origin.x());
    out_.I32(origin.y());
    out_.U32(chars);
    // The string starts right after the 76 fixed bytes, and the advances after the rounded string.
    out_.U32(fixedPart);
    out_.U32(0); // options: no clipping or opaque rectangle
    Rect({0, 0, -1, -1});
    out_.U32(fixedPart + stringBytes);
    out_.Utf16Fixed(text, text.size());
    out_.PadTo(4);
    // One advance per UTF-16 unit; units beyond the given advances get 0.
    for (std::uint32_t i = 0; i < chars; ++i)
        out_.I32(i < advances.size() ? advances[i] : 0);
    End();
}

void EmfRecorder::Bitmap(const LogicalBox& box, const QImage& image) {
    // A null image writes no record.
    if (image.isNull())
        return;
    // An opaque image goes out as a 24-bit StretchDIBits copy. Any other image goes out as a
    // 32-bit AlphaBlend using per-pixel premultiplied alpha.
    const bool opaque = FullyOpaque(image);
    const Dib dib = ColorDib(image, opaque ? 24 : 32);
    const auto infoBytes = static_cast<std::uint32_t>(dib.info.size());
    const auto bitBytes = static_cast<std::uint32_t>(dib.bits.size());
    // Right and bottom are taken as exclusive here, as MetafileDc's boxes are: a box from 10 to 30
    // gives width 20 and inclusive bounds 10..29.
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (opaque) {
        constexpr std::uint32_t fixedPart = 80;
        Begin(EMR_STRETCHDIBITS);
        Rect({box.left, box.top, box.right - 1, box.bottom - 1});
        out_.I32(box.left);
        out_.I32(box.top);
        out_.I32(0);
        out_.I32(0);
        out_.I32(image.width());
        out_.I32(image.height());
        out_.U32(fixedPart);
        out_.U32(infoBytes);
        // The bitmap header follows the fixed part, and the bits follow the header, which is the
        // order of the two Bytes calls below.
        out_.U32(fixedPart + infoBytes);
        out_.U32(bitBytes);
        out_.U32(0); // DIB_RGB_COLORS
        out_.U32(kSrcCopy);
        out_.I32(width);
        out_.I32(height);
    } else {
        constexpr std::uint32_t fixedPart = 108;
        Begin(EMR_ALPHABLEND);
        Rect({box.left, box.top, box.right - 1, box.bottom - 1});
        out_.I32(box.left);
        out_.I32(box.top);
        out_.I32(width);
        out_.I32(height);
        // Source over, constant alpha 255, per-pixel premultiplied alpha (AC_SRC_ALPHA).
        out_.U8(0);
        out_.U8(0);
        out_.U8(255);
        out_.U8(1);
        out_.I32(0);
        out_.I32(0);
        // The identity transform for the source.
        for (const float f : {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f})
            out_.F32(f);
        out_.U32(0); // background colour
        out_.U32(0); // DIB_RGB_COLORS
        out_.U32(fixedPart);
        out_.U32(infoBytes);
        out_.U32(fixedPart + infoBytes);
        out_.U32(bitBytes);
        out_.I32(image.width());
        out_.I32(image.height());
    }
    out_.Bytes(dib.info);
    out_.Bytes(dib.bits);
    End();
}

QByteArray EmfRecorder::Finish() {
    Record(EMR_EOF, {0, 16, 20}); // no palette; the palette offset; this record's size
    out_.PatchU32(kHeaderBytesAt, static_cast<std::uint32_t>(out_.Size()));
    out_.PatchU32(kHeaderRecordsAt, records_);
    // One more than Peak(), which counts the reserved index 0, capped because the header field is
    // 16 bits.
    out_.PatchU16(kHeaderHandlesAt, static_cast<std::uint16_t>(std::min(slots_.Peak() + 1, 0xFFFF)));
    // The buffer is moved out, so Finish must be called once and last.
    return out_.Take();
}
