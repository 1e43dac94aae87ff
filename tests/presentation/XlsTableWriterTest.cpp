/*
 * Tests WriteXlsTable by writing workbooks into temporary folders and reading them back with a
 * Python script built on xlrd. The script prints one JSON object holding cells, records, the
 * shared strings and their EXTSST buckets, dimensions and sheet names. readBack runs the script.
 * expectCells compares cells after both sides are trimmed of trailing empties. expectSoundStream
 * checks record lengths and bucket offsets. The tests cover text encodings, dimensions, string
 * sharing, CONTINUE records, size limits, sheet names, refusal without a leftover file, and
 * replacing an existing file.
 */
#include "XlsTableWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// The workbooks are read back by xlrd, an independent reader of the format, through tests/data/xls_cells.py.
namespace {

// The largest record data length, in bytes, that expectSoundStream accepts.
constexpr int kMaxRecordData = 8224;
// Record ids as the script reports them, compared in recordCount and in the EXTSST bucket check.
constexpr int kContinue = 0x003C;
constexpr int kSst = 0x00FC;

// Debian's python3-xlrd belongs to the system's Python, which an other python3 may come before in PATH.
QString pythonWithXlrd() {
    // The static lambda runs the search once per test process. /usr/bin/python3 is tried before
    // the one on PATH. Each probe may take up to 60 s. The result is empty if neither can import
    // xlrd.
    static const QString found = [] {
        for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import xlrd")});
            if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit &&
                probe.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

QJsonObject readBack(const QString& path) {
    const QString python = pythonWithXlrd();
    // Every failure here is non-fatal and returns an empty object. The checks that follow then see
    // no cells and report each difference, instead of the test stopping.
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3-xlrd is missing: run scripts/setup-deps.sh";
        return {};
    }
    QProcess reader;
    reader.start(python, {QStringLiteral(TEST_DATA_DIR "/xls_cells.py"), path});
    // The timeout is five minutes, which leaves room for the 65,536-row workbook.
    if (!reader.waitForFinished(300000)) {
        ADD_FAILURE() << "xlrd did not finish";
        return {};
    }
    const QByteArray out = reader.readAllStandardOutput();
    if (reader.exitCode() != 0) {
        ADD_FAILURE() << "xlrd refused the workbook: " << reader.readAllStandardError().toStdString();
        return {};
    }
    // Output that is not valid JSON also gives an empty object.
    return QJsonDocument::fromJson(out).object();
}

// A cell read back: its text, "" when empty, a marker for anything that is not text.
QString cellOf(const QJsonValue& v) {
    // A null cell and a written empty string are kept apart, so an empty string that was really
    // written shows up as a difference.
    if (v.isNull())
        return {};
    if (v.isString())
        return v.toString().isEmpty() ? QStringLiteral("<texte vide écrit>") : v.toString();
    return QStringLiteral("<pas du texte : %1>")
        .arg(QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact)));
}

