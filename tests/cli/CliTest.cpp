// tessaro-cli end to end, in process: each command on the example study, the exit statuses and messages of
// bad usage and bad input (nothing written then), the JSON results, and the files it writes read back by the
// window's own code.

#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "AtomicFile.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliProject.h"
#include "Console.h"
#include "DecimalFormat.h"
#include "IniFile.h"
#include "JsonWriter.h"
#include "MapComputation.h"
#include "PdfReadBack.h"
#include "ProjectFile.h"
#include "QualityReportMarkup.h"
#include "ScriptedDialogs.h"
#include "SmallDisk.h"
#include "Study.h"
#include "TempFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

#include <sys/stat.h>

namespace {

// The example project in the source tree; later tests rely on it having 60 statements, 20
// participants, the rating variables Importance and Faisabilité, and a Service grouping.
const QString kExample = QStringLiteral(TESSARO_SOURCE_DIR "/examples/centre-de-sante.tsp");
// Folder of CSV and text files that the import command and the import cases read.
const QString kImportData = QStringLiteral(TEST_DATA_DIR "/import");

// What one in-process run left: RunCli's return, standard output as raw bytes since charts and
// JSON may be written there, and standard error decoded as text for message checks.
struct CliRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// Runs the command line inside the test process with two memory buffers as its output and error
// streams. A run therefore starts no child process, and the test reads exactly what a user would
// see.
CliRun runCli(const QStringList& args) {
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Console console{out, err};
    CliRun run;
    run.status = RunCli(args, console);
    run.out = out.data();
    run.err = QString::fromUtf8(err.data());
    return run;
}

// Hidden files count too, so a temporary file left behind by a failed write shows up in the
// "nothing written" checks.
QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Returns an empty array when the file cannot be opened, so a missing output fails the content
// checks instead of stopping the test.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs analyze on the example with "-" as the JSON target, which puts the JSON on standard output,
// plus any extra options. EXPECT is used because ASSERT cannot return a value; on failure the
// returned object is empty, and the caller's later checks fail.
QJsonObject analyzeJson(const QStringList& extra) {
    const CliRun run = runCli(
        QStringList{QStringLiteral("analyze"), kExample, QStringLiteral("--json"), QStringLiteral("-")} +
        extra);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// A table as the JSON holds it: rows of cells.
std::vector<QStringList> jsonTable(const QJsonValue& value) {
    std::vector<QStringList> rows;
    // A cell that is not a JSON string becomes an empty string, so a number never equals grid
    // text.
    for (const QJsonValue row : value.toArray()) {
        QStringList cells;
        for (const QJsonValue cell : row.toArray())
            cells.append(cell.toString());
        rows.push_back(cells);
    }
    return rows;
}

std::vector<QStringList> gridRows(const Grid& grid) {
    std::vector<QStringList> rows;
    // Row 0, the header, is included, so the rows line up with jsonTable's first row; Cells takes
    // the column first.
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c)
            cells.append(grid.Cells(c, r));
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

TEST(TessaroCli, EveryCommandRunsOnTheExampleStudyAndWritesWhatItSays) {
    QTemporaryDir dir;
    // at() puts every output in the test's temporary folder, which is removed with it.
    const auto at = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    struct Case {
        QStringList args;
        QString written;       // the file the command must write, empty for none
        QByteArray startsWith; // its first bytes, or what standard output begins with
    };
    // Each case runs one command and names its output and the bytes it must start with. These
    // include %PDF, <?xml, PNG's signature, the UTF-8 byte order mark before CSV headers, and PK
    // at the start of saved projects. An empty output name means the bytes are checked on standard
    // output instead.
    const Case cases[] = {
        {{"info", kExample}, {}, "file: "},
        {{"analyze", kExample, "--clusters", "6", "--save", at("six.tsp")}, at("six.tsp"), "PK"},
        {{"export", kExample, "--table", "statements", "--output", at("enonces.csv")},
         at("enonces.csv"),
         "\xEF\xBB\xBFNo."},
        {{"export", kExample, "--table", "adjusted", "--clusters", "5", "--output", at("ajuste.htm")},
         at("ajuste.htm"),
         "<"},
        {{"chart", kExample, "--chart", "bar", "--output", at("barres.png")}, at("barres.png"), "\x89PNG"},
        {{"chart", kExample, "--chart", "map2d", "--size", "640x480", "--output", at("carte.jpg")},
         at("carte.jpg"),
         "\xFF\xD8"},
        {{"chart", kExample, "--chart", "map3d", "--variable", "2", "--output", at("carte3d.emf")},
         at("carte3d.emf"),
         QByteArray("\x01\0\0\0", 4)},
        // --format decides whatever the extension; without it the extension does, the vector ones too.
        {{"chart", kExample, "--chart", "bar", "--format", "svg", "--output", at("barres.graphique")},
         at("barres.graphique"),
         "<?xml"},
        {{"chart", kExample, "--chart", "map2d", "--output", at("carte.svg")}, at("carte.svg"), "<?xml"},
        {{"chart", kExample, "--chart", "map3d", "--format", "PDF", "--output", at("carte3d.png")},
         at("carte3d.png"),
         "%PDF"},
        {{"chart", kExample, "--chart", "bar", "--output", at("barres.pdf")}, at("barres.pdf"), "%PDF"},
        {{"chart", kExample, "--chart", "map2d", "--size", "320x240", "--dpi", "300", "--output",
          at("carte300.png")},
         at("carte300.png"),
         "\x89PNG"},
        {{"chart", kExample, "--chart", "pointmap", "--output", at("enonces.svg")},
         at("enonces.svg"),
         "<?xml"},
        {{"chart", kExample, "--chart", "ladder", "--side", "Soins=Importance:Service=Soins", "--side",
          "Direction=Importance:Service=Direction", "--pattern", "Soins,Direction", "--output",
          at("echelle.png")},
         at("echelle.png"),
         "\x89PNG"},
        {{"chart", kExample, "--chart", "gozone", "--side", "Imp=Importance", "--side", "Fai=Faisabilité",
          "--gozone", "Imp,Fai", "--output", at("zones.pdf")},
         at("zones.pdf"),
         "%PDF"},
        {{"export", kExample, "--table", "gozone", "--side", "Imp=Importance", "--side", "Fai=Faisabilité",
          "--gozone", "Imp,Fai", "--output", at("zones.csv")},
         at("zones.csv"),
         "\xEF\xBB\xBFZone,"},
        {{"export", kExample, "--table", "pointmap", "--output", at("carte-enonces.csv")},
         at("carte-enonces.csv"),
         "\xEF\xBB\xBFNo,"},
        {{"cards", kExample, "--output", at("cartes.pdf"), "--grid", "3x4", "--copies", "2",
          "--no-cut-marks"},
         at("cartes.pdf"),
         "%PDF"},
        {{"cards", kExample, "--output", at("avery.pdf"), "--avery"}, at("avery.pdf"), "%PDF"},
        {{"import", "--statements", kImportData + "/statements.csv", "--participants",
          kImportData + "/participants.csv", "--sorts", kImportData + "/sorts.csv", "--ratings",
          kImportData + "/ratings.txt", "--output", at("importe.tsp")},
         at("importe.tsp"),
         "PK"},
        {{"report", kExample, "--output", at("qualite.html")}, at("qualite.html"), "<!DOCTYPE html>"},
        {{"report", kExample, "--output", at("qualite.pdf"), "--locale", "fr_FR"}, at("qualite.pdf"), "%PDF"},
    };
    for (const Case& c : cases) {
        // The trace puts the failing command line into any failure message.
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = runCli(c.args);
        // ASSERT stops at the first failing command, since the later checks read its files.
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // A run may print notes on standard error, but none may contain "error".
        EXPECT_FALSE(run.err.contains(QStringLiteral("error"))) << run.err.toStdString();
        if (c.written.isEmpty()) {
            EXPECT_TRUE(run.out.startsWith(c.startsWith));
            continue;
        }
        // A written file is checked for its first bytes, and standard output must name it.
        EXPECT_TRUE(readFile(c.written).startsWith(c.startsWith));
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QFileInfo(c.written).fileName()))
            << run.out.toStdString();
    }
    EXPECT_EQ(QImageReader(at("carte.jpg")).size(), QSize(640, 480));
    // Without --size, a chart is 800 by 600 pixels.
    EXPECT_EQ(QImageReader(at("barres.png")).size(), QSize(800, 600));
    const QImage at300 = QImageReader(at("carte300.png")).read();
    // The pixel size scales by the dpi over 96: 320 × 300/96 = 1000 and 240 × 300/96 = 750.
    EXPECT_EQ(at300.size(), QSize(1000, 750)) << "320x240 at 300/96";
    // Dots per metre × 0.0254 metres per inch gives dots per inch; without --dpi, the PNG records
    // 96.
    EXPECT_EQ(qRound(at300.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(qRound(QImageReader(at("barres.png")).read().dotsPerMeterX() * 0.0254), 96);
    EXPECT_TRUE(readFile(at("barres.graphique")).contains("</text>")) << "the texts as text";
    const std::vector<PdfPage> pdf = PdfWords(at("barres.pdf"));
    ASSERT_EQ(pdf.size(), 1u);
    // PDF points are 1/72 inch: 800 pixels at 96 per inch are 8.33 inches, which is 600 points.
    EXPECT_NEAR(pdf[0].size.width(), 600, 0.5) << "800 pixels of a 96-dpi screen";
    EXPECT_FALSE(pdf[0].words.empty()) << "the texts as text";
    EXPECT_GE(PdfPageCount(at("qualite.pdf")), 2) << "the quality report's pages";
}

// What --layout writes: every chart the same keys, the bubbles on the maps and the bars on the bar chart,
// all within the picture.
TEST(TessaroCli, ChartLayoutTellsWhereEachChartPlacedItsParts) {
    QTemporaryDir dir;
    struct Case {
        const char* chart;
        const char* size;
        QSize canvas;
        bool bars;
    };
    const Case cases[] = {{"bar", "800x600", {800, 600}, true},
                          {"map2d", "640x480", {640, 480}, false},
                          {"map3d", "800x600", {800, 600}, false}};
    // Layout rectangles are four numbers: x, y, width and height; an array of another length is
    // reported but still read.
    const auto rectOf = [](const QJsonValue& value) {
        const QJsonArray a = value.toArray();
        EXPECT_EQ(a.size(), 4);
        return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const QString picture = dir.filePath(QStringLiteral("%1.png").arg(QLatin1String(c.chart)));
        const QString layout = dir.filePath(QStringLiteral("%1.json").arg(QLatin1String(c.chart)));
        const CliRun run = runCli({QStringLiteral("chart"), kExample, QStringLiteral("--chart"),
                                   QLatin1String(c.chart), QStringLiteral("--size"), QLatin1String(c.size),
                                   QStringLiteral("--output"), picture, QStringLiteral("--layout"), layout});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QFileInfo(layout).fileName()));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(readFile(layout), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const QJsonObject json = document.object();
        // Every key is present for every chart, holding null or an empty array where a chart has
        // nothing of that kind.
        for (const char* key : {"canvas", "plot", "bubbles", "bars", "labels", "legend", "title"})
            EXPECT_TRUE(json.contains(QLatin1String(key))) << key;
        const QJsonArray canvas = json.value(QStringLiteral("canvas")).toArray();
        ASSERT_EQ(canvas.size(), 2);
        // The canvas in the layout and the written picture both match the requested size.
        EXPECT_EQ(QSize(canvas.at(0).toInt(), canvas.at(1).toInt()), c.canvas);
        EXPECT_EQ(QImageReader(picture).size(), c.canvas);
        const QRectF whole(QPointF(0, 0), QSizeF(c.canvas));
        const QRectF plot = rectOf(json.value(QStringLiteral("plot")));
        // The plot area lies wholly inside the picture.
        EXPECT_TRUE(whole.contains(plot));
        // The maps' bubble-size key, within the picture; the bar chart has none.
        const QJsonValue legend = json.value(QStringLiteral("legend"));
        if (c.bars) {
            EXPECT_TRUE(legend.isNull());
        } else {
            EXPECT_TRUE(whole.contains(rectOf(legend)));
        }
        // The bar chart shows its title, the maps hide theirs.
        const QJsonValue title = json.value(QStringLiteral("title"));
        if (c.bars) {
            EXPECT_TRUE(whole.contains(rectOf(title)));
        } else {
            EXPECT_TRUE(title.isNull());
        }

        const QJsonArray bubbles = json.value(QStringLiteral("bubbles")).toArray();
        const QJsonArray bars = json.value(QStringLiteral("bars")).toArray();
        EXPECT_EQ(bubbles.isEmpty(), c.bars);
        EXPECT_EQ(bars.isEmpty(), !c.bars);
        // Colours are lower-case, six-digit hex strings.
        static const QRegularExpression colour(QStringLiteral("^#[0-9a-f]{6}$"));
        for (const QJsonValue& value : bubbles) {
            const QJsonObject bubble = value.toObject();
            EXPECT_FALSE(bubble.value(QStringLiteral("cluster")).toString().isEmpty());
            EXPECT_TRUE(whole.contains(QPointF(bubble.value(QStringLiteral("x")).toDouble(),
                                               bubble.value(QStringLiteral("y")).toDouble())));
            EXPECT_GT(bubble.value(QStringLiteral("radius")).toDouble(), 0.0);
            EXPECT_TRUE(bubble.value(QStringLiteral("value")).isDouble());
            EXPECT_TRUE(colour.match(bubble.value(QStringLiteral("colour")).toString()).hasMatch());
        }
        // Each bubble's area is its value's share of the largest one's, to a pixel of radius.
        double largestValue = 0.0;
        double largestRadius = 0.0;
        // The bubble with the largest value is the reference. Areas scale with value, so radii
        // scale with its square root: a bubble with a quarter of the largest value has half its
        // radius.
        for (const QJsonValue& value : bubbles) {
            const QJsonObject bubble = value.toObject();
            if (bubble.value(QStringLiteral("value")).toDouble() > largestValue) {
                largestValue = bubble.value(QStringLiteral("value")).toDouble();
                largestRadius = bubble.value(QStringLiteral("radius")).toDouble();
            }
        }
        for (const QJsonValue& value : bubbles) {
            const QJsonObject bubble = value.toObject();
            EXPECT_NEAR(bubble.value(QStringLiteral("radius")).toDouble(),
                        largestRadius *
                            std::sqrt(bubble.value(QStringLiteral("value")).toDouble() / largestValue),
                        0.5);
        }
        for (const QJsonValue& value : bars) {
            const QJsonObject bar = value.toObject();
            EXPECT_FALSE(bar.value(QStringLiteral("cluster")).toString().isEmpty());
            EXPECT_TRUE(
                plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(rectOf(bar.value(QStringLiteral("rect")))));
            EXPECT_TRUE(bar.value(QStringLiteral("value")).isDouble());
            EXPECT_TRUE(colour.match(bar.value(QStringLiteral("colour")).toString()).hasMatch());
        }
        const QJsonArray labels = json.value(QStringLiteral("labels")).toArray();
        // Every chart has at least one label.
        EXPECT_FALSE(labels.isEmpty());
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QJsonObject label = labels.at(i).toObject();
            EXPECT_FALSE(label.value(QStringLiteral("text")).toString().isEmpty());
            const QRectF rect = rectOf(label.value(QStringLiteral("rect")));
            EXPECT_TRUE(whole.contains(rect));
            // No two labels of the example's charts overlap.
            for (qsizetype j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(rect.intersects(rectOf(labels.at(j).toObject().value(QStringLiteral("rect")))))
                    << label.value(QStringLiteral("text")).toString().toStdString();
        }
    }
}

TEST(TessaroCli, BadUsageAndBadInputFailWithOneLineAndWriteNothing) {
    QTemporaryDir dir;
    // A copy of the example cut to its first half, for the damaged-file case.
    const QString damaged = dir.filePath(QStringLiteral("abime.tsp"));
    {
        // The inner block closes the file before the runs, so its bytes are on disk.
        QByteArray bytes = readFile(kExample);
        bytes.truncate(bytes.size() / 2);
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // No case creates this file: the final check wants the folder to hold only the damaged
    // project.
    const QString out = dir.filePath(QStringLiteral("sortie.png"));
    const QString missing = dir.filePath(QStringLiteral("absent.tsp"));
    struct Case {
        QStringList args;
        int status;
        const char* says; // a part of the one line on the error stream
    };
    // Each case pairs its arguments with an exit status and a part of its one-line message. Misuse
    // of commands, options and sides expects 2; values, files and outputs that cannot be used
    // expect 1. For example, --size 8000x8000 at --dpi 600 would make 8000 × 600/96 = 50000 pixels
    // a side, and is refused with a message naming the output file.
    const Case cases[] = {
        {{}, 2, "missing command"},
        {{"regroupe", kExample}, 2, "unknown command"},
        {{"analyze", kExample, "--bogus"}, 2, "--bogus"},
        {{"chart", kExample, "--output", out}, 2, "--chart"},
        {{"chart", kExample, "--chart", "camembert", "--output", out}, 1, "camembert"},
        {{"info"}, 2, "info"},
        {{"info", missing}, 1, "absent.tsp"},
        {{"chart", damaged, "--chart", "bar", "--output", out}, 1, "abime.tsp"},
        {{"analyze", kExample, "--clusters", "abc", "--save", dir.filePath("a.tsp")}, 1, "abc"},
        {{"analyze", kExample, "--clusters", "0", "--json", dir.filePath("a.json")}, 1, "--clusters"},
        {{"chart", kExample, "--chart", "bar", "--size", "grand", "--output", out}, 1, "grand"},
        {{"chart", kExample, "--chart", "bar", "--variable", "Coût", "--output", out}, 1, "Coût"},
        {{"chart", kExample, "--chart", "pointmap", "--variable", "1", "--output", out}, 2, "--variable"},
        // The sides and pairs of the comparisons: one that names what the study does not have is a usage
        // error.
        {{"analyze", kExample, "--side", "Imp=Coût", "--json", dir.filePath("a.json")}, 2, "\"Coût\""},
        {{"analyze", kExample, "--side", "Imp=Importance:Métier=Soins", "--json", "-"}, 2, "\"Métier\""},
        {{"analyze", kExample, "--side", "Imp=Importance:Service", "--json", "-"}, 2, "GROUPVAR=VALUE"},
        {{"analyze", kExample, "--side", "Imp=Importance:Service=", "--json", "-"}, 2, "no value"},
        {{"analyze", kExample, "--side", "Imp=Importance:", "--json", "-"}, 2, "--side Imp=Importance:"},
        {{"analyze", kExample, "--side", "=Importance", "--json", "-"}, 2, "no name"},
        {{"analyze", kExample, "--side", "Importance", "--json", "-"}, 2, "no side of that name"},
        {{"analyze", kExample, "--side", "A=Importance", "--side", "A=Faisabilité"},
         2,
         "two sides named \"A\""},
        {{"analyze", kExample, "--side", "Imp=Importance", "--gozone", "Imp,Fai"}, 2, "--gozone Imp,Fai"},
        {{"analyze", kExample, "--side", "Imp=Importance", "--pattern", "Imp"}, 2, "A,B"},
        {{"analyze", kExample, "--pattern", "Imp,Fai"}, 2, "--pattern Imp,Fai"},
        {{"chart", kExample, "--chart", "ladder", "--output", out}, 2, "--pattern A,B"},
        {{"chart", kExample, "--chart", "gozone", "--side", "Imp=Importance", "--output", out},
         2,
         "--gozone X,Y"},
        {{"chart", kExample, "--chart", "bar", "--side", "Imp=Importance", "--output", out}, 2, "--side"},
        {{"chart", kExample, "--chart", "gozone", "--own-scales", "--output", out}, 2, "--own-scales"},
        {{"export", kExample, "--table", "sidemeans", "--output", dir.filePath("m.csv")}, 2, "--side"},
        {{"chart", kExample, "--chart", "bar", "--dpi", "20", "--output", out},
         1,
         "--dpi: 20 is outside 96..600"},
        {{"chart", kExample, "--chart", "bar", "--dpi", "601", "--output", out}, 1, "--dpi"},
        {{"chart", kExample, "--chart", "bar", "--size", "8000x8000", "--dpi", "600", "--output", out},
         1,
         "sortie.png"},
        {{"chart", kExample, "--chart", "bar", "--dpi", "300", "--output", dir.filePath("c.svg")}, 1, "PNG"},
        {{"chart", kExample, "--chart", "bar", "--format", "gif", "--output", out}, 1, "gif"},
        {{"chart", kExample, "--chart", "bar", "--output", dir.filePath("barres.gif")}, 1, ".svg .pdf"},
        {{"export", kExample, "--table", "clusters", "--output", dir.filePath("grappes.csv")},
         1,
         "--clusters"},
        {{"export", kExample, "--table", "statements", "--output", dir.filePath("absent/enonces.csv")},
         1,
         "enonces.csv"},
        {{"cards", kExample, "--grid", "30x2", "--output", dir.filePath("c.pdf")}, 1, "--grid"},
        {{"report", kExample}, 2, "--output"},
        {{"report", kExample, "--output", dir.filePath("qualite.docx")}, 2, ".html .htm .pdf"},
        {{"report", missing, "--output", dir.filePath("qualite.pdf")}, 1, "absent.tsp"},
        {{"import", "--statements", dir.filePath("absent.csv"), "--output", dir.filePath("i.tsp")},
         1,
         "absent.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.says))) << run.err.toStdString();
        // Exactly one newline: the whole failure is a single line.
        EXPECT_EQ(run.err.count(u'\n'), 1) << "one line: " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Only the damaged project remains, so no case wrote output or left a temporary file.
        EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("abime.tsp")}) << "nothing written";
    }
}

TEST(TessaroCli, TheJsonHoldsEveryResultInItsShape) {
    // Seven clusters are asked for, so the cluster counts below are known.
    const QJsonObject json = analyzeJson({QStringLiteral("--clusters"), QStringLiteral("7")});
    const QStringList keys = {"statements",     "participants", "cooccurrence", "similarity",
                              "merge_schedule", "merge_levels", "leaf_order",   "cluster_table",
                              "adjusted_table", "clusters",     "map_clusters", "map2d",
                              "map3d",          "point_map",    "bridging",     "subgroups",
                              "pattern_match",  "go_zone",      "quality",      "timings_ms"};
    // QJsonObject::keys returns the keys sorted, so the expected list is sorted before comparing.
    QStringList sortedKeys = keys;
    sortedKeys.sort();
    EXPECT_EQ(json.keys(), sortedKeys);

    const int n = json["statements"].toInt();
    EXPECT_EQ(n, 60);
    EXPECT_EQ(json["participants"].toInt(), 20);
    for (const char* square : {"cooccurrence", "similarity"}) {
        const QJsonArray rows = json[square].toArray();
        ASSERT_EQ(rows.size(), n) << square;
        for (const QJsonValue row : rows)
            EXPECT_EQ(row.toArray().size(), n) << square;
    }
    const QJsonArray similarity = json["similarity"].toArray();
    // Similarity is 1 on the diagonal and symmetric.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(similarity[i].toArray()[i].toDouble(), 1.0);
        for (int j = 0; j < i; ++j)
            EXPECT_EQ(similarity[i].toArray()[j].toDouble(), similarity[j].toArray()[i].toDouble());
    }
    EXPECT_EQ(json["merge_schedule"].toArray().size(), n);
    EXPECT_EQ(json["merge_schedule"].toArray()[0].toArray().size(), 2);
    const QJsonArray levels = json["merge_levels"].toArray();
    // One merge level fewer than there are statements.
    EXPECT_EQ(levels.size(), n - 1);
    QList<int> leaves;
    for (const QJsonValue leaf : json["leaf_order"].toArray())
        leaves.append(leaf.toInt());
    std::sort(leaves.begin(), leaves.end());
    // value(k) gives 0 past the end, so a short leaf order fails here instead of reading out of
    // range.
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(leaves.value(k), k + 1) << "a permutation of the statements";

