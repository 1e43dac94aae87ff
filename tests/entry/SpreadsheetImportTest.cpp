/*
 * Tests ImportStudy, which reads up to four spreadsheet files (statements, participants, sorts and
 * ratings) into a new Study built on the running one. It returns either a study and no problems,
 * or no study and a list of problems, each with its file, line and message. Both file contents
 * (ImportFiles) and file paths (ImportPaths) are fed in. The tests check that the imported tables
 * equal what the entry pages store; how headers, number columns and absent files are handled; and
 * that the problems are found in every file, listed in file order and capped at twenty.
 */
#include "SpreadsheetImport.h"
#include "ScriptedDialogs.h"
#include "Statements.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Folder of the sample files for the full import from disk, given at build time by TEST_DATA_DIR.
const QString kData = QStringLiteral(TEST_DATA_DIR "/import/");

// The running program's study: its folder and a rating range of its own.
Study runningStudy() {
    Study s;
    s.TempDir = QStringLiteral("/tmp/tessaro-run/");
    s.OptionsFile = s.TempDir + QStringLiteral("TS.INI");
    // A cluster count the import must carry over from the running study.
    s.NbCluster = 7;
    return s;
}

// Copies every row of the grid, header included, so a whole table compares in one assertion.
std::vector<QStringList> rowsOf(const Grid& grid) {
    std::vector<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r)
        rows.push_back(grid.Row(r));
    return rows;
}

// The files of an import with its statements only so far.
ImportFiles withStatements(const QString& name, const QByteArray& bytes) {
    // Only the statements are set; each test adds the other files it needs.
    ImportFiles files;
    files.statements = {name, bytes};
    return files;
}

// Text() puts the file name, and the line where one applies, before the message.
QStringList textsOf(const ImportResult& result) {
    QStringList texts;
    for (const ImportProblem& problem : result.problems)
        texts.append(problem.Text());
    return texts;
}

// The full import from disk: the tables and rating lines come from the files, while TempDir,
// OptionsFile and NbCluster come from the running study. Modified is set and no project file name
// is given.
TEST(SpreadsheetImport, ASmallStudyFillsTheTablesAsThePagesStoreThem) {
    const ImportPaths paths{kData + "statements.csv", kData + "participants.csv", kData + "sorts.csv",
                            kData + "ratings.txt"};
    const Study base = runningStudy();
    const ImportResult result = ImportStudy(base, paths);
    // On failure the problem texts are printed to explain it.
    ASSERT_TRUE(result.study) << textsOf(result).join(u'\n').toStdString();
    EXPECT_TRUE(result.problems.empty());
    const Study& study = *result.study;

    EXPECT_EQ(rowsOf(study.SGrid),
              (std::vector<QStringList>{{"No.", "Énoncés"},
                                        {"1", "Améliorer la communication"},
                                        {"2", "Former les équipes, dès l'embauche"},
                                        {"3", "Réduire les délais"},
                                        {"4", "Partager les résultats\r\navec les patients"},
                                        {"5", "Écouter les patients"}}));
    EXPECT_EQ(study.GroupVarCount, 2);
    EXPECT_EQ(rowsOf(study.UGrid), (std::vector<QStringList>{{"No.", "Nom", "Service", "Site"},
                                                             {"1", "Hélène", "Direction", "Montréal"},
                                                             {"2", "François", "Soins", "Québec"},
                                                             {"3", "Zoé", "Soins", "Lévis"}}));
    // Participants and piles in the order they first appear; the sort is stored under the participant's name
    // as the participants file spells it.
    EXPECT_EQ(rowsOf(study.PGrid), (std::vector<QStringList>{{"No.", "Participant", "Piles"},
                                                             {"1", "Hélène", "1 2\r\n3 4\r\n5"},
                                                             {"2", "François", "5 4 1 3 2"},
                                                             {"3", "Zoé", "2 4\r\n1 3\r\n5"}}));
    // One line for every participant and statement, 3 × 5 = 15 below the header, empty where the
    // file has no rating. For example, participant 2 and statement 3 hold 1 and 2.
    EXPECT_EQ(study.RatingList,
              QStringList({"2\tPriorité\tFaisabilité", "1\t1\t5\t3", "1\t2\t4\t", "1\t3\t\t", "1\t4\t\t",
                           "1\t5\t\t", "2\t1\t\t", "2\t2\t\t", "2\t3\t1\t2", "2\t4\t\t", "2\t5\t\t",
                           "3\t1\t\t", "3\t2\t\t", "3\t3\t\t", "3\t4\t\t", "3\t5\t\t4"}));

    EXPECT_TRUE(study.Modified);
    EXPECT_TRUE(study.ProjectFileName.isEmpty());
    EXPECT_EQ(study.TempDir, base.TempDir);
    EXPECT_EQ(study.OptionsFile, base.OptionsFile);
    EXPECT_EQ(study.NbCluster, 7);
}

