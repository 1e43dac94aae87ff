/*
 * Tests how OpenProject handles files it cannot or should not take whole: bytes that are no
 * project, damaged archives and text, studies beyond the size limits, and damage that is confined
 * to computed sections. Each test writes bytes under the fixture's folder and opens them over the
 * modified, clustered study built by openStudy. A refused open must leave that study and its
 * options file exactly as before, with one message and no question. Damage found only in
 * [CLUSTER], [ORDER] or [ADJUSTMENTS] asks instead whether to open without those sections.
 * ProjectFileLimitsTest then checks that studies at the limits save and read back, and that peak
 * memory stays under kMemoryBound.
 */
#include "ProjectFixture.h"
#include "ProjectReader.h"

#include <QFileInfo>

#include <sys/resource.h>
#include <zip.h>

#include <random>
#include <vector>

namespace {

// The most memory this process has held at once. Opening any file must stay far below a gigabyte.
qint64 peakMemoryBytes() {
    // ru_maxrss is the peak resident size, taken here as kilobytes, hence the factor 1024; as a
    // peak over the whole process it also covers every test run earlier in the same process.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<qint64>(usage.ru_maxrss) * 1024;
}
// One gibibyte: the bound that every memory check compares the peak against.
constexpr qint64 kMemoryBound = 1LL << 30;

class ProjectFileDamageTest : public ProjectFixture {
  protected:
    // The project that is open when the user tries to open a damaged file.
    Study openStudy() {
        // Every field set here differs from a blank study, so any field a refused open touched
        // shows up when the study is compared with the copy taken before. The options on disk hold
        // Maximum 9 while kGood's [OPTIONS] carry 7, which tells whose options won.
        Study s = sampleStudy();
        addClusters(s);
        s.ProjectFileName = path("mine.tsp");
        s.Modified = true;
        s.ClustersComputed = true;
        IniFile options;
        options.WriteInteger("VARIABLES", "Maximum", 9);
        options.Save(s.OptionsFile);
        s.RatingMaximum = 9;
        return s;
    }
};

const QString kGood = "[STATEMENTS]\r\nA\r\nB\r\nC\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tANNE\tG\r\n"
                      "[SORTING]\r\nANNE\t1 2\u00FF"
                      "3\r\n[RATING]\r\n1\tPriorite\r\n1\t1\t4\r\n"
                      "[OPTIONS]\r\n^[VARIABLES]\r\nMaximum=7\r\n";
// A cluster table for the three statements, with decimals written using a comma; its header ends
// with the cluster count, 1, which the "bad cluster count" case replaces with a word.
const QString kCluster = "[CLUSTER]\r\nNo.\tÉnoncés\tPriorite\tSpécificité\t1\r\n1\tA\t4,00\t\t1\r\n"
                         "2\tB\t\t\t1\r\n3\tC\t\t\t1\r\n\tMOYENNE\t4,00\t\t1\r\n\r\n";
// Merge pairs as the program writes them, ending with a 0 0 pair.
const QString kOrder = "[ORDER]\r\n1\t2\r\n1\t3\r\n0\t0\r\n";
// An adjusted table with one data row; like [CLUSTER], its header ends with the cluster count.
const QString kAdjust =
    "[ADJUSTMENTS]\r\nNo.\t\tÉnoncés\tPriorite\tSpécificité\t\t1\r\n1\tNOM\tA\t4,00\t\t\t1\r\n";

// One refused file. An empty expectedMessage means that only the common start of damage messages
// is compared.
struct DamagedCase {
    std::string name;
    QByteArray bytes;
    QString expectedMessage; // %1 is the file's name
};

// Encodes test text with AnsiCodec, the single-byte encoding that plain project text uses, so the
// accented headers are written as the reader expects them.
QByteArray ansi(const QString& text) {
    return AnsiCodec::encode(text);
}

// A ZIP archive of several entries, as another program could make one.
QByteArray archiveOf(const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    // Builds the archive in a growable memory source. zip_source_keep adds a reference so the
    // buffer outlives zip_close, which writes the archive into it; the source is then reopened to
    // copy out the finished bytes and freed. Unlike ZipEntry::Pack, this allows several entries
    // with any names.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, data] : entries)
        zip_file_add(za, name.constData(), zip_source_buffer(za, data.constData(), data.size(), 0), 0);
    zip_close(za);
    zip_stat_t st;
    zip_source_stat(buffer, &st);
    zip_source_open(buffer);
    QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    zip_source_read(buffer, bytes.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

QByteArray randomBytes(qsizetype size) {
    // The fixed seed gives the same bytes on every run, so a failure can be reproduced.
    std::mt19937 generator(20260101);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = static_cast<char>(generator() & 0xFF);
    return bytes;
}

QByteArray corruptedArchive() {
    // The archive's layout still parses and only the entry's content is damaged; its case checks
    // only the start of the message, since no exact text is given.
    QByteArray zip = ZipEntry::Pack("TS.Data", ansi(kGood + kCluster + kOrder + "[END]\r\n"));
    // Flip bits in the middle of the compressed data: the CRC no longer matches what inflates.
    zip[60] = static_cast<char>(zip[60] ^ 0x55);
    zip[61] = static_cast<char>(zip[61] ^ 0x55);
    return zip;
}

TEST_F(ProjectFileDamageTest, AFileThatIsNoProjectOrIsDamagedLeavesTheOpenProjectExactlyAsItWas) {
    // Each case goes through the same checks below. Bytes that are no project, another program's
    // INI-like document, and an archive whose only entry has another name give the "not a project"
    // messages. Header errors give a damage message naming the file line and section. A
    // participants header must count 3 to 8 columns, so seven grouping variables (9 columns) and
    // 200 fields are refused just like two.
    std::vector<DamagedCase> cases = {
        {"empty file", "", "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro."},
        {"random bytes", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452deadbeef00ff10"),
         "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro."},
        {"64 KiB of random bytes", randomBytes(65536),
         "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro."},
        {"another program's document", "[Desktop Entry]\nName=Autre\n[Section]\n",
         "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro."},
        {"archive whose only entry is ../../evil", archiveOf({{"../../evil", ansi(kGood)}}),
         "Le fichier «\u00a0%1\u00a0» est une archive ZIP qui ne contient pas de projet Tessaro."},
        {"empty [PARTICIPANTS]", ansi("[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\n[END]\r\n"),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 3, section [PARTICIPANTS]\u00a0: la section est "
         "vide). "
         "Le projet n'a pas été ouvert."},
        {"[PARTICIPANTS] with two fields",
         ansi("[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\nNo.\tNom\r\n[END]\r\n"),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 4, section [PARTICIPANTS]\u00a0: l'en-tête compte "
         "2 colonnes au "
         "lieu "
         "de 3 à 8). Le projet n'a pas été ouvert."},
        {"[PARTICIPANTS] with seven grouping variables",
         ansi("[PARTICIPANTS]\r\nNo.\tNom\tG1\tG2\tG3\tG4\tG5\tG6\tG7\r\n[END]\r\n"),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 2, section [PARTICIPANTS]\u00a0: l'en-tête compte "
         "9 colonnes au "
         "lieu "
         "de 3 à 8). Le projet n'a pas été ouvert."},
        {"[PARTICIPANTS] header of 200 fields",
         ansi("[PARTICIPANTS]\r\nNo.\tNom" + QString("\tG").repeated(198) + "\r\n[END]\r\n"),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 2, section [PARTICIPANTS]\u00a0: l'en-tête compte "
         "200 colonnes "
         "au "
         "lieu de 3 à 8). Le projet n'a pas été ouvert."},
        {"[RATING] header without a count", ansi("[RATING]\r\nPriorite\r\n[END]\r\n"),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 2, section [RATING]\u00a0: «\u00a0Priorite\u00a0» "
         "n'est pas un nombre de "
         "variables). Le projet n'a pas été ouvert."},
        {"bad CRC", corruptedArchive(), ""},
        {"UTF-8 mark over invalid bytes", "\xEF\xBB\xBF[STATEMENTS]\r\n\xC3\x28\r\n[END]\r\n",
         "Le fichier «\u00a0%1\u00a0» est endommagé\u00a0: son texte n'est pas valide dans l'encodage que sa "
         "marque d'ordre "
         "des octets annonce."},
    };
    // A few compressible lines that describe a study beyond what the program can hold.
    const QByteArray participants = "[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n1\tANNE\tG\r\n";
    // A single cluster table follows the oversized sort, so the pair count is checked in a file
    // that also has a cluster section.
    const QByteArray oneCluster = ansi(kCluster);
    // Each text goes past one limit: 5001 statements or participants; a rating header asking for 1
    // participant × 1 statement × 99999999 variables of cells, more than 10 million; more lines
    // than kMaxLines; and one pile of 40000 numbers, which even as unordered pairs is 40000 ×
    // 39999 / 2, about 800 million, past 500 million.
    const struct {
        const char* name;
        QByteArray text;
        QString reason;
    } tooLarge[] = {
        {"5001 statements", "[STATEMENTS]\r\n" + QByteArray("A\r\n").repeated(5001) + participants,
         "plus de 5 000 énoncés"},
        {"5001 participants", participants + QByteArray("2\tB\tG\r\n").repeated(5001),
         "plus de 5 000 participants"},
        {"a rating header of 99999999 variables",
         "[STATEMENTS]\r\nA\r\n" + participants + "[RATING]\r\n99999999\tPriorite\r\n",
         "le tableau des scores aurait plus de 10 millions de cases ; participants\u00a0: 1, énoncés\u00a0: "
         "1, "
         "variables "
         "de score\u00a0: 99999999"},
        {"a line more than a project holds",
         "[STATEMENTS]\r\n" + QByteArray("\r\n").repeated(ProjectReader::kMaxLines + 1),
         QStringLiteral("plus de %1 lignes")
             .arg(QLocale(QLocale::French).toString(ProjectReader::kMaxLines))},
        {"a pile of 40000 numbers",
         "[STATEMENTS]\r\nA\r\n" + participants + "[SORTING]\r\nANNE\t" + QByteArray("1 ").repeated(40000) +
             "\r\n" + oneCluster,
         "les piles des tris forment plus de 500 millions de paires d'énoncés"},
    };
    // Each oversized text is packed as TS.Data and ends with [END], so it can only be refused for
    // its size, not as cut short; the message wraps the case's reason.
    for (const auto& c : tooLarge)
        cases.push_back({c.name, ZipEntry::Pack("TS.Data", c.text + "[END]\r\n"),
                         "Le projet «\u00a0%1\u00a0» est trop volumineux (" + c.reason + ")."});
    // An archive cut anywhere: in its first header, in the compressed text, in or before its directory.
    const QByteArray whole =
        ZipEntry::Pack("TS.Data", ansi(kGood + kCluster + kOrder + kAdjust + "[END]\r\n"));
    // Every cut, down to one byte short of the end, leaves the archive incomplete and must give
    // the same "incomplete or unreadable" message.
    for (const qsizetype cut : {qsizetype(4), qsizetype(29), qsizetype(40), whole.size() / 2,
                                whole.size() - 60, whole.size() - 22, whole.size() - 1})
        cases.push_back(
            {"archive cut at " + std::to_string(cut), whole.left(cut),
             "Le fichier «\u00a0%1\u00a0» est endommagé\u00a0: l'archive est incomplète ou illisible"});
    // The same file name is reused and the study rebuilt each time; before is a full copy, so
    // EXPECT_EQ compares every field through Study's equality.
    for (const auto& c : cases) {
        const QString file = path("damaged.tsp");
        writeFile(file, c.bytes);
        Study study = openStudy();
        const Study before = study;
        const QByteArray optionsBefore = readFile(study.OptionsFile);
        dialogs.messages.clear();

        EXPECT_FALSE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study, before) << c.name;
        EXPECT_EQ(readFile(study.OptionsFile), optionsBefore) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        // Only the bad-CRC case has no exact text; for it the common damage prefix is compared.
        if (!c.expectedMessage.isEmpty())
            EXPECT_EQ(dialogs.messages[0], c.expectedMessage.arg(QDir::toNativeSeparators(file)))
                << c.name << ": " << dialogs.messages[0].toStdString();
        else
            EXPECT_TRUE(dialogs.messages[0].startsWith(
                QStringLiteral("Le fichier «\u00a0%1\u00a0» est endommagé\u00a0: ")
                    .arg(QDir::toNativeSeparators(file))))
                << c.name << dialogs.messages[0].toStdString();
        // A file refused outright never reaches the question that offers to drop computed
        // sections.
        EXPECT_TRUE(dialogs.questions.isEmpty()) << c.name;
    }
}

TEST_F(ProjectFileDamageTest, AMissingFileIsReportedAndChangesNothing) {
    Study study = openStudy();
    const Study before = study;
    // A path with no file behind it gives an "unable to open" message, of which only the start is
    // checked, and leaves the study as it was.
    EXPECT_FALSE(OpenProject(study, path("absent.tsp"), dialogs, hooks));
    EXPECT_EQ(study, before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(
        dialogs.messages[0].startsWith(QStringLiteral("Impossible d'ouvrir le fichier «\u00a0%1\u00a0»")
                                           .arg(QDir::toNativeSeparators(path("absent.tsp")))));
}

// Damage confined to one computed section; the three flags say which of [CLUSTER], [ORDER] and
// [ADJUSTMENTS] must still be present after opening without the damaged one.
struct RecomputableCase {
    const char* name;
    QString text;
    QString damage; // the line of the question that names the damage
    bool clusterKept, orderKept, adjustmentsKept;
};

TEST_F(ProjectFileDamageTest, DamageInTheComputedSectionsOffersToOpenWithoutThem) {
    const RecomputableCase cases[] = {
        {"bad cluster count",
         kGood + QString(kCluster).replace("\t1\r\n1\tA", "\tdeux\r\n1\tA") + kOrder + kAdjust,
         "ligne 17, section [CLUSTER]\u00a0: «\u00a0deux\u00a0» n'est pas un nombre de grappes", false, true,
         true},
        {"empty [CLUSTER]", kGood + "[CLUSTER]\r\n\r\n" + kOrder + kAdjust,
         "ligne 16, section [CLUSTER]\u00a0: la section est vide", false, true, true},
        {"bad [ORDER] number", kGood + kCluster + "[ORDER]\r\n1\t2\r\n1\tx\r\n" + kAdjust,
         "ligne 25, section [ORDER]\u00a0: «\u00a01 x\u00a0» n'est pas une paire de nombres", true, false,
         true},
        {"empty line inside [ORDER]", kGood + kCluster + "[ORDER]\r\n1\t2\r\n\r\n1\t3\r\n" + kAdjust,
         "ligne 25, section [ORDER]\u00a0: «\u00a0\u00a0» n'est pas une paire de nombres", true, false, true},
        {"empty [ADJUSTMENTS]", kGood + kCluster + kOrder + "[ADJUSTMENTS]\r\n",
         "ligne 27, section [ADJUSTMENTS]\u00a0: la section est vide", true, true, false},
        {"[CLUSTER] of one column", kGood + "[CLUSTER]\r\n3\r\n1\r\n\r\n" + kOrder + kAdjust,
         "ligne 17, section [CLUSTER]\u00a0: le tableau a moins de 4 colonnes", false, true, true},
        {"[ADJUSTMENTS] of two columns", kGood + kCluster + kOrder + "[ADJUSTMENTS]\r\nNo.\t1\r\n1\t1\r\n",
         "ligne 28, section [ADJUSTMENTS]\u00a0: le tableau a moins de 6 colonnes", true, true, false},
        {"[CLUSTER] of more than ten million cells",
         kGood + "[CLUSTER]\r\n" + QString(2000, u'\t') + "1\r\n" + QString("1\r\n").repeated(5000) + kOrder +
             kAdjust,
         "ligne 17, section [CLUSTER]\u00a0: le tableau a plus de 10 millions de cases", false, true, true},
        {"[ADJUSTMENTS] of 10002 rows",
         kGood + kCluster + kOrder + "[ADJUSTMENTS]\r\n" +
             QString("\t\tMOYENNE\t\t\t\t1\r\n").repeated(10002),
         "ligne 28, section [ADJUSTMENTS]\u00a0: le tableau a plus de 10 001 lignes", true, true, false},
        {"[ORDER] line longer than any a study writes",
         kGood + kCluster + "[ORDER]\r\n1\t2\r\n" + QString(ProjectReader::kMaxLineLength + 1, u'7') +
             "\r\n" + kAdjust,
         QStringLiteral("ligne 25, section [ORDER]\u00a0: la ligne dépasse %1 caractères")
             .arg(QLocale(QLocale::French).toString(ProjectReader::kMaxLineLength)),
         true, false, true},
    };
    for (const auto& c : cases) {
        // Each file is opened twice over the same study: No must change nothing, then Yes opens it
        // with only the damaged section left out.
        const QString file = writeProject("recompute.tsp", c.text + "[END]\r\n");
        // The question names the file and gives the damage on a line starting with "- ".
        const QString question = QStringLiteral("Le fichier «\u00a0%1\u00a0» est endommagé\u00a0:\n- "
                                                "%2\n\nCes sections peuvent être recalculées par "
                                                "une nouvelle analyse. Ouvrir le projet sans elles\u00a0?")
                                     .arg(QDir::toNativeSeparators(file), c.damage);

        // No: nothing changes.
        Study study = openStudy();
        const Study before = study;
        dialogs.questions.clear();
        dialogs.yesNoAnswers = {false};
        EXPECT_FALSE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study, before) << c.name;
        ASSERT_EQ(dialogs.questions.size(), 1) << c.name;
        EXPECT_EQ(dialogs.questions[0], question) << c.name;

        // Yes: the study opens without the damaged section.
        dialogs.yesNoAnswers = {true};
        ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study.SGrid.RowCount(), 4) << c.name;
        EXPECT_EQ(study.PGrid.Cells(2, 1), QStringLiteral("1 2\r\n3")) << c.name;
        EXPECT_EQ(study.RatingMaximum, 7) << c.name;
        EXPECT_EQ(study.ClusterTablePresent, c.clusterKept) << c.name;
        EXPECT_EQ(!study.MergeSchedule.empty(), c.orderKept) << c.name;
        EXPECT_EQ(study.AdjustedTablePresent, c.adjustmentsKept) << c.name;
        EXPECT_EQ(study.ProjectFileName, file) << c.name;
    }
}

TEST_F(ProjectFileDamageTest, AnEntryThatUnpacksBeyondTheLimitIsRefused) {
    // Zeros deflate a thousand to one: a small file that would take 65 MiB.
    const QByteArray huge = ansi("[STATEMENTS]\r\n") + QByteArray(kMaxProjectTextBytes + 1024, 'A');
    const QString file = path("bomb.tsp");
    writeFile(file, ZipEntry::Pack("TS.Data", huge));
    Study study = openStudy();
    const Study before = study;
    EXPECT_FALSE(OpenProject(study, file, dialogs, hooks));
    EXPECT_EQ(study, before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(
        dialogs.messages[0],
        QStringLiteral("Le projet «\u00a0%1\u00a0» est trop volumineux (plus de 64 Mo une fois décompressé).")
            .arg(QDir::toNativeSeparators(file)));
    // The peak covers the whole process up to this point and must stay under kMemoryBound.
    EXPECT_LT(peakMemoryBytes(), kMemoryBound);
}

} // namespace

namespace {

// Reuses openStudy and the damage fixture for tests of limits and unusual inputs.
class ProjectFileLimitsTest : public ProjectFileDamageTest {};

// Whatever the limits admit, the file written reads back: the longest texts in the cluster tables, the
// longest variable names in the ratings' header, and the most rating lines the table limit allows.
TEST_F(ProjectFileLimitsTest, AStudyAtTheLimitsSavesIntoAFileThatReadsBackTheSame) {
    // Fills one cell of each free-text table with text of the longest admitted length.
    Study study = sampleStudy();
    addClusters(study);
    const QString longest(kMaxTextLength, u'É');
    study.SGrid.SetCell(1, 1, longest);
    study.CGrid.SetCell(1, 1, longest);
    study.CGrid2.SetCell(2, 1, longest);
    study.CGrid2.SetCell(1, 1, QString(kMaxTextLength, u'N'));
    study.UGrid.SetCell(2, 1, longest);

    // As many participants and statements as one rating variable allows, each pair rated.
    const int statements = kMaxStatements;
    // The participant count keeps participants × statements × 3 cells, three being the fields of
    // each rating line of one variable, within kMaxTableCells. With the 5 000 statements and 10
    // million cells the messages name, this is 666 participants and 3 330 000 rating lines.
    const int participants = int(kMaxTableCells / 3 / statements);
    Study large = blankStudy();
    for (int k = 1; k <= statements; ++k)
        addStatement(large, QString::number(k));
    for (int p = 1; p <= participants; ++p)
        addParticipant(large, {QStringLiteral("P%1").arg(p), QStringLiteral("G")});
    QStringList variables;
    // Each name is kMaxTextLength long, kept unique by a zero-padded four-digit index as its last
    // four characters.
    for (int v = 0; v < kMaxRatingVariables; ++v)
        variables.append(QString(kMaxTextLength - 4, u'v') + QString::number(v).rightJustified(4, u'0'));
    Study named = sampleStudy();
    // named holds only a rating header, with the most variables allowed and the longest names.
    named.RatingList = QStringList{QString::number(kMaxRatingVariables) + u'\t' + variables.join(u'\t')};
    large.RatingList.reserve(qsizetype(statements) * participants + 1);
    large.RatingList.append(QStringLiteral("1\tPriorite"));
    for (int p = 1; p <= participants; ++p)
        for (int k = 1; k <= statements; ++k)
            large.RatingList.append(QStringLiteral("%1\t%2\t3").arg(p).arg(k));
    // The large study must exceed two million rating lines, so any line cap below that would keep
    // it from reading back.
    ASSERT_GT(large.RatingList.size(), 2000000) << "more lines than the reader once took";

    // Each study is saved and read into a blank study; no message may appear, and the grids,
    // ratings and table flags must match what was written.
    for (Study* written : {&study, &named, &large}) {
        const QString file = path("limites.tsp");
        ASSERT_TRUE(SaveProject(*written, file, dialogs)) << dialogs.messages.join('\n').toStdString();
        Study reopened = blankStudy();
        dialogs.messages.clear();
        ASSERT_TRUE(OpenProject(reopened, file, dialogs, hooks)) << dialogs.messages.join('\n').toStdString();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        EXPECT_EQ(reopened.SGrid, written->SGrid);
        EXPECT_EQ(reopened.UGrid, written->UGrid);
        EXPECT_EQ(reopened.RatingList, written->RatingList);
        EXPECT_EQ(reopened.ClusterTablePresent, written->ClusterTablePresent);
        EXPECT_EQ(reopened.AdjustedTablePresent, written->AdjustedTablePresent);
        if (written->AdjustedTablePresent)
            EXPECT_EQ(reopened.CGrid2.Cells(1, 1), written->CGrid2.Cells(1, 1));
    }
}

// A device that never ends says it has no size at all: the reading stops at the limit all the same.
TEST_F(ProjectFileLimitsTest, AnEndlessDeviceIsRefusedAsTooLargeWithinBoundedMemory) {
    // The refusal here is "too large to be a project", a message distinct from an archive whose
    // entry unpacks past the limit; a system without the device skips the test instead of failing.
    const QString device = QStringLiteral("/dev/zero");
    if (!QFileInfo::exists(device))
        GTEST_SKIP() << "no zero device here";
    Study study = openStudy();
    const Study before = study;
    EXPECT_FALSE(OpenProject(study, device, dialogs, hooks));
    EXPECT_EQ(study, before);
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral(
                  "Le fichier «\u00a0/dev/zero\u00a0» est trop volumineux pour être un projet.")});
    EXPECT_LT(peakMemoryBytes(), kMemoryBound);
}

