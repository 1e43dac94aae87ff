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
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class ScriptedChooser : public ChartFileChooser {
  public:
    std::optional<ChartFileChoice> answer;
    std::optional<ChartFileChoice> Choose() override { return answer; }
};

QString FileType(const QString& path) {
    QProcess file;
    file.start(QStringLiteral("file"), {QStringLiteral("-b"), path});
    file.waitForFinished(10000);
    return QString::fromUtf8(file.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(SaveChartToDisk, TheFilterDecidesTheFormatAndCompletesANameWithoutExtension) {
    struct Case {
        const char* typed;
        ChartFileFormat filter;
        const char* written;
        const char* format; // as Qt's image reader or `file` recognises the content
    };
    const Case cases[] = {
        {"carte", ChartFileFormat::Png, "carte.png", "png"},
        {"carte.png", ChartFileFormat::Bitmap, "carte.png", "bmp"},
        {"carte", ChartFileFormat::JpegLong, "carte.jpeg", "jpeg"},
        {"carte", ChartFileFormat::Jpeg, "carte.jpg", "jpeg"},
        {"carte", ChartFileFormat::Bitmap, "carte.bmp", "bmp"},
        {"carte", ChartFileFormat::Wmf, "carte.wmf", "Windows metafile"},
        {"carte.png", ChartFileFormat::Emf, "carte.png", "Windows Enhanced Metafile"},
    };
    const ChartModel chart = SampleBarChart();
    const QSize onScreen(640, 420);
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ScriptedChooser chooser;
        chooser.answer =
            ChartFileChoice{dir.filePath(QString::fromLatin1(c.typed)), static_cast<int>(c.filter)};
        ScriptedDialogs dialogs;
        const QString written = SaveChartToDisk(chart, onScreen, chooser, dialogs);
        EXPECT_EQ(written, dir.filePath(QString::fromLatin1(c.written))) << c.typed;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.typed;
        const QString format = QString::fromLatin1(c.format);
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
        if (format == QLatin1String("png")) {
            EXPECT_LT(QFileInfo(written).size(), onScreen.width() * onScreen.height() / 4) << "compressed";
        }
    }
}

TEST(SaveChartToDisk, CancelWritesNothingAndAFailureIsReported) {
    QTemporaryDir dir;
    ScriptedChooser chooser;
    ScriptedDialogs dialogs;
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString missing = dir.filePath(QStringLiteral("absent/carte.png"));
    chooser.answer = ChartFileChoice{missing, static_cast<int>(ChartFileFormat::Png)};
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("carte.png")));
    EXPECT_FALSE(QFile::exists(missing));
}

// The file dialog asked about the name typed; the name the filter completes is another file, and replacing
// it is asked too.
TEST(SaveChartToDisk, AsksBeforeReplacingTheFileTheCompletedNameNames) {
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
    EXPECT_TRUE(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs).isEmpty());
    EXPECT_EQ(
        dialogs.questions,
        QStringList{QStringLiteral("Le fichier «\u00a0%1\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?")
                        .arg(QDir::toNativeSeparators(existing))});
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's earlier picture"));
    kept.close();

    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(SaveChartToDisk(SampleBarChart(), {300, 200}, chooser, dialogs), existing);
    EXPECT_EQ(QImageReader(existing).size(), QSize(300, 200));
}

TEST(ChartPictures, TheSvgCopyHoldsTheChartsTexts) {
    const QByteArray svg = RenderChartSvg(SampleBarChart(), {500, 300});
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Formation"));
}

TEST(ChartPictures, APrintedChartKeepsFivePerCentMargins) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PrintChart(SampleBarChart(), printer);
    }
    const std::vector<PdfPage> pages = PdfWords(pdf);
    ASSERT_EQ(pages.size(), 1u);
    QStringList words;
    QRectF all;
    for (const PdfWord& w : pages[0].words) {
        words << w.text;
        all = all.isNull() ? w.box : all.united(w.box);
    }
    EXPECT_TRUE(words.contains(QStringLiteral("Formation"))) << words.join(u' ').toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Concepts")));
    const QSizeF page = pages[0].size;
    EXPECT_GE(all.left(), page.width() * 0.05 - 1);
    EXPECT_GE(all.top(), page.height() * 0.05 - 1);
    EXPECT_LE(all.right(), page.width() * 0.95 + 1);
    EXPECT_LE(all.bottom(), page.height() * 0.95 + 1);
}