    // Seven clusters: a mean row each in the cluster tables; every statement in one of them.
    EXPECT_EQ(jsonTable(json["cluster_table"]).size(), std::size_t(1 + n + 7));
    // 1 + n + 7 is the header, one row per statement and one mean row per cluster: 68 rows for 60
    // statements.
    EXPECT_EQ(jsonTable(json["adjusted_table"]).size(), std::size_t(1 + n + 7));
    const QJsonArray clusters = json["clusters"].toArray();
    ASSERT_EQ(clusters.size(), 7);
    int members = 0;
    for (const QJsonValue cluster : clusters) {
        EXPECT_FALSE(cluster.toObject()["name"].toString().isEmpty());
        EXPECT_EQ(cluster.toObject()["values"].toArray().size(), 3) << "two rating means and the size";
        members += cluster.toObject()["members"].toArray().size();
    }
    // The member counts of the seven clusters add up to the number of statements.
    EXPECT_EQ(members, n);
    EXPECT_EQ(json["map_clusters"].toArray().size(), 7);
    // Both maps place the seven clusters: one row of coordinates per cluster, with two numbers on
    // the 2D map and three on the 3D one.
    for (const auto& [map, dimensions] : {std::pair{"map2d", 2}, std::pair{"map3d", 3}}) {
        const QJsonObject result = json[map].toObject();
        const QJsonArray configuration = result["configuration"].toArray();
        ASSERT_EQ(configuration.size(), 7) << map;
        for (const QJsonValue row : configuration)
            EXPECT_EQ(row.toArray().size(), dimensions) << map;
        EXPECT_GT(result["stress"].toDouble(), 0.0) << map;
        EXPECT_GT(result["iterations"].toInt(), 0) << map;
    }
    EXPECT_FALSE(json["timings_ms"].toObject().isEmpty());
}