// Rows without their trailing empty cells, and without trailing empty rows: xlrd pads every row to the
// widest and a written table may be ragged.
QList<QStringList> trimmed(QList<QStringList> rows) {
    // For example, {"", "", "x", ""} becomes {"", "", "x"}, and an empty last row is removed.
    // Empty rows inside the table stay.
    for (QStringList& row : rows) {
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

QList<QStringList> cellsOf(const QJsonObject& book) {
    QList<QStringList> rows;
    for (const QJsonValue& row : book.value(QStringLiteral("cells")).toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cellOf(cell));
        rows.append(cells);
    }
    return trimmed(rows);
}

// Reports the first differences only: a wrong table of thousands of cells must stay readable.
void expectCells(const QJsonObject& book, const QList<QStringList>& expected) {
    const QList<QStringList> read = cellsOf(book);
    // The expected rows are trimmed too, so a ragged written table compares equal to xlrd's padded
    // rows.
    const QList<QStringList> wanted = trimmed(expected);
    // A difference in row count is reported once. Rows past the shorter side are not compared cell
    // by cell.
    EXPECT_EQ(read.size(), wanted.size()) << "rows";
    int reported = 0;
    // Stops after ten cell differences in total.
    for (qsizetype r = 0; r < std::min(read.size(), wanted.size()) && reported < 10; ++r) {
        // Columns go to the longer row, and a missing cell counts as empty.
        const qsizetype cols = std::max(read[r].size(), wanted[r].size());
        for (qsizetype c = 0; c < cols && reported < 10; ++c) {
            const QString got = c < read[r].size() ? read[r][c] : QString();
            const QString want = c < wanted[r].size() ? wanted[r][c] : QString();
            if (got != want) {
                ++reported;
                ADD_FAILURE() << "cell row " << r << " col " << c << ": read \"" << got.left(80).toStdString()
                              << "\" (" << got.size() << " characters), written \""
                              << want.left(80).toStdString() << "\" (" << want.size() << " characters)";
            }
        }
    }
}

// The workbook must be whole for xlrd and for what it does not check: no record over Excel's limit,
// every EXTSST entry on the string it names.
void expectSoundStream(const QJsonObject& book) {
    EXPECT_EQ(book.value(QStringLiteral("log")).toString().toStdString(), "") << "xlrd's warnings";
    // Each record entry is [id, data length].
    for (const QJsonValue& record : book.value(QStringLiteral("records")).toArray())
        EXPECT_LE(record.toArray().at(1).toInt(), kMaxRecordData)
            << "record " << record.toArray().at(0).toInt();
    const QJsonArray sst = book.value(QStringLiteral("sst")).toArray();
    const int perBucket = book.value(QStringLiteral("perBucket")).toInt();
    // ASSERT stops here so that a zero or tiny bucket size cannot divide the check below.
    ASSERT_GE(perBucket, 8);
    const QJsonArray buckets = book.value(QStringLiteral("buckets")).toArray();
    // One bucket for each perBucket strings, rounded up. For example, 7 strings at 8 per bucket
    // make 1 bucket.
    EXPECT_EQ(buckets.size(), (sst.size() + perBucket - 1) / perBucket);
    // Bucket i must point at shared string i·perBucket. The text found there need only be a prefix
    // of that string.
    for (qsizetype i = 0; i < buckets.size() && i * perBucket < sst.size(); ++i) {
        const QJsonObject bucket = buckets[i].toObject();
        const int record = bucket.value(QStringLiteral("record")).toInt();
        EXPECT_TRUE(record == kSst || record == kContinue) << "bucket " << i << " is not in the SST";
        const QString start = bucket.value(QStringLiteral("text")).toString();
        const QString string = sst[i * perBucket].toString();
        EXPECT_FALSE(start.isEmpty()) << "bucket " << i;
        EXPECT_TRUE(string.startsWith(start))
            << "bucket " << i << " points at \"" << start.left(40).toStdString() << "\" instead of \""
            << string.left(40).toStdString() << "\"";
    }
}

// Sheet names in workbook order.
std::vector<std::string> sheetsOf(const QJsonObject& book) {
    std::vector<std::string> names;
    for (const QJsonValue& name : book.value(QStringLiteral("sheets")).toArray())
        names.push_back(name.toString().toStdString());
    return names;
}

// Counts the records whose id matches.
int recordCount(const QJsonObject& book, int id) {
    const QJsonArray records = book.value(QStringLiteral("records")).toArray();
    return int(std::count_if(records.begin(), records.end(),
                             [&](const QJsonValue& r) { return r.toArray().at(0).toInt() == id; }));
}

// A file that cannot be opened reads as empty bytes.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT failure here returns from this helper only, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// written is what is given to WriteXlsTable, and read is what xlrd must give back.
struct TextCase {
    const char* what;
    QString written;
    QString read;
};

} // namespace