// Each cell, quoted for CSV with inner quotes doubled, must give the same SGrid as typing it into
// the statements page with AddStatement, so trimming, TABs and line breaks are handled alike.
TEST(SpreadsheetImport, AStatementIsStoredAsTheStatementsPageStoresItsBox) {
    const QString cells[] = {"  Réduire\tles délais  ", "Première ligne\n\n  seconde ligne", "a\rb",
                             "x\r\n\r\n"};
    for (const QString& cell : cells) {
        QString quoted = cell;
        quoted.replace(u'"', QStringLiteral("\"\""));
        const ImportResult result =
            ImportStudy(Study(), withStatements("s.csv", ("\"" + quoted + "\"\n").toUtf8()));
        ASSERT_TRUE(result.study) << cell.toStdString();

        Study typed;
        ScriptedDialogs dialogs;
        ASSERT_TRUE(AddStatement(typed, cell, dialogs));
        EXPECT_EQ(result.study->SGrid, typed.SGrid) << cell.toStdString();
    }
}

struct StatementsCase {
    const char* name;
    QByteArray bytes;
    QStringList texts;
};

// A first row is a header when it is a header word, in any case and with or without a final dot; a
// header of other words counts when a number column follows. A first column of numbers beside text
// is a numbering column, but a file of numbers alone holds statements. Blank rows are skipped.
TEST(SpreadsheetImport, TheStatementsFileMayHaveAHeaderAndANumberColumn) {
    const StatementsCase cases[] = {
        {"plain list", "Un\nDeux\n", {"Un", "Deux"}},
        {"header word", "Énoncés\nUn\nDeux\n", {"Un", "Deux"}},
        {"header word, any case, final dot", "STATEMENT.\nUn\n", {"Un"}},
        {"a word that only begins like a header is a statement",
         "Texte court\nDeux\n",
         {"Texte court", "Deux"}},
        {"number column", "1;Un\n2;Deux\n", {"Un", "Deux"}},
        {"number column under No.", "No.;Énoncé;Thème\n1;Un;a\n2;Deux;b\n", {"Un", "Deux"}},
        {"number column under a text word", "Statement;\n1;Un\n", {"Un"}},
        {"a header of other words above a number column",
         "Id énoncé;Libellé\n1;Un\n2;Deux\n",
         {"Un", "Deux"}},
        {"a number alone is a statement", "1\n2\n", {"1", "2"}},
        {"blank rows skipped", "\nUn\n \t \n\nDeux\n", {"Un", "Deux"}},
        {"a number column with blank rows", "1;Un\n\n2;Deux\n", {"Un", "Deux"}},
    };
    for (const StatementsCase& c : cases) {
        const ImportResult result = ImportStudy(Study(), withStatements("s.csv", c.bytes));
        ASSERT_TRUE(result.study) << c.name << ": " << textsOf(result).join(u'\n').toStdString();
        QStringList texts;
        // Row r must carry the number r, whatever numbers the file had.
        for (int r = 1; r < result.study->SGrid.RowCount(); ++r) {
            EXPECT_EQ(result.study->SGrid.Cells(0, r), QString::number(r)) << c.name;
            texts.append(result.study->SGrid.Cells(1, r));
        }
        EXPECT_EQ(texts, c.texts) << c.name;
    }
}

