/*
 * Encodes QImages into an AVI file with FFmpeg. Start builds a Session holding the output context,
 * the opened encoder, its stream, one reusable frame and packet and a VideoFrameConverter, writes
 * the header, and only then stores it in session_. AddFrame converts each image into that frame,
 * stamps it with frameCount_ in 1/fps units and drains the encoder's packets into the file. Stop
 * flushes the encoder with a null frame, drains, writes the trailer and closes. A failure inside
 * AddFrame goes to abandon, which ends the recording and keeps the reason in lastError_.
 */
#include "AviRecorder.h"

#include "FfmpegHandles.h"
#include "VideoFrameConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <stdexcept>

namespace {

// The fixed quantiser of both codecs (1 best .. 31 worst): at 2 the chart's small labels stay sharp.
constexpr int kQuantiser = 2;

// One text for every failure, "path: reason" with the path in the platform's separators, whether
// Start throws it or it is kept in lastError_.
QString Message(const QString& path, const QString& reason) {
    return QCoreApplication::translate("AviRecorder",
                                       "Impossible d'enregistrer la vidéo «\u00a0%1\u00a0»\u00a0: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

[[noreturn]] void Throw(const QString& path, const QString& reason) {
    throw std::runtime_error(Message(path, reason).toStdString());
}

void Check(int result, const QString& path) {
    if (result < 0)
        Throw(path, FfmpegErrorText(result));
}

// Null when the linked FFmpeg has no such encoder; the default constructor asks this to choose
// MJPEG or fall back to MPEG-4.
const AVCodec* EncoderOf(AviCodec codec) {
    return avcodec_find_encoder(codec == AviCodec::Mjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
}

} // namespace

// Members are destroyed in reverse order, so the packet, frame and encoder go before `output`,
// whose deleter closes the file and frees the stream with it.
struct AviRecorder::Session {
    Session(const QString& file, QSize picture, bool fullRange) : path(file), converter(picture, fullRange) {}

    QString path;
    OutputContextPtr output;
    CodecContextPtr encoder;
    AVStream* stream = nullptr; // owned by `output`
    FramePtr frame;
    PacketPtr packet;
    VideoFrameConverter converter;

    // Writes every packet the encoder has ready. Returns 0 or FFmpeg's negative error code.
    int drain() {
        for (;;) {
            int result = avcodec_receive_packet(encoder.get(), packet.get());
            // EAGAIN means the encoder wants more input, and EOF means it is empty after the flush
            // Stop asked for; either way every ready packet has been written.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return 0;
            if (result < 0)
                return result;
            // Timestamps leave the encoder in 1/fps units. The stream's time base was set to the
            // same in Start, but it is whatever the muxer kept after writing the header, so they
            // are converted rather than copied.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes the packet's data and leaves it blank, even on failure.
            result = av_interleaved_write_frame(output.get(), packet.get());
            if (result < 0)
                return result;
        }
    }
};

AviRecorder::AviRecorder() : codec_(EncoderOf(AviCodec::Mjpeg) ? AviCodec::Mjpeg : AviCodec::Mpeg4) {}

AviRecorder::AviRecorder(AviCodec codec) : codec_(codec) {}

AviRecorder::~AviRecorder() {
    stopUnasked();
}

void AviRecorder::stopUnasked() {
    if (!session_)
        return;
    Stop();
    // Nobody asked for this stop, so nobody will read LastError().
    if (!lastError_.isEmpty())
        qWarning("%s", qPrintable(lastError_));
}

bool AviRecorder::IsRecording() const {
    return session_ != nullptr;
}

void AviRecorder::Start(const QString& path, QSize size, int framesPerSecond) {
    // Stopped before lastError_ is cleared, so a failure to end the old recording is logged and
    // does not carry over into the new one.
    stopUnasked();
    lastError_.clear();
    if (size.width() < 1 || size.height() < 1)
        Throw(path, QCoreApplication::translate("AviRecorder",
                                                "une image de %1 × %2 pixels ne peut pas être filmée")
                        .arg(size.width())
                        .arg(size.height()));
    if (framesPerSecond < 1)
        Throw(path, QCoreApplication::translate("AviRecorder",
                                                "%1 images par seconde n'est pas une cadence possible")
                        .arg(framesPerSecond));
    const AVCodec* codec = EncoderOf(codec_);
    if (!codec)
        Throw(path, codec_ == AviCodec::Mjpeg
                        ? QCoreApplication::translate("AviRecorder", "FFmpeg n'a pas d'encodeur MJPEG")
                        : QCoreApplication::translate("AviRecorder", "FFmpeg n'a pas d'encodeur MPEG-4"));
    const bool mjpeg = codec_ == AviCodec::Mjpeg;
    // Held in a local pointer until the end: every Check below that throws destroys it, freeing
    // what was built, and session_ stays null.
    auto session = std::make_unique<Session>(path, size, mjpeg);
    const QSize video = session->converter.Video();
    // "file:" keeps a colon in the name from being read as a protocol.
    const QByteArray url = QStringLiteral("file:%1").arg(QFileInfo(path).absoluteFilePath()).toUtf8();

    AVFormatContext* output = nullptr;
    Check(avformat_alloc_output_context2(&output, nullptr, "avi", url.constData()), path);
    session->output.reset(output);

    session->encoder.reset(avcodec_alloc_context3(codec));
    if (!session->encoder)
        Check(AVERROR(ENOMEM), path);
    AVCodecContext& encoder = *session->encoder;
    encoder.width = video.width();
    encoder.height = video.height();
    // MJPEG gets full-range levels, and the converter was built with fullRange set from the same
    // `mjpeg`, so the two agree; MPEG-4 uses video range.
    encoder.pix_fmt = mjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    encoder.color_range = mjpeg ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    // One tick per frame: frame n has pts n and shows at n / fps, so frame 25 shows at 2.5 s with
    // 10 fps.
    encoder.time_base = AVRational{1, framesPerSecond};
    encoder.framerate = AVRational{framesPerSecond, 1};
    encoder.gop_size = framesPerSecond; // MPEG-4: a key frame each second, to seek in players
    encoder.max_b_frames = 0;
    encoder.flags |= AV_CODEC_FLAG_QSCALE;
    encoder.global_quality = FF_QP2LAMBDA * kQuantiser;
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(&encoder, codec, nullptr), path);

    session->stream = avformat_new_stream(output, nullptr);
    if (!session->stream)
        Check(AVERROR(ENOMEM), path);
    Check(avcodec_parameters_from_context(session->stream->codecpar, &encoder), path);
    session->stream->time_base = encoder.time_base;
    session->stream->avg_frame_rate = encoder.framerate;
    if (!mjpeg)
        session->stream->codecpar->codec_tag = MKTAG('X', 'V', 'I', 'D'); // what players know MPEG-4 by

    session->frame.reset(av_frame_alloc());
    session->packet.reset(av_packet_alloc());
    if (!session->frame || !session->packet)
        Check(AVERROR(ENOMEM), path);
    session->frame->format = encoder.pix_fmt;
    session->frame->width = encoder.width;
    session->frame->height = encoder.height;
    Check(av_frame_get_buffer(session->frame.get(), 0), path);

    // The file itself is opened only now, after every step above has succeeded.
    Check(avio_open(&output->pb, url.constData(), AVIO_FLAG_WRITE), path);
    if (const int result = avformat_write_header(output, nullptr); result < 0) {
        // Destroying the session first closes the file through the output's deleter before the
        // file is removed.
        session.reset();
        // The file that opening created or emptied, never a device such as /dev/full.
        if (const QFileInfo written(path); written.isFile() && !written.isSymLink())
            QFile::remove(path);
        Check(result, path);
    }
    session_ = std::move(session);
    frameCount_ = 0;
    frameSize_ = video;
}

void AviRecorder::AddFrame(const QImage& frame) {
    if (!session_ || frame.isNull())
        return;
    Session& session = *session_;
    int result = session.converter.Convert(frame, *session.frame);
    if (result >= 0) {
        // frameCount_ counts accepted frames, so the third frame that goes through gets pts 2,
        // even when an earlier call was ignored for a null image.
        session.frame->pts = frameCount_;
        // With a fixed quantiser the encoder takes each frame's quality as its quantiser.
        session.frame->quality = session.encoder->global_quality;
        result = avcodec_send_frame(session.encoder.get(), session.frame.get());
    }
    if (result >= 0)
        result = session.drain();
    if (result < 0)
        return abandon(result);
    ++frameCount_;
}

void AviRecorder::abandon(int error) {
    // Moved out first, so IsRecording is false from here on. The session is destroyed on return,
    // which closes the file through its deleter; frames still inside the encoder are not flushed.
    const std::unique_ptr<Session> session = std::move(session_);
    // What was written before stays readable if the trailer still fits.
    av_write_trailer(session->output.get());
    lastError_ = Message(session->path, FfmpegErrorText(error));
}

void AviRecorder::Stop() {
    if (!session_)
        return;
    const std::unique_ptr<Session> session = std::move(session_);
    // A null frame puts the encoder in draining mode, so drain below returns only once it reports
    // EOF or an error.
    int result = avcodec_send_frame(session->encoder.get(), nullptr);
    if (result >= 0)
        result = session->drain();
    // The trailer even after a failure: the frames already written stay playable.
    const int trailer = av_write_trailer(session->output.get());
    const int closed = avio_closep(&session->output->pb);
    // The first failure in the order of the steps is the one reported; when all succeed,
    // lastError_ stays as Start cleared it.
    for (const int code : {result, trailer, closed})
        if (code < 0) {
            lastError_ = Message(session->path, FfmpegErrorText(code));
            return;
        }
}
