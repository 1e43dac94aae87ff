/*
 * Tests for putting charts into files and onto printers: the save dialog flow of SaveChartToDisk,
 * the file formats WriteChartFile writes, the text an SVG or PDF holds, PNG resolution, and
 * printing with progress. A scripted chooser and scripted dialogs give the user's answers and
 * record the questions, messages and progress shown. The tests read back what was written:
 * QImageReader by content, the `file` command for formats the reader cannot recognise, an XML
 * stream for SVG, and the PDF read-back helpers for PDF. ThreeCharts supplies the bar chart and
 * two hand-filled maps, and the grey-difference helpers compare renderings within tolerances for
 * differences in shading.
 */
#include "ChartPictures.h"
#include "BarChart.h"
#include "ChartTestSupport.h"
#include "MapCharts.h"
#include "PdfReadBack.h"

#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace {

// Choose returns the scripted answer. Leaving it empty answers as a user who cancels the file
// dialog.
class ScriptedChooser : public ChartFileChooser {
  public:
    std::optional<ChartFileChoice> answer;
    std::optional<ChartFileChoice> Choose() override { return answer; }
};

// Runs `file -b` on the path and returns its one-line description of the content, waiting up to
// ten seconds. If the command gives no output, the prefix checks that use this fail.
QString FileType(const QString& path) {
    QProcess file;
    file.start(QStringLiteral("file"), {QStringLiteral("-b"), path});
    file.waitForFinished(10000);
    return QString::fromUtf8(file.readAllStandardOutput()).trimmed();
}

// Compared with dialogs.questions, so it must match how the scripted dialogs record the resolution
// question. The non-breaking space before the colon is part of the text.
const QString kDpiQuestion = QStringLiteral("Résolution de l'image|Résolution (ppp)\u00a0:");
// The message expected once for each refused resolution answer.
const QString kDpiRange = QStringLiteral("La résolution est un nombre entier de 96 à 600.");

// Scripted answers that also keep the value each input offered.
class OfferedValues : public ScriptedDialogs {
  public:
    QStringList offered;
    // Records the value each input box offered, in call order, before the base class supplies the
    // next scripted answer.
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value) override {
        offered << value;
        return ScriptedDialogs::InputQuery(caption, prompt, value);
    }
};

// The format is decided from the content, not the extension, because a file named .png may hold
// BMP or another format.
QImage ReadImage(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// One inch is 0.0254 m, so 96 dpi is stored as about 3780 dots per metre; rounding back gives 96
// again.
int DpiOf(const QImage& image) {
    return static_cast<int>(std::lround(image.dotsPerMeterX() * 0.0254));
}

// How two pictures of one size differ in grey levels (0 to 255): the mean difference, and the share of pixels
// whose levels differ by more than `margin`.
struct GreyDifference {
    double mean = 0;
    double shareApart = 0;
};

// Both pictures are converted to 8-bit grey and compared pixel by pixel over the first picture's
// size, so they must be the same size. With the default margin of 255, no difference can exceed
// it, so shareApart stays 0 and only the mean is meaningful.
GreyDifference CompareGreys(const QImage& first, const QImage& second, int margin = 255) {
    const QImage a = first.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = second.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    qint64 apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const int difference = std::abs(rowA[x] - rowB[x]);
            sum += difference;
            apart += difference > margin ? 1 : 0;
        }
    }
    const double pixels = static_cast<double>(a.width()) * a.height();
    return {sum / pixels, double(apart) / pixels};
}

double MeanGreyDifference(const QImage& first, const QImage& second) {
    return CompareGreys(first, second).mean;
}

double ShareOfPixelsApart(const QImage& first, const QImage& second, int margin) {
    return CompareGreys(first, second, margin).shareApart;
}

// The application's three charts with a few named clusters, each with a title that shows. The maps' titles
// hold the characters a markup language must escape.
struct NamedChart {
    const char* name;
    ChartModel model;
    QString cluster; // a cluster name the chart writes
};