// Without a participants file, each name in the sorts becomes a participant in first-seen order
// under its first spelling, with one empty Groupe variable. Names match trimmed and without regard
// to case, so anne, Anne and "anne " are one. Each participant's rows form piles by the third
// column's label in order of appearance: anne's x gives 2 3 and y gives 1.
TEST(SpreadsheetImport, WithoutParticipantsFileTheSortsNameTheParticipants) {
    ImportFiles files = withStatements("s.csv", "Un\nDeux\nTrois\n");
    files.sorts = ImportFile{"tris.csv", "Bruno;1;a\nanne;2;x\nAnne;3;x\nBruno;2;a\nanne ;1;y\nBruno;3;b\n"};
    files.ratings = ImportFile{"scores.csv", "P;S;Importance\nANNE;3;2\n"};
    const ImportResult result = ImportStudy(Study(), files);
    ASSERT_TRUE(result.study) << textsOf(result).join(u'\n').toStdString();
    const Study& study = *result.study;
    EXPECT_EQ(study.GroupVarCount, 1);
    EXPECT_EQ(rowsOf(study.UGrid),
              (std::vector<QStringList>{{"No.", "Nom", "Groupe"}, {"1", "Bruno", ""}, {"2", "anne", ""}}))
        << "the first spelling of a name is kept";
    EXPECT_EQ(rowsOf(study.PGrid),
              (std::vector<QStringList>{
                  {"No.", "Participant", "Piles"}, {"1", "Bruno", "1 2\r\n3"}, {"2", "anne", "2 3\r\n1"}}));
    // ANNE in the ratings file is participant 2, so the pair 2, 3 holds 2 and every other pair is
    // empty.
    EXPECT_EQ(study.RatingList,
              QStringList({"1\tImportance", "1\t1\t", "1\t2\t", "1\t3\t", "2\t1\t", "2\t2\t", "2\t3\t2"}));
}

TEST(SpreadsheetImport, NamesAndStatementsDifferingOnlyInUnicodeFormAreTheSame) {
    // "Zoé" precomposed in one file, "Zoe" + combining acute (as a web form may give it) in the other.
    ImportFiles files = withStatements("s.csv", "Un\nDeux\n");
    files.participants = ImportFile{"p.csv", "Nom;Groupe\nZo\xC3\xA9;A\n"};
    files.sorts = ImportFile{"tris.csv", "Zoe\xCC\x81;1;a\nZoe\xCC\x81;2;b\n"};
    ImportResult result = ImportStudy(Study(), files);
    ASSERT_TRUE(result.study) << textsOf(result).join(u'\n').toStdString();
    EXPECT_EQ(result.study->PGrid.Row(1), QStringList({"1", "Zoé", "1\r\n2"}));

    // Two spellings of one word in the statements file make one statement given twice, so the
    // import is refused.
    files = withStatements("s.csv", "R\xC3\xA9unir\nRe\xCC\x81unir\n");
    result = ImportStudy(Study(), files);
    EXPECT_FALSE(result.study) << "one statement twice";
    files = withStatements("s.csv", "Re\xCC\x81unir\n");
    result = ImportStudy(Study(), files);
    ASSERT_TRUE(result.study);
    EXPECT_EQ(result.study->SGrid.Cells(1, 1), QStringLiteral("Réunir")) << "stored composed";
}

// Each table without a file equals the one in a fresh project of the running study, and
// GroupVarCount is 1.
TEST(SpreadsheetImport, OnlyStatementsLeaveTheOtherTablesAsInANewProject) {
    const ImportResult result = ImportStudy(runningStudy(), withStatements("s.csv", "Un\nDeux\n"));
    ASSERT_TRUE(result.study);
    const Study fresh = runningStudy().FreshProject();
    EXPECT_EQ(result.study->UGrid, fresh.UGrid);
    EXPECT_EQ(result.study->GroupVarCount, 1);
    EXPECT_EQ(result.study->PGrid, fresh.PGrid);
    EXPECT_EQ(result.study->RatingList, fresh.RatingList);
}

