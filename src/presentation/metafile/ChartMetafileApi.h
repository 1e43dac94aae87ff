#pragma once

#include "ChartModel.h"
#include "MetafileFormat.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// A chart as a Windows metafile or an enhanced metafile, in vector records where the formats allow.

// The file's bytes for the chart drawn at `size` pixels of a 96-dpi screen. A size without area gives a
// valid, empty picture of one pixel.
QByteArray RenderChartMetafile(const ChartModel& model, QSize size, MetafileFormat format);

// Writes the picture to `path`. Throws std::runtime_error naming the file when it cannot be written; an
// existing file is replaced only once the new one is complete.
void WriteChartMetafile(const ChartModel& model, QSize size, MetafileFormat format, const QString& path);
