// Every file the presentation layer writes — the table formats, chart pictures and metafiles, card PDFs —
// replaces the file that was there only when the whole new file reached the disk; otherwise the user is told
// why and the old file stays byte for byte. The seam cuts the write short after some bytes; a real full disk
// checks the same on the system's own error.

#include "AtomicFile.h"
#include "BarChart.h"
#include "CardPdf.h"
#include "ChartPictures.h"
#include "ChartTestSupport.h"
#include "SmallDisk.h"
#include "TableExport.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// The system's message for a full disk in local encoding; every failure message must contain it.
const QString kDiskFull = QString::fromLocal8Bit(std::strerror(ENOSPC));

// A file that cannot be read yields a marker that matches neither the old content nor the empty
// array.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A header plus 200 long rows, so every format writes far more than the 64 bytes the cut allows.
TableContent sampleTable() {
    TableContent table;
    table.rows = {{"No.", "Énoncés", "Moyenne"}};
    for (int i = 1; i <= 200; ++i)
        table.rows.append(
            {QString::number(i), QStringLiteral("Énoncé numéro %1, assez long pour remplir").arg(i), "4,50"});
    return table;
}

// A name for the trace, the file name to write, and the writer itself.
struct Writer {
    const char* name;
    QString file;
    std::function<void(const QString&)> write; // throws std::runtime_error with the user's message
};

// Eight table formats, seven chart formats and the card PDF: sixteen writers, each targeting its
// own file name.
std::vector<Writer> everyWriter() {
    std::vector<Writer> writers;
    const struct {
        const char* name;
        QString file;
        ExportFormat format;
    } tables[] = {
        {"text", "t.txt", ExportFormat::Text}, {"tab", "t.tab", ExportFormat::Tab},
        {"csv", "t.csv", ExportFormat::Comma}, {"xls", "t.xls", ExportFormat::Excel},
        {"word", "t.doc", ExportFormat::Word}, {"html", "t.htm", ExportFormat::Html},
        {"xml", "t.xml", ExportFormat::Xml},   {"xlsx", "t.xlsx", ExportFormat::Xlsx},
    };
    for (const auto& t : tables)
        writers.push_back({t.name, t.file, [format = t.format](const QString& path) {
                               ExportTable(sampleTable(), ExportTarget{path, format});
                           }});
    const struct {
        const char* name;
        QString file;
        ChartFileFormat format;
    } charts[] = {
        {"png", "c.png", ChartFileFormat::Png},   {"bmp", "c.bmp", ChartFileFormat::Bitmap},
        {"jpeg", "c.jpg", ChartFileFormat::Jpeg}, {"wmf", "c.wmf", ChartFileFormat::Wmf},
        {"emf", "c.emf", ChartFileFormat::Emf},   {"svg", "c.svg", ChartFileFormat::Svg},
        {"pdf", "c.pdf", ChartFileFormat::Pdf},
    };
    for (const auto& c : charts)
        writers.push_back({c.name, c.file, [format = c.format](const QString& path) {
                               WriteChartFile(SampleBarChart(), QSize(400, 300), format, path);
                           }});
    writers.push_back(
        {"cards", "cartes.pdf", [](const QString& path) {
             QPrinter printer(QPrinter::HighResolution);
             QStringList texts;
             for (int i = 1; i <= 30; ++i)
                 texts << QStringLiteral("%1. Améliorer la communication entre les équipes").arg(i);
             PrintCardsToPdf(printer, texts, CardPrintOptions(), path);
         }});
    return writers;
}

TEST(FailedWrites, EveryWriterReportsAWriteCutShortAndKeepsTheOldFile) {
    QTemporaryDir dir;
    for (const Writer& w : everyWriter()) {
        SCOPED_TRACE(w.name);
        const QString path = dir.filePath(w.file);
        const QByteArray before("the user's earlier file");
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        {
            // While it lives, writes are cut short after 64 bytes; leaving the block lets writes
            // complete again.
            const ScopedWriteFailure failure(64);
            try {
                w.write(path);
                // Reached only if the writer returned without throwing.
                ADD_FAILURE() << "a write cut short was reported as done";
            } catch (const std::runtime_error& e) {
                const QString message = QString::fromUtf8(e.what());
                EXPECT_TRUE(message.contains(kDiskFull)) << e.what();
                // The message names both the cause and the file.
                EXPECT_TRUE(message.contains(w.file)) << e.what();
            }
        }
        // The earlier file is unchanged byte for byte.
        EXPECT_EQ(readAll(path), before);
        // Outside the failure's scope the same writer succeeds and replaces the file.
        w.write(path);
        EXPECT_NE(readAll(path), before) << "written once there is room again";
    }
    // Hidden files are counted too, so a leftover temporary file would make the count exceed one
    // per writer.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(everyWriter().size()))
        << "no temporary file is left behind";
}

TEST(FailedWrites, OnAFullDiskEveryWriterKeepsTheOldFile) {
    // A small real file system; the test is skipped when it cannot be mounted.
    SmallDisk disk(128);
    if (!disk.IsMounted())
        GTEST_SKIP() << disk.SkipReason().toStdString();
    const QByteArray before("the user's earlier file");
    for (const Writer& w : everyWriter())
        disk.Put(w.file, before);
    // Fills the disk so that no writer has room for its new file.
    disk.Fill(512);
    for (const Writer& w : everyWriter()) {
        SCOPED_TRACE(w.name);
        EXPECT_THROW(w.write(disk.FilePath(w.file)), std::runtime_error);
        EXPECT_EQ(readAll(disk.FilePath(w.file)), before);
    }
    // Only the sixteen old files remain on the disk.
    EXPECT_EQ(disk.Files().size(), qsizetype(everyWriter().size())) << "no temporary file is left behind";
}

TEST(FailedWrites, NoWriterReplacesADeviceOrAFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("dossier"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const Writer& w : everyWriter()) {
        SCOPED_TRACE(w.name);
        // A path that names a folder must throw, and the folder stays a folder.
        EXPECT_THROW(w.write(folder), std::runtime_error);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

} // namespace