// The maps are filled by hand rather than from an engine. The 2-D points sit at ±6, ±5 with a fit
// of 10, which gives axes of ±11.25. The 3-D points are the same positions divided by 8, with
// radii a fifth as large. The titles hold & and <, so SVG and PDF text must escape them and read
// them back intact. The cluster field names a label each chart is expected to show.
std::vector<NamedChart> ThreeCharts() {
    const struct {
        const char* name;
        double x, y, z, radius;
        QColor color;
    } clusters[] = {
        {"Accès", -6.0, 5.0, 0.8, 1.2, QColor(0xd0, 0x20, 0x20)},
        {"Qualité", 6.0, 5.0, 0.2, 1.5, QColor(0x20, 0xa0, 0x30)},
        {"Suivi", -6.0, -5.0, -0.6, 1.0, QColor(0x20, 0x40, 0xd0)},
    };
    ChartModel map2d = InitialChart2();
    ChartModel map3d = InitialChart3();
    for (const auto& c : clusters) {
        ChartPoint point;
        point.x = c.x;
        point.y = c.y;
        point.size = c.radius;
        point.label = QString::fromUtf8(c.name);
        point.color = c.color;
        map2d.series[kBubbleSeries].points.push_back(point);
        point.x = c.x / 8;
        point.y = c.y / 8;
        point.z = c.z;
        point.size = c.radius / 5;
        map3d.series[kBubbleSeries].points.push_back(point);
    }
    FitMap2D(map2d, 10.0);
    map2d.title.text = QStringLiteral("Carte 2-D & <grappes>");
    map3d.title.text = QStringLiteral("Coût & délai en 3-D");
    map2d.title.visible = map3d.title.visible = true;
    return {{"bar", SampleBarChart(), QStringLiteral("Formation")},
            {"map2d", map2d, QStringLiteral("Qualité")},
            {"map3d", map3d, QStringLiteral("Suivi")}};
}

} // namespace

TEST(SaveChartToDisk, TheFilterDecidesTheFormatAndCompletesANameWithoutExtension) {
    struct Case {
        const char* typed;
        ChartFileFormat filter;
        const char* written;
        const char* format; // as Qt's image reader or `file` recognises the content
    };
    // The filter alone decides the content: "carte.png" saved as Bitmap stays named .png but holds
    // BMP. A name typed without an extension gets the filter's extension, which is .jpeg for
    // JpegLong and .jpg for Jpeg. Formats containing a space are `file` descriptions for content
    // QImageReader does not recognise.
    const Case cases[] = {
        {"carte", ChartFileFormat::Png, "carte.png", "png"},
        {"carte.png", ChartFileFormat::Bitmap, "carte.png", "bmp"},
        {"carte", ChartFileFormat::JpegLong, "carte.jpeg", "jpeg"},
        {"carte", ChartFileFormat::Jpeg, "carte.jpg", "jpeg"},
        {"carte", ChartFileFormat::Bitmap, "carte.bmp", "bmp"},
        {"carte", ChartFileFormat::Wmf, "carte.wmf", "Windows metafile"},
        {"carte.png", ChartFileFormat::Emf, "carte.png", "Windows Enhanced Metafile"},
        {"carte", ChartFileFormat::Svg, "carte.svg", "SVG Scalable Vector Graphics image"},
        {"carte.png", ChartFileFormat::Pdf, "carte.png", "PDF document"},
    };
    const ChartModel chart = SampleBarChart();
    const QSize onScreen(640, 420);
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ScriptedChooser chooser;
        chooser.answer =
            ChartFileChoice{dir.filePath(QString::fromLatin1(c.typed)), static_cast<int>(c.filter)};
        ScriptedDialogs dialogs;
        // Only a PNG picture asks for its resolution.
        const bool png = c.filter == ChartFileFormat::Png;
        // At 96 dpi the PNG keeps the screen size, so the size check below holds for it as well.
        if (png)
            dialogs.inputAnswers = {QStringLiteral("96")};
        const QString written = SaveChartToDisk(chart, onScreen, chooser, dialogs);
        EXPECT_EQ(written, dir.filePath(QString::fromLatin1(c.written))) << c.typed;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.typed;
        EXPECT_EQ(dialogs.questions, png ? QStringList{kDpiQuestion} : QStringList()) << c.typed;
        const QString format = QString::fromLatin1(c.format);
        // A format containing a space can only be checked through `file`, so the reader checks are
        // skipped for it.
        if (format.contains(u' ')) {
            EXPECT_TRUE(FileType(written).startsWith(format))
                << c.typed << ": " << FileType(written).toStdString();
            continue;
        }
        QImageReader reader(written);
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), c.format) << c.typed;
        const QImage image = reader.read();
        EXPECT_EQ(image.size(), onScreen) << "the chart's size on the screen";
        // A quarter of a byte per pixel means under 2 bits a pixel, 67,200 bytes for 640 × 420,
        // which uncompressed pixel data would exceed.
        if (format == QLatin1String("png")) {
            EXPECT_LT(QFileInfo(written).size(), onScreen.width() * onScreen.height() / 4) << "compressed";
        }
    }
}

