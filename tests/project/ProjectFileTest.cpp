/*
 * Tests saving and opening projects. SaveProject writes one deflated ZIP entry, TS.Data, holding
 * tab-separated sections with CRLF line ends, in Windows-1252 unless some text needs UTF-8 behind
 * a byte-order mark. OpenProject reads such an archive, or a plain text file, into a Study and
 * then runs the ProjectLoadHooks steps. The tests check the exact bytes written, round trips
 * through roundTrip, the escaping of brackets and carets, the rating range taken from [OPTIONS],
 * and how partial or unusual files open and are reported through the scripted dialogs.
 */
#include "ProjectFixture.h"

#include <zip.h>

namespace {

class ProjectFileTest : public ProjectFixture {};

// Saves `study` and opens the file into a fresh study of the same running program.
Study roundTrip(Study& study, ScriptedDialogs& dialogs, ProjectLoadHooks& hooks, const QString& file) {
    // EXPECT_TRUE rather than ASSERT_TRUE, since gtest's ASSERT macros cannot be used in a
    // function that returns a value; after a failed save or open the study is still returned for
    // the caller's checks.
    EXPECT_TRUE(SaveProject(study, file, dialogs));
    Study reopened = study.FreshProject();
    EXPECT_TRUE(OpenProject(reopened, file, dialogs, hooks));
    return reopened;
}

TEST_F(ProjectFileTest, TheArchiveHoldsOneDeflateEntryWithCrLfTextInWindows1252) {
    Study study = sampleStudy();
    const QString file = path("study.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));

    // Opens the written file with libzip directly, so the layout is checked without going through
    // the program's own reader.
    zip_t* za = zip_open(file.toLocal8Bit().constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(za, nullptr);
    EXPECT_EQ(zip_get_num_entries(za, 0), 1);
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, 0, 0, &st), 0);
    EXPECT_STREQ(st.name, "TS.Data");
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    zip_close(za);

    // entryBytes gives the entry's raw bytes, so accented letters appear as single Windows-1252
    // bytes and \xFF marks a line break inside a cell.
    const QByteArray text = entryBytes(file);
    EXPECT_TRUE(text.startsWith("[STATEMENTS]\r\nAM\xC9LIORER LA COMMUNICATION\r\n"));
    EXPECT_TRUE(text.contains("FORMER LES \xC9QUIPES\xFF"
                              "D\xC8S L'EMBAUCHE\r\n"))
        << "0xFF between the lines";
    EXPECT_TRUE(text.contains("[PARTICIPANTS]\r\nNo.\tNom\tGroupe\tR\xF4le\tSite\r\n"
                              "1\tH\xC9L\xC8NE\tDirection\tCadre\tMontr\xE9"
                              "al\r\n"));
    EXPECT_TRUE(text.contains("[SORTING]\r\nH\xC9L\xC8NE\t1 2\xFF"
                              "3 4\r\n"));
    EXPECT_TRUE(text.contains("[RATING]\r\n2\tPriorite\tFaisabilit\xE9\r\n1\t1\t5\t3\r\n"));
    // A study with no clustering still writes an empty [ORDER] section before [END].
    EXPECT_TRUE(text.endsWith("[ORDER]\r\n[END]\r\n"));
    EXPECT_FALSE(text.contains("[OPTIONS]")) << "no options file, no section";
    EXPECT_FALSE(text.contains("[CLUSTER]"));
    // Together with the count that follows, this requires every LF to be part of a CRLF.
    EXPECT_FALSE(text.contains('\n' + QByteArray(1, '\n'))) << "no bare LF";
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
    // A successful save clears Modified.
    EXPECT_FALSE(study.Modified);
}

TEST_F(ProjectFileTest, ARoundTripRestoresEveryTableAndTheGroupingVariables) {
    Study study = sampleStudy();
    study.Modified = true;
    const Study reopened = roundTrip(study, dialogs, hooks, path("study.tsp"));

    EXPECT_EQ(reopened.SGrid, study.SGrid);
    EXPECT_EQ(reopened.UGrid, study.UGrid);
    EXPECT_EQ(reopened.PGrid, study.PGrid);
    EXPECT_EQ(reopened.RatingList, study.RatingList);
    // The participants header has three grouping columns after No. and Nom, as the bytes checked
    // in the first test show.
    EXPECT_EQ(reopened.GroupVarCount, 3);
    EXPECT_EQ(reopened.SGrid.Cells(1, 2), QStringLiteral("FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE"));
    EXPECT_FALSE(reopened.Modified);
    EXPECT_FALSE(reopened.Loading);
    EXPECT_EQ(reopened.ProjectFileName, path("study.tsp"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(ProjectFileTest, AnEmptyProjectWritesTheBlankRowsAndReadsBackEmpty) {
    Study study = blankStudy();
    const QString file = path("empty.tsp");
    const Study reopened = roundTrip(study, dialogs, hooks, file);

    // Blank tables still write one blank row each: an empty statement line, a participant row of
    // three empty cells, a sort row of two, and a default rating header of one variable.
    EXPECT_EQ(entryBytes(file),
              QByteArray("[STATEMENTS]\r\n\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n\t\t\r\n"
                         "[SORTING]\r\n\t\r\n[RATING]\r\n1\tPriorit\xE9\r\n[ORDER]\r\n[END]\r\n"));
    // Apart from ProjectFileName, the reopened study equals a blank one, so the blank rows read
    // back without any numbering.
    Study expected = blankStudy();
    expected.ProjectFileName = file;
    EXPECT_EQ(reopened, expected) << "no number appears in a blank row";
}

TEST_F(ProjectFileTest, SavingAReadClusteredProjectWritesItsClusterSectionsBackUnchanged) {
    Study study = sampleStudy();
    addClusters(study);
    const QString first = path("first.tsp");
    ASSERT_TRUE(SaveProject(study, first, dialogs));

    Study reopened = blankStudy();
    reopened.ClustersComputed = true; // from an earlier run: the file's merges are not a tree in memory
    ASSERT_TRUE(OpenProject(reopened, first, dialogs, hooks));
    EXPECT_TRUE(reopened.ClusterTablePresent);
    EXPECT_TRUE(reopened.AdjustedTablePresent);
    // Opening clears ClustersComputed: the file's tables are present, but no computed tree lies
    // behind them.
    EXPECT_FALSE(reopened.ClustersComputed);
    EXPECT_EQ(reopened.NbCluster, 2);
    EXPECT_EQ(reopened.ClusterColumn, 4);
    EXPECT_EQ(reopened.CGrid.VisibleColCount(), 4);
    EXPECT_EQ(reopened.CGrid2.VisibleColCount(), 4);
    EXPECT_EQ(reopened.CGrid2.Cells(1, 1), QStringLiteral("[Communication]"));
    EXPECT_EQ(reopened.CGrid2.Cells(5, 1), QStringLiteral("idée 1\r\nidée 2"));
    // All four merge pairs, the closing 0 0 included, become MergeSchedule entries; entry 2 is the
    // pair 1 3.
    ASSERT_EQ(reopened.MergeSchedule.size(), 4u);
    EXPECT_EQ(reopened.MergeSchedule[2].Kept, 1);
    EXPECT_EQ(reopened.MergeSchedule[2].Absorbed, 3);

    const QString second = path("second.tsp");
    ASSERT_TRUE(SaveProject(reopened, second, dialogs));
    const QByteArray text = entryBytes(second);
    // Saving the reopened study reproduces the first file byte for byte, so sections read from a
    // file are written back as they were read.
    EXPECT_EQ(text, entryBytes(first));
    EXPECT_TRUE(text.contains("[CLUSTER]\r\nNo.\t\xC9nonc\xE9s\tPriorite\tSp\xE9"
                              "cificit\xE9\t2\r\n"));
    EXPECT_TRUE(text.contains(
        "\tMOYENNE\t3,00\t\t2\r\n\r\n[ORDER]\r\n1\t2\r\n3\t4\r\n1\t3\r\n0\t0\r\n[ADJUSTMENTS]"));
    EXPECT_TRUE(text.contains("\r\n1\t[Communication]\tAM\xC9LIORER"));
}

// Records which of the later steps ran, and in which state.
class RecordingHooks : public ProjectLoadHooks {
  public:
    QStringList calls;
    // Notes whether Loading was still set when the user list was built.
    void GetUserList(Study& s) override { calls << (s.Loading ? "users(loading)" : "users"); }
    void FitTables(Study&) override { calls << "fit"; }
    void ComputeSimilarityMatrices(Study&) override { calls << "similarity"; }
    void AdjustScores(Study&) override { calls << "adjust"; }
};

TEST_F(ProjectFileTest, OpeningRunsTheLaterStepsWhileLoading) {
    Study clustered = sampleStudy();
    addClusters(clustered);
    ASSERT_TRUE(SaveProject(clustered, path("c.tsp"), dialogs));
    Study plain = sampleStudy();
    ASSERT_TRUE(SaveProject(plain, path("p.tsp"), dialogs));

    RecordingHooks recorder;
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, path("c.tsp"), dialogs, recorder));
    // A clustered project runs all four steps in this order; a plain one stops after fit, with no
    // similarity matrices and no score adjustment.
    EXPECT_EQ(recorder.calls, QStringList({"users(loading)", "fit", "similarity", "adjust"}));
    recorder.calls.clear();
    ASSERT_TRUE(OpenProject(study, path("p.tsp"), dialogs, recorder));
    EXPECT_EQ(recorder.calls, QStringList({"users(loading)", "fit"}));
    EXPECT_FALSE(study.ClusterTablePresent) << "opening starts from an empty project";
}

TEST_F(ProjectFileTest, OptionsTravelWithEveryBracketEscapedAndGiveTheRatingRange) {
    Study study = sampleStudy();
    IniFile options;
    options.WriteInteger("VARIABLES", "Minimum", 1);
    options.WriteInteger("VARIABLES", "Maximum", 7);
    options.WriteString("Chart2", "Title", "Carte [2-D]");
    options.WriteString("Chart2_0", "Mark transparent", "1");
    options.Save(study.OptionsFile);
    const QString file = path("options.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    // Every [ in the options, whether it opens a section or sits in a value, is written as ^[.
    EXPECT_TRUE(
        entryBytes(file).contains("[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=1\r\nMaximum=7\r\n^[Chart2]\r\n"
                                  "Title=Carte ^[2-D]\r\n^[Chart2_0]\r\nMark transparent=1\r\n[ORDER]"));

    // With the options file removed, the values read back can only come from the project's
    // [OPTIONS] section.
    QFile::remove(study.OptionsFile);
    Study reopened = blankStudy();
    ASSERT_TRUE(OpenProject(reopened, file, dialogs, hooks));
    EXPECT_EQ(reopened.RatingMinimum, 1);
    EXPECT_EQ(reopened.RatingMaximum, 7);
    const IniFile back = IniFile::Load(reopened.OptionsFile);
    EXPECT_EQ(back.ReadString("Chart2", "Title", ""), QStringLiteral("Carte [2-D]"));
    EXPECT_EQ(back.ReadString("Chart2_0", "Mark transparent", ""), QStringLiteral("1"));
}

struct RangeCase {
    const char* name;
    QString optionsSection; // appended before [END]
    int expectedMin, expectedMax;
    bool told = false; // a range the "Scores" dialog would not take is settled by its rule, and said
};

TEST_F(ProjectFileTest, TheRatingRangeComesFromOptionsOrStaysAsItWas) {
    // The study starts at 2 to 9. Without [OPTIONS] that range stays, and [OPTIONS] without the
    // keys gives 1 to 5. Ranges the dialog would not take are settled and reported: with Minimum 5
    // and Maximum 3 the maximum wins and the minimum becomes 2, one below it; 4 and 4 become 3 to
    // 4; values past ±1000000 are brought back to it; a Minimum that is no number becomes 1.
    const RangeCase cases[] = {
        {"no [OPTIONS]: the range stays", "", 2, 9},
        {"[OPTIONS] without the keys: 1 to 5", "[OPTIONS]\r\n^[Chart2]\r\nTitle=x\r\n", 1, 5},
        {"[OPTIONS] with the keys", "[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=0\r\nMaximum=10\r\n", 0, 10},
        {"inverted: the maximum, set last, wins", "[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=5\r\nMaximum=3\r\n",
         2, 3, true},
        {"equal bounds", "[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=4\r\nMaximum=4\r\n", 3, 4, true},
        {"beyond the boxes", "[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=-9000000000\r\nMaximum=2000000\r\n",
         -1000000, 1000000, true},
        {"no number", "[OPTIONS]\r\n^[VARIABLES]\r\nMinimum=un\r\nMaximum=7\r\n", 1, 7, true},
    };
    for (const auto& c : cases) {
        const QString file =
            writeProject("range.tsp", "[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n"
                                      "[RATING]\r\n1\tPriorite\r\n" +
                                          c.optionsSection + "[END]\r\n");
        Study study = blankStudy();
        study.RatingMinimum = 2;
        study.RatingMaximum = 9;
        dialogs.messages.clear();
        ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study.RatingMinimum, c.expectedMin) << c.name;
        EXPECT_EQ(study.RatingMaximum, c.expectedMax) << c.name;
        // A message appears only when the range had to be settled, and it states the range as
        // finally set.
        ASSERT_EQ(dialogs.messages.size(), c.told ? 1 : 0) << c.name;
        if (!c.told)
            continue;
        EXPECT_TRUE(dialogs.messages[0].contains(
            QStringLiteral("ils vont maintenant de %1 à %2.").arg(c.expectedMin).arg(c.expectedMax)))
            << c.name << ": " << dialogs.messages[0].toStdString();
        // The settled range is the one the options keep, so that it is saved and read back as shown.
        const IniFile options = IniFile::Load(study.OptionsFile);
        EXPECT_EQ(options.ReadInteger("VARIABLES", "Minimum", 0), c.expectedMin) << c.name;
        EXPECT_EQ(options.ReadInteger("VARIABLES", "Maximum", 0), c.expectedMax) << c.name;
    }
}

struct TextFileCase {
    const char* name;
    QByteArray bytes;
    QStringList statements;
};

TEST_F(ProjectFileTest, PlainTextFilesAndOddContainersOpenLikeArchives) {
    const QByteArray body =
        "[STATEMENTS]\r\nUN\r\nDEUX\xFFLIGNES\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tA\tG\r\n[END]\r\n";
    // Besides archives, the reader opens plain Windows-1252 text with CRLF or LF ends, UTF-8
    // behind a byte-order mark, and an archive whose entry name differs only in case; an archive
    // without that entry is refused with one message. In UTF-8, ÿ plays the part \xFF plays in
    // Windows-1252, and either way a break inside a cell reads back as CRLF.
    const TextFileCase cases[] = {
        {"plain Windows-1252 text", body, {"UN", "DEUX\r\nLIGNES"}},
        {"plain text with LF line ends", QByteArray(body).replace("\r\n", "\n"), {"UN", "DEUX\r\nLIGNES"}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF[STATEMENTS]\r\nR\xC3\x89UNIR\xC3\xBF"
         "FIN\r\n[END]\r\n",
         {"RÉUNIR\r\nFIN"}},
        {"archive entry in lower case", ZipEntry::Pack("ts.data", body), {"UN", "DEUX\r\nLIGNES"}},
        {"archive without the entry", ZipEntry::Pack("other.txt", body), {}},
    };
    for (const auto& c : cases) {
        const QString file = path("text.tsp");
        writeFile(file, c.bytes);
        Study study = blankStudy();
        dialogs.messages.clear();
        const bool opened = OpenProject(study, file, dialogs, hooks);
        if (c.statements.isEmpty()) {
            EXPECT_FALSE(opened) << c.name;
            EXPECT_EQ(dialogs.messages.size(), 1) << c.name;
            continue;
        }
        ASSERT_TRUE(opened) << c.name << dialogs.messages.join('\n').toStdString();
        // RowCount includes the grid's header row, hence one more than the statements.
        ASSERT_EQ(study.SGrid.RowCount(), c.statements.size() + 1) << c.name;
        for (int k = 0; k < c.statements.size(); ++k)
            EXPECT_EQ(study.SGrid.Cells(1, k + 1), c.statements[k]) << c.name;
    }
}

// A ZIP archive that holds other files but no project: its own header bytes, read as text, would hide the
// first section and open a study with its statements missing.
TEST_F(ProjectFileTest, AnArchiveWithoutTheProjectEntryIsRefusedByName) {
    const QByteArray body =
        "[STATEMENTS]\r\nUN\r\nDEUX\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tA\tG\r\n[END]\r\n";
    const QString file = path("autre.zip");
    {
        int error = 0;
        zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        zip_source_t* source = zip_source_buffer(archive, body.constData(), body.size(), 0);
        const zip_int64_t index = zip_file_add(archive, "notes.txt", source, ZIP_FL_OVERWRITE);
        ASSERT_GE(index, 0);
        // The entry is stored uncompressed, so its text sits in the file as plain bytes, yet the
        // archive must still be refused for lacking the project entry.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    Study study = blankStudy();
    const Study before = study;
    EXPECT_FALSE(OpenProject(study, file, dialogs, hooks));
    EXPECT_EQ(study, before);
    EXPECT_EQ(
        dialogs.messages,
        QStringList{QStringLiteral("Le fichier «\u00a0%1\u00a0» est une archive ZIP qui ne contient pas "
                                   "de projet Tessaro.")
                        .arg(QDir::toNativeSeparators(file))});
}

// Other programs of this format write a TAB typed into a group value as it is: the line then has more
// cells than the header. It opens, the extra cells joined to the last one, and the user is told once.
TEST_F(ProjectFileTest, AParticipantLineWithMoreCellsThanTheHeaderOpensWithTheRestJoined) {
    const QString file =
        writeProject("tab.tsp", "[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\nNo.\tNom\tService\r\n"
                                "1\tJEAN\tSoins\tintensifs\r\n2\tMARIE\tAccueil\r\n"
                                "3\tLUC\tBloc\topératoire\tnord\r\n[END]\r\n");
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(study.UGrid.Row(1), QStringList({"1", "JEAN", "Soins intensifs"}));
    EXPECT_EQ(study.UGrid.Row(2), QStringList({"2", "MARIE", "Accueil"}));
    EXPECT_EQ(study.UGrid.Row(3), QStringList({"3", "LUC", "Bloc opératoire nord"}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages[0].contains(QStringLiteral("2 ligne(s) de la section [PARTICIPANTS] (ligne 5, 7)")))
        << dialogs.messages[0].toStdString();
}

TEST_F(ProjectFileTest, JunkLinesAndUnknownHeadersAreDroppedAndARepeatedSectionWins) {
    // Lines before the first header and after [END] are dropped, the unknown [NOTES] loses its
    // line, and whatever the earlier statement headers gathered, the last [STATEMENTS] section
    // replaces it, so the grid holds X, Y and Z.
    const QString file = writeProject(
        "junk.tsp", "written by hand\r\n[STATEMENTS]\r\nA\r\nB\r\n[NOTES]\r\nlost line\r\n"
                    "[statements]\r\nC\r\n [STATEMENTS]\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n"
                    "[STATEMENTS]\r\nX\r\nY\r\nZ\r\n[END]\r\nafter the end\r\n");
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks));
    ASSERT_EQ(study.SGrid.RowCount(), 4);
    EXPECT_EQ(study.SGrid.Cells(1, 1), QStringLiteral("X"));
    EXPECT_EQ(study.SGrid.Cells(1, 3), QStringLiteral("Z"));
    // Column 0 numbers the rows from 1, with no gaps left by the discarded sections.
    EXPECT_EQ(study.SGrid.Cells(0, 3), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProjectFileTest, AFileWithoutEndKeepsItsLastSectionAndSaysSo) {
    // With no [END], the participants read up to the file's end are kept, and one message names
    // the file and says it seems truncated.
    const QString file = writeProject("cut.tsp", "[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n"
                                                 "1\tANNE\tG1\r\n2\tBRUNO\tG2\r\n");
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks));
    EXPECT_EQ(study.UGrid.RowCount(), 3);
    EXPECT_EQ(study.UGrid.Cells(1, 2), QStringLiteral("BRUNO"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("semble tronqué")));
    EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(file)));
}

