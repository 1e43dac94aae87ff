#pragma once

#include "ChartModel.h"
#include "UserDialogs.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;

// A chart as a picture: in a file, on the clipboard, on paper.

// The formats of the chart save dialog, in the order of its filters.
enum class ChartFileFormat { Bitmap, Wmf, Emf, Png, Jpeg, JpegLong };

// "Images bitmap (*.bmp)", "Métafichiers (*.wmf)", ... as the dialog lists them, in the user's language.
QStringList ChartFileFilters();

struct ChartFileChoice {
    QString path;
    int filter = 0; // index into ChartFileFilters()
};

// The chart save dialog. nullopt when cancelled.
class ChartFileChooser {
  public:
    virtual ~ChartFileChooser() = default;
    virtual std::optional<ChartFileChoice> Choose() = 0;
};

// The name as typed, with the format's extension added when it has none (".bmp" … ".jpeg"). A name with an
// extension keeps it, whatever the format.
QString ChartFilePath(const QString& typed, ChartFileFormat format);

// The chart drawn into an opaque image of `size` pixels.
QImage RenderChartImage(const ChartModel& model, QSize size);
// The chart as an SVG picture, for applications that paste vector pictures.
QByteArray RenderChartSvg(const ChartModel& model, QSize size);

// Writes the chart in `format` whatever the name's extension says. Throws std::runtime_error naming the
// file when it cannot be written; an existing file is replaced only once the new one is complete.
void WriteChartFile(const ChartModel& model, QSize size, ChartFileFormat format, const QString& path);

// Asks for the name and the format, then writes the chart at `size` (its size on the screen). Returns the
// name written, or empty when cancelled or when writing failed (the user has been told why).
QString SaveChartToDisk(const ChartModel& model, QSize size, ChartFileChooser& chooser, UserDialogs& dialogs);

// The chart on a page, inside margins of 5 % of the page on every side.
void PrintChart(const ChartModel& model, QPagedPaintDevice& device);