TEST_F(ProjectFileLimitsTest, AFiftyMegabyteLineIsRefusedWithinBoundedMemory) {
    // One line of 50 million bytes, far past kMaxLineLength, must be refused for its length while
    // memory stays bounded. Without any section header, the file is instead not a project.
    const QByteArray line(50'000'000, 'x');
    // French formatting, so the number carries the same thousands separator as the reader's
    // message.
    const QString longest = QLocale(QLocale::French).toString(ProjectReader::kMaxLineLength);
    const struct {
        const char* name;
        QByteArray bytes;
        QString expectedMessage;
    } cases[] = {
        {"statement without a line end", "[STATEMENTS]\r\n" + line,
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 2, section [STATEMENTS]\u00a0: la ligne dépasse " +
             longest + " caractères). Le projet n'a pas été ouvert."},
        {"the same in an archive", ZipEntry::Pack("TS.Data", "[STATEMENTS]\r\nA\r\n[SORTING]\r\n" + line),
         "Le fichier «\u00a0%1\u00a0» est endommagé (ligne 4, section [SORTING]\u00a0: la ligne dépasse " +
             longest + " caractères). Le projet n'a pas été ouvert."},
        {"no header at all", line, "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro."},
    };
    for (const auto& c : cases) {
        const QString file = path("long.tsp");
        writeFile(file, c.bytes);
        Study study = openStudy();
        const Study before = study;
        dialogs.messages.clear();
        EXPECT_FALSE(OpenProject(study, file, dialogs, hooks)) << c.name;
        EXPECT_EQ(study, before) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_EQ(dialogs.messages[0], c.expectedMessage.arg(QDir::toNativeSeparators(file))) << c.name;
    }
    EXPECT_LT(peakMemoryBytes(), kMemoryBound);
}

