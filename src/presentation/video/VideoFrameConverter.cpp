/*
 * Brings each QImage to 32-bit ARGB words and pads one of the picture's odd size into
 * paddedBuffer_. A libswscale context, kept while the source size stays the same, then writes the
 * frame's YUV 4:2:0 planes.
 */
#include "VideoFrameConverter.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// QImage's 32-bit formats hold 0xAARRGGBB words; AV_PIX_FMT_RGB32 is that word in the machine's byte order.
bool IsArgbWord(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

int RoundUpToEven(int n) {
    // Adds one to odd numbers only: 5 gives 6, and 6 stays 6.
    return n + (n & 1);
}

} // namespace

VideoFrameConverter::VideoFrameConverter(QSize picture, bool fullRange)
    : picture_(picture), video_(VideoSize(picture)), fullRange_(fullRange) {}

QSize VideoFrameConverter::VideoSize(QSize picture) {
    return QSize(RoundUpToEven(picture.width()), RoundUpToEven(picture.height()));
}

const QImage& VideoFrameConverter::padded(const QImage& picture) {
    if (paddedBuffer_.size() != video_)
        paddedBuffer_ = QImage(video_, QImage::Format_RGB32);
    const int width = picture_.width();
    const int height = picture_.height();
    for (int y = 0; y < video_.height(); ++y) {
        // Rows past the picture repeat its last row, and columns past it its last column: with a
        // picture of 641 × 481, row 481 copies row 480 and pixel 641 of each line copies pixel
        // 640.
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(std::min(y, height - 1)));
        auto* to = reinterpret_cast<QRgb*>(paddedBuffer_.scanLine(y));
        std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(QRgb));
        for (int x = width; x < video_.width(); ++x)
            to[x] = from[width - 1];
    }
    return paddedBuffer_;
}

int VideoFrameConverter::prepareScaler(QSize source) {
    if (scaler_ && scalerSource_ == source)
        return 0;
    // Cleared first, so a failed rebuild never leaves a size that matches a missing context.
    scalerSource_ = QSize();
    // Told as plain yuv420p with the range set here: the "yuvj" formats make libswscale warn on each context.
    // Full-resolution chroma input: halving it first reads a pixel past the end of lines of odd width.
    constexpr int kFlags = SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP;
    scaler_.reset(sws_getContext(source.width(), source.height(), AV_PIX_FMT_RGB32, video_.width(),
                                 video_.height(), AV_PIX_FMT_YUV420P, kFlags, nullptr, nullptr, nullptr));
    if (!scaler_)
        return AVERROR(ENOMEM);
    const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
    const int result =
        sws_setColorspaceDetails(scaler_.get(), bt601, 1, bt601, fullRange_ ? 1 : 0, 0, 1 << 16, 1 << 16);
    if (result < 0) {
        scaler_.reset();
        return AVERROR(ENOTSUP);
    }
    scalerSource_ = source;
    return 0;
}

int VideoFrameConverter::Convert(const QImage& image, AVFrame& frame) {
    const QImage argb = IsArgbWord(image.format()) ? image : image.convertToFormat(QImage::Format_RGB32);
    // Padding happens only when a side is odd; otherwise the image already has the video's size or
    // is scaled to it.
    const QImage& source = argb.size() == picture_ && picture_ != video_ ? padded(argb) : argb;
    if (const int result = prepareScaler(source.size()); result < 0)
        return result;
    if (const int result = av_frame_make_writable(&frame); result < 0)
        return result;
    const uint8_t* const planes[] = {source.constBits()};
    const int strides[] = {static_cast<int>(source.bytesPerLine())};
    const int rows =
        sws_scale(scaler_.get(), planes, strides, 0, source.height(), frame.data, frame.linesize);
    if (rows < 0)
        return rows;
    // sws_scale returns the height of what it wrote; anything less than the whole video counts as
    // an error.
    return rows == video_.height() ? 0 : AVERROR_BUG;
}
