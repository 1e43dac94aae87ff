/*
 * Saves and reopens projects to check their [COMPARISONS] section: subgroups, sides, pattern-match
 * and go-zone pairs. The tests cover four things: an exact round trip, the line layout of the
 * section, and when the file switches to UTF-8 with a byte-order mark; how lone line breaks come
 * back; files that have no section; and damaged sections. A damaged section is dropped with one
 * notice while the sections after it still open. Each test saves through SaveProject, reads back
 * with OpenProject, and compares whole studies or the raw entry bytes.
 */
#include "ProjectFixture.h"
#include "ProjectReader.h"
#include "Subgroup.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// Adds the shared comparisons sample and a helper that reopens a saved file into a fresh blank
// study.
class ComparisonsFileTest : public ProjectFixture {
  protected:
    // Subgroups, sides and pairs whose texts hold what the file format itself uses: TABs, line breaks, a
    // leading "[" or "^", the keys of the section, the mark "ÿ", an empty text.
    static StudyComparisons comparisons() {
        // Each side holds its own Subgroup value, not a reference to the list. A side rated by
        // subgroups[0] therefore writes that subgroup's conditions again under its RATED BY line.
        StudyComparisons c;
        c.subgroups.push_back({"Soins au nord", {{"Groupe", {"Soins"}}, {"Site", {"Québec", "Lévis"}}}});
        c.subgroups.push_back({"[Cadres]\tdu sud", {{"Rôle", {"Cadre", ""}}, {"Site", {}}}});
        c.subgroups.push_back({"^Sans condition", {}});
        c.subgroups.push_back({"VALUE\tpiège\r\nAGAINST", {{"CONDITION", {"SUBGROUP", "^[x"}}}});
        const Subgroup everyone{"Tous", {}};
        c.sides.push_back({"Priorité, soins", "Priorite", c.subgroups[0]});
        c.sides.push_back({"Faisabilité, tous", "Faisabilité", everyone});
        // A side whose texts are all empty, rated by a nameless subgroup that has one nameless
        // condition holding one empty value.
        c.sides.push_back({"", "", Subgroup{"", {{"", {""}}}}});
        c.sides.push_back({"Côté\tà tab", "Priorite", c.subgroups[1]});
        // The second pair has an empty second side, so an empty AGAINST text must also survive the
        // round trip.
        c.patternMatches = {{"Priorité, soins", "Faisabilité, tous"}, {"Côté\tà tab", ""}};
        c.goZones = {{"Faisabilité, tous", "Priorité, soins"}};
        return c;
    }

    // Opens into a blank study so that nothing from the caller's study can make the result look
    // right. It uses EXPECT rather than ASSERT because gtest's ASSERT macros can only appear in
    // functions that return void.
    Study reopen(const QString& file) {
        Study reopened = blankStudy();
        EXPECT_TRUE(OpenProject(reopened, file, dialogs, hooks));
        return reopened;
    }
};