TEST_F(ProjectFileTest, TextsThatLookLikeTheFormatSurviveASaveAndReopen) {
    // Texts that start like a section header, start with a caret or are exactly [END] must be
    // escaped when written, so each comes back unchanged, including participant names that their
    // sorts refer to.
    Study study = blankStudy();
    addStatement(study, QStringLiteral("[STATEMENTS] n'est pas un en-tête ici"));
    addStatement(study, QStringLiteral("^ commence par un accent circonflexe"));
    addStatement(study, QStringLiteral("^[ les deux"));
    addStatement(study, QStringLiteral("[END]"));
    addParticipant(study, {"[CHEF]", "G"});
    addParticipant(study, {"^MARC", "G"});
    addSort(study, "[CHEF]", "1 2\r\n3 4");
    addSort(study, "^MARC", "1 2 3 4");
    const Study reopened = roundTrip(study, dialogs, hooks, path("brackets.tsp"));
    EXPECT_EQ(reopened.SGrid, study.SGrid);
    EXPECT_EQ(reopened.UGrid, study.UGrid);
    EXPECT_EQ(reopened.PGrid, study.PGrid);
}

TEST_F(ProjectFileTest, OnlyACaretBeforeABracketOrACaretIsAnEscapeInAFileFromElsewhere) {
    // In a file from elsewhere, ^ escapes only a following [ or ^: "^^deux" reads as "^deux" and
    // "^[crochet" as "[crochet", while "^caret legacy", a lone ^ and the caret-led participant
    // name keep their caret, and the sort still finds its participant.
    const QString file =
        writeProject("legacy.tsp", "[STATEMENTS]\r\n^caret legacy\r\n^^deux\r\n^[crochet\r\n^\r\n"
                                   "[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\t^Jean\tG\r\n"
                                   "[SORTING]\r\n^Jean\t1 2\xFF"
                                   "3 4\r\n[RATING]\r\n1\tPriorite\r\n"
                                   "[END]\r\n");
    Study study = blankStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << dialogs.messages.join('\n').toStdString();
    ASSERT_EQ(study.SGrid.RowCount(), 5);
    EXPECT_EQ(study.SGrid.Cells(1, 1), QStringLiteral("^caret legacy"));
    EXPECT_EQ(study.SGrid.Cells(1, 2), QStringLiteral("^deux"));
    EXPECT_EQ(study.SGrid.Cells(1, 3), QStringLiteral("[crochet"));
    EXPECT_EQ(study.SGrid.Cells(1, 4), QStringLiteral("^"));
    EXPECT_EQ(study.UGrid.Cells(1, 1), QStringLiteral("^Jean"));
    EXPECT_EQ(study.PGrid.Cells(1, 1), QStringLiteral("^Jean")) << "the sort stays with its participant";
}

