/*
 * Wraps each FFmpeg object the video code allocates in a std::unique_ptr whose deleter calls
 * FFmpeg's own free function, so any throw or early return releases it. Also turns FFmpeg's
 * negative error codes into text.
 */
#pragma once

// Owners of FFmpeg's C objects, so that every way out of the video code frees them, and the text of its
// error codes.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QString>

#include <memory>

struct OutputContextDeleter {
    void operator()(AVFormatContext* context) const {
        // Closes the file only for formats that write one, and only while pb is still open; after
        // avio_closep pb is null, so a closed file is not closed twice.
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct CodecContextDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerDeleter {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using OutputContextPtr = std::unique_ptr<AVFormatContext, OutputContextDeleter>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerDeleter>;

inline QString FfmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    // av_strerror fails on codes it does not know; the number is shown instead.
    if (av_strerror(code, text, sizeof text) < 0)
        return QCoreApplication::translate("AviRecorder", "erreur FFmpeg %1").arg(code);
    return QString::fromLocal8Bit(text);
}