TEST(XlsTableWriter, CellTextsReadBackAsWritten) {
    // U+1F600 lies outside the BMP, so it takes two UTF-16 units.
    const QString pair = QStringLiteral("\U0001F600");
    const std::vector<TextCase> cases = {
        {"plain ASCII", "Statement", "Statement"},
        {"Latin-1 accents", "Énoncé élève à l'école", "Énoncé élève à l'école"},
        {"œ and € are above 0xFF", "Œuvre, cœur, 12 €", "Œuvre, cœur, 12 €"},
        {"outside Latin-1", "Łódź, 東京", "Łódź, 東京"},
        {"a surrogate pair", "smile " + pair, "smile " + pair},
        {"LF kept", "first line\nsecond line", "first line\nsecond line"},
        {"CR LF stored as LF", "first line\r\nsecond line\r\n", "first line\nsecond line\n"},
        {"spaces kept", "  indented and trailing  ", "  indented and trailing  "},
        {"digits stay text", "007", "007"},
        {"a number stays text", "3,14", "3,14"},
        {"a formula stays text", "=1+1", "=1+1"},
        {"tab and quote", "a\t\"b\"", "a\t\"b\""},
        {"Latin-1 beyond ASCII", "\u00A0ÿµÀ", "\u00A0ÿµÀ"},
    };
    QList<QStringList> rows{{"Case", "Text"}};
    QList<QStringList> expected = rows;
    for (const TextCase& c : cases) {
        rows.append({c.what, c.written});
        expected.append({c.what, c.read});
    }
    // Empty cells inside and at the end of a row, a shorter row, an empty row inside the table.
    rows.append({"", "", "after two empty cells", ""});
    expected.append({"", "", "after two empty cells"});
    rows.append(QStringList());
    expected.append(QStringList());
    rows.append({"last"});
    expected.append({"last"});

    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    WriteXlsTable(path, rows);
    const QJsonObject book = readBack(path);
    expectCells(book, expected);
    expectSoundStream(book);
    // xlrd reports BIFF8 as 80.
    EXPECT_EQ(book.value("biff").toInt(), 80);
    EXPECT_EQ(book.value("encoding").toString().toStdString(), "utf_16_le") << "CODEPAGE 1200";
    // Without a sheet name the single sheet is called Feuil1.
    EXPECT_EQ(sheetsOf(book), std::vector<std::string>{"Feuil1"});
}