// The example's quality figures. Only sorts with a warning are listed, by their participant's name. Every
// valid sorter has an agreement, null only when flagged. The reliabilities use the default splits and seed,
// their correction is 2r / (1 + r), and each rating variable has its own. The map's figures are those of
// "point_map", its r negative. The guide goes from 20 clusters to 2, and each merge of the replay joins the
// clusters the merge schedule names at that step, listed in increasing order and disjoint.
TEST(TessaroCli, TheQualityFiguresAreInTheJson) {
    const QJsonObject json = analyzeJson({QStringLiteral("--clusters"), QStringLiteral("6")});
    const QJsonObject quality = json["quality"].toObject();
    QStringList keys = {"sort_checks",      "individual_to_total",
                        "split_half_sorts", "split_half_ratings",
                        "map_stress",       "map_r",
                        "silhouette",       "replay"};
    // Sorted for the same reason as the result keys.
    keys.sort();
    EXPECT_EQ(quality.keys(), keys);
    const int n = json["statements"].toInt();

    QStringList participants;
    // The "Tous" subgroup gives every participant's name, in the order the agreement list must
    // follow.
    for (const QJsonValue name : json["subgroups"].toObject()["Tous"].toArray())
        participants.append(name.toString());
    for (const QJsonValue check : quality["sort_checks"].toArray()) {
        EXPECT_TRUE(participants.contains(check["participant"].toString()));
        const QJsonArray warnings = check["warnings"].toArray();
        EXPECT_FALSE(warnings.isEmpty()) << "only the sorts that carry a warning";
        for (const QJsonValue warning : warnings)
            EXPECT_FALSE(warning.toString().isEmpty());
    }
    const QJsonArray agreement = quality["individual_to_total"].toArray();
    ASSERT_EQ(agreement.size(), participants.size()) << "every participant of the example sorted";
    for (int p = 0; p < agreement.size(); ++p) {
        const QJsonObject sorter = agreement[p].toObject();
        EXPECT_EQ(sorter["participant"].toString(), participants[p]);
        ASSERT_TRUE(sorter["flagged"].isBool());
        // A null r is allowed only for a flagged sorter.
        if (sorter["r"].isNull()) {
            EXPECT_TRUE(sorter["flagged"].toBool());
        } else {
            EXPECT_GE(sorter["r"].toDouble(), -1.0);
            EXPECT_LE(sorter["r"].toDouble(), 1.0);
        }
    }

    // The correction is checked within 1e-12; for example, mean r = 0.6 must give 1.2 / 1.6 =
    // 0.75.
    auto checkReliability = [](const QJsonObject& reliability, const char* what) {
        EXPECT_EQ(reliability["splits"].toInt(), 100) << what;
        EXPECT_EQ(reliability["seed"].toInt(), 1) << what;
        const double r = reliability["mean_r"].toDouble();
        EXPECT_GT(r, 0.0) << what;
        EXPECT_NEAR(reliability["spearman_brown"].toDouble(), 2.0 * r / (1.0 + r), 1e-12) << what;
    };
    checkReliability(quality["split_half_sorts"].toObject(), "sorts");
    const QJsonObject ratings = quality["split_half_ratings"].toObject();
    // Sorted keys: "Faisabilité" comes before "Importance".
    EXPECT_EQ(ratings.keys(), (QStringList{"Faisabilité", "Importance"}));
    for (const QString& variable : ratings.keys())
        checkReliability(ratings[variable].toObject(), variable.toUtf8().constData());

    EXPECT_EQ(quality["map_stress"].toDouble(), json["point_map"].toObject()["stress"].toDouble());
    EXPECT_LT(quality["map_r"].toDouble(), 0.0) << "statements sorted together lie close";

    const QJsonObject silhouette = quality["silhouette"].toObject();
    const QJsonArray replay = quality["replay"].toArray();
    const QJsonArray schedule = json["merge_schedule"].toArray();
    // 19 entries, since the guide runs k from 20 down to 2.
    ASSERT_EQ(silhouette.size(), 19);
    ASSERT_EQ(replay.size(), 19);
    for (int step = 0; step < replay.size(); ++step) {
        // Step 0 is k = 20, whose merge is row n − k of the schedule: row 40 for 60 statements.
        // Step 18 (k = 2) reads row 58.
        const int k = 20 - step;
        const QJsonObject merge = replay[step].toObject();
        EXPECT_EQ(merge["k"].toInt(), k);
        // A missing width reads as the default 2.0, which fails the ≤ 1 check.
        const double width = silhouette[QString::number(k)].toDouble(2.0);
        EXPECT_GE(width, -1.0) << k;
        EXPECT_LE(width, 1.0) << k;
        const QJsonArray merged = merge["merged"].toArray();
        ASSERT_EQ(merged.size(), 2) << k;
        std::vector<int> both;
        for (int side = 0; side < 2; ++side) {
            const QJsonArray cluster = merged[side].toArray();
            ASSERT_FALSE(cluster.isEmpty()) << k;
            // Each side's first, smallest statement is the one the schedule names for that side.
            EXPECT_EQ(cluster[0].toInt(), schedule[n - k].toArray()[side].toInt()) << k;
            for (int m = 0; m < cluster.size(); ++m) {
                if (m > 0) {
                    EXPECT_LT(cluster[m - 1].toInt(), cluster[m].toInt()) << k;
                }
                both.push_back(cluster[m].toInt());
            }
        }
        std::sort(both.begin(), both.end());
        // No statement is on both sides: once sorted, no two neighbours are equal.
        EXPECT_TRUE(std::adjacent_find(both.begin(), both.end()) == both.end()) << k;
        if (k == 2) {
            EXPECT_EQ(both.size(), std::size_t(n)) << "the last merge joins everything";
        }
    }
}