TEST_F(ComparisonsFileTest, SubgroupsSidesAndPairsAreSavedAndReopenedEqual) {
    Study study = sampleStudy();
    addClusters(study);
    for (ScheduleInfo& merge : study.MergeSchedule)
        merge.Level = 0.0; // the file keeps the merges, not their levels
    study.Comparisons = comparisons();
    const QString file = path("comparisons.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    // The reopened study records the file it came from, so the saved study must carry the same
    // name before the two can be compared whole.
    study.ProjectFileName = file;

    const Study reopened = reopen(file);
    // Comparing the comparisons alone first gives a narrower failure message than the whole-study
    // comparison below.
    EXPECT_EQ(reopened.Comparisons, study.Comparisons);
    EXPECT_EQ(reopened, study);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // Saved again, the file is the same.
    Study again = reopened;
    // A second save from the reopened study must produce identical entry bytes. This shows that
    // the reader keeps everything the writer puts out.
    ASSERT_TRUE(SaveProject(again, path("again.tsp"), dialogs));
    EXPECT_EQ(entryBytes(path("again.tsp")), entryBytes(file));
}

// The expected tail starts with the last line of the section before [COMPARISONS]. The section
// itself is written in a fixed order: each subgroup as SUBGROUP, then its CONDITION and VALUE
// lines. Each side follows as SIDE, VARIABLE and RATED BY, with the subgroup's conditions
// repeated; "Tous" has none, so only its RATED BY line appears. Then come the pattern matches and
// the go-zones, each followed by its AGAINST line, and finally [END].
TEST_F(ComparisonsFileTest, TheSectionComesLastWithOneTextALineAndItsKeysInOrder) {
    Study study = sampleStudy();
    addClusters(study);
    study.Comparisons.subgroups = {{"Soins au nord", {{"Groupe", {"Soins"}}, {"Site", {"Québec", "Lévis"}}}}};
    study.Comparisons.sides = {{"Priorité, soins", "Priorite", study.Comparisons.subgroups[0]},
                               {"Priorité, tous", "Priorite", {"Tous", {}}}};
    study.Comparisons.patternMatches = {{"Priorité, soins", "Priorité, tous"}};
    study.Comparisons.goZones = {{"Priorité, tous", "Priorité, soins"}};
    const QString file = path("format.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    const QByteArray text = entryBytes(file);
    // No UTF-8 byte-order mark at the start, since every text here fits Windows-1252.
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF")) << "Windows-1252 holds every text";
    // The expected text goes through AnsiCodec so that letters such as "é" are compared as the
    // single bytes the file holds.
    EXPECT_TRUE(text.endsWith(AnsiCodec::encode(QStringLiteral("\tMOYENNE\t3,00\t\t\t2\r\n"
                                                               "[COMPARISONS]\r\n"
                                                               "SUBGROUP\tSoins au nord\r\n"
                                                               "CONDITION\tGroupe\r\n"
                                                               "VALUE\tSoins\r\n"
                                                               "CONDITION\tSite\r\n"
                                                               "VALUE\tQuébec\r\n"
                                                               "VALUE\tLévis\r\n"
                                                               "SIDE\tPriorité, soins\r\n"
                                                               "VARIABLE\tPriorite\r\n"
                                                               "RATED BY\tSoins au nord\r\n"
                                                               "CONDITION\tGroupe\r\n"
                                                               "VALUE\tSoins\r\n"
                                                               "CONDITION\tSite\r\n"
                                                               "VALUE\tQuébec\r\n"
                                                               "VALUE\tLévis\r\n"
                                                               "SIDE\tPriorité, tous\r\n"
                                                               "VARIABLE\tPriorite\r\n"
                                                               "RATED BY\tTous\r\n"
                                                               "PATTERN MATCH\tPriorité, soins\r\n"
                                                               "AGAINST\tPriorité, tous\r\n"
                                                               "GO-ZONE\tPriorité, tous\r\n"
                                                               "AGAINST\tPriorité, soins\r\n"
                                                               "[END]\r\n"))));
}

// The same text fills every slot of the section. The first case mixes Œ, €, guillemets and
// no-break spaces, all of which Windows-1252 can hold, so no mark is expected. The third case
// expects UTF-8 even though ÿ is a Windows-1252 character, because ÿ is also a mark the format
// itself uses.
TEST_F(ComparisonsFileTest, TextsWindows1252CannotHoldTurnTheFileToUtf8AndComeBackExactly) {
    struct Case {
        const char* name;
        QString text;
        bool unicode;
    };
    const Case cases[] = {
        {"Windows-1252 text", "Œuvre «\u00a0€\u00a0»", false},
        {"a letter outside Windows-1252", "Łódź 東京", true},
        {"a typed ÿ beside a line break", "L'Haÿ\r\nÿ", true},
    };
    for (const Case& c : cases) {
        Study study = blankStudy();
        // Puts the text into a subgroup name, a condition name, a value and both sides of a
        // go-zone. Every kind of line therefore goes through the same encoding choice.
        study.Comparisons.subgroups = {{c.text, {{c.text, {c.text}}}}};
        study.Comparisons.goZones = {{c.text, c.text}};
        const QString file = path("encoding.tsp");
        ASSERT_TRUE(SaveProject(study, file, dialogs));
        EXPECT_EQ(entryBytes(file).startsWith("\xEF\xBB\xBF"), c.unicode) << c.name;
        EXPECT_EQ(reopen(file).Comparisons, study.Comparisons) << c.name;
    }
}

// "un\rdeux\ntrois\r\nquatre" must reopen as "un\r\ndeux\r\ntrois\r\nquatre". The lone \r and the
// lone \n each become \r\n, and the existing \r\n stays one break instead of becoming two.
TEST_F(ComparisonsFileTest, ALoneLineBreakComesBackAsTheProgramsOneLineBreak) {
    Study study = blankStudy();
    study.Comparisons.sides = {{"un\rdeux\ntrois\r\nquatre", "Priorité", Everyone()}};
    const QString file = path("breaks.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    const Study reopened = reopen(file);
    ASSERT_EQ(reopened.Comparisons.sides.size(), 1u);
    EXPECT_EQ(reopened.Comparisons.sides[0].name, QStringLiteral("un\r\ndeux\r\ntrois\r\nquatre"));
    // A side rated by Everyone() reopens with a subgroup equal to Everyone().
    EXPECT_EQ(reopened.Comparisons.sides[0].subgroup, Everyone());
}

// Works on a copy of the shipped example, so the example file itself is never rewritten.
TEST_F(ComparisonsFileTest, AFileWithoutTheSectionOpensAsBeforeAndIsSavedWithoutIt) {
    const QString example = path("centre-de-sante.tsp");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_DATA_DIR "/../../examples/centre-de-sante.tsp"), example));
    const QByteArray original = entryBytes(example);
    // Asserting that the section is absent first makes sure the test really checks the no-section
    // path.
    ASSERT_FALSE(original.contains("[COMPARISONS]"));

    const Study opened = reopen(example);
    EXPECT_EQ(opened.Comparisons, StudyComparisons{});
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // RowCount includes the header row, so 60 statements give 61 rows and 20 participants give 21.
    EXPECT_EQ(opened.SGrid.RowCount(), 61) << "60 statements";
    EXPECT_EQ(opened.UGrid.RowCount(), 21) << "20 participants";

    Study saved = opened;
    const QString copy = path("copy.tsp");
    ASSERT_TRUE(SaveProject(saved, copy, dialogs));
    EXPECT_FALSE(entryBytes(copy).contains("[COMPARISONS]")) << "nothing to keep, no section";
    Study reopened = reopen(copy);
    // The copy was opened from a different file, so it takes the first file's name before the
    // whole-study comparison.
    reopened.ProjectFileName = opened.ProjectFileName;
    EXPECT_EQ(reopened, opened);
}

