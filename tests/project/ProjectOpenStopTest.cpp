/*
 * Checks that stopping the opening of a large saved project at any progress report leaves
 * everything as it was: the project already open, with its unsaved changes, and the options file
 * on disk. It also checks that none of the later loading steps run and that no message or question
 * is shown. A first, unstopped reading counts the reports, so the stop points can include the
 * first, a middle and the last one. The last test calls ProjectReader::Read directly on the
 * decoded project text to compare a reading with progress reports against one without.
 */
#include "ProjectFixture.h"
#include "ProjectReader.h"

namespace {

// Records every later step of opening: none of them may run for a reading the user stopped.
class CountingHooks : public ProjectLoadHooks {
  public:
    // One counter shared by all four hooks, so any nonzero value means at least one later step
    // ran.
    int calls = 0;
    void GetUserList(Study&) override { ++calls; }
    void FitTables(Study&) override { ++calls; }
    void ComputeSimilarityMatrices(Study&) override { ++calls; }
    void AdjustScores(Study&) override { ++calls; }
};

class ProjectOpenStopTest : public ProjectFixture {
  protected:
    // A study of a few tens of thousands of lines, so that reading it reports many times: 2,000 statements,
    // 12 participants who sorted and rated them all, and options of its own.
    Study largeStudy() const {
        Study s = blankStudy();
        for (int k = 1; k <= kStatements; ++k)
            addStatement(s, QStringLiteral("ÉNONCÉ NUMÉRO %1").arg(k));
        // The ratings table begins with this one header line; each participant's ratings are
        // appended after it below.
        s.RatingList = QStringList{QStringLiteral("1\tPriorité")};
        for (int p = 1; p <= kParticipants; ++p) {
            addParticipant(s, {QStringLiteral("PARTICIPANT %1").arg(p), QStringLiteral("G%1").arg(p % 3)});
            QStringList piles;
            // Twenty piles of 100 statements each (first = 1, 101, …, 1901), joined with CRLF into
            // one participant's sort text.
            for (int first = 1; first <= kStatements; first += 100) {
                QStringList pile;
                for (int k = first; k < first + 100; ++k)
                    pile << QString::number(k);
                piles << pile.join(u' ');
            }
            addSort(s, QStringLiteral("PARTICIPANT %1").arg(p), piles.join(QStringLiteral("\r\n")));
            // Every participant rates every statement, giving 12 × 2000 = 24,000 rating lines; 1 +
            // (p + k) % 5 always lies between 1 and 5.
            for (int k = 1; k <= kStatements; ++k)
                s.RatingList << QStringLiteral("%1\t%2\t%3").arg(p).arg(k).arg(1 + (p + k) % 5);
        }
        return s;
    }

    void writeOptions(const Study& s, const QByteArray& text) const { writeFile(s.OptionsFile, text); }