// The splits' seed and count are the project's own: a project whose options keep others is analysed with
// them.
TEST(TessaroCli, TheQualityFiguresUseTheSeedAndSplitsTheProjectKeeps) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("graine.tsp"));
    {
        // A temporary folder and options file are what OpenProject and SaveProject need for the
        // project's working files.
        TempFolder temp;
        Study study;
        study.TempDir = temp.Path();
        study.OptionsFile = temp.OptionsFile();
        AnalysisState analysis;
        ScriptedDialogs dialogs;
        AnalysisLoadHooks hooks(analysis, dialogs);
        ASSERT_TRUE(OpenProject(study, kExample, dialogs, hooks));
        // The options file is loaded, changed in its Quality section and saved before the project
        // is saved, so the new values travel in the project.
        IniFile options = IniFile::Load(study.OptionsFile);
        options.WriteString(QStringLiteral("Quality"), QStringLiteral("Seed"), QStringLiteral("77"));
        options.WriteString(QStringLiteral("Quality"), QStringLiteral("Splits"), QStringLiteral("12"));
        options.Save(study.OptionsFile);
        ASSERT_TRUE(SaveProject(study, project, dialogs)) << dialogs.messages.join(u'\n').toStdString();
    }
    const CliRun run =
        runCli({QStringLiteral("analyze"), project, QStringLiteral("--json"), QStringLiteral("-")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject quality = QJsonDocument::fromJson(run.out).object()["quality"].toObject();
    const QJsonObject sorts = quality["split_half_sorts"].toObject();
    EXPECT_EQ(sorts["seed"].toInt(), 77);
    EXPECT_EQ(sorts["splits"].toInt(), 12);
    const QJsonObject importance = quality["split_half_ratings"].toObject()["Importance"].toObject();
    EXPECT_EQ(importance["seed"].toInt(), 77);
    EXPECT_EQ(importance["splits"].toInt(), 12);
}

// The report shows the quality figures analyze --json gives for the same project, every sorter, and names
// a merged cluster after the adjusted table of the same analysis where it has exactly its statements.
TEST(TessaroCli, TheReportShowsTheQualityFiguresOfTheJson) {
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("qualite.html"));
    // The C locale makes the report's decimals match FormatTwoDecimals with QLocale::c().
    const CliRun run = runCli({QStringLiteral("report"), kExample, QStringLiteral("--output"), html,
                               QStringLiteral("--locale"), QStringLiteral("C")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString report = QString::fromUtf8(readFile(html));
    const QJsonObject json = analyzeJson({});
    const QJsonObject quality = json["quality"].toObject();
    const QLocale c = QLocale::c();
    // Wraps a figure in the > and < of its cell, so a number that is only part of a longer one
    // does not match.
    const auto two = [&c](const QJsonValue& value) {
        return QStringLiteral(">%1<").arg(FormatTwoDecimals(value.toDouble(), c));
    };
    for (const QJsonValue sorter : quality["individual_to_total"].toArray()) {
        // Names are HTML-escaped, as the report writes them.
        EXPECT_TRUE(
            report.contains(QStringLiteral(">%1<").arg(sorter["participant"].toString().toHtmlEscaped())))
            << sorter["participant"].toString().toStdString();
    }
    const QJsonObject sorts = quality["split_half_sorts"].toObject();
    EXPECT_TRUE(report.contains(two(sorts["mean_r"])));
    EXPECT_TRUE(report.contains(two(sorts["spearman_brown"])));
    for (const QJsonValue variable : quality["split_half_ratings"].toObject())
        EXPECT_TRUE(report.contains(two(variable.toObject()["mean_r"])));
    EXPECT_TRUE(report.contains(two(quality["map_r"])));
    EXPECT_TRUE(
        report.contains(QStringLiteral(">%1<").arg(c.toString(quality["map_stress"].toDouble(), 'f', 3))));

    // Counts the merged sides named after a cluster, so the naming is known to be exercised at
    // least once.
    int named = 0;
    for (const QJsonValue merge : quality["replay"].toArray()) {
        for (const QJsonValue side : merge["merged"].toArray()) {
            std::vector<int> statements;
            for (const QJsonValue number : side.toArray())
                statements.push_back(number.toInt());
            EXPECT_TRUE(report.contains(StatementNumbersText(statements))) << merge["k"].toInt();
            for (const QJsonValue cluster : json["clusters"].toArray()) {
                std::vector<int> members;
                for (const QJsonValue member : cluster["members"].toArray())
                    members.push_back(member.toInt());
                // Replay sides list statements in increasing order, so the members are sorted
                // before comparing.
                std::sort(members.begin(), members.end());
                if (members != statements)
                    continue;
                EXPECT_TRUE(report.contains(
                    QStringLiteral("<b>%1</b> (%2)")
                        .arg(cluster["name"].toString().toHtmlEscaped(), StatementNumbersText(statements))))
                    << merge["k"].toInt();
                ++named;
            }
        }
    }
    EXPECT_GT(named, 0) << "the example's clusters are merged in the replay's last steps";
}

// The statement map of a saved analysis. In the JSON: a place for every statement, a stress between 0 and 1,
// bridging values spanning 0 to 1 and each cluster's the mean of its members', in the order of "clusters".
// Drawn: a point per statement, the clusters' names among the labels, no label on another. Exported: a row
// per statement with its cluster and bridging value.
TEST(TessaroCli, TheStatementMapIsInTheJsonTheChartAndTheTable) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("analyse.tsp"));
    const CliRun analysed =
        runCli({QStringLiteral("analyze"), kExample, QStringLiteral("--clusters"), QStringLiteral("6"),
                QStringLiteral("--save"), saved, QStringLiteral("--json"), QStringLiteral("-")});
    ASSERT_EQ(analysed.status, 0) << analysed.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(analysed.out).object();
    const int n = json["statements"].toInt();
    const QJsonObject pointMap = json["point_map"].toObject();
    // The statement map uses the ordinal method.
    EXPECT_EQ(pointMap["method"].toString(), QStringLiteral("ordinal"));
    const QJsonArray coordinates = pointMap["coordinates"].toArray();
    ASSERT_EQ(coordinates.size(), n);
    for (const QJsonValue place : coordinates) {
        ASSERT_EQ(place.toArray().size(), 2);
        EXPECT_TRUE(place.toArray()[0].isDouble() && place.toArray()[1].isDouble());
    }
    EXPECT_GT(pointMap["stress"].toDouble(), 0.0);
    EXPECT_LT(pointMap["stress"].toDouble(), 1.0);
    EXPECT_GT(pointMap["iterations"].toInt(), 0);
    EXPECT_GE(pointMap["starts"].toInt(), 1);
    EXPECT_TRUE(pointMap["seed"].isDouble());

    const QJsonObject bridging = json["bridging"].toObject();
    std::vector<double> values;
    for (const QJsonValue value : bridging["statements"].toArray())
        values.push_back(value.toDouble(-1.0));
    ASSERT_EQ(values.size(), std::size_t(n));
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), 0.0);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 1.0);
    const QJsonArray clusters = json["clusters"].toArray();
    const QJsonArray clusterBridging = bridging["clusters"].toArray();
    ASSERT_EQ(clusterBridging.size(), clusters.size());
    // clusterOf[i] holds the cluster name of statement i + 1, filled from the members' 1-based
    // numbers, for the table check below.
    QStringList clusterOf(n);
    for (int c = 0; c < clusters.size(); ++c) {
        const QString name = clusters[c].toObject()["name"].toString();
        EXPECT_EQ(clusterBridging[c].toObject()["name"].toString(), name);
        double sum = 0.0;
        const QJsonArray members = clusters[c].toObject()["members"].toArray();
        for (const QJsonValue member : members) {
            sum += values[static_cast<std::size_t>(member.toInt() - 1)];
            clusterOf[member.toInt() - 1] = name;
        }
        // Each cluster's value is the mean of its members' bridging values.
        EXPECT_NEAR(clusterBridging[c].toObject()["value"].toDouble(), sum / members.size(), 1e-12) << c;
    }

    const QString picture = dir.filePath(QStringLiteral("enonces.png"));
    const QString layout = dir.filePath(QStringLiteral("enonces.json"));
    CliRun run =
        runCli({QStringLiteral("chart"), saved, QStringLiteral("--chart"), QStringLiteral("pointmap"),
                QStringLiteral("--output"), picture, QStringLiteral("--layout"), layout});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // The chart takes the default 800 by 600.
    EXPECT_EQ(QImageReader(picture).size(), QSize(800, 600));
    const QJsonObject placed = QJsonDocument::fromJson(readFile(layout)).object();
    // The statement map has neither a size key nor a title.
    EXPECT_TRUE(placed["legend"].isNull());
    EXPECT_TRUE(placed["title"].isNull());
    QStringList points;
    for (const QJsonValue bubble : placed["bubbles"].toArray())
        points.append(bubble.toObject()["cluster"].toString());
    QStringList numbers;
    for (int i = 1; i <= n; ++i)
        numbers.append(QString::number(i));
    // Bubbles follow statement order, each named by its number.
    EXPECT_EQ(points, numbers) << "one point per statement, labelled with its number";
    std::vector<std::pair<QString, QRectF>> labels;
    for (const QJsonValue label : placed["labels"].toArray()) {
        const QJsonArray r = label.toObject()["rect"].toArray();
        labels.emplace_back(label.toObject()["text"].toString(),
                            QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()));
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(labels[i].second)) << labels[i].first.toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(labels[i].second.intersects(labels[j].second))
                << labels[i].first.toStdString() << " / " << labels[j].first.toStdString();
    }
    for (const QJsonValue cluster : clusters) {
        const QString name = cluster.toObject()["name"].toString();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.first == name; }))
            << name.toStdString();
    }

    run = runCli({QStringLiteral("export"), saved, QStringLiteral("--table"), QStringLiteral("pointmap"),
                  QStringLiteral("--locale"), QStringLiteral("C"), QStringLiteral("--output"),
                  dir.filePath(QStringLiteral("carte.tab"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray bytes = readFile(dir.filePath(QStringLiteral("carte.tab")));
    // The file starts with the UTF-8 byte order mark, which mid(3) skips.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    // The file ends with CRLF, so splitting leaves one empty last piece.
    ASSERT_EQ(rows.takeLast(), QString());
    ASSERT_EQ(rows.size(), n + 1);
    // The extension picks the separator: tabs for this .tab file, commas for the .csv outputs
    // above.
    EXPECT_EQ(rows[0], QStringLiteral("No\tÉnoncé\tx\ty\tGrappe\tPont"));
    for (int i = 0; i < n; ++i) {
        const QStringList cells = rows[i + 1].split(u'\t');
        ASSERT_EQ(cells.size(), 6) << rows[i + 1].toStdString();
        EXPECT_EQ(cells[0], QString::number(i + 1));
        EXPECT_FALSE(cells[1].isEmpty());
        EXPECT_EQ(cells[4], clusterOf[i]) << i;
        // Bridging values are written to two decimals, hence 0.005 of slack.
        EXPECT_NEAR(cells[5].toDouble(), values[static_cast<std::size_t>(i)], 0.005 + 1e-9) << i;
    }
}

namespace {

// The sides of the example: the two rating variables as everyone rated them, and "Importance" as two of its
// services rated it.
const QStringList kSides = {"--side", "Imp=Importance",
                            "--side", "Fai=Faisabilité",
                            "--side", "Soins=Importance:Service=Soins",
                            "--side", "Direction=Importance:Service=Direction"};

// A mean as the JSON holds it: NaN for null.
double jsonMean(const QJsonValue& value) {
    // NaN for null, so pearson drops that pair through its isfinite test.
    return value.isNull() ? std::nan("") : value.toDouble();
}

// Pearson's r over the pairs that have both values; none below 3 pairs or without spread.
std::optional<double> pearson(const std::vector<double>& a, const std::vector<double>& b) {
    // Example: a = {1, 2, 3} and b = {2, 4, 6} give means 2 and 4, sab = 4, saa = 2, sbb = 8, and
    // r = 4 / √16 = 1.
    std::vector<std::pair<double, double>> pairs;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::isfinite(a[i]) && std::isfinite(b[i]))
            pairs.emplace_back(a[i], b[i]);
    // Fewer than three complete pairs give no r, matching a null in the JSON.
    if (pairs.size() < 3)
        return std::nullopt;
    double ma = 0.0, mb = 0.0;
    for (const auto& [x, y] : pairs) {
        ma += x / pairs.size();
        mb += y / pairs.size();
    }
    double sab = 0.0, saa = 0.0, sbb = 0.0;
    for (const auto& [x, y] : pairs) {
        sab += (x - ma) * (y - mb);
        saa += (x - ma) * (x - ma);
        sbb += (y - mb) * (y - mb);
    }
    // Sums of squares under 1e-12 count as no spread, where r would divide by zero.
    if (saa < 1e-12 || sbb < 1e-12)
        return std::nullopt;
    return sab / std::sqrt(saa * sbb);
}

void expectR(const QJsonValue& r, const std::vector<double>& a, const std::vector<double>& b) {
    const std::optional<double> expected = pearson(a, b);
    // The JSON's r must be null exactly when no r can be computed from the means; otherwise it
    // lies in [−1, 1] and matches within 1e-9.
    ASSERT_EQ(r.isNull(), !expected.has_value());
    if (expected) {
        EXPECT_GE(r.toDouble(), -1.0);
        EXPECT_LE(r.toDouble(), 1.0);
        EXPECT_NEAR(r.toDouble(), *expected, 1e-9);
    }
}

// Above a split line: strictly, a mean on the line (to rounding) is not.
bool above(double value, double line) {
    // The tolerance scales with the line: with a line at 3.5, a value must exceed it by more than
    // 3.5e-9, and a value equal to the mean is not above.
    return value - line > 1e-9 * std::max(1.0, std::fabs(line));
}

} // namespace

// The comparisons asked on the command line, in the JSON: the participants of each subgroup, a pattern match
// per pair whose cluster means match the adjusted table's where everyone rated, and a go-zone whose quadrants
// follow the statements' places against the means; r in [−1, 1] as computed again from the means, or null.
TEST(TessaroCli, TheComparisonsAskedAreInTheJson) {
    const QJsonObject json = analyzeJson(
        QStringList{"--clusters", "6"} + kSides +
        QStringList{"--pattern", "Soins,Direction", "--pattern", "Imp,Fai", "--gozone", "Imp,Fai"});
    const QJsonObject subgroups = json["subgroups"].toObject();
    // The subgroups are those the sides name, plus "Tous" for everyone, with the keys sorted.
    EXPECT_EQ(subgroups.keys(), (QStringList{"Service=Direction", "Service=Soins", "Tous"}));
    EXPECT_EQ(subgroups["Tous"].toArray().size(), 20);
    EXPECT_EQ(subgroups["Service=Soins"].toArray().size(), 11);
    const QJsonArray direction = subgroups["Service=Direction"].toArray();
    ASSERT_EQ(direction.size(), 4);
    EXPECT_EQ(direction[0].toString(), QStringLiteral("Hélène Tremblay"));
    // Every Soins member is in Tous, and none is in Direction.
    for (const QJsonValue name : subgroups["Service=Soins"].toArray()) {
        EXPECT_TRUE(subgroups["Tous"].toArray().contains(name));
        EXPECT_FALSE(direction.contains(name));
    }

    const QJsonArray clusters = json["clusters"].toArray();
    const QJsonArray patterns = json["pattern_match"].toArray();
    ASSERT_EQ(patterns.size(), 2);
    // The expected names of the two pairs, in the order given on the command line.
    const std::pair<const char*, const char*> sides[] = {{"Soins", "Direction"}, {"Imp", "Fai"}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QJsonObject pattern = patterns[p].toObject();
        EXPECT_EQ(pattern["left"].toString(), QLatin1String(sides[p].first));
        EXPECT_EQ(pattern["right"].toString(), QString::fromUtf8(sides[p].second));
        const QJsonArray rows = pattern["clusters"].toArray();
        ASSERT_EQ(rows.size(), clusters.size());
        std::vector<double> left, right;
        for (int c = 0; c < rows.size(); ++c) {
            const QJsonObject row = rows[c].toObject();
            EXPECT_EQ(row["name"].toString(), clusters[c].toObject()["name"].toString());
            left.push_back(jsonMean(row["left"]));
            right.push_back(jsonMean(row["right"]));
            const int members = clusters[c].toObject()["members"].toArray().size();
            // toInt(-1) makes a missing count fail.
            EXPECT_EQ(row["n_left"].toInt(-1), members) << "every statement rated";
            EXPECT_EQ(row["n_right"].toInt(-1), members);
            // Everyone's means are the adjusted table's cluster means, which it shows to two decimals.
            if (p == 1) {
                // Pair 1 is Imp,Fai, the two variables as everyone rated them, so its means
                // compare with the cluster's first two values.
                const QJsonArray values = clusters[c].toObject()["values"].toArray();
                EXPECT_NEAR(left.back(), values[0].toDouble(), 0.005 + 1e-9) << c;
                EXPECT_NEAR(right.back(), values[1].toDouble(), 0.005 + 1e-9) << c;
            }
        }
        expectR(pattern["r"], left, right);
    }

    const QJsonArray zones = json["go_zone"].toArray();
    ASSERT_EQ(zones.size(), 1);
    const QJsonObject zone = zones[0].toObject();
    EXPECT_EQ(zone["x"].toString(), QStringLiteral("Imp"));
    EXPECT_EQ(zone["y"].toString(), QStringLiteral("Fai"));
    const double xMean = zone["x_mean"].toDouble();
    const double yMean = zone["y_mean"].toDouble();
    const QJsonArray statements = zone["statements"].toArray();
    ASSERT_EQ(statements.size(), 60);
    std::vector<double> xs, ys;
    std::map<QString, int> counts;
    for (int i = 0; i < statements.size(); ++i) {
        const QJsonObject s = statements[i].toObject();
        EXPECT_EQ(s["no"].toInt(), i + 1);
        const double x = s["x"].toDouble();
        const double y = s["y"].toDouble();
        xs.push_back(x);
        ys.push_back(y);
        // Quadrant rule: above both means is go, above on x only is x, above on y only is y, and
        // anything else is none.
        const QString expected =
            above(x, xMean) ? (above(y, yMean) ? "go" : "x") : (above(y, yMean) ? "y" : "none");
        EXPECT_EQ(s["zone"].toString(), expected) << i + 1;
        ++counts[expected];
    }
    // The means are the plain means of the 60 statements' places.
    EXPECT_NEAR(xMean, std::accumulate(xs.begin(), xs.end(), 0.0) / 60, 1e-9);
    EXPECT_NEAR(yMean, std::accumulate(ys.begin(), ys.end(), 0.0) / 60, 1e-9);
    // The example has statements in both the go and the none quadrants.
    EXPECT_GT(counts["go"], 0);
    EXPECT_GT(counts["none"], 0);
    expectR(zone["r"], xs, ys);
}

// Without sides on the command line the project's are used; the example keeps none: only « Tous ».
TEST(TessaroCli, WithoutSidesTheProjectsComparisonsAreUsed) {
    const QJsonObject json = analyzeJson({});
    EXPECT_EQ(json["subgroups"].toObject().keys(), QStringList{"Tous"});
    EXPECT_TRUE(json["pattern_match"].isArray());
    EXPECT_TRUE(json["pattern_match"].toArray().isEmpty());
    EXPECT_TRUE(json["go_zone"].toArray().isEmpty());
}

// The ladder graph and the go-zone of a saved analysis: a picture and a layout with one bubble per drawn
// point (both ends of each cluster's line; each statement), every name once at each end of the ladder, the
// quadrants' names on the go-zone, no label on another. The go-zone's table lists the statements quadrant by
// quadrant, as the JSON places them.
TEST(TessaroCli, TheLadderAndTheGoZoneAreDrawnAndExported) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("analyse.tsp"));
    // The saved analysis gives each chart the same six clusters.
    ASSERT_EQ(runCli({"analyze", kExample, "--clusters", "6", "--save", saved}).status, 0);
    struct Case {
        QStringList args;
        int bubbles;
    };
    // Twelve bubbles on a ladder, for both ends of six cluster lines; sixty on the go-zone, one
    // per statement.
    const Case cases[] = {
        {QStringList{"--chart", "ladder", "--pattern", "Soins,Direction"}, 12},
        {QStringList{"--chart", "ladder", "--pattern", "Imp,Fai", "--own-scales"}, 12},
        {QStringList{"--chart", "gozone", "--gozone", "Imp,Fai"}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString picture = dir.filePath(QStringLiteral("comparaison.png"));
        const QString layout = dir.filePath(QStringLiteral("comparaison.json"));
        const CliRun run =
            runCli(QStringList{"chart", saved, "--output", picture, "--layout", layout} + kSides + c.args);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << "no warning: " << run.err.toStdString();
        EXPECT_EQ(QImageReader(picture).size(), QSize(800, 600));
        const QJsonObject placed = QJsonDocument::fromJson(readFile(layout)).object();
        const QJsonArray bubbles = placed["bubbles"].toArray();
        EXPECT_EQ(bubbles.size(), c.bubbles);
        EXPECT_TRUE(placed["bars"].toArray().isEmpty());
        // A title rectangle rather than null, because the title carries r.
        EXPECT_TRUE(placed["title"].isArray()) << "r is in the title";
        std::map<QString, int> names;
        for (const QJsonValue bubble : bubbles) {
            const QJsonObject b = bubble.toObject();
            EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(QPointF(b["x"].toDouble(), b["y"].toDouble())));
            EXPECT_GT(b["radius"].toDouble(), 0.0);
            ++names[b["cluster"].toString()];
        }
        std::vector<std::pair<QString, QRectF>> labels;
        for (const QJsonValue label : placed["labels"].toArray()) {
            const QJsonArray r = label.toObject()["rect"].toArray();
            labels.emplace_back(label.toObject()["text"].toString(),
                                QRectF(r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()));
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(QRectF(0, 0, 800, 600).contains(labels[i].second)) << labels[i].first.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(labels[i].second.intersects(labels[j].second))
                    << labels[i].first.toStdString() << " / " << labels[j].first.toStdString();
        }
        const auto labelled = [&](const QString& text) {
            return std::count_if(labels.begin(), labels.end(),
                                 [&](const auto& l) { return l.first == text; });
        };
        // On a ladder, each of the six clusters is drawn and labelled once at each end.
        if (c.bubbles == 12) {
            EXPECT_EQ(names.size(), 6u);
            for (const auto& [name, count] : names) {
                EXPECT_EQ(count, 2) << name.toStdString();
                EXPECT_EQ(labelled(name), 2) << name.toStdString();
            }
        } else {
            EXPECT_EQ(names.size(), 60u) << "one point per statement, labelled with its number";
            for (const QString& quadrant :
                 {QStringLiteral("Go"), QStringLiteral("Imp seulement"), QStringLiteral("Fai seulement"),
                  QStringLiteral("Ni l'un ni l'autre")})
                EXPECT_EQ(labelled(quadrant), 1) << quadrant.toStdString();
        }
    }

    const QString table = dir.filePath(QStringLiteral("zones.tab"));
    // The go-zone is asked for as Fai,Imp, so x is Fai: "x" maps to "Fai seulement", and the
    // table's columns run Fai then Imp.
    CliRun run =
        runCli(QStringList{"export", saved, "--table", "gozone", "--locale", "C", "--output", table} +
               kSides + QStringList{"--gozone", "Fai,Imp"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray bytes = readFile(table);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(rows.takeLast(), QString());
    ASSERT_EQ(rows.size(), 61);
    EXPECT_EQ(rows[0], QStringLiteral("Zone\tNo\tÉnoncé\tFai\tImp"));
    // The zones come from a separate JSON run with the same sides and pair.
    const QJsonObject json =
        analyzeJson(QStringList{"--clusters", "6"} + kSides + QStringList{"--gozone", "Fai,Imp"});
    const std::map<QString, QString> zoneNames = {
        {"go", "Go"}, {"x", "Fai seulement"}, {"y", "Imp seulement"}, {"none", "Ni l'un ni l'autre"}};
    // The table's quadrant order: Go, Fai only, Imp only, then neither.
    const QStringList order = {"Go", "Fai seulement", "Imp seulement", "Ni l'un ni l'autre"};
    std::map<int, QString> zoneOf;
    for (const QJsonValue s : json["go_zone"].toArray()[0].toObject()["statements"].toArray())
        zoneOf[s.toObject()["no"].toInt()] = zoneNames.at(s.toObject()["zone"].toString());
    int lastOrder = 0;
    for (int i = 1; i <= 60; ++i) {
        const QStringList cells = rows[i].split(u'\t');
        ASSERT_EQ(cells.size(), 5) << rows[i].toStdString();
        EXPECT_EQ(cells[0], zoneOf[cells[1].toInt()]) << rows[i].toStdString();
        // The quadrant index never goes down, so the rows come grouped by quadrant in that order.
        EXPECT_GE(order.indexOf(cells[0]), lastOrder) << "quadrant by quadrant, Go first";
        lastOrder = static_cast<int>(order.indexOf(cells[0]));
        EXPECT_FALSE(cells[2].isEmpty());
    }

    // The header, a row per statement, per cluster, or per cluster and r.
    const std::pair<const char*, int> tables[] = {
        {"sidemeans", 61}, {"sideclusters", 7}, {"patternmatch", 8}};
    // 61 is the header plus 60 statements, 7 the header plus 6 clusters, and 8 the header, 6
    // clusters and the r row.
    for (const auto& [name, count] : tables) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QStringLiteral("%1.csv").arg(QLatin1String(name)));
        run = runCli(QStringList{"export", saved, "--table", QLatin1String(name), "--output", out} + kSides +
                     QStringList{"--pattern", "Soins,Direction"});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        // mid(3) skips the byte order mark.
        QStringList lines = QString::fromUtf8(readFile(out).mid(3)).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.takeLast(), QString());
        EXPECT_EQ(lines.size(), count);
    }
}

