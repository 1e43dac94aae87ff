/*
 * Tests the tab-separated text helpers: reading fields, repeated replacement, the U+00FF mark that
 * stands for a line break inside a cell, writing a Grid as lines of text and reading it back, and
 * the normalisation of typed text. Each test pins one rule with small cases.
 */
#include "TextRoutines.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
    QString line;
    int n;
    QString field;
};

TEST(TextRoutines, GetFieldCountsFromOneAndYieldsEmptyBeyondTheLast) {
    const FieldCase cases[] = {
        {"a\tb\tc", 1, "a"}, {"a\tb\tc", 2, "b"}, {"a\tb\tc", 3, "c"}, {"a\tb\tc", 4, ""}, {"a\tb\tc", 0, ""},
        {"\t\t", 2, ""},     {"", 1, ""},         {"only", 1, "only"}, {"x\t\ty", 3, "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetField(c.line, c.n), c.field) << c.line.toStdString() << " field " << c.n;
}

TEST(TextRoutines, FieldCountIsTabsPlusOne) {
    EXPECT_EQ(FieldCount(u""), 1);
    EXPECT_EQ(FieldCount(u"a"), 1);
    EXPECT_EQ(FieldCount(u"\t"), 2);
    EXPECT_EQ(FieldCount(u"1\tNom\tGroupe\tRôle\tSite"), 5);
}

struct ReplaceCase {
    QString text, oldPart, newPart, expected;
};

TEST(TextRoutines, ReplaceAllRepeatsUntilNoOccurrenceAndStopsWhenTheNewPartHoldsTheOld) {
    const ReplaceCase cases[] = {
        {"a-b-c", "-", "+", "a+b+c"},
        // A replacement that completes a new occurrence is replaced too.
        {"aaab", "ab", "b", "b"},
        {"xaabby", "ab", "", "xy"},
        {"aab", "ab", "ba", "baa"},
        {"\u00FF\u00FFa\u00FF", "\u00FF", "\r\n", "\r\n\r\na\r\n"},
        // The new part holds the old one: only the first occurrence is replaced.
        {"[a][b]", "[", "^[", "^[a][b]"},
        {"none", "z", "y", "none"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.oldPart, c.newPart), c.expected) << c.text.toStdString();
}

TEST(TextRoutines, LineBreaksBecomeTheMarkAndBack) {
    const QString twoLines = QStringLiteral("Première ligne\r\nseconde ligne");
    const QString encoded = EncodeLineBreaks(twoLines);
    // The two characters CR LF become the single U+00FF mark, and decoding gives them back.
    EXPECT_EQ(encoded, QStringLiteral("Première ligne\u00FFseconde ligne"));
    EXPECT_EQ(DecodeLineBreaks(encoded), twoLines);
    EXPECT_EQ(EncodeLineBreaks(u"\r\n\r\n"_qs), QStringLiteral("\u00FF\u00FF"));
    // A lone CR or LF is not a line break of a cell.
    EXPECT_EQ(EncodeLineBreaks(u"a\rb\nc"_qs), u"a\rb\nc"_qs);
}

TEST(TextRoutines, GridToTextWritesHiddenColumnsAndKeepsThemHidden) {
    Grid grid({"No.", "Énoncés", "K"});
    grid.SetRowCount(3);
    grid.SetCell(0, 1, "1");
    grid.SetCell(1, 1, "deux\r\nlignes");
    grid.SetCell(2, 1, "7");
    grid.HideColumnsFrom(2);

    // The hidden K column is still written with its "7", the empty row gives a line of three empty
    // fields, and every line ends in CR LF.
    EXPECT_EQ(GridToText(grid), QStringLiteral("No.\tÉnoncés\tK\r\n1\tdeux\u00FFlignes\t7\r\n\t\t\r\n"));
    EXPECT_EQ(grid.VisibleColCount(), 2);
}

TEST(TextRoutines, TextToGridShapesTheGridFromTheFirstLineAndDropsTrailingEmptyLines) {
    Grid grid(7, 9);
    grid.HideColumnsFrom(4);
    // The first line has three fields, so the grid gets three columns, all shown; the two empty
    // lines at the end are dropped, leaving three rows, and the fourth field of "2\t\t\tignored"
    // has no column to go to.
    TextToGrid({"a\tb\tc", "1\tx\u00FFy", "2\t\t\tignored", "", ""}, grid);

    ASSERT_EQ(grid.RowCount(), 3);
    ASSERT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.VisibleColCount(), 3);
    EXPECT_EQ(grid.Cells(1, 1), u"x\r\ny"_qs);
    EXPECT_EQ(grid.Cells(2, 1), u""_qs);
    EXPECT_EQ(grid.Cells(2, 2), u""_qs);
}

TEST(TextRoutines, TypedTextCannotSplitACellOrALine) {
    EXPECT_EQ(NormaliseTypedText(u"a\tb"_qs), u"a b"_qs);
    EXPECT_EQ(NormaliseTypedText(u"a\rb\nc\r\nd"_qs), u"a\r\nb\r\nc\r\nd"_qs);
    EXPECT_EQ(NormaliseTypedText(u"\n"_qs), u"\r\n"_qs);
    // Within a line, CR and LF each become a space, so "\r\n" leaves two spaces, and the tab
    // becomes one.
    EXPECT_EQ(NormaliseTypedLine(u"Jean\r\nDupont\tfils"_qs), u"Jean  Dupont fils"_qs);
}

TEST(TextRoutines, ATypedDecomposedYDiaeresisIsKeptAsAProjectFileGivesItBack) {
    // The file writes "ÿ" as "y" and a combining diaeresis and composes the pair when reading.
    EXPECT_EQ(NormaliseTypedText(u"gay\u0308e\n\u0308y"_qs), u"gaÿe\r\n\u0308y"_qs);
    EXPECT_EQ(NormaliseTypedLine(u"Ay\u0308\tB"_qs), u"Aÿ B"_qs);
}

} // namespace
