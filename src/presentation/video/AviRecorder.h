#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

enum class AviCodec {
    Mjpeg, // Motion JPEG, yuvj420p: each frame a JPEG picture; what every player reads
    Mpeg4, // MPEG-4 part 2 (tagged XVID), yuv420p: for FFmpeg builds without the MJPEG encoder
};

// Records frames into an AVI file at a fixed frame rate: MJPEG, or MPEG-4 part 2 if MJPEG is unavailable.
// Frame n is shown at n / fps whatever the time between the calls. One thread at a time.
class AviRecorder {
  public:
    AviRecorder();
    // Always `codec`; Start throws when this FFmpeg has no encoder for it.
    explicit AviRecorder(AviCodec codec);
    ~AviRecorder(); // stops cleanly (writes the trailer) if still recording; a failure is only logged
    AviRecorder(const AviRecorder&) = delete;
    AviRecorder& operator=(const AviRecorder&) = delete;

    // Opens `path` (replacing it) for a video of frames of `size` at `framesPerSecond`. The video's sides are
    // `size` rounded up to even numbers: pictures of `size` are padded by repeating their last column and row
    // (see FrameSize). A recording still going on is stopped first (a failure to end it is only logged).
    // Throws std::runtime_error with a message naming the file on failure, leaving no file behind.
    void Start(const QString& path, QSize size, int framesPerSecond = 10);
    // Adds one frame at the next timestamp. An image of `size` (as given to Start) is padded to FrameSize(),
    // one of FrameSize() taken as it is, one of any other size scaled to FrameSize(); alpha is ignored.
    // Nothing when not recording or when `frame` is null. When the frame cannot be encoded or written (a full
    // disk) the recording ends there, keeping what was written before, and LastError() says why; no
    // exception, as the caller is a paint or timer handler.
    void AddFrame(const QImage& frame);
    // Writes the trailer and closes the file; nothing when not recording. When the end cannot be written
    // (a full disk) LastError() says why; the recording has ended all the same. Never throws.
    void Stop();

    bool IsRecording() const;
    AviCodec Codec() const { return codec_; }
    // Of the recording going on, or of the last one once stopped.
    int FrameCount() const { return frameCount_; }
    QSize FrameSize() const { return frameSize_; }
    // Why the last recording ended badly, naming the file; empty when it went well. Start clears it.
    QString LastError() const { return lastError_; }

  private:
    struct Session;
    void abandon(int error);
    void stopUnasked();

    AviCodec codec_;
    std::unique_ptr<Session> session_;
    int frameCount_ = 0;
    QSize frameSize_;
    QString lastError_;
};