TEST(TessaroCli, TablesAreInTheEnvironmentsLocaleUnlessALocaleIsNamed) {
    // Takes the first row with an empty first cell and more than two cells, read as a mean row,
    // and returns its third cell, a mean written in the table's locale.
    const auto meanOfFirstCluster = [](const QJsonObject& json) {
        for (const QStringList& row : jsonTable(json["cluster_table"]))
            if (row.value(0).isEmpty() && row.size() > 2)
                return row.value(2);
        return QString();
    };
    // Without --locale, the system locale's decimal point is used.
    EXPECT_TRUE(meanOfFirstCluster(analyzeJson({})).contains(QLocale::system().decimalPoint()));
    EXPECT_TRUE(meanOfFirstCluster(analyzeJson({QStringLiteral("--locale"), QStringLiteral("fr_FR")}))
                    .contains(u','));
    EXPECT_TRUE(
        meanOfFirstCluster(analyzeJson({QStringLiteral("--locale"), QStringLiteral("C")})).contains(u'.'));
}

// The tool itself, started as a user starts it: the environment names the locale.
TEST(TessaroCli, TheEnvironmentsLocaleWritesEveryNumberOfAFileSavedUnderAnother) {
    QTemporaryDir dir;
    // The project is saved under fr_FR, so its stored numbers use commas whatever locale reads it
    // later.
    const QString french = dir.filePath(QStringLiteral("fr.tsp"));
    ASSERT_EQ(runCli({QStringLiteral("analyze"), kExample, QStringLiteral("--clusters"), QStringLiteral("6"),
                      QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("--save"), french})
                  .status,
              0);
    const QString output = dir.filePath(QStringLiteral("ajuste.htm"));
    const std::pair<const char*, QChar> environments[] = {{"C.UTF-8", u'.'}, {"fr_FR.UTF-8", u','}};
    for (const auto& [name, separator] : environments) {
        // The real executable, started with LC_ALL set, so the locale comes from the environment
        // as it does for a user.
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(name));
        cli.setProcessEnvironment(environment);
        cli.start(QStringLiteral(TESSARO_CLI_PATH),
                  {QStringLiteral("export"), french, QStringLiteral("--table"), QStringLiteral("adjusted"),
                   QStringLiteral("--output"), output});
        // Two minutes at most per run.
        ASSERT_TRUE(cli.waitForFinished(120000)) << name;
        ASSERT_EQ(cli.exitCode(), 0) << name << ": " << cli.readAllStandardError().toStdString();
        const QString text = QString::fromUtf8(readFile(output));
        // Statement rows as read, mean rows as computed again on opening: one separator.
        const QChar other = separator == u'.' ? u',' : u'.';
        // Matches a digit, the mark, then two digits; the backslash keeps a dot literal.
        const QRegularExpression wrong(QStringLiteral("\\d\\%1\\d\\d").arg(other));
        const QRegularExpression right(QStringLiteral("\\d\\%1\\d\\d").arg(separator));
        EXPECT_TRUE(text.contains(right)) << name;
        // Under either environment, no number shows the other mark, whichever row it comes from.
        EXPECT_FALSE(text.contains(wrong)) << name << ": " << text.left(400).toStdString();
    }
}

