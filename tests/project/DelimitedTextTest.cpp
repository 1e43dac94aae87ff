/*
 * Tests ParseDelimitedText and ReadDelimitedFile, which turn a delimited text file into rows of
 * cells, each row carrying the line it begins on. The result also reports the chosen separator and
 * detected encoding, or an error with its line. On an error the rows are emptied and ok() is
 * false. The cases cover separator choice from the first non-empty line, quoting and line breaks
 * inside quotes, row line numbers under three kinds of line end, UTF-8, UTF-16 and Windows-1252
 * input, and the limits on cells per line, cells per file and file size.
 */
#include "DelimitedText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<DelimitedRow>;

// The cells of every row, without the line numbers.
std::vector<QStringList> cellsOf(const DelimitedText& text) {
    // Keeps only the cells, so the expectations can be written as nested string lists.
    std::vector<QStringList> cells;
    for (const DelimitedRow& row : text.rows)
        cells.push_back(row.cells);
    return cells;
}

// Collects the line each row begins on, counted from 1.
std::vector<int> linesOf(const DelimitedText& text) {
    std::vector<int> lines;
    for (const DelimitedRow& row : text.rows)
        lines.push_back(row.line);
    return lines;
}

struct SeparatorCase {
    const char* name;
    QByteArray bytes;
    QChar separator;
    std::vector<QStringList> cells;
};

// Only the first non-empty line decides the separator: "a,b,c;d" has two commas and one semicolon,
// so the comma wins. Ties go to TAB, then ";", then ",". Leading empty lines are skipped for this
// choice but still give rows of one empty cell. A line with no separator at all reports TAB and
// keeps one cell per line.
TEST(DelimitedText, TheSeparatorIsTheCommonestOfTheFirstNonEmptyLine) {
    const SeparatorCase cases[] = {
        {"TAB", "a\tb\tc\n1\t2,5\t3\n", u'\t', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        {"semicolon, commas of later lines are text",
         "a;b;c\n1;2,5;3,5\n",
         u';',
         {{"a", "b", "c"}, {"1", "2,5", "3,5"}}},
        {"comma", "a,b,c\n1,\"2,5\",3\n", u',', {{"a", "b", "c"}, {"1", "2,5", "3"}}},
        {"the most frequent wins", "a,b,c;d\n", u',', {{"a", "b", "c;d"}}},
        {"a tie goes to TAB first", "a\tb;c,d\n", u'\t', {{"a", "b;c,d"}}},
        {"a tie between ; and , goes to ;", "a;b,c\n", u';', {{"a", "b,c"}}},
        {"separators inside quotes do not count", "\"x;y;z\",b,c\n", u',', {{"x;y;z", "b", "c"}}},
        {"leading empty lines are skipped", "\r\n\r\na;b\r\n", u';', {{""}, {""}, {"a", "b"}}},
        {"none: one cell per line, commas of later lines kept",
         "Premier énoncé\nDeuxième, troisième\n",
         u'\t',
         {{"Premier énoncé"}, {"Deuxième, troisième"}}},
    };
    for (const SeparatorCase& c : cases) {
        const DelimitedText text = ParseDelimitedText(c.bytes);
        ASSERT_TRUE(text.ok()) << c.name;
        EXPECT_EQ(text.separator, c.separator) << c.name;
        EXPECT_EQ(cellsOf(text), c.cells) << c.name;
    }
}

struct QuoteCase {
    const char* name;
    QByteArray bytes;
    std::vector<QStringList> cells;
};

// Spaces around a quoted field are dropped, but spaces inside an unquoted field are kept. A quote
// inside an unquoted field stays as text. Text after a closing quote is appended to the cell, so
// "ab"cd gives abcd.
TEST(DelimitedText, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks) {
    const QuoteCase cases[] = {
        {"separator inside quotes", "a;\"b;c\";d\n", {{"a", "b;c", "d"}}},
        {"doubled quote", "\"il a dit \"\"oui\"\"\";x\n", {{"il a dit \"oui\"", "x"}}},
        {"line breaks of every kind kept",
         "\"un\r\ndeux\ntrois\rquatre\";x\n",
         {{"un\r\ndeux\ntrois\rquatre", "x"}}},
        {"empty quoted field and empty fields", "\"\";;\"\"\n", {{"", "", ""}}},
        {"spaces around a quoted field dropped", "a;  \"b;c\"  ;d\n", {{"a", "b;c", "d"}}},
        {"spaces of an unquoted field kept", "a; b ;d\n", {{"a", " b ", "d"}}},
        {"a quote inside an unquoted field is text", "a;5\" disque;d\n", {{"a", "5\" disque", "d"}}},
        {"text after the closing quote kept", "\"ab\"cd;e\n", {{"abcd", "e"}}},
        {"a trailing separator gives an empty last cell", "a;b;\n", {{"a", "b", ""}}},
        {"no line end at the end", "a;b", {{"a", "b"}}},
    };
    for (const QuoteCase& c : cases) {
        const DelimitedText text = ParseDelimitedText(c.bytes);
        ASSERT_TRUE(text.ok()) << c.name << ": " << text.error.toStdString();
        EXPECT_EQ(cellsOf(text), c.cells) << c.name;
    }
}

TEST(DelimitedText, RowsKeepTheLineTheyBeginOn) {
    // The same table is parsed with CRLF, LF and CR line ends. Each break inside quotes must come
    // back as the line end the file used.
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        const QByteArray bytes = "No;Texte" + end + "1;\"deux" + end + "lignes\"" + end + end + "2;b" + end +
                                 "3;\"\"\"c\"\"" + end + end + "d\"" + end + "4;e" + end + end + end;
        const DelimitedText text = ParseDelimitedText(bytes);
        ASSERT_TRUE(text.ok());
        const QString inner = QString::fromLatin1(end);
        EXPECT_EQ(cellsOf(text), (std::vector<QStringList>{{"No", "Texte"},
                                                           {"1", "deux" + inner + "lignes"},
                                                           {""},
                                                           {"2", "b"},
                                                           {"3", "\"c\"" + inner + inner + "d"},
                                                           {"4", "e"}}))
            << "an empty line inside the file is a row, those at the end are not";
        EXPECT_EQ(linesOf(text), (std::vector<int>{1, 2, 4, 5, 6, 9}));
    }
}

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
    QString cell;
};