// A participants file with only a name column gets the single variable Groupe with empty values.
// An empty header cell for the first variable is named Groupe as well, and Participant is accepted
// as the name column's header.
TEST(SpreadsheetImport, ParticipantsWithoutGroupingVariablesGetAnEmptyGroupe) {
    ImportFiles files = withStatements("s.csv", "Un\n");
    files.participants = ImportFile{"p.csv", "Name\nAnne\nBruno\n"};
    const ImportResult result = ImportStudy(Study(), files);
    ASSERT_TRUE(result.study);
    EXPECT_EQ(rowsOf(result.study->UGrid),
              (std::vector<QStringList>{{"No.", "Nom", "Groupe"}, {"1", "Anne", ""}, {"2", "Bruno", ""}}));

    files.participants = ImportFile{"p.csv", "Participant;;Site\nAnne;a;b\n"};
    const ImportResult unnamed = ImportStudy(Study(), files);
    ASSERT_TRUE(unnamed.study);
    EXPECT_EQ(unnamed.study->UGrid.Row(0), QStringList({"No.", "Nom", "Groupe", "Site"}));
}

// The range is the base study's, here 0 to 10, so 0 and a trimmed 10 are accepted, and the range
// is carried into the imported study.
TEST(SpreadsheetImport, RatingsAreCheckedAgainstTheRangeOfTheRunningProgram) {
    Study base = runningStudy();
    base.RatingMinimum = 0;
    base.RatingMaximum = 10;
    ImportFiles files = withStatements("s.csv", "Un\nDeux\n");
    files.participants = ImportFile{"p.csv", "Nom\nAnne\n"};
    files.ratings = ImportFile{"r.csv", "Participant;Énoncé;Note\nAnne;1;0\nAnne;2; 10 \n"};
    const ImportResult result = ImportStudy(base, files);
    ASSERT_TRUE(result.study) << textsOf(result).join(u'\n').toStdString();
    EXPECT_EQ(result.study->RatingList, QStringList({"1\tNote", "1\t1\t0", "1\t2\t10"}));
    EXPECT_EQ(result.study->RatingMinimum, 0);
    EXPECT_EQ(result.study->RatingMaximum, 10);
}

// Five statements, three participants, and for each case the file that is wrong.
struct RefusalCase {
    const char* name;
    // File contents. An empty sorts or ratings array leaves that file out altogether, as the loop
    // below shows.
    QByteArray statements;
    QByteArray participants;
    QByteArray sorts;
    QByteArray ratings;
    QStringList problems;
};

// The valid files each case starts from: five statements and three participants, sorts for Anne
// and Bruno only, and ratings for Anne and Claire.
const QByteArray kStatements = "Un\nDeux\nTrois\nQuatre\nCinq\n";
const QByteArray kParticipants = "Nom;Service\nAnne;Soins\nBruno;Soins\nClaire;Direction\n";
const QByteArray kSorts = "Participant;Énoncé;Pile\n"
                          "Anne;1;a\nAnne;2;a\nAnne;3;b\nAnne;4;b\nAnne;5;c\n"
                          "Bruno;1;x\nBruno;2;x\nBruno;3;x\nBruno;4;x\nBruno;5;x\n";
const QByteArray kRatings = "Participant;Énoncé;Priorité;Faisabilité\nAnne;1;5;3\nClaire;2;;4\n";