TEST(TessaroCli, InfoListsTheRatingsTheMeansCannotTakeAsTyped) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scores.tsp"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // A hand-written project in sections, with CRLF line ends: two statements, one
        // participant, one sort, and a ratings section in which one score is out of range and one
        // is not whole.
        out.write("[STATEMENTS]\r\nA\r\nB\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tAnne\tG\r\n"
                  "[SORTING]\r\nAnne\t1\xFF"
                  "2\r\n[RATING]\r\n1\tPriorite\r\n1\t1\t-2147483648\r\n1\t2\t3,5\r\n"
                  "[END]\r\n");
    }
    const CliRun run = runCli({QStringLiteral("info"), file});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // info lists each problem rating with its participant, statement and variable.
    EXPECT_TRUE(
        out.contains(QStringLiteral("ratings not whole numbers: 1\n  Anne, statement 2, Priorite: 3,5\n")))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("ratings out of range: 1\n  Anne, statement 1, Priorite: -2147483648\n")))
        << out.toStdString();
    // The range warning goes to standard error.
    EXPECT_TRUE(run.err.contains(QStringLiteral("1 score(s) de ce projet sont hors de la plage de 1 à 5")))
        << run.err.toStdString();
}

TEST(TessaroCli, AFailedClassicalStartOfAMapIsAWarning) {
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Console console{out, err};
    CliDialogs dialogs(console);
    CliProject project(kExample, dialogs);
    // The length of standard error after opening, so only the engine's output is compared.
    const qsizetype before = err.data().size();
    // Beyond what the start's work matrix can hold: the engine says "Error" and goes on.
    project.analysis->maps.Map2DEngine.Execute(T2dMatrix(50000, 0), 2, 1e-6, 10);
    // The engine's failure becomes one warning line on standard error.
    EXPECT_EQ(QString::fromUtf8(err.data().mid(before)),
              QStringLiteral("warning: ") + kClassicalStartError + u'\n');
}