// The third case carries no byte-order mark and its bytes come back as Windows-1252. The UTF-16
// cases pass their length explicitly because the data holds zero bytes, which would end a C string
// early.
TEST(DelimitedText, ReadsUtf8Utf16AndWindows1252) {
    const EncodingCase cases[] = {
        {"UTF-8", "Sant\xC3\xA9;x", TextEncoding::Utf8, "Santé"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFSant\xC3\xA9;x", TextEncoding::Utf8, "Santé"},
        {"Windows-1252: é is 0xE9, € is 0x80", "Sant\xE9 \x80;x", TextEncoding::Windows1252, "Santé €"},
        {"UTF-16 little-endian",
         QByteArray("\xFF\xFE"
                    "S\0\xE9\0;\0x\0",
                    10),
         TextEncoding::Utf16, "Sé"},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0S\0\xE9\0;\0x", 10), TextEncoding::Utf16, "Sé"},
    };
    for (const EncodingCase& c : cases) {
        const DelimitedText text = ParseDelimitedText(c.bytes);
        ASSERT_TRUE(text.ok()) << c.name;
        EXPECT_EQ(text.encoding, c.encoding) << c.name;
        EXPECT_EQ(cellsOf(text), (std::vector<QStringList>{{c.cell, "x"}})) << c.name;
    }
}

TEST(DelimitedText, RefusesWhatIsNoTableOfAStudy) {
    const QByteArray wide = "a;b\n" + QByteArray(kMaxDelimitedCells, ';') + "\n";
    const DelimitedText tooWide = ParseDelimitedText(wide);
    EXPECT_EQ(tooWide.error, QStringLiteral("plus de 10000 cellules sur une ligne"));
    EXPECT_EQ(tooWide.errorLine, 2);
    EXPECT_TRUE(tooWide.rows.empty());

    // One separator fewer gives exactly kMaxDelimitedCells cells, which is still accepted.
    const DelimitedText widest = ParseDelimitedText(QByteArray(kMaxDelimitedCells - 1, ';'));
    ASSERT_TRUE(widest.ok());
    EXPECT_EQ(widest.rows[0].cells.size(), kMaxDelimitedCells);

    // Two million cells in all, and one more.
    const QByteArray thousandRows = (QByteArray(1999, ';') + "\n").repeated(1000);
    EXPECT_TRUE(ParseDelimitedText(thousandRows).ok());
    const DelimitedText tooMany = ParseDelimitedText(thousandRows + "a\n");
    EXPECT_EQ(tooMany.error, QStringLiteral("le fichier compte plus de 2 millions de cellules"));
    EXPECT_TRUE(tooMany.rows.empty());

    const DelimitedText unclosed = ParseDelimitedText("a;b\nc;\"d\ne;f\n");
    EXPECT_EQ(unclosed.error, QStringLiteral("guillemet ouvert jamais fermé"));
    EXPECT_EQ(unclosed.errorLine, 2) << "the line of the opening quote";
    EXPECT_TRUE(unclosed.rows.empty());
}

TEST(DelimitedText, ReadsAFileAndRefusesALargeOneUnread) {
    QTemporaryDir dir;
    const QString small = dir.filePath("small.csv");
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a;b\n1;2\n");
    file.close();
    const DelimitedText text = ReadDelimitedFile(small);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(cellsOf(text), (std::vector<QStringList>{{"a", "b"}, {"1", "2"}}));

    const QString large = dir.filePath("large.csv");
    QFile sparse(large);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    // The file is larger than kMaxDelimitedBytes only by its size, with no data written. This
    // checks that the size is refused before any reading.
    ASSERT_TRUE(sparse.resize(kMaxDelimitedBytes + 1)); // a hole: nothing written, nothing to read
    sparse.close();
    EXPECT_EQ(ReadDelimitedFile(large).error, QStringLiteral("le fichier dépasse 64 Mio"));

    const DelimitedText missing = ReadDelimitedFile(dir.filePath("absent.csv"));
    EXPECT_TRUE(missing.error.startsWith(QStringLiteral("impossible de lire le fichier")))
        << missing.error.toStdString();
}

} // namespace