TEST(SaveChartToDisk, CancelWritesNothingAndAFailureIsReported) {
    // The chooser has no answer here, so the save is cancelled at the file dialog: nothing is
    // returned and the directory stays empty.
    QTemporaryDir dir;
    ScriptedChooser chooser;
    ScriptedDialogs dialogs;
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // Cancelling the resolution cancels the whole.
    chooser.answer =
        ChartFileChoice{dir.filePath(QStringLiteral("carte.png")), static_cast<int>(ChartFileFormat::Png)};
    dialogs.inputAnswers = {std::nullopt};
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The folder does not exist, so the write fails. The user gets one message naming the file,
    // and no file is created.
    const QString missing = dir.filePath(QStringLiteral("absent/carte.png"));
    chooser.answer = ChartFileChoice{missing, static_cast<int>(ChartFileFormat::Png)};
    dialogs.inputAnswers = {QStringLiteral("96")};
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("carte.png")));
    EXPECT_FALSE(QFile::exists(missing));
}

// The file dialog asked about the name typed; the name the filter completes is another file, and replacing
// it is asked too.
TEST(SaveChartToDisk, AsksBeforeReplacingTheFileTheCompletedNameNames) {
    // The typed "carte" is completed to the existing carte.png, so the replace question comes
    // after the resolution question and shows the completed path with native separators. A No
    // leaves the earlier content byte for byte; a Yes writes a 300 × 200 picture at 96 dpi.
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("carte.png"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's earlier picture");
    }
    ScriptedChooser chooser;
    ScriptedDialogs dialogs;
    chooser.answer =
        ChartFileChoice{dir.filePath(QStringLiteral("carte")), static_cast<int>(ChartFileFormat::Png)};
    dialogs.yesNoAnswers = {false};
    dialogs.inputAnswers = {QStringLiteral("96")};
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    EXPECT_EQ(dialogs.questions,
              (QStringList{
                  kDpiQuestion,
                  QStringLiteral("Le fichier «\u00a0%1\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?")
                      .arg(QDir::toNativeSeparators(existing))}));
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's earlier picture"));
    kept.close();

    dialogs.yesNoAnswers = {true};
    dialogs.inputAnswers = {QStringLiteral("96")};
    EXPECT_EQ(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs), existing);
    EXPECT_EQ(QImageReader(existing).size(), QSize(300, 200));
}