TEST(SpreadsheetImport, EachProblemIsReportedWithItsFileAndLineAndNothingIsImported) {
    // A sort's message is the sorts page's text with its line breaks and indents collapsed to
    // single spaces, given on the participant's first row; for example, Bruno's row 3 reports 2 3
    // 4 5 missing. A name unknown to the participants file is reported once, at its first row. A
    // duplicate points back to the line it repeats.
    const RefusalCase cases[] = {
        {"a sort that misses a statement: the sorts page's message, on the participant's first row",
         kStatements,
         kParticipants,
         "Participant;Énoncé;Pile\nAnne;1;a\nBruno;1;x\nAnne;2;a\nAnne;3;b\nAnne;5;c\n",
         kRatings,
         {"tris.csv, ligne 2\u00a0: Ces énoncés sont absents\u00a0: 4",
          "tris.csv, ligne 3\u00a0: Ces énoncés sont absents\u00a0: 2 3 4 5"}},
        {"a sort that repeats a statement",
         kStatements,
         kParticipants,
         "Anne;1;a\nAnne;2;a\nAnne;2;b\nAnne;4;b\nAnne;5;c\n",
         kRatings,
         {"tris.csv, ligne 1\u00a0: Ces énoncés sont absents\u00a0: 3 Ces énoncés ont été utilisés plus "
          "d'une fois\u00a0: 2"}},
        {"a statement number out of range: that row only",
         kStatements,
         kParticipants,
         "Anne;1;a\nAnne;2;a\nAnne;3;b\nAnne;7;b\nAnne;5;c\nAnne;0;c\n",
         kRatings,
         {"tris.csv, ligne 4\u00a0: Ces numéros d'énoncés n'existent pas\u00a0: 7",
          "tris.csv, ligne 6\u00a0: Ces numéros d'énoncés n'existent pas\u00a0: 0"}},
        {"a statement number that is no number or is missing",
         kStatements,
         kParticipants,
         "P;S;Pile\nAnne;1;a\nAnne;deux;a\nAnne;;b\n",
         kRatings,
         {"tris.csv, ligne 3\u00a0: «\u00a0deux\u00a0» n'est pas un numéro d'énoncé",
          "tris.csv, ligne 4\u00a0: numéro d'énoncé manquant"}},
        {"a participant of the sorts the participants file does not have, once",
         kStatements,
         kParticipants,
         "Anne;1;a\nAnne;2;a\nAnne;3;b\nAnne;4;b\nAnne;5;c\nDavid;1;a\nDavid;2;a\n;3;a\n",
         kRatings,
         {"tris.csv, ligne 6\u00a0: participant «\u00a0David\u00a0» absent du fichier des participants",
          "tris.csv, ligne 8\u00a0: participant manquant"}},
        {"a duplicate participant, compared trimmed and upper-cased",
         kStatements,
         "Nom;Service\nAnne;Soins\nBruno;Soins\n anne ;Direction\n;Soins\n",
         kSorts,
         "",
         {"participants.csv, ligne 4\u00a0: nom déjà présent (voir la ligne 2)",
          "participants.csv, ligne 5\u00a0: nom manquant"}},
        {"a duplicate statement, compared trimmed and upper-cased",
         "Énoncé\nUn\nDeux\n  un \nTrois\nQuatre\n",
         kParticipants,
         kSorts,
         kRatings,
         {"énoncés.csv, ligne 4\u00a0: Énoncé déjà présent\u00a0! (voir la ligne 2)"}},
        {"an unquoted comma splits a statement",
         "Un, deux et trois\nQuatre\n",
         kParticipants,
         "",
         "",
         {"énoncés.csv, ligne 1\u00a0: cellule en trop en colonne 2 (un texte qui contient «\u00a0,\u00a0» "
          "s'écrit entre "
          "guillemets)"}},
        {"numbers that do not run 1, 2, 3",
         "No.;Énoncé\n1;Un\n3;Trois\n;Vide\n",
         kParticipants,
         "",
         "",
         {"énoncés.csv, ligne 3\u00a0: numéro «\u00a03\u00a0» au lieu de 2",
          "énoncés.csv, ligne 4\u00a0: numéro d'énoncé manquant"}},
        {"a numbered statement without text",
         "No.;Énoncé\n1;Un\n2;\n",
         kParticipants,
         "",
         "",
         {"énoncés.csv, ligne 3\u00a0: énoncé vide"}},
        {"no statement", "Énoncés\n\n", kParticipants, "", "", {"énoncés.csv\u00a0: aucun énoncé"}},
        {"participants without their header",
         kStatements,
         "Anne;Soins\nBruno;Soins\n",
         kSorts,
         kRatings,
         {"participants.csv, ligne 1\u00a0: la première ligne doit être l'en-tête\u00a0: «\u00a0Nom\u00a0» "
          "(ou «\u00a0Participant\u00a0»), puis le nom de chaque variable de groupe"}},
        {"more than six grouping variables",
         kStatements,
         "Nom;a;b;c;d;e;f;g\nAnne;1;2;3;4;5;6;7\n",
         kSorts,
         kRatings,
         {"participants.csv, ligne 1\u00a0: 7 variables de groupe, 6 au plus"}},
        {"a value under no grouping variable",
         kStatements,
         "Nom;Service\nAnne;Soins;x\n",
         "",
         "",
         {"participants.csv, ligne 2\u00a0: cellule en trop en colonne 3 (un texte qui contient "
          "«\u00a0;\u00a0» s'écrit "
          "entre guillemets)"}},
        {"ratings out of range or not whole",
         kStatements,
         kParticipants,
         kSorts,
         "P;S;Priorité;Faisabilité\nAnne;1;6;3\nAnne;2;3;2,5\nAnne;3;0;\nAnne;4;;x\n",
         {"scores.csv, ligne 2\u00a0: score «\u00a06\u00a0» (Priorité)\u00a0: un nombre entier de 1 à 5 est "
          "attendu",
          "scores.csv, ligne 3\u00a0: score «\u00a02,5\u00a0» (Faisabilité)\u00a0: un nombre entier de 1 à 5 "
          "est attendu",
          "scores.csv, ligne 4\u00a0: score «\u00a00\u00a0» (Priorité)\u00a0: un nombre entier de 1 à 5 est "
          "attendu",
          "scores.csv, ligne 5\u00a0: score «\u00a0x\u00a0» (Faisabilité)\u00a0: un nombre entier de 1 à 5 "
          "est attendu"}},
        {"ratings of an unknown participant or statement",
         kStatements,
         kParticipants,
         kSorts,
         "P;S;Priorité\nDavid;1;3\nAnne;6;3\nAnne;un;3\n;1;2\n",
         {"scores.csv, ligne 2\u00a0: participant «\u00a0David\u00a0» inconnu",
          "scores.csv, ligne 3\u00a0: Ces numéros d'énoncés n'existent pas\u00a0: 6",
          "scores.csv, ligne 4\u00a0: «\u00a0un\u00a0» n'est pas un numéro d'énoncé",
          "scores.csv, ligne 5\u00a0: participant manquant"}},
        {"a pair rated twice",
         kStatements,
         kParticipants,
         kSorts,
         "P;S;Priorité\nAnne;1;3\nBruno;1;3\nanne;1;4\n",
         {"scores.csv, ligne 4\u00a0: ce participant a déjà noté cet énoncé (voir la ligne 2)"}},
        {"ratings without their header",
         kStatements,
         kParticipants,
         kSorts,
         "Anne;1;3\n",
         {"scores.csv, ligne 1\u00a0: la première ligne doit être l'en-tête\u00a0: participant, énoncé, puis "
          "le nom de "
          "chaque "
          "variable de score"}},
        {"a rating variable without a name",
         kStatements,
         kParticipants,
         kSorts,
         "P;S;;Faisabilité\nAnne;1;3;3\n",
         {"scores.csv, ligne 1\u00a0: nom de variable manquant en colonne 3"}},
        {"a quote never closed",
         kStatements,
         kParticipants,
         "Anne;1;a\nAnne;2;\"a\nAnne;3;b\n",
         "",
         {"tris.csv, ligne 2\u00a0: guillemet ouvert jamais fermé"}},
        {"problems of several files, in the order the files are read",
         "Un\nun\n",
         "Nom\nAnne\nANNE\n",
         "Anne;1;a\nAnne;3;a\n",
         "P;S;Priorité\nAnne;1;9\n",
         {"énoncés.csv, ligne 2\u00a0: Énoncé déjà présent\u00a0! (voir la ligne 1)",
          "participants.csv, ligne 3\u00a0: nom déjà présent (voir la ligne 2)",
          "tris.csv, ligne 2\u00a0: Ces numéros d'énoncés n'existent pas\u00a0: 3",
          "scores.csv, ligne 2\u00a0: score «\u00a09\u00a0» (Priorité)\u00a0: un nombre entier de 1 à 5 est "
          "attendu"}},
    };
    // Empty sorts or ratings bytes leave that file out; the participants file is given in every
    // case.
    for (const RefusalCase& c : cases) {
        ImportFiles files = withStatements("énoncés.csv", c.statements);
        files.participants = ImportFile{"participants.csv", c.participants};
        if (!c.sorts.isEmpty())
            files.sorts = ImportFile{"tris.csv", c.sorts};
        if (!c.ratings.isEmpty())
            files.ratings = ImportFile{"scores.csv", c.ratings};
        const ImportResult result = ImportStudy(Study(), files);
        EXPECT_FALSE(result.study) << c.name;
        // Joined into one string, so a failure shows the whole list at once.
        EXPECT_EQ(textsOf(result).join(u'\n').toStdString(), c.problems.join(u'\n').toStdString()) << c.name;
        // No case here goes past the twenty problems that are reported.
        EXPECT_FALSE(result.moreProblems) << c.name;
    }
}