TEST_F(ProjectFileTest, TabsAndLoneLineBreaksCannotSplitACellOrALine) {
    Study study = blankStudy();
    // Tabs become spaces and a lone CR or LF becomes CRLF; in a participant cell, where a line
    // break cannot stay, the CRLF becomes two spaces.
    addStatement(study, QStringLiteral("avec\tune tabulation"));
    addStatement(study, QStringLiteral("retour\rseul\net saut seul"));
    addParticipant(study, {"NOM\tAVEC TAB", "G\r\n2"});
    addSort(study, "NOM\tAVEC TAB", "1\n2");
    const Study reopened = roundTrip(study, dialogs, hooks, path("tabs.tsp"));
    ASSERT_EQ(reopened.SGrid.RowCount(), 3);
    EXPECT_EQ(reopened.SGrid.Cells(1, 1), QStringLiteral("avec une tabulation"));
    EXPECT_EQ(reopened.SGrid.Cells(1, 2), QStringLiteral("retour\r\nseul\r\net saut seul"));
    ASSERT_EQ(reopened.UGrid.RowCount(), 2);
    EXPECT_EQ(reopened.UGrid.Cells(1, 1), QStringLiteral("NOM AVEC TAB"));
    EXPECT_EQ(reopened.UGrid.Cells(2, 1), QStringLiteral("G  2"));
    EXPECT_EQ(reopened.PGrid.Cells(2, 1), QStringLiteral("1\r\n2"));
}