// The resolution offered is the screen's; an answer that is no whole number from 96 to 600 is refused with
// the reason and asked again, as typed.
TEST(SaveChartToDisk, APngPictureIsWrittenAtTheResolutionTheUserGives) {
    // Answers are consumed in order until one is accepted or the box is cancelled. A refused
    // answer is offered back exactly as typed, so offered holds the screen's 96 followed by each
    // refused answer. " 300 " is accepted once trimmed. "200,5" is refused as not a whole number.
    // The final nullopt cancels, and nothing is written.
    struct Case {
        std::vector<std::optional<QString>> answers;
        int dpi;                  // 0: nothing written
        QStringList offeredAgain; // the values offered after the first "96"
    };
    const Case cases[] = {
        {{QStringLiteral("96")}, 96, {}},
        {{QStringLiteral(" 300 ")}, 300, {}},
        {{QStringLiteral("600")}, 600, {}},
        {{QStringLiteral("95"), QStringLiteral("601"), QStringLiteral("150")},
         150,
         {QStringLiteral("95"), QStringLiteral("601")}},
        {{QStringLiteral("trois cents"), QStringLiteral("200,5"), std::nullopt},
         0,
         {QStringLiteral("trois cents"), QStringLiteral("200,5")}},
    };
    const QSize onScreen(320, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        QTemporaryDir dir;
        ScriptedChooser chooser;
        chooser.answer =
            ChartFileChoice{dir.filePath(QStringLiteral("carte")), static_cast<int>(ChartFileFormat::Png)};
        OfferedValues dialogs;
        dialogs.inputAnswers.assign(c.answers.begin(), c.answers.end());
        const QString written = SaveChartToDisk(SampleBarChart(), onScreen, chooser, dialogs);
        EXPECT_TRUE(dialogs.inputAnswers.empty()) << "asked until answered";
        EXPECT_EQ(dialogs.offered, QStringList{QStringLiteral("96")} + c.offeredAgain);
        // One range message for each refused answer, and none when the first answer is accepted.
        EXPECT_EQ(dialogs.messages, QStringList(c.offeredAgain.size(), kDpiRange));
        if (c.dpi == 0) {
            EXPECT_TRUE(written.isEmpty());
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
            continue;
        }
        const QImage image = ReadImage(written);
        // 320 × 200 at 300 dpi is 1000 × 625: the screen size times dpi/96.
        EXPECT_EQ(image.size(), onScreen * c.dpi / 96);
        EXPECT_EQ(DpiOf(image), c.dpi);
    }
}