    static constexpr int kStatements = 2000;
    static constexpr int kParticipants = 12;
};

TEST_F(ProjectOpenStopTest, StoppingAtAnyReportLeavesTheOpenProjectAndTheOptionsFileAsTheyWere) {
    Study large = largeStudy();
    writeOptions(large, "[VARIABLES]\r\nMinimum=1\r\nMaximum=5\r\n[Projet]\r\nCouleur=rouge\r\n");
    const QString file = path("grande étude.tsp");
    ASSERT_TRUE(SaveProject(large, file, dialogs));

    // The project open before, with unsaved changes, and the options of this running program.
    Study open = sampleStudy();
    addClusters(open);
    open.ProjectFileName = path("ouvert.tsp");
    open.Modified = true;
    const QByteArray runningOptions = "[VARIABLES]\r\nMinimum=0\r\nMaximum=9\r\n";

    // How many reports a whole reading makes.
    writeOptions(open, runningOptions);
    ScriptedDialogs counting;
    // A scratch copy keeps `open` unchanged, so it stays the reference that every stopped reading
    // below is compared against.
    Study scratch = open;
    ASSERT_TRUE(OpenProject(scratch, file, counting, hooks));
    const int reports = counting.advances;
    ASSERT_GE(reports, 8) << "the lines are reported every few thousand";

    // With at least 8 reports, the five stop points are distinct; for 8 they are 1, 2, 4, 7 and 8.
    // Stopping even at the last report must still make the open fail.
    for (const int stopAt : {1, 2, reports / 2, reports - 1, reports}) {
        // Rewritten before each run, so every stopped reading starts from the same options file.
        writeOptions(open, runningOptions);
        ScriptedDialogs stopping;
        stopping.stopAtAdvance = stopAt;
        CountingHooks later;
        Study study = open;
        EXPECT_FALSE(OpenProject(study, file, stopping, later)) << stopAt;
        // Compares the whole study, including Modified, ProjectFileName and the clusters added
        // above, not just the grids.
        EXPECT_TRUE(study == open) << "stopped at report " << stopAt;
        EXPECT_EQ(readFile(open.OptionsFile), runningOptions) << stopAt;
        EXPECT_EQ(later.calls, 0) << stopAt;
        EXPECT_TRUE(stopping.messages.isEmpty()) << "the user asked for it: " << stopAt;
        EXPECT_TRUE(stopping.questions.isEmpty()) << stopAt;
        ASSERT_EQ(stopping.progress.size(), 1u) << stopAt;
        EXPECT_TRUE(stopping.progress[0].stopped) << stopAt;
        EXPECT_TRUE(stopping.progress[0].finished) << "the dialog closes: " << stopAt;
        // The reader must stop at the report where it was told to: stopAt reports and no more.
        EXPECT_EQ(stopping.advances, stopAt) << "no report after the stop";
    }
}

TEST_F(ProjectOpenStopTest, AReadingThatReportsAndGoesOnOpensTheWholeProject) {
    Study large = largeStudy();
    const QString file = path("grande.tsp");
    ASSERT_TRUE(SaveProject(large, file, dialogs));

    Study study = sampleStudy();
    ASSERT_TRUE(OpenProject(study, file, dialogs, hooks));
    EXPECT_EQ(study.SGrid, large.SGrid);
    EXPECT_EQ(study.UGrid, large.UGrid);
    EXPECT_EQ(study.PGrid, large.PGrid);
    EXPECT_EQ(study.RatingList, large.RatingList);
    ASSERT_EQ(dialogs.progress.size(), 1u);
    const ScriptedDialogs::ProgressRecord& shown = dialogs.progress[0];
    // The title contains only the file name, not the full path, set between guillemets with
    // non-breaking spaces.
    EXPECT_EQ(shown.text, QStringLiteral("Ouverture du projet «\u00a0grande.tsp\u00a0»"));
    EXPECT_EQ(shown.cancel, CanCancel::Yes);
    EXPECT_EQ(shown.stages, QStringList({"Lecture du fichier…", "Lecture des sections du projet…"}));
    EXPECT_FALSE(shown.stopped);
    EXPECT_TRUE(shown.finished);
}

// The reader on its own: reporting changes nothing of what it reads, and a stopped reading says so.
TEST_F(ProjectOpenStopTest, TheReaderReadsTheSameWithOrWithoutReportsAndSaysWhenItWasStopped) {
    Study large = largeStudy();
    const QByteArray bytes = ProjectArchive(large);
    // Takes the "TS.Data" entry out of the saved archive, capped at kMaxProjectTextBytes. The
    // decoded text is empty if decoding fails, which the assert below catches.
    const std::optional<QString> text =
        ProjectReader::DecodeText(ZipEntry::Unpack(bytes, "TS.Data", kMaxProjectTextBytes).data);
    ASSERT_TRUE(text);

    // A reading with no progress object serves as the reference for the reported reading.
    const ProjectReader::Result silent = ProjectReader::Read(*text, blankStudy());
    ScriptedDialogs reporting;
    const auto progress = reporting.StartProgress(QStringLiteral("lecture"), CanCancel::Yes);
    const ProjectReader::Result reported = ProjectReader::Read(*text, blankStudy(), *progress);
    EXPECT_FALSE(reported.cancelled);
    EXPECT_TRUE(reported.study == silent.study);
    EXPECT_EQ(reported.endMissing, silent.endMissing);

    ScriptedDialogs stopping;
    // Stopping at the third report cuts the reading short well before its end, since the earlier
    // run made at least 8 reports.
    stopping.stopAtAdvance = 3;
    const auto stopped = stopping.StartProgress(QStringLiteral("lecture"), CanCancel::Yes);
    const ProjectReader::Result cut = ProjectReader::Read(*text, blankStudy(), *stopped);
    EXPECT_TRUE(cut.cancelled);
    EXPECT_FALSE(cut.fatal) << "stopping is no damage";
    EXPECT_FALSE(cut.endMissing) << "nor a truncated file";
}

} // namespace
