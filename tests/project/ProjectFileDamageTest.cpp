#include "ProjectFixture.h"

namespace {

class ProjectFileDamageTest : public ProjectFixture {
protected:
    // The project that is open when the user tries to open a damaged file.
    Study openStudy() {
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
                      "[SORTING]\r\nANNE\t1 2\u00FF" "3\r\n[RATING]\r\n1\tPriorite\r\n1\t1\t4\r\n"
                      "[OPTIONS]\r\n^[VARIABLES]\r\nMaximum=7\r\n";
const QString kCluster = "[CLUSTER]\r\nNo.\tÉnoncés\tPriorite\tSpécificité\t1\r\n1\tA\t4,00\t\t1\r\n"
                         "2\tB\t\t\t1\r\n3\tC\t\t\t1\r\n\tMOYENNE\t4,00\t\t1\r\n\r\n";
const QString kOrder = "[ORDER]\r\n1\t2\r\n1\t3\r\n0\t0\r\n";
const QString kAdjust = "[ADJUSTMENTS]\r\nNo.\t\tÉnoncés\tPriorite\tSpécificité\t\t1\r\n1\tNOM\tA\t4,00\t\t\t1\r\n";

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    QString expectedMessage; // %1 is the file's name
};

QByteArray ansi(const QString& text) {
    return AnsiCodec::encode(text);
}

QByteArray corruptedArchive() {
    QByteArray zip = ZipEntry::Pack("TS.Data", ansi(kGood + kCluster + kOrder + "[END]\r\n"));
    // Flip bits in the middle of the compressed data: the CRC no longer matches what inflates.
    zip[60] = static_cast<char>(zip[60] ^ 0x55);
    zip[61] = static_cast<char>(zip[61] ^ 0x55);
    return zip;
}

TEST_F(ProjectFileDamageTest, AFileThatIsNoProjectOrIsDamagedLeavesTheOpenProjectExactlyAsItWas) {
    const DamagedCase cases[] = {
        {"empty file", "", "Le fichier « %1 » n'est pas un projet Tessaro."},
        {"random bytes", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452deadbeef00ff10"),
         "Le fichier « %1 » n'est pas un projet Tessaro."},
        {"another program's document", "[Desktop Entry]\nName=Autre\n[Section]\n",
         "Le fichier « %1 » n'est pas un projet Tessaro."},
        {"truncated archive", ZipEntry::Pack("TS.Data", ansi(kGood)).left(40),
         "Le fichier « %1 » n'est pas un projet Tessaro."},
        {"empty [PARTICIPANTS]", ansi("[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\n[END]\r\n"),
         "Le fichier « %1 » est endommagé (ligne 3, section [PARTICIPANTS] : la section est vide). "
         "Le projet n'a pas été ouvert."},
        {"[PARTICIPANTS] with two fields", ansi("[STATEMENTS]\r\nA\r\n[PARTICIPANTS]\r\nNo.\tNom\r\n[END]\r\n"),
         "Le fichier « %1 » est endommagé (ligne 4, section [PARTICIPANTS] : l'en-tête compte 2 colonnes au lieu "
         "de 3 à 8). Le projet n'a pas été ouvert."},
        {"[PARTICIPANTS] with seven grouping variables",
         ansi("[PARTICIPANTS]\r\nNo.\tNom\tG1\tG2\tG3\tG4\tG5\tG6\tG7\r\n[END]\r\n"),
         "Le fichier « %1 » est endommagé (ligne 2, section [PARTICIPANTS] : l'en-tête compte 9 colonnes au lieu "
         "de 3 à 8). Le projet n'a pas été ouvert."},
        {"[RATING] header without a count", ansi("[RATING]\r\nPriorite\r\n[END]\r\n"),
         "Le fichier « %1 » est endommagé (ligne 2, section [RATING] : « Priorite » n'est pas un nombre de "
         "variables). Le projet n'a pas été ouvert."},
        {"bad CRC", corruptedArchive(), ""},
        {"UTF-8 mark over invalid bytes", "\xEF\xBB\xBF[STATEMENTS]\r\n\xC3\x28\r\n[END]\r\n",
         "Le fichier « %1 » est endommagé : son texte n'est pas valide dans l'encodage que sa marque d'ordre "
         "des octets annonce."},
    };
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
        if (!c.expectedMessage.isEmpty())
            EXPECT_EQ(dialogs.messages[0], c.expectedMessage.arg(QDir::toNativeSeparators(file))) << c.name;
        else
            EXPECT_TRUE(dialogs.messages[0].startsWith(
                QStringLiteral("Le fichier « %1 » est endommagé : ").arg(QDir::toNativeSeparators(file))))
                << c.name << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.questions.isEmpty()) << c.name;
    }
}

TEST_F(ProjectFileDamageTest, AMissingFileIsReportedAndChangesNothing) {
    Study study = openStudy();
    const Study before = study;
    EXPECT_FALSE(OpenProject(study, path("absent.tsp"), dialogs, hooks));
    EXPECT_EQ(study, before);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Impossible d'ouvrir le fichier « %1 »").arg(QDir::toNativeSeparators(path("absent.tsp")))));
}

struct RecomputableCase {
    const char* name;
    QString text;
    QString damage; // the line of the question that names the damage
    bool clusterKept, orderKept, adjustmentsKept;
};

TEST_F(ProjectFileDamageTest, DamageInTheComputedSectionsOffersToOpenWithoutThem) {
    const RecomputableCase cases[] = {
        {"bad cluster count", kGood + QString(kCluster).replace("\t1\r\n1\tA", "\tdeux\r\n1\tA") + kOrder + kAdjust,
         "ligne 17, section [CLUSTER] : « deux » n'est pas un nombre de grappes", false, true, true},
        {"empty [CLUSTER]", kGood + "[CLUSTER]\r\n\r\n" + kOrder + kAdjust,
         "ligne 16, section [CLUSTER] : la section est vide", false, true, true},
        {"bad [ORDER] number", kGood + kCluster + "[ORDER]\r\n1\t2\r\n1\tx\r\n" + kAdjust,
         "ligne 25, section [ORDER] : « 1 x » n'est pas une paire de nombres", true, false, true},
        {"empty line inside [ORDER]", kGood + kCluster + "[ORDER]\r\n1\t2\r\n\r\n1\t3\r\n" + kAdjust,
         "ligne 25, section [ORDER] : «  » n'est pas une paire de nombres", true, false, true},
        {"empty [ADJUSTMENTS]", kGood + kCluster + kOrder + "[ADJUSTMENTS]\r\n",
         "ligne 27, section [ADJUSTMENTS] : la section est vide", true, true, false},
    };
    for (const auto& c : cases) {
        const QString file = writeProject("recompute.tsp", c.text + "[END]\r\n");
        const QString question =
            QStringLiteral("Le fichier « %1 » est endommagé :\n- %2\n\nCes sections peuvent être recalculées par "
                           "une nouvelle analyse. Ouvrir le projet sans elles ?")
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
    EXPECT_EQ(dialogs.messages[0],
              QStringLiteral("Le projet « %1 » est trop volumineux (plus de 64 Mo une fois décompressé).")
                  .arg(QDir::toNativeSeparators(file)));
}

} // namespace