// The dimensions are half-open. In "empty first row and column", rows 1–2 and columns 1–2 are
// filled, giving {1, 3, 1, 3}. A table with no filled cell gives all zeros.
TEST(XlsTableWriter, DimensionsCoverTheFilledCells) {
    struct Case {
        const char* what;
        QList<QStringList> rows;
        QList<int> dimensions; // first row, last row + 1, first column, last column + 1
    };
    const std::vector<Case> cases = {
        {"from A1", {{"a", "b"}, {"c"}}, {0, 2, 0, 2}},
        {"empty first row and column", {{}, {"", "b"}, {"", "", "c", ""}}, {1, 3, 1, 3}},
        {"empty rows at the end", {{"", "", "x"}, {"y"}, {"", ""}, {}}, {0, 2, 0, 3}},
        {"no filled cell", {{"", ""}, {}}, {0, 0, 0, 0}},
        {"no row", {}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("table.xls");
        WriteXlsTable(path, c.rows);
        const QJsonObject book = readBack(path);
        QList<int> dimensions;
        for (const QJsonValue& v : book.value("dimensions").toArray())
            dimensions.append(v.toInt());
        EXPECT_EQ(dimensions, c.dimensions);
        expectCells(book, c.rows);
        expectSoundStream(book);
    }
}

// 301 rows of 2 cells make 602 references. The distinct texts are Pile, Statement, 0, 1, 2, pair
// and impair, so 7.
TEST(XlsTableWriter, RepeatedTextIsSharedOnce) {
    QList<QStringList> rows{{"Pile", "Statement"}};
    for (int i = 1; i <= 300; ++i)
        rows.append({QString::number(i % 3), i % 2 ? QStringLiteral("pair") : QStringLiteral("impair")});
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    WriteXlsTable(path, rows);
    const QJsonObject book = readBack(path);
    expectCells(book, rows);
    EXPECT_EQ(book.value("sstTotal").toInt(), 602) << "one reference per cell";
    EXPECT_EQ(book.value("sstUnique").toInt(), 7);
    EXPECT_EQ(book.value("sst").toArray().size(), 7);
    expectSoundStream(book);
}

TEST(XlsTableWriter, BigTableGoesOnInContinueRecords) {
    // 2,000 rows of distinct strings, some in UTF-16, some in one byte per character: far over one record.
    QList<QStringList> rows{{"No.", "Énoncé", "東", "Grappe"}};
    // The third column needs UTF-16. The first column and the Grappe column need one byte per
    // character, and i % 97 + 2000 makes Grappe values repeat, so some strings are shared.
    for (int i = 1; i <= 2000; ++i)
        rows.append({QString::number(i), QStringLiteral("Énoncé numéro %1 du tableau").arg(i),
                     QStringLiteral("東京 %1 Łódź").arg(i), QStringLiteral("Grappe %1").arg(i % 97 + 2000)});
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    WriteXlsTable(path, rows);
    const QJsonObject book = readBack(path);
    expectCells(book, rows);
    EXPECT_GT(recordCount(book, kContinue), 0);
    expectSoundStream(book);
}

TEST(XlsTableWriter, LongStringsCrossRecordBoundaries) {
    // Strings longer than a record, of each width, with surrogate pairs where a record could end.
    QString pairs;
    // Each pass adds 3 UTF-16 units, an 'a' and a surrogate pair, until there are at least 12000.
    while (pairs.size() < 12000)
        pairs += QStringLiteral("a\U0001F600");
    // 'x', 'é' and 'y' fit in Latin-1, while '東' and 'Ł' need UTF-16, so each width crosses record
    // ends.
    const QList<QStringList> rows{
        {QString(9000, u'x'), QString(20000, u'é')},
        {QString(20000, u'東'), pairs},
        {QString(30000, u'Ł') + "fin", QString(8219, u'y') + "fin"},
        {"short after long"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    WriteXlsTable(path, rows);
    const QJsonObject book = readBack(path);
    expectCells(book, rows);
    // At least ten CONTINUE records are expected for these lengths.
    EXPECT_GE(recordCount(book, kContinue), 10);
    expectSoundStream(book);
}

// A cell is kept whole up to Excel's limit; one longer refuses the table, naming it, rather than being cut.
TEST(XlsTableWriter, ACellIsKeptWholeUpToExcelsLimitAndALongerOneIsRefused) {
    // The limit is 32767. The CR LF case is 32768 units as written but 32767 once CR LF becomes
    // LF, so it must pass.
    const std::vector<TextCase> cases = {
        {"at the limit", QString(32767, u'a'), QString(32767, u'a')},
        {"CR LF counted as one", QString(16000, u'd') + "\r\n" + QString(16766, u'd'),
         QString(16000, u'd') + "\n" + QString(16766, u'd')},
    };
    QList<QStringList> rows, expected;
    for (const TextCase& c : cases) {
        rows.append({c.what, c.written});
        expected.append({c.what, c.read});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    WriteXlsTable(path, rows);
    const QJsonObject book = readBack(path);
    expectCells(book, expected);
    expectSoundStream(book);

    const QString refused = dir.filePath("refused.xls");
    // 32766 'c' plus a surrogate pair is 32767 characters but 32768 UTF-16 units, and it must be
    // refused. The limit is therefore counted in UTF-16 units.
    for (const QString& longer :
         {QString(32768, u'b'), QString(40000, u'東'), QString(32766, u'c') + QStringLiteral("\U0001F600")}) {
        rows.append({QStringLiteral("one over"), longer});
        EXPECT_THROW(WriteXlsTable(refused, rows), std::runtime_error);
        // A refused table must not leave a file behind.
        EXPECT_FALSE(QFile::exists(refused));
        // Only one over-long row is in the table at a time.
        rows.removeLast();
    }
}

TEST(XlsTableWriter, SheetNameIsKeptOrMadeValid) {
    struct Case {
        QString given;
        QString written;
    };
    // Each forbidden character and each quote becomes '_'. Names are cut to 31 characters. An
    // empty or blank name falls back to Feuil1.
    const std::vector<Case> cases = {
        {"Énoncés 東", "Énoncés 東"},
        {"a/b:c?d*e[f]g\\h", "a_b_c_d_e_f_g_h"},
        {QString(40, u'n'), QString(31, u'n')},
        {"'quoted'", "_quoted_"},
        {"", "Feuil1"},
        {"   ", "Feuil1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath("table.xls");
        WriteXlsTable(path, {{"a"}}, c.given);
        const QJsonObject book = readBack(path);
        EXPECT_EQ(sheetsOf(book), std::vector<std::string>{c.written.toStdString()});
        expectCells(book, {{"a"}});
    }
    QTemporaryDir dir;
    WriteXlsTable(dir.filePath("default.xls"), {{"a"}});
    EXPECT_EQ(sheetsOf(readBack(dir.filePath("default.xls"))), std::vector<std::string>{"Feuil1"});
}

TEST(XlsTableWriter, LargestTableIsWrittenAndALargerOneRefused) {
    // 65,536 rows and 256 columns is the largest table expected to be written. IV1 and A65536 mark
    // the last column of the first row and the first cell of the last row.
    QList<QStringList> largest(65536, QStringList{"x"});
    largest[0] = QStringList(256, QStringLiteral("h"));
    largest[0][255] = "IV1";
    largest[65535][0] = "A65536";
    QTemporaryDir dir;
    const QString path = dir.filePath("largest.xls");
    WriteXlsTable(path, largest);
    const QJsonObject book = readBack(path);
    expectCells(book, largest);
    expectSoundStream(book);

    struct Case {
        const char* what;
        QList<QStringList> rows;
        const char* named; // how the message names the excess
    };
    QList<QStringList> tooLong = largest;
    tooLong.append({"x"});
    // The second row has 257 columns, one more than allowed.
    QList<QStringList> tooWide{{"a"}, QStringList(257, QStringLiteral("b"))};
    const std::vector<Case> cases = {{"65,537 rows", tooLong, "lignes"},
                                     {"257 columns", tooWide, "colonnes"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString fresh = dir.filePath("fresh.xls");
        try {
            WriteXlsTable(fresh, c.rows);
            ADD_FAILURE() << "not refused";
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            // The message must name the target path and the excess, rows as "lignes" or columns as
            // "colonnes".
            EXPECT_TRUE(message.contains(fresh)) << e.what();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.named))) << e.what();
        }
        EXPECT_FALSE(QFile::exists(fresh));
        // A refused table leaves an existing file as it was.
        const QByteArray before = contentOf(path);
        EXPECT_THROW(WriteXlsTable(path, c.rows), std::runtime_error);
        EXPECT_EQ(contentOf(path), before);
    }
}

TEST(XlsTableWriter, MissingFolderThrowsAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/table.xls");
    try {
        WriteXlsTable(path, {{"a", "b"}});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the path. No folder is created, and the temporary folder stays empty.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(XlsTableWriter, WritingOverAFileReplacesItWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("table.xls");
    struct Case {
        const char* what;
        QByteArray before;
    };
    QList<QStringList> big;
    for (int i = 0; i < 3000; ++i)
        big.append({QStringLiteral("ancienne ligne %1").arg(i), "東"});
    QTemporaryDir other;
    // The big workbook is written into another folder, so dir holds nothing but table.xls.
    WriteXlsTable(other.filePath("big.xls"), big);
    const std::vector<Case> cases = {
        {"a longer workbook", contentOf(other.filePath("big.xls"))},
        {"a file that is not a workbook", QByteArray(100000, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.before);
        WriteXlsTable(path, {{"nouveau", "tableau"}});
        // A smaller file afterwards shows the old content was truncated, not overwritten in place.
        EXPECT_LT(contentOf(path).size(), c.before.size());
        expectCells(readBack(path), {{"nouveau", "tableau"}});
        // Hidden files are listed too, so a leftover temporary file would be caught.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.xls"})
            << "no temporary file left";
    }
}