// The import takes what the entry pages take, so that the project it makes saves and reads back: a text past
// the length of a statement or a name is refused at its line.
TEST(SpreadsheetImport, TextsAndCountsBeyondTheLimitsAreRefusedWhereTheyStand) {
    // The counts in the message use French digit grouping, as QLocale formats 10001 and 10000.
    const QLocale french(QLocale::French);
    const QString tooLong =
        QStringLiteral("le texte compte %1 caractères, alors qu'un énoncé ou un nom en compte au plus %2")
            .arg(french.toString(10001), french.toString(10000));
    // 10001 characters, one past the limit that the message below gives as 10000.
    const QByteArray longText(10001, 'x');
    const struct {
        const char* name;
        ImportFiles files;
        QStringList problems;
    } cases[] = {
        {"a statement",
         {{"e.csv", "Un\n" + longText + "\n"}, {}, {}, {}},
         {"e.csv, ligne 2\u00a0: " + tooLong}},
        {"a participant's name",
         {{"e.csv", "Un\n"},
          ImportFile{"p.csv", "Nom;Service\nAnne;Soins\n" + longText + ";Soins\n"},
          {},
          {}},
         {"p.csv, ligne 3\u00a0: " + tooLong}},
        {"a group value",
         {{"e.csv", "Un\n"}, ImportFile{"p.csv", "Nom;Service\nAnne;" + longText + "\n"}, {}, {}},
         {"p.csv, ligne 2\u00a0: " + tooLong}},
        {"a grouping variable's name",
         {{"e.csv", "Un\n"}, ImportFile{"p.csv", "Nom;" + longText + "\nAnne;Soins\n"}, {}, {}},
         {"p.csv, ligne 1\u00a0: " + tooLong}},
        {"a rating variable's name",
         {{"e.csv", "Un\n"},
          ImportFile{"p.csv", "Nom\nAnne\n"},
          {},
          ImportFile{"s.csv", "P;S;" + longText + "\nAnne;1;3\n"}},
         {"s.csv, ligne 1\u00a0: " + tooLong}},
    };
    for (const auto& c : cases) {
        // Names the case in every failure of this iteration.
        SCOPED_TRACE(c.name);
        const ImportResult result = ImportStudy(Study(), c.files);
        EXPECT_FALSE(result.study);
        EXPECT_EQ(textsOf(result), c.problems);
    }
}

