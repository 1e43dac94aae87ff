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
class QPrinter;

// A chart as a picture: in a file, on the clipboard, on paper.

// The formats of the chart save dialog, in the order of its filters. SVG and PDF keep the chart as lines and
// text, for publications.
enum class ChartFileFormat { Bitmap, Wmf, Emf, Png, Jpeg, JpegLong, Svg, Pdf };

// "Images bitmap (*.bmp)", "Métafichiers (*.wmf)", ... as the dialog lists them, in the user's language.
QStringList ChartFileFilters();

// The resolutions a PNG picture may be written at, in dots per inch. At 96 a picture pixel is a pixel of
// the chart on the screen.
inline constexpr int kChartScreenDpi = 96;
inline constexpr int kChartMaximumDpi = 600;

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

// The name as typed, with the format's extension added when it has none (".bmp" … ".pdf"). A name with an
// extension keeps it, whatever the format.
QString ChartFilePath(const QString& typed, ChartFileFormat format);
// The format's own extension without its dot ("bmp" … "pdf"): the CLI's names of the formats.
QString ChartFileExtension(ChartFileFormat format);

// The chart of `size` screen pixels drawn into an opaque image at `dpi`: the picture is dpi/96 times as
// large each way and everything in it, text and lines too, is drawn that much larger. The image records
// the resolution. A null image when the picture would take more than half a gigabyte.
QImage RenderChartImage(const ChartModel& model, QSize size, int dpi = kChartScreenDpi);
// The chart as an SVG picture of `size` pixels, its texts as <text> elements: for applications that paste
// vector pictures, and for the SVG file.
QByteArray RenderChartSvg(const ChartModel& model, QSize size);
// The chart as a PDF of one page as large as the chart on a 96-dpi screen, its texts as text.
QByteArray RenderChartPdf(const ChartModel& model, QSize size);

// Writes the chart in `format` whatever the name's extension says; `dpi` (96 to 600) is the resolution of
// a PNG picture, the other formats keep the chart's size on the screen. Throws std::runtime_error naming the
// file when it cannot be written; an existing file is replaced only once the new one is complete.
void WriteChartFile(const ChartModel& model, QSize size, ChartFileFormat format, const QString& path,
                    int dpi = kChartScreenDpi);

// Asks for the name and the format (and for a PNG picture its resolution), then writes the chart at `size`
// (its size on the screen). Returns the name written, or empty when cancelled or when writing failed (the
// user has been told why).
QString SaveChartToDisk(const ChartModel& model, QSize size, ChartFileChooser& chooser, UserDialogs& dialogs);

// The resolution of a PNG picture, asked in a one-line input until the answer is a whole number from 96 to
// 600; nullopt when cancelled.
std::optional<int> AskChartDpi(UserDialogs& dialogs);

// The chart on a page, inside margins of 5 % of the page on every side. The printing reports one stage of
// one page, done once the page is complete.
void PrintChart(const ChartModel& model, QPagedPaintDevice& device,
                Progress& progress = SilentProgress::Instance());
// What the print preview asks of `printer`: the chart's page, drawn for the preview or printed. Only the
// printing shows its progress ("Impression du graphique", one page), without "Annuler": a printer keeps the
// page it has received. The preview's own drawing shows nothing.
void PrintChartRequested(const ChartModel& model, QPrinter& printer, UserDialogs& dialogs);