// Each chart as an SVG file: XML any reader takes, the chart's size as its view, the title and the cluster
// names as text elements.
TEST(ChartPictures, AnSvgFileHoldsTheChartsTextsAsTextElements) {
    QTemporaryDir dir;
    for (const NamedChart& chart : ThreeCharts()) {
        SCOPED_TRACE(chart.name);
        const QString path = dir.filePath(QStringLiteral("%1.svg").arg(QLatin1String(chart.name)));
        WriteChartFile(chart.model, QSize(640, 420), ChartFileFormat::Svg, path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A file with an unescaped & or < in a title would stop this reader, and hasError below
        // reports where. The reader also decodes entities, so the title compares equal to the
        // original text.
        QXmlStreamReader xml(&file);
        QStringList texts;
        QString title;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // The viewBox must be the size the chart was drawn at, 640 × 420, whatever the chart.
            if (xml.name() == QLatin1String("svg"))
                EXPECT_EQ(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 640 420"));
            else if (xml.name() == QLatin1String("title"))
                title = xml.readElementText();
            else if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
        EXPECT_EQ(title, chart.model.title.text);
        EXPECT_TRUE(texts.contains(chart.model.title.text)) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(chart.cluster)) << texts.join(u'|').toStdString();
    }
}

// Each chart as a PDF: one page of the chart's size on a 96-dpi screen, the title and the cluster names as
// text, and the picture the same as on the screen.
TEST(ChartPictures, APdfFileIsTheChartWithItsTextsAsText) {
    QTemporaryDir dir;
    const QSize onScreen(640, 420);
    for (const NamedChart& chart : ThreeCharts()) {
        SCOPED_TRACE(chart.name);
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(chart.name)));
        WriteChartFile(chart.model, onScreen, ChartFileFormat::Pdf, path);
        const std::vector<PdfPage> pages = PdfWords(path);
        ASSERT_EQ(pages.size(), 1u);
        // 640 px / 96 dpi is 6⅔ in, and at 72 points an inch that is 480 pt; likewise 420 px gives
        // 315 pt.
        EXPECT_NEAR(pages[0].size.width(), 480, 0.5) << "640 pixels of a 96-dpi screen are 480 points";
        EXPECT_NEAR(pages[0].size.height(), 315, 0.5);
        QStringList lines;
        // Words are grouped into lines. The title must be a whole line, while a cluster name is
        // looked for as a word within a line, since other text can share its line.
        for (const PdfTextLine& line : PdfLines(pages[0].words))
            lines << line.text;
        EXPECT_TRUE(lines.contains(chart.model.title.text)) << lines.join(u'|').toStdString();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.split(u' ').contains(chart.cluster);
        })) << lines.join(u'|').toStdString();
        const QImage page = PdfPageImage(path, 1, 96);
        ASSERT_EQ(page.size(), onScreen);
        // Compared a quarter the size, pixel by pixel with a margin: the two rasterisers shade edges and
        // colours a few levels apart; a missing or misplaced bar, bubble or word is far more than that.
        const QSize quarter = onScreen / 4;
        // Both renderings are reduced to 160 × 105. Fewer than 2 % of those pixels may differ by
        // more than 32 grey levels.
        EXPECT_LT(ShareOfPixelsApart(page.scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                     RenderChartImage(chart.model, onScreen)
                                         .scaled(quarter, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                     32),
                  0.02);
    }
}

// A PNG picture at a higher resolution is the chart of the screen magnified, text and lines included, not a
// larger chart with the screen's small text: scaled back down it is the 96-dpi picture. Its size is the
// screen's times dpi/96 to a pixel, and it records its resolution.
TEST(ChartPictures, APngAtAHigherResolutionIsTheChartMagnified) {
    QTemporaryDir dir;
    // 481 × 300 / 96 is 1503.125, so the size is checked to within a pixel rather than exactly.
    const QSize onScreen(481, 317); // not a whole number of pixels at 300 dpi
    for (const NamedChart& chart : ThreeCharts()) {
        SCOPED_TRACE(chart.name);
        const QString screen = dir.filePath(QStringLiteral("96.png"));
        WriteChartFile(chart.model, onScreen, ChartFileFormat::Png, screen);
        const QImage small = ReadImage(screen);
        ASSERT_EQ(small.size(), onScreen);
        EXPECT_EQ(DpiOf(small), 96);
        for (const int dpi : {150, 300}) {
            SCOPED_TRACE(dpi);
            const QString path = dir.filePath(QStringLiteral("%1.png").arg(dpi));
            WriteChartFile(chart.model, onScreen, ChartFileFormat::Png, path, dpi);
            const QImage large = ReadImage(path);
            EXPECT_LT(std::abs(large.width() - onScreen.width() * dpi / 96.0), 1.0) << large.width();
            EXPECT_LT(std::abs(large.height() - onScreen.height() * dpi / 96.0), 1.0) << large.height();
            EXPECT_EQ(DpiOf(large), dpi);
            EXPECT_EQ(large.dotsPerMeterY(), large.dotsPerMeterX());
            // Reduced back to the screen size, the magnified picture must stay within a mean of 4
            // grey levels of the 96-dpi one. A larger chart with small text would not.
            const QImage reduced = large.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(MeanGreyDifference(reduced, small), 4.0);
        }
    }
}

