/*
 * Exercises the display page's chart output. Exporting covers the shown chart as SVG, PDF or PNG
 * through the Exporter buttons, the save dialog's filters, copying to the clipboard, and recording
 * the turning 3-D map to a video. The fixture opens the window on the display page at 900 by 700,
 * selects the 3-D map, and gives the page's chart output a ScriptedChooser. Each export therefore
 * takes its file and format from that chooser's answer. Answers to questions come from the
 * fixture's scripted dialogs, files go to its temporary directory, and Probe reads a video's size
 * and frame count with ffprobe.
 */
#include "AnalysisState.h"
#include "ChartOutputController.h"
#include "ChartPictures.h"
#include "ChartView.h"
#include "ClusteredWindowFixture.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "TForm1.h"
#include "VideoRecording.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

class ScriptedChooser : public ChartFileChooser {
  public:
    std::optional<ChartFileChoice> answer;
    // Returns the answer as set; the tests change it before each click.
    std::optional<ChartFileChoice> Choose() override { return answer; }
};

// Nine statements in three clusters, adjusted; the display page on "Carte 3-D".
class ChartOutputTest : public ClusteredWindowFixture {
  protected:
    DisplayPage* page = nullptr;
    ScriptedChooser chooser;

    void SetUp() override {
        openOnDisplay({.ratings = false, .size = QSize(900, 700)});
        page = PageOf<DisplayPage>(*window);
        On(page).Notebook2->setCurrentIndex(DisplayPage::kMap3D);
        On(page).chartOutput->setFileChooser(&chooser);
        QCoreApplication::processEvents();
    }

    // Asks ffprobe to count the frames of the first video stream and print the chosen entries as
    // key=value lines. It waits up to 30 seconds and returns what was printed.
    static QString Probe(const QString& file, const QString& entries) {
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                     QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                     QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                     QStringLiteral("default=nw=1"), file});
        probe.waitForFinished(30000);
        return QString::fromUtf8(probe.readAllStandardOutput());
    }
};

} // namespace

// One "Exporter..." and one "Imprimer..." on each chart page, both for the chart shown.
TEST_F(ChartOutputTest, TheExportButtonWritesTheChartOfTheSubPageShown) {
    On(page).Notebook2->setCurrentIndex(DisplayPage::kFrequencies);
    // PNG asks for a resolution; at 96 the scale is 96/96, so the image has the chart's size on
    // screen.
    chooser.answer = ChartFileChoice{dir.filePath("barres"), static_cast<int>(ChartFileFormat::Png)};
    dialogs.inputAnswers = {QStringLiteral("96")};
    On(page).SaveButtons[0]->click();
    QImageReader reader(dir.filePath("barres.png"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), On(page).BarChart->size()) << "at its size on the screen";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(On(page).SaveButtons[i]->text(), QStringLiteral("Exporter..."));
        EXPECT_EQ(On(page).SaveButtons[i]->toolTip(),
                  QStringLiteral("Enregistrer le graphique dans un fichier"));
        EXPECT_EQ(On(page).PrintButtons[i]->text(), QStringLiteral("Imprimer..."));
        EXPECT_EQ(On(page).PrintButtons[i]->toolTip(), QStringLiteral("Imprimer le graphique"));
    }
    // The former per-chart button names must not be found anywhere on the page.
    for (const char* gone :
         {"SaveChart1", "SaveChart2", "SaveChart3", "PrintChart1", "Printchart2", "PrintChart3"})
        EXPECT_EQ(page->findChild<QPushButton*>(QString::fromLatin1(gone)), nullptr)
            << gone << ": no second button";
}