TEST(TessaroCli, TheBusinessCardSheetIsPrintedOnLetterPaper) {
    QTemporaryDir dir;
    const QString avery = dir.filePath(QStringLiteral("avery.pdf"));
    ASSERT_EQ(runCli({QStringLiteral("cards"), kExample, QStringLiteral("--output"), avery,
                      QStringLiteral("--avery")})
                  .status,
              0);
    const std::vector<PdfPage> pages = PdfWords(avery);
    ASSERT_FALSE(pages.empty());
    for (const PdfPage& page : pages) {
        // A PDF point is 1/72 inch: 8.5 × 72 = 612 and 11 × 72 = 792.
        EXPECT_NEAR(page.size.width(), 612.0, 0.5) << "8.5 inches";
        EXPECT_NEAR(page.size.height(), 792.0, 0.5) << "11 inches";
    }
}

TEST(TessaroCli, BothClusterTablesKeepTheirLookInHtml) {
    QTemporaryDir dir;
    // Both the plain and the adjusted cluster tables, each cut into five clusters.
    for (const char* table : {"clusters", "adjusted"}) {
        SCOPED_TRACE(table);
        const QString html = dir.filePath(QStringLiteral("%1.htm").arg(QLatin1String(table)));
        ASSERT_EQ(
            runCli({QStringLiteral("export"), kExample, QStringLiteral("--table"), QLatin1String(table),
                    QStringLiteral("--clusters"), QStringLiteral("5"), QStringLiteral("--output"), html})
                .status,
            0);
        const QString text = QString::fromUtf8(readFile(html));
        // Bands, the bold right-aligned mean rows, a line between clusters.
        EXPECT_TRUE(text.contains(QStringLiteral("background-color:#e0ebf5")))
            << text.left(600).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("text-align:right;font-weight:bold;background-color:")));
        EXPECT_TRUE(text.contains(QStringLiteral("border-top:2px solid #000")));
    }
}

