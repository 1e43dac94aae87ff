/*
 * Lets tests read back a written video by running FFmpeg's command-line tools as child processes.
 * HaveVideoTools says whether both tools can be found. ProbeVideo turns ffprobe's key=value lines
 * into a map, and DecodeFrames cuts ffmpeg's raw RGB output into one image per frame. Both go
 * through run, which blocks until the tool exits and throws std::runtime_error naming the command
 * line and its standard error. A tool that is missing also throws, because waitForFinished then
 * returns false.
 */
#include "VideoReadBack.h"

#include <QProcess>
#include <QStandardPaths>

#include <stdexcept>

namespace {

// Waits with no timeout. A crash or a non-zero exit code throws just as a failure to start does.
// Standard output is read only after exit, so it is held whole in memory.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ") +
                                  QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    return process.readAllStandardOutput();
}

} // namespace

bool HaveVideoTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

QMap<QString, QString> ProbeVideo(const QString& file) {
    // -count_frames makes ffprobe decode the stream, so nb_read_frames is a real count.
    // default=nw=1 drops the section wrappers, so each printed line is key=value.
    const QByteArray text =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
             QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral(
                 "stream=codec_name,width,height,nb_read_frames,r_frame_rate:format=format_name,duration"),
             QStringLiteral("-of"), QStringLiteral("default=nw=1"), file});
    QMap<QString, QString> entries;
    for (const QByteArray& line : text.split('\n')) {
        // A line with no '=' or one starting with '=' is skipped. Keys from the stream and format
        // sections share one map. trimmed() also removes a trailing CR.
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entries.insert(QString::fromUtf8(line.left(equals)),
                           QString::fromUtf8(line.mid(equals + 1)).trimmed());
    }
    return entries;
}

std::vector<QImage> DecodeFrames(const QString& file, QSize size) {
    // Passthrough: a frame with a wrong timestamp would otherwise be hidden by a dropped or repeated one.
    const QByteArray bytes = run(QStringLiteral("ffmpeg"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                  QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                                  QStringLiteral("-f"), QStringLiteral("rawvideo"),
                                  QStringLiteral("-pix_fmt"), QStringLiteral("rgb24"), QStringLiteral("-")});
    // For example, a 320×240 file gives 320·240·3 = 230400 bytes per frame.
    const qsizetype frameBytes = qsizetype(size.width()) * size.height() * 3;
    // A zero or negative size throws. Empty output with a valid size passes, because 0 % n is 0,
    // and gives no frames.
    if (frameBytes <= 0 || bytes.size() % frameBytes != 0)
        throw std::runtime_error("ffmpeg gave a partial frame: the file's size is not the expected one");
    std::vector<QImage> frames;
    // copy() is needed because the QImage only wraps the buffer of bytes, which is freed when the
    // function returns.
    for (qsizetype at = 0; at < bytes.size(); at += frameBytes)
        frames.push_back(QImage(reinterpret_cast<const uchar*>(bytes.constData() + at), size.width(),
                                size.height(), size.width() * 3, QImage::Format_RGB888)
                             .copy());
    return frames;
}