struct EncodingCase {
    const char* name;
    QString statement;
    bool unicode;
};

TEST_F(ProjectFileTest, TextsWindows1252CannotHoldAreWrittenInUtf8AndComeBackExactly) {
    const EncodingCase cases[] = {
        {"Windows-1252 text", QStringLiteral("CAFÉ À L'ŒIL € “CITÉ”"), false},
        {"a letter outside Windows-1252", QStringLiteral("ŁÓDŹ ET 東京"), true},
        {"a typed ÿ next to a line break", QStringLiteral("L'HAŸ-LES-ROSES\r\nPAŸS ÿ ÿ"), true},
        {"a decomposed mark typed by hand", QStringLiteral("y\u0308 et \u0308"), true},
    };
    // The file is UTF-8 with a byte-order mark only when some text cannot go into Windows-1252: a
    // letter outside it, or a typed ÿ, whose single byte \xFF would read back as a line break.
    for (const auto& c : cases) {
        Study study = blankStudy();
        addStatement(study, c.statement);
        // The participant name has its CRLF replaced, since a participant cell cannot keep a line
        // break.
        addParticipant(study, {c.statement.left(8).replace("\r\n", " "), "G"});
        study.RatingList.append("1\t1\t" + c.statement.left(3));
        const QString file = path("enc.tsp");
        const Study reopened = roundTrip(study, dialogs, hooks, file);
        const QByteArray bytes = entryBytes(file);
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF[STATEMENTS]\r\n"), c.unicode) << c.name;
        if (c.name == std::string("a decomposed mark typed by hand")) {
            // The one change: a hand-typed "y" + U+0308 comes back composed, as it looks.
            EXPECT_EQ(reopened.SGrid.Cells(1, 1), QStringLiteral("ÿ et \u0308")) << c.name;
            continue;
        }
        EXPECT_EQ(reopened.SGrid, study.SGrid) << c.name;
        EXPECT_EQ(reopened.UGrid, study.UGrid) << c.name;
        EXPECT_EQ(reopened.RatingList, study.RatingList) << c.name;
    }
}

