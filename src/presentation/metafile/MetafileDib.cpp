/*
 * Turns a QImage into device-independent bitmap parts: a 40-byte info header, with its palette
 * where one exists, and bottom-up rows padded to 32 bits. Images are premultiplied first, then
 * written as 32-bit BGRA with premultiplied alpha, as 24-bit colour laid over white, as a 1-bit
 * mask with a black and white palette, or as 24-bit colour left black where the mask is white.
 * Header and bits come back separately, so the recorder can place and size each one in its record.
 * Two tests report whether every pixel is opaque or every pixel is transparent.
 */
#include "MetafileDib.h"

#include "MetafileBytes.h"

#include <cstdint>

namespace {

// Pixels per metre of a 96-dpi screen; readers take the size from the record, not from this.
constexpr std::int32_t kPixelsPerMetre = 3780;
constexpr int kMaskAlpha = 128;

QByteArray InfoHeader(const QImage& image, int bitsPerPixel, std::uint32_t imageBytes, int paletteEntries) {
    LittleEndianBytes header;
    header.U32(40);
    header.I32(image.width());
    header.I32(image.height()); // positive: the bottom row comes first
    header.U16(1);
    header.U16(static_cast<std::uint16_t>(bitsPerPixel));
    header.U32(0); // BI_RGB
    // Byte count of the pixel rows, padding included.
    header.U32(imageBytes);
    header.I32(kPixelsPerMetre);
    header.I32(kPixelsPerMetre);
    // Palette entries that follow the header; only the mask has any.
    header.U32(static_cast<std::uint32_t>(paletteEntries));
    header.U32(0);
    return header.Take();
}

// Rows are rounded up to whole 32-bit words: 5 pixels at 24 bits is 120 bits, stored as 16 bytes,
// and 10 pixels at 1 bit take 4 bytes.
int RowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The premultiplied colour laid over white.
QRgb OverWhite(QRgb p) {
    // A premultiplied channel never exceeds alpha, so adding 255 - alpha stays within 255.
    // Premultiplied half-alpha red (128, 0, 0) with alpha 128 becomes (255, 127, 127).
    const int lift = 255 - qAlpha(p);
    return qRgb(qRed(p) + lift, qGreen(p) + lift, qBlue(p) + lift);
}

template <typename PixelBytes> QByteArray Rows(const QImage& image, int bitsPerPixel, PixelBytes write) {
    const int rowBytes = RowBytes(image.width(), bitsPerPixel);
    // Zero-filled, so row padding and any pixel the writer skips stay 0.
    QByteArray bits(static_cast<qsizetype>(rowBytes) * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Reading rows as QRgb relies on each caller passing an image already converted to
        // premultiplied ARGB32.
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* row = reinterpret_cast<std::uint8_t*>(bits.data()) +
                    static_cast<qsizetype>(rowBytes) * (image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x)
            write(row, x, source[x]);
    }
    return bits;
}

QImage Premultiplied(const QImage& image) {
    // An image already in this format is used as it is, without conversion.
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

Dib ColorDib(const QImage& source, int bitsPerPixel) {
    const QImage image = Premultiplied(source);
    Dib dib;
    if (bitsPerPixel == 32) {
        dib.bits = Rows(image, 32, [](std::uint8_t* row, int x, QRgb p) {
            row[4 * x] = static_cast<std::uint8_t>(qBlue(p));
            row[4 * x + 1] = static_cast<std::uint8_t>(qGreen(p));
            row[4 * x + 2] = static_cast<std::uint8_t>(qRed(p));
            row[4 * x + 3] = static_cast<std::uint8_t>(qAlpha(p));
        });
    } else {
        // Every depth other than 32 is written as 24.
        bitsPerPixel = 24;
        dib.bits = Rows(image, 24, [](std::uint8_t* row, int x, QRgb p) {
            const QRgb c = OverWhite(p);
            row[3 * x] = static_cast<std::uint8_t>(qBlue(c));
            row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(c));
            row[3 * x + 2] = static_cast<std::uint8_t>(qRed(c));
        });
    }
    dib.info = InfoHeader(image, bitsPerPixel, static_cast<std::uint32_t>(dib.bits.size()), 0);
    return dib;
}

Dib MaskDib(const QImage& source) {
    const QImage image = Premultiplied(source);
    Dib dib;
    // Bits start at 0 (palette entry 0, black); transparent pixels take entry 1, white.
    dib.bits = Rows(image, 1, [](std::uint8_t* row, int x, QRgb p) {
        // Alpha below 128 sets the pixel's bit, most significant bit first: x = 9 sets 0x40 in
        // byte 1.
        if (qAlpha(p) < kMaskAlpha)
            row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    });
    dib.info = InfoHeader(image, 1, static_cast<std::uint32_t>(dib.bits.size()), 2);
    LittleEndianBytes palette;
    palette.U32(0x00000000);
    palette.U32(0x00FFFFFF);
    dib.info.append(palette.Data());
    return dib;
}

Dib MaskedColorDib(const QImage& source) {
    const QImage image = Premultiplied(source);
    Dib dib;
    dib.bits = Rows(image, 24, [](std::uint8_t* row, int x, QRgb p) {
        // Pixels the mask makes white are left at 0, black, in the colour bits.
        if (qAlpha(p) < kMaskAlpha)
            return;
        const QRgb c = OverWhite(p);
        row[3 * x] = static_cast<std::uint8_t>(qBlue(c));
        row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(c));
        row[3 * x + 2] = static_cast<std::uint8_t>(qRed(c));
    });
    dib.info = InfoHeader(image, 24, static_cast<std::uint32_t>(dib.bits.size()), 0);
    return dib;
}

namespace {

template <typename Test> bool EveryPixel(const QImage& source, Test test) {
    // Alpha is read after conversion to premultiplied ARGB32, whatever the source format.
    const QImage image = Premultiplied(source);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!test(row[x]))
                return false;
        }
    }
    return true;
}

} // namespace

// An image without pixels passes this test and FullyTransparent alike.
bool FullyOpaque(const QImage& image) {
    return EveryPixel(image, [](QRgb p) { return qAlpha(p) == 255; });
}

bool FullyTransparent(const QImage& image) {
    return EveryPixel(image, [](QRgb p) { return qAlpha(p) == 0; });
}