// A project around a damaged [COMPARISONS] section (line 13), with a section after it.
const QString kBefore = "[STATEMENTS]\r\nA\r\nB\r\nC\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tANNE\tG\r\n"
                        "[SORTING]\r\nANNE\t1 2\u00FF"
                        "3\r\n[RATING]\r\n1\tPriorite\r\n1\t1\t4\r\n[COMPARISONS]\r\n";
// Its Maximum=7 becomes RatingMaximum, which shows whether the section after the damaged one was
// still read.
const QString kAfter = "[OPTIONS]\r\n^[VARIABLES]\r\nMaximum=7\r\n[END]\r\n";

// Builds the exact notice expected in the dialogs: the line number goes in as a plain number and
// the reason follows it.
QString damageNotice(int line, const QString& reason) {
    return QStringLiteral(
               "La section [COMPARISONS] de ce projet est endommagée (ligne %1\u00a0: %2)\u00a0: les "
               "sous-groupes et les comparaisons qu'elle décrit n'ont pas été ouverts, le reste du "
               "projet l'a été. L'enregistrer sous le même nom effacerait cette section du fichier.")
        .arg(QString::number(line), reason);
}

// kBefore ends on its thirteenth line, so the first inserted line is 14. An unknown key after a
// SUBGROUP line is cited at 15. A side cut short is cited at 15, its VARIABLE line, not at the
// blank line after it. A pair missing its AGAINST line is cited at 14, its own line.
TEST_F(ComparisonsFileTest, ADamagedSectionIsDroppedWithANoticeAndTheRestOpens) {
    struct Case {
        const char* name;
        QString lines;
        int line;
        QString reason;
    };
    // The line is longer than kMaxLineLength by the length of the key and its TAB.
    const QString overlong = "SUBGROUP\t" + QString(ProjectReader::kMaxLineLength, u'x');
    const Case cases[] = {
        {"an unknown key", "SUBGROUP\tX\r\nCOLOR\tbleu\r\n", 15,
         "«\u00a0COLOR\u00a0» n'est pas une ligne de cette section"},
        {"a line without a TAB", "SUBGROUP\r\n", 14,
         "«\u00a0SUBGROUP\u00a0» n'est pas une ligne de cette section"},
        {"a value before any condition", "SUBGROUP\tX\r\nVALUE\tA\r\n", 15,
         "la ligne «\u00a0VALUE\u00a0» n'est pas à sa place"},
        {"a condition before any subgroup", "CONDITION\tGroupe\r\n", 14,
         "la ligne «\u00a0CONDITION\u00a0» n'est pas à sa place"},
        {"a condition after a pair", "SUBGROUP\tX\r\nGO-ZONE\tA\r\nAGAINST\tB\r\nCONDITION\tGroupe\r\n", 17,
         "la ligne «\u00a0CONDITION\u00a0» n'est pas à sa place"},
        {"a side without its variable", "SIDE\tS\r\nRATED BY\tTous\r\n", 15,
         "une ligne «\u00a0VARIABLE\u00a0» manque"},
        {"a side cut short", "SIDE\tS\r\nVARIABLE\tPriorite\r\n\r\n", 15,
         "une ligne «\u00a0RATED BY\u00a0» manque"},
        {"a pair without its second side", "PATTERN MATCH\tS\r\n", 14,
         "une ligne «\u00a0AGAINST\u00a0» manque"},
        {"a second side alone", "AGAINST\tS\r\n", 14, "la ligne «\u00a0AGAINST\u00a0» n'est pas à sa place"},
        {"a line past the limit", "SUBGROUP\tX\r\n" + overlong + "\r\n", 15,
         QStringLiteral("la ligne dépasse %1 caractères")
             .arg(QLocale(QLocale::French).toString(ProjectReader::kMaxLineLength))},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        const QString file = writeProject("damaged.tsp", kBefore + c.lines + kAfter);
        // Opens into the sample study, not a blank one, so the grid checks show the file's content
        // replaced it: four rows means the header plus A, B and C.
        Study study = sampleStudy();
        ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study.Comparisons, StudyComparisons{}) << c.name;
        EXPECT_EQ(study.ProjectFileName, QFileInfo(file).absoluteFilePath()) << c.name;
        EXPECT_EQ(study.SGrid.RowCount(), 4) << c.name;
        EXPECT_EQ(study.UGrid.Cells(1, 1), QStringLiteral("ANNE")) << c.name;
        EXPECT_EQ(study.RatingMaximum, 7) << c.name << ": the section after it is read";
        // Exactly one notice is expected and no question, so the damage never stops or interrupts
        // the opening.
        EXPECT_EQ(dialogs.messages, QStringList{damageNotice(c.line, c.reason)}) << c.name;
        EXPECT_TRUE(dialogs.questions.isEmpty()) << c.name;
    }
}

// Blank lines are skipped between records. A condition followed by no VALUE line comes back with
// an empty value list.
TEST_F(ComparisonsFileTest, EmptyLinesAndAnEmptySectionAreNoDamage) {
    const QString file =
        writeProject("blank.tsp", kBefore + "\r\nSUBGROUP\tX\r\n\r\nCONDITION\tGroupe\r\n\r\n" + kAfter);
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks));
    EXPECT_EQ(study.Comparisons.subgroups, (std::vector<Subgroup>{{"X", {{"Groupe", {}}}}}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The study from the first open is reused here. Empty comparisons after this second open
    // therefore show that a header followed directly by the next section replaces earlier
    // subgroups with nothing, and raises no message.
    const QString empty = writeProject("empty.tsp", kBefore + kAfter);
    ASSERT_TRUE(OpenProject(study, empty, dialogs, hooks));
    EXPECT_EQ(study.Comparisons, StudyComparisons{});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
