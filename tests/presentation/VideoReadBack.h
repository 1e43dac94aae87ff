#pragma once

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

#include <vector>

// Reads a video back through FFmpeg's command-line tools.

// Both ffprobe and ffmpeg are on the PATH.
bool HaveVideoTools();

// The first video stream's codec_name, width, height, nb_read_frames (frames actually decoded),
// r_frame_rate, and the container's format_name and duration, as ffprobe writes them. Throws
// std::runtime_error when ffprobe cannot read the file.
QMap<QString, QString> ProbeVideo(const QString& file);

// Every frame as ffmpeg decodes it, in RGB, each of `size` (the file's own size).
std::vector<QImage> DecodeFrames(const QString& file, QSize size);