TEST_F(ProjectFileTest, AFailedSaveKeepsThePreviousFileAndTheModifiedFlag) {
    Study study = sampleStudy();
    study.Modified = true;
    // A folder in the file's place makes the save fail; the folder stays a folder and Modified
    // stays set.
    const QString folder = path("a folder.tsp");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(SaveProject(study, folder, dialogs));
    EXPECT_TRUE(study.Modified);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const QString missing = path("no/such/folder/x.tsp");
    EXPECT_FALSE(SaveProject(study, missing, dialogs));
    // Each failure reports once; only the start of the second message is compared.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_TRUE(dialogs.messages[1].startsWith(
        QStringLiteral("Impossible d'enregistrer le projet «\u00a0%1\u00a0»\u00a0: ")
            .arg(QDir::toNativeSeparators(missing))));

    // A save over an existing project replaces it whole.
    const QString file = path("kept.tsp");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    addStatement(study, "CINQUIÈME");
    ASSERT_TRUE(SaveProject(study, file, dialogs));
    Study reopened = blankStudy();
    ASSERT_TRUE(OpenProject(reopened, file, dialogs, hooks));
    // Six rows, the header row included, show that the second save, made after a statement was
    // added, replaced the first file whole.
    EXPECT_EQ(reopened.SGrid.RowCount(), 6);
}

} // namespace