// The save dialog of the window lists the vector formats beside the pictures.
TEST_F(ChartOutputTest, TheSaveDialogOffersSvgAndPdf) {
    // A controller with no chooser set opens the window's own save dialog; the timer reads its
    // filters and cancels it.
    ChartOutputController own(window.get(), dialogs, [this] { return On(page).Chart3; });
    QStringList filters;
    QTimer::singleShot(0, [&filters] {
        auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // With no dialog shown, filters stays empty and the comparison below fails.
        if (!shown)
            return;
        EXPECT_EQ(shown->objectName(), QStringLiteral("SaveChartDialog"));
        filters = shown->nameFilters();
        shown->reject();
    });
    own.SaveChart1Click();
    EXPECT_EQ(filters, ChartFileFilters());
    EXPECT_TRUE(filters.contains(QStringLiteral("Images vectorielles SVG (*.svg)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("Documents PDF (*.pdf)")));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "cancelled: nothing asked";
}

// "Exporter..." of each chart page in the formats for publications: SVG and PDF with the chart's texts as
// text, PNG at the resolution the user gives, the chart's size on the screen magnified.
TEST_F(ChartOutputTest, EachChartIsExportedAsSvgPdfAndPngAtAResolution) {
    const int pages[] = {DisplayPage::kFrequencies, DisplayPage::kMap2D, DisplayPage::kMap3D};
    for (const int index : pages) {
        SCOPED_TRACE(index);
        On(page).Notebook2->setCurrentIndex(index);
        QCoreApplication::processEvents();
        const ChartView* chart = On(page).Charts[index];
        const QString name = QStringLiteral("graphique%1").arg(index);

        chooser.answer = ChartFileChoice{dir.filePath(name), static_cast<int>(ChartFileFormat::Svg)};
        On(page).SaveButtons[index]->click();
        QFile svg(dir.filePath(name + ".svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray svgBytes = svg.readAll();
        EXPECT_TRUE(svgBytes.contains("<svg")) << "the chart's SVG";
        EXPECT_TRUE(svgBytes.contains("</text>")) << "its texts as text";

        chooser.answer = ChartFileChoice{dir.filePath(name), static_cast<int>(ChartFileFormat::Pdf)};
        On(page).SaveButtons[index]->click();
        QFile pdf(dir.filePath(name + ".pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        EXPECT_TRUE(dialogs.questions.isEmpty()) << "no resolution for the vector formats";

        chooser.answer = ChartFileChoice{dir.filePath(name), static_cast<int>(ChartFileFormat::Png)};
        dialogs.inputAnswers = {QStringLiteral("300")};
        On(page).SaveButtons[index]->click();
        EXPECT_EQ(dialogs.questions,
                  QStringList{QStringLiteral("Résolution de l'image|Résolution (ppp)\u00a0:")});
        // Cleared so that the next page's vector exports can again check that nothing was asked.
        dialogs.questions.clear();
        QImageReader reader(dir.filePath(name + ".png"));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        // The PNG scales the screen size by the answer over 96: a 480-pixel-wide chart at 300
        // gives lround(1500) = 1500 pixels.
        EXPECT_EQ(image.width(), std::lround(chart->width() * 300 / 96.0));
        EXPECT_EQ(image.height(), std::lround(chart->height() * 300 / 96.0));
        // Dots per metre times 0.0254 gives dots per inch; 300 per inch is about 11811 per metre.
        EXPECT_EQ(qRound(image.dotsPerMeterX() * 0.0254), 300);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'|').toStdString();
}

TEST_F(ChartOutputTest, CopyingPutsAPictureOnTheClipboard) {
    EXPECT_EQ(On(page).chartOutput->obitmap1->text(), QStringLiteral("En image bitmap"));
    EXPECT_EQ(On(page).chartOutput->Asmetafile1->text(), QStringLiteral("En métafichier"));
    On(page).chartOutput->obitmap1->trigger();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), On(page).Chart3->size());
    On(page).chartOutput->Asmetafile1->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data(QStringLiteral("image/emf")).startsWith(QByteArray("\x01\x00\x00\x00", 4)))
        << "an enhanced metafile starts with its header record";
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

TEST_F(ChartOutputTest, ARecordingOfTheTurningMapIsOfferedAndItsTemporaryFileGoes) {
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffprobe is not installed";
    VideoRecording& video = *On(page).video;
    // A file left by an earlier run is not part of the new recording.
    {
        QFile stale(video.TempFile());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("stale");
    }
    // The video button stays off until the animation runs.
    EXPECT_FALSE(On(page).VideoBtn->isEnabled());
    On(page).AnimateBtn->click();
    ASSERT_TRUE(On(page).VideoBtn->isEnabled());
    On(page).VideoBtn->click();
    ASSERT_TRUE(video.IsRecording());
    EXPECT_EQ(window->windowTitle(), QString());
    // Timer3Timer is stepped by hand: the caption goes from empty to the recording text and back.
    video.Timer3Timer();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ENREGISTREMENT\u00a0!"));
    video.Timer3Timer();
    EXPECT_EQ(window->windowTitle(), QString()) << "the caption blinks";
    for (int tick = 0; tick < 30; ++tick) // three seconds of the animation
        page->Timer1Timer();
    const QString kept = dir.filePath("rotation.avi");
    // The next file question is answered with kept, so stopping the recording writes the video
    // there.
    dialogs.fileAnswers.push_back(kept);
    On(page).VideoBtn->click();
    EXPECT_FALSE(video.IsRecording());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro 0.92[*]"));
    EXPECT_FALSE(QFile::exists(video.TempFile()));
    const QString probe = Probe(kept, QStringLiteral("stream=width,height,nb_read_frames"));
    EXPECT_TRUE(probe.contains(QStringLiteral("width=%1").arg(video.FrameSize().width())))
        << probe.toStdString();
    // Reads the number after nb_read_frames=; thirty ticks should give 30 to 32 frames.
    const int frames = probe.section(QStringLiteral("nb_read_frames="), 1).trimmed().toInt();
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 32) << "one frame per repaint of the turning map";
}

TEST_F(ChartOutputTest, CancellingTheSaveLeavesNoVideoAnywhere) {
    VideoRecording& video = *On(page).video;
    On(page).AnimateBtn->click();
    On(page).VideoBtn->click();
    ASSERT_TRUE(video.IsRecording());
    page->Timer1Timer();
    // A null answer cancels the save, and then neither the temporary file nor any .avi in the
    // directory may remain.
    dialogs.fileAnswers.push_back(std::nullopt);
    On(page).VideoBtn->click();
    EXPECT_FALSE(QFile::exists(video.TempFile()));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.avi")}).isEmpty());
}

TEST_F(ChartOutputTest, StoppingTheAnimationStopsTheRecordingFirst) {
    VideoRecording& video = *On(page).video;
    On(page).AnimateBtn->click();
    On(page).VideoBtn->click();
    ASSERT_TRUE(video.IsRecording());
    dialogs.fileAnswers.push_back(dir.filePath("fin.avi"));
    // Clicking Animate while recording first stops the recording, whose file question is answered
    // with fin.avi.
    On(page).AnimateBtn->click();
    EXPECT_FALSE(video.IsRecording());
    EXPECT_FALSE(On(page).VideoBtn->isChecked());
    EXPECT_FALSE(On(page).VideoBtn->isEnabled());
    EXPECT_TRUE(QFile::exists(dir.filePath("fin.avi"))) << "the recording was offered and kept";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessaro 0.92[*]"));
}

TEST_F(ChartOutputTest, ClosingWhileRecordingOffersNothing) {
    VideoRecording& video = *On(page).video;
    On(page).AnimateBtn->click();
    On(page).VideoBtn->click();
    ASSERT_TRUE(video.IsRecording());
    const QString temp = video.TempFile();
    // Cleared so that the window has no unsaved changes to ask about while it is destroyed.
    window->study().Modified = false;
    window.reset(); // no file question is scripted: none may be asked
    EXPECT_FALSE(QFile::exists(temp));
}