// A participants file without its header leaves the sorts unchecked, so only the header problem is
// reported. Ratings need the participants file or the sorts file, and a path that cannot be read
// is reported under the file's name.
TEST(SpreadsheetImport, TheFilesOthersReferToMustBeReadable) {
    ImportFiles files = withStatements("énoncés.csv", kStatements);
    files.participants = ImportFile{"participants.csv", "Anne\n"};
    files.sorts = ImportFile{"tris.csv", "Anne;9;a\n"};
    const ImportResult unreadable = ImportStudy(Study(), files);
    EXPECT_FALSE(unreadable.study);
    EXPECT_EQ(unreadable.problems.size(), 1u)
        << "the sorts are not checked against participants that are not known";

    ImportFiles ratingsAlone = withStatements("énoncés.csv", kStatements);
    ratingsAlone.ratings = ImportFile{"scores.csv", kRatings};
    EXPECT_EQ(
        textsOf(ImportStudy(Study(), ratingsAlone)),
        QStringList{"scores.csv\u00a0: les scores demandent le fichier des participants ou celui des tris"});

    QTemporaryDir dir;
    // Only the statements path is given, and no such file exists in the new temporary folder.
    const ImportResult missing = ImportStudy(Study(), ImportPaths{dir.filePath("absent.csv"), {}, {}, {}});
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].file, QStringLiteral("absent.csv")) << "the file's name, not its path";
    EXPECT_TRUE(missing.problems[0].message.startsWith(QStringLiteral("impossible de lire le fichier")));
}