TEST_F(ProjectFileLimitsTest, AnEntryNamedOutsideTheFolderIsNeverWrittenAndTheProjectOpens) {
    // Unpacking happens in memory: no name inside an archive decides where anything is written.
    const QString folder = path("deep/er");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/evil.tsp");
    // The project entry sits between two entries whose names climb out of the folder.
    writeFile(file, archiveOf({{"../../evil", "malveillant"},
                               {"TS.Data", ansi(kGood + "[END]\r\n")},
                               {"../../../../../../../../tmp/evil", "malveillant"}}));
    Study study = openStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks)) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(study.SGrid.Cells(1, 3), QStringLiteral("C"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // None of the climbing names may exist under the fixture folder, the study's TempDir or the
    // working directory, and the folder must hold only the project file.
    EXPECT_FALSE(QFile::exists(path("evil")));
    EXPECT_FALSE(QFile::exists(QDir(study.TempDir).filePath(QStringLiteral("../../evil"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("../../evil")));
    EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"evil.tsp"});
}

TEST_F(ProjectFileLimitsTest, SectionsWithoutLinesOpenAsTablesWithOneBlankRow) {
    // The writer never leaves these sections without a line; a file that does opens as an empty study.
    const QString file =
        writeProject("empty-sections.tsp", "[STATEMENTS]\r\n[PARTICIPANTS]\r\nNo.\tNom\tGroupe\r\n"
                                           "[SORTING]\r\n[RATING]\r\n[ORDER]\r\n[END]\r\n");
    Study study = openStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // A blank study is the reference for what these sections must become.
    const Study blank = blankStudy();
    EXPECT_EQ(study.SGrid, blank.SGrid);
    EXPECT_EQ(study.UGrid, blank.UGrid);
    EXPECT_EQ(study.PGrid, blank.PGrid);
    EXPECT_EQ(study.RatingList, blank.RatingList);
    EXPECT_TRUE(study.MergeSchedule.empty());
    EXPECT_FALSE(study.ClusterTablePresent || study.AdjustedTablePresent);
}

} // namespace