TEST(TessaroCli, ASavedAnalysisReopensInTheWindowsCodeToTheSameTables) {
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("analyse.tsp"));
    const QString json = dir.filePath(QStringLiteral("analyse.json"));
    // The same run writes the project and the JSON, so both hold one analysis.
    const CliRun run =
        runCli({QStringLiteral("analyze"), kExample, QStringLiteral("--clusters"), QStringLiteral("6"),
                QStringLiteral("--save"), saved, QStringLiteral("--json"), json});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject results = QJsonDocument::fromJson(readFile(json)).object();

    // The window's own loading code reopens the file, with a temporary folder and options file.
    TempFolder temp;
    Study study;
    study.TempDir = temp.Path();
    study.OptionsFile = temp.OptionsFile();
    AnalysisState analysis;
    ScriptedDialogs dialogs;
    AnalysisLoadHooks hooks(analysis, dialogs);
    ASSERT_TRUE(OpenProject(study, saved, dialogs, hooks)) << dialogs.messages.join(u'\n').toStdString();
    // No message means the file opened without warnings.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(study.ClusterTablePresent);
    EXPECT_TRUE(study.AdjustedTablePresent);
    // The grids, header included, equal the JSON tables cell for cell.
    EXPECT_EQ(gridRows(study.CGrid), jsonTable(results["cluster_table"]));
    EXPECT_EQ(gridRows(study.CGrid2), jsonTable(results["adjusted_table"]));
    EXPECT_EQ(study.SGrid.RowCount() - 1, results["statements"].toInt());
}

TEST(TessaroCli, ImportRefusesASortThatMissesAStatementNamingItsLine) {
    QTemporaryDir dir;
    QByteArray sorts = readFile(kImportData + QStringLiteral("/sorts.csv"));
    // Hélène's second row (file line 3) places statement 3; without it her sort misses it.
    QList<QByteArray> lines = sorts.split('\n');
    // Checks that the third line is the expected one before removing it.
    ASSERT_TRUE(lines[2].startsWith("H\xC3\xA9l\xC3\xA8ne,3"));
    lines.removeAt(2);
    const QString sortsFile = dir.filePath(QStringLiteral("tris.csv"));
    QFile file(sortsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    file.close();

    const QString output = dir.filePath(QStringLiteral("nouveau.tsp"));
    const CliRun run = runCli({QStringLiteral("import"), QStringLiteral("--statements"),
                               kImportData + QStringLiteral("/statements.csv"), QStringLiteral("--sorts"),
                               sortsFile, QStringLiteral("--output"), output});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("tris.csv, ligne 2"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("3"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

TEST(TessaroCli, AnImportedStudyGoesStraightIntoTheAnalysis) {
    QTemporaryDir dir;
    const QString imported = dir.filePath(QStringLiteral("importe.tsp"));
    CliRun run = runCli({QStringLiteral("import"), QStringLiteral("--statements"),
                         kImportData + QStringLiteral("/statements.csv"), QStringLiteral("--participants"),
                         kImportData + QStringLiteral("/participants.csv"), QStringLiteral("--sorts"),
                         kImportData + QStringLiteral("/sorts.csv"), QStringLiteral("--ratings"),
                         kImportData + QStringLiteral("/ratings.txt"), QStringLiteral("--output"), imported});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Two clusters of the five imported statements.
    run = runCli({QStringLiteral("analyze"), imported, QStringLiteral("--clusters"), QStringLiteral("2"),
                  QStringLiteral("--json"), QStringLiteral("-")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(json["statements"].toInt(), 5);
    EXPECT_EQ(json["participants"].toInt(), 3);
    EXPECT_EQ(json["clusters"].toArray().size(), 2);
    // The imported ratings are in the cluster means: "Priorité" and "Faisabilité", then the size.
    EXPECT_EQ(json["clusters"].toArray()[0].toObject()["values"].toArray().size(), 3);
    const QStringList header = jsonTable(json["cluster_table"]).front();
    EXPECT_TRUE(header.contains(QStringLiteral("Priorité"))) << header.join(u'|').toStdString();
}

namespace {

// One name per case in checkWritesThatFailKeepTheOldFiles, which checks each of them.
const char* const kEarlierFiles[] = {"six.tsp",    "six.json",  "importe.tsp", "enonces.csv", "enonces.xlsx",
                                     "barres.png", "carte.wmf", "cartes.pdf",  "qualite.pdf", "qualite.html"};

// Writes a marker text under each name at place; an ASSERT here ends only this helper, not the
// calling test.
void putEarlierFiles(const std::function<QString(const QString&)>& place) {
    for (const char* name : kEarlierFiles) {
        QFile file(place(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's earlier file");
    }
}

// Each command that writes, on a disk that fills up: exit status 1, one line that says why, and the file that
// was there byte for byte. `place` is where the command writes.
void checkWritesThatFailKeepTheOldFiles(const std::function<QString(const QString&)>& place) {
    // The system's text for a full device, in the local encoding, is expected in each message.
    const QString disk = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString importData = kImportData;
    struct Case {
        QString file;
        QStringList args;
    };
    const Case cases[] = {
        {"six.tsp", {"analyze", kExample, "--clusters", "6", "--save", place("six.tsp")}},
        {"six.json", {"analyze", kExample, "--clusters", "6", "--json", place("six.json")}},
        {"importe.tsp",
         {"import", "--statements", importData + "/statements.csv", "--output", place("importe.tsp")}},
        {"enonces.csv", {"export", kExample, "--table", "statements", "--output", place("enonces.csv")}},
        {"enonces.xlsx", {"export", kExample, "--table", "statements", "--output", place("enonces.xlsx")}},
        {"barres.png", {"chart", kExample, "--chart", "bar", "--output", place("barres.png")}},
        {"carte.wmf", {"chart", kExample, "--chart", "map2d", "--output", place("carte.wmf")}},
        {"cartes.pdf", {"cards", kExample, "--output", place("cartes.pdf")}},
        {"qualite.pdf", {"report", kExample, "--output", place("qualite.pdf")}},
        {"qualite.html", {"report", kExample, "--output", place("qualite.html")}},
    };
    const QByteArray before("the user's earlier file");
    // First confirms that the caller placed every file.
    for (const Case& c : cases)
        EXPECT_EQ(readFile(place(c.file)), before) << "put there by the caller";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(disk)) << run.err.toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        // No "saved:" line: nothing claims a successful write.
        EXPECT_FALSE(QString::fromUtf8(run.out).contains(QStringLiteral("saved:"))) << run.out.toStdString();
        // The old file, byte for byte, so the failed write did not replace it.
        EXPECT_EQ(readFile(place(c.file)), before);
    }
}

} // namespace

TEST(TessaroCli, AWriteCutShortFailsTheCommandAndKeepsTheOldFile) {
    QTemporaryDir dir;
    putEarlierFiles([&dir](const QString& name) { return dir.filePath(name); });
    // Only the commands' outputs: the options file of the program's private folder is written as usual.
    const ScopedWriteFailure failure(100, dir.path());
    checkWritesThatFailKeepTheOldFiles([&dir](const QString& name) { return dir.filePath(name); });
}

TEST(TessaroCli, OnAFullDiskEveryCommandFailsAndKeepsTheOldFile) {
    SmallDisk disk(64);
    // Skipped, with the fixture's reason, when the small disk cannot be mounted on this machine.
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    putEarlierFiles([&disk](const QString& name) { return disk.FilePath(name); });
    // Filled only after the earlier files are in place, so every command's write meets a full
    // disk.
    disk.Fill();
    checkWritesThatFailKeepTheOldFiles([&disk](const QString& name) { return disk.FilePath(name); });
}

TEST(TessaroCli, SavingOntoADeviceOrAFolderIsRefused) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tube"));
    // A named pipe readable and writable by the owner; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& place : {fifo, dir.path()}) {
        SCOPED_TRACE(place.toStdString());
        // --save onto the pipe, then onto the folder itself.
        const CliRun run = runCli({QStringLiteral("analyze"), kExample, QStringLiteral("--save"), place});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    }
    // The pipe is still not a regular file and the folder is still a folder: neither was replaced.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

// A large result goes to its sink a megabyte at a time, and the pieces make exactly the text the writer
// holds whole without one.
TEST(JsonWriterSink, ThePiecesMakeTheWholeText) {
    // The same calls drive both writers: a 400 by 400 matrix of doubles, then a string with
    // characters that need escaping.
    auto write = [](JsonWriter& json) {
        json.BeginObject();
        json.Key("matrix");
        json.BeginArray();
        for (int i = 0; i < 400; ++i) {
            json.BeginArray();
            for (int j = 0; j < 400; ++j)
                json.Double(1.0 / (i + j + 1));
            json.EndArray();
        }
        json.EndArray();
        json.Key("name");
        // A quote and a newline that must come out escaped the same way in both texts.
        json.String(QStringLiteral("Énoncé \"1\"\n"));
        json.EndObject();
    };
    JsonWriter whole;
    write(whole);
    QByteArray pieces;
    int handOvers = 0;
    // The sink appends each piece it is handed and counts the hand-overs.
    JsonWriter streamed([&](const char* data, qint64 size) {
        pieces.append(data, static_cast<qsizetype>(size));
        ++handOvers;
    });
    write(streamed);
    // Flush hands over the last partial piece, which must happen before comparing.
    streamed.Flush();
    EXPECT_EQ(pieces, whole.Text());
    EXPECT_GT(handOvers, 2) << "never held whole";
    // 2 << 20 is 2 MiB: the streamed writer holds less than that at the end.
    EXPECT_LT(streamed.Text().size(), 2 << 20);
}
