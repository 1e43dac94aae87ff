#pragma once

#include "FfmpegHandles.h"

#include <QImage>
#include <QSize>

// Turns QImages into the encoder's YUV 4:2:0 pictures with libswscale.
//
// The video's sides are even (4:2:0 chroma covers two by two pixels and MPEG-4 refuses odd sides), so a
// picture of odd sides is padded: its last column and row are repeated, which neither blurs it nor adds a
// dark edge. An image of the picture's size is padded that way; an image of the video's size goes in as it
// is; an image of any other size is scaled to the video's size.
class VideoFrameConverter {
  public:
    // `fullRange`: JPEG's levels 0..255 instead of video's 16..235.
    VideoFrameConverter(QSize picture, bool fullRange);

    // The picture's size rounded up to even sides.
    static QSize VideoSize(QSize picture);
    QSize Video() const { return video_; }

    // Fills `frame`, whose planes are allocated at the video's size, from `image`; the alpha channel is
    // ignored. Returns 0 or FFmpeg's negative error code.
    int Convert(const QImage& image, AVFrame& frame);

  private:
    const QImage& padded(const QImage& picture);
    int prepareScaler(QSize source);

    QSize picture_;
    QSize video_;
    bool fullRange_;
    QImage paddedBuffer_;
    ScalerPtr scaler_;
    QSize scalerSource_;
};