TEST(SpreadsheetImport, AStudyBeyondWhatTheProgramCanHoldIsRefused) {
    QByteArray statements;
    for (int k = 1; k <= 5001; ++k)
        statements += "Énoncé " + QByteArray::number(k) + "\n";
    EXPECT_EQ(textsOf(ImportStudy(Study(), withStatements("énoncés.csv", statements))),
              QStringList{"énoncés.csv, ligne 5001\u00a0: plus de 5 000 énoncés"})
        << "told at the first statement too many";

    // 30 participants, 200 statements and 2,000 rating variables: a ratings table of twelve million cells.
    QByteArray participants = "Nom;Groupe\n";
    for (int p = 1; p <= 30; ++p)
        participants += "P" + QByteArray::number(p) + ";g\n";
    QByteArray header = "Participant;Énoncé";
    for (int v = 1; v <= 2000; ++v)
        header += ";v" + QByteArray::number(v);
    ImportFiles files =
        withStatements("énoncés.csv", "Énoncé\n" + statements.left(statements.indexOf("Énoncé 201")));
    files.participants = ImportFile{"participants.csv", participants};
    files.ratings = ImportFile{"scores.csv", header + "\nP1;1;5\n"};
    EXPECT_EQ(
        textsOf(ImportStudy(Study(), files)),
        QStringList{
            "l'étude serait trop volumineuse\u00a0: le tableau des scores aurait plus de 10 millions de "
            "cases ; participants\u00a0: 30, énoncés\u00a0: 200, variables de score\u00a0: 2000"});
}

// Each sorts row names statement 10 + k, beyond the five statements, so every row is a problem.
// With 20, 21 or 40 bad rows only the first twenty are kept, and moreProblems tells whether any
// were dropped.
TEST(SpreadsheetImport, OnlyTheFirstTwentyProblemsAreReported) {
    for (const int bad : {20, 21, 40}) {
        QByteArray sorts;
        for (int k = 1; k <= bad; ++k)
            sorts += "Anne;" + QByteArray::number(10 + k) + ";a\n";
        ImportFiles files = withStatements("énoncés.csv", kStatements);
        files.participants = ImportFile{"participants.csv", kParticipants};
        files.sorts = ImportFile{"tris.csv", sorts};
        const ImportResult result = ImportStudy(Study(), files);
        EXPECT_FALSE(result.study);
        ASSERT_EQ(result.problems.size(), 20u) << bad;
        EXPECT_EQ(result.problems.front().Text(),
                  QStringLiteral("tris.csv, ligne 1\u00a0: Ces numéros d'énoncés n'existent pas\u00a0: 11"));
        EXPECT_EQ(result.problems.back().line, 20);
        EXPECT_EQ(result.moreProblems, bad > 20) << bad;
    }
}

} // namespace
