/*
 * Tests IniFile, an in-memory INI model: FromText and Load parse text, ReadString and ReadInteger
 * find a section and key without regard to case or fall back to the default given, and WriteString
 * and WriteInteger update or append entries that Text and Save write out with CRLF line ends.
 */
#include "IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, KeepsNamesWithInnerSpacesAndMatchesWithoutCase) {
    // The input mixes CRLF and bare LF ends, pads a key and a value with spaces and has a comment
    // line; the Text expected below shows the padding and the comment gone.
    IniFile ini =
        IniFile::FromText(QStringLiteral("[Chart2_0]\r\nMark transparent=1\r\n"
                                         "  Color = 255 \r\n; comment\r\n[VARIABLES]\nMinimum=1\n"));
    EXPECT_EQ(ini.ReadString("chart2_0", "mark TRANSPARENT", "0"), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadInteger("Chart2_0", "Color", 0), 255);
    EXPECT_EQ(ini.ReadString("VARIABLES", "Maximum", "5"), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadInteger("Nowhere", "Minimum", 9), 9);

    // Lower-case "variables" finds the existing [VARIABLES], so Maximum is appended there under
    // the section's own spelling instead of opening a new section.
    ini.WriteInteger("variables", "Maximum", 7);
    ini.WriteString("Chart3", "Title", "Carte");
    EXPECT_EQ(ini.Text(),
              QStringLiteral("[Chart2_0]\r\nMark transparent=1\r\nColor=255\r\n"
                             "[VARIABLES]\r\nMinimum=1\r\nMaximum=7\r\n[Chart3]\r\nTitle=Carte\r\n"));
}

TEST(IniFile, SavesAndLoadsAFileAndAMissingFileIsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath("TS.INI");
    // A path that does not exist loads as an empty IniFile instead of throwing, while saving into
    // a folder that does not exist throws std::runtime_error.
    EXPECT_TRUE(IniFile::Load(path).IsEmpty());
    IniFile ini;
    ini.WriteString("VARIABLES", "Minimum", "0");
    ini.Save(path);
    EXPECT_EQ(IniFile::Load(path).ReadInteger("VARIABLES", "Minimum", 1), 0);
    EXPECT_THROW(ini.Save(dir.filePath("missing/dir/TS.INI")), std::runtime_error);
}