// A large chart at a high resolution would need more memory than a computer has: the user is told, and the
// file that was there stays.
TEST(ChartPictures, APictureTooLargeToDrawIsRefusedAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("affiche.png"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's earlier picture");
    }
    try {
        // 8000 px at 600 dpi is 8000 × 600 / 96 = 50,000 px on a side. The error must name the
        // file, and the check on its content below requires the old file to be untouched.
        WriteChartFile(SampleBarChart(), QSize(8000, 8000), ChartFileFormat::Png, path, 600);
        ADD_FAILURE() << "50,000 pixels square were drawn";
    } catch (const std::runtime_error& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("affiche.png"))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("trop grande"))) << e.what();
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's earlier picture"));
}

TEST(ChartPictures, TheSvgCopyHoldsTheChartsTexts) {
    // Renders to memory, not to a file, and the bar chart's label must be in the text.
    const QByteArray svg = RenderChartSvg(SampleBarChart(), {500, 300});
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Formation"));
}

// The print preview asks for the page twice: to show it, which prints nothing and shows no progress, and to
// print it, which shows one page of progress that cannot be stopped.
TEST(ChartPictures, OnlyThePrintingOfThePreviewedChartShowsItsProgress) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ScriptedDialogs dialogs;
    // A user who would stop at the first advance. Because printing cannot be cancelled, the record
    // must still show not stopped and finished.
    dialogs.stopAtAdvance = 1; // a user who would stop it if they could
    const ChartModel model = SampleBarChart();
    QPrintPreviewWidget preview(&printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&](QPrinter* target) { PrintChartRequested(model, *target, dialogs); });

    // Drawing the preview triggers paintRequested without showing progress or writing the PDF.
    // Only print() triggers it for the real printer.
    preview.updatePreview();
    EXPECT_EQ(preview.pageCount(), 1);
    EXPECT_TRUE(dialogs.progress.empty()) << "the preview's drawing shows no progress";
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "the preview prints nothing";

    preview.print();
    ASSERT_EQ(dialogs.progress.size(), 1u);
    const ScriptedDialogs::ProgressRecord& shown = dialogs.progress[0];
    EXPECT_EQ(shown.text, QStringLiteral("Impression du graphique"));
    EXPECT_EQ(shown.cancel, CanCancel::No);
    EXPECT_EQ(shown.stages, QStringList{QStringLiteral("Impression de la page…")});
    EXPECT_EQ(shown.sizes, QList<qint64>{1});
    EXPECT_EQ(shown.done, QList<qint64>{1});
    EXPECT_FALSE(shown.stopped);
    EXPECT_TRUE(shown.finished);
    const std::vector<PdfPage> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    QStringList words;
    for (const PdfWord& w : pages[0].words)
        words << w.text;
    EXPECT_TRUE(words.contains(QStringLiteral("Formation"))) << words.join(u' ').toStdString();
}

TEST(ChartPictures, APrintedChartKeepsFivePerCentMargins) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // With the printer's margins at zero, any margin on the page must come from PrintChart
        // itself.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrintChart(SampleBarChart(), printer);
    }
    const std::vector<PdfPage> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    QStringList words;
    QRectF all;
    for (const PdfWord& w : pages[0].words) {
        words << w.text;
        // The first word's box starts the union, so the null rectangle at the origin is not
        // included in it.
        all = all.isNull() ? w.box : all.united(w.box);
    }
    EXPECT_TRUE(words.contains(QStringLiteral("Formation"))) << words.join(u' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Concepts")));
    const QSizeF page = pages[0].size;
    // The union of all word boxes must lie within 5 % of each page edge, allowing one point for
    // rounding in the read-back boxes.
    EXPECT_GE(all.left(), page.width() * 0.05 - 1);
    EXPECT_GE(all.top(), page.height() * 0.05 - 1);
    EXPECT_LE(all.right(), page.width() * 0.95 + 1);
    EXPECT_LE(all.bottom(), page.height() * 0.95 + 1);
}
