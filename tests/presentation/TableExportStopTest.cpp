#include "ScriptedDialogs.h"
#include "TableExport.h"
#include "TableOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A table long enough to be reported several times on the way: 1,500 rows of statements and means.
TableContent longTable() {
    Grid grid({"No.", "Énoncés", "Priorité", "Spécificité"});
    grid.SetRowCount(1501);
    for (int r = 1; r <= 1500; ++r)
        grid.SetRow(r, {QString::number(r), QStringLiteral("ÉNONCÉ «\u00a0%1\u00a0», deux\r\nlignes").arg(r),
                        QStringLiteral("%1,50").arg(r % 5), QString()});
    return TableContent::FromGrid(grid, [](int, int row) {
        CellStyle style;
        style.bold = row % 10 == 0;
        return style;
    });
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class OneChoice : public ExportFileChooser {
  public:
    explicit OneChoice(ExportChoice choice) : choice_(std::move(choice)) {}
    std::optional<ExportChoice> Choose(ExportFormat) override { return choice_; }

  private:
    ExportChoice choice_;
};

struct FormatCase {
    const char* name; // as written, so that no question about another name is asked
    ExportFormat format;
};

const FormatCase kFormats[] = {
    {"tableau.TXT", ExportFormat::Text},  {"tableau.tab", ExportFormat::Tab},
    {"tableau.csv", ExportFormat::Comma}, {"tableau.xls", ExportFormat::Excel},
    {"tableau.doc", ExportFormat::Word},  {"tableau.htm", ExportFormat::Html},
    {"tableau.xml", ExportFormat::Xml},   {"tableau.xlsx", ExportFormat::Xlsx},
};

// The user stops the export at its first or its second report: the file that was there stays byte for byte,
// no temporary file is left beside it, nothing is said and nothing is offered to open.
TEST(TableExportStop, AStoppedExportLeavesTheFileAsItWasAndSaysNothing) {
    const TableContent table = longTable();
    const QByteArray old = "l'ancien fichier, qui doit rester tel quel\r\n";
    for (const FormatCase& c : kFormats) {
        for (const int stopAt : {1, 2}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromUtf8(c.name));
            writeAll(path, old);
            ScriptedDialogs dialogs; // a question would fail the test: none is scripted
            dialogs.stopAtAdvance = stopAt;
            OneChoice chooser(ExportChoice{path, c.format});
            ExportFormat format = c.format;
            QStringList opened;
            EXPECT_TRUE(
                SaveTableToDisk(true, table, chooser, dialogs, format, [&](const QString& p) { opened << p; })
                    .isEmpty())
                << c.name << " at " << stopAt;
            EXPECT_EQ(readAll(path), old) << c.name << " at " << stopAt;
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name})
                << c.name << " at " << stopAt << ": no temporary file is left";
            EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
            EXPECT_TRUE(dialogs.questions.isEmpty()) << c.name << ": not offered to open";
            EXPECT_TRUE(opened.isEmpty()) << c.name;
            ASSERT_EQ(dialogs.progress.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.progress[0].cancel, CanCancel::Yes) << c.name;
            EXPECT_TRUE(dialogs.progress[0].stopped) << c.name << " at " << stopAt;
            EXPECT_TRUE(dialogs.progress[0].finished) << c.name;
        }
    }
}

// Reported and never stopped, every format writes what the export without reports writes.
TEST(TableExportStop, AReportedExportWritesWhatASilentOneWrites) {
    const TableContent table = longTable();
    for (const FormatCase& c : kFormats) {
        // A workbook may carry the time it was made; the other formats are compared byte for byte.
        const bool timed = c.format == ExportFormat::Xlsx || c.format == ExportFormat::Excel;
        QTemporaryDir dir;
        const QString silentPath = dir.filePath(QStringLiteral("silencieux/") + QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("silencieux")));
        ExportTable(table, ExportTarget{silentPath, c.format});

        const QString path = dir.filePath(QString::fromUtf8(c.name));
        ScriptedDialogs dialogs;
        if (OffersToOpen(c.format))
            dialogs.yesNoAnswers = {false};
        OneChoice chooser(ExportChoice{path, c.format});
        ExportFormat format = c.format;
        EXPECT_EQ(SaveTableToDisk(true, table, chooser, dialogs, format, [](const QString&) {}), path)
            << c.name;
        EXPECT_GE(dialogs.advances, 2) << c.name << ": reported on the way";
        if (timed)
            EXPECT_FALSE(readAll(path).isEmpty()) << c.name;
        else
            EXPECT_EQ(readAll(path), readAll(silentPath)) << c.name;
        ASSERT_EQ(dialogs.progress.size(), 1u) << c.name;
        EXPECT_EQ(
            dialogs.progress[0].text,
            QStringLiteral("Exportation du tableau vers «\u00a0%1\u00a0»").arg(QString::fromUtf8(c.name)));
        EXPECT_EQ(dialogs.progress[0].stages, QStringList{"Écriture des lignes du tableau…"}) << c.name;
    }
}

} // namespace
