#pragma once

#include <QByteArray>
#include <QImage>

// Device-independent bitmaps as both metafile formats embed them: a BITMAPINFO (header, and a palette for
// one bit per pixel) and the pixel rows, bottom row first, each padded to four bytes.
struct Dib {
    QByteArray info;
    QByteArray bits;
};

// `image` is premultiplied ARGB. 32 bits keep the premultiplied alpha (for alpha blending); 24 bits show
// the colours laid over white.
Dib ColorDib(const QImage& image, int bitsPerPixel);
// One bit per pixel: black where the image covers at least half a pixel, white elsewhere (a mask that
// lets the picture under it show through).
Dib MaskDib(const QImage& image);
// The colours laid over white where the mask is black and black elsewhere, so that OR-ing it onto the
// masked picture puts them in.
Dib MaskedColorDib(const QImage& image);

// Whether a premultiplied image covers every pixel fully, and whether it covers any at all.
bool FullyOpaque(const QImage& image);
bool FullyTransparent(const QImage& image);
