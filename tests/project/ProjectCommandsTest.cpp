/*
 * Tests the commands that guard leaving a project and saving it under a name. Each test queues
 * answers in the fixture's scripted dialogs (saveAnswers, fileAnswers, yesNoAnswers), runs
 * MayLeaveProject, SaveAsCommand or SaveCommand, and then checks the questions asked, the file on
 * disk and the study's Modified flag and ProjectFileName.
 */
#include "ProjectCommands.h"
#include "ProjectFixture.h"

namespace {

class ProjectCommandsTest : public ProjectFixture {};

TEST_F(ProjectCommandsTest, LeavingAnUnchangedProjectAsksNothing) {
    Study study = sampleStudy();
    // A study that is not modified may be left at once, without any question.
    EXPECT_TRUE(MayLeaveProject(study, dialogs));
    EXPECT_TRUE(dialogs.questions.isEmpty());
}

TEST_F(ProjectCommandsTest, LeavingAChangedProjectAsksAndSavesDiscardsOrStays) {
    using enum SaveChangesAnswer;
    struct Case {
        const char* name;
        SaveChangesAnswer answer;
        std::optional<QString> savePath; // answer of the save dialog
        bool mayLeave;
        bool saved;
    };
    // Each case scripts the answer to the save-changes question and, for Save, what the save
    // dialog returns; the last case points into a folder that does not exist, so the write fails
    // and the user stays.
    const Case cases[] = {
        {"Ne pas enregistrer: the changes are dropped", Discard, std::nullopt, true, false},
        {"Annuler (or Escape): stay, nothing saved", Cancel, std::nullopt, false, false},
        {"Enregistrer, then a name: saved", Save, QString("kept.tsp"), true, true},
        {"Enregistrer, then the dialog is cancelled: stay", Save, std::nullopt, false, false},
        {"Enregistrer, then the save fails: stay", Save, QString("no/such/folder/x.tsp"), false, false},
    };
    for (const auto& c : cases) {
        Study study = sampleStudy();
        study.Modified = true;
        // Dialogs and the target file are reset for each case, so every case sees only its own
        // questions and its own save.
        dialogs.questions.clear();
        dialogs.messages.clear();
        dialogs.saveAnswers = {c.answer};
        if (c.answer == Save)
            dialogs.fileAnswers = {c.savePath ? std::optional<QString>(path(*c.savePath)) : std::nullopt};
        QFile::remove(path("kept.tsp"));

        EXPECT_EQ(MayLeaveProject(study, dialogs), c.mayLeave) << c.name;
        EXPECT_EQ(dialogs.questions, QStringList{kSaveChangesQuestion}) << c.name;
        // The queued file answer must have been used up: every Save answer goes through the save
        // dialog.
        EXPECT_TRUE(dialogs.fileAnswers.empty()) << c.name;
        EXPECT_EQ(QFile::exists(path("kept.tsp")), c.saved) << c.name;
        // Modified is cleared and ProjectFileName takes the chosen path only when the file was
        // written; a cancelled or failed save keeps both as they were.
        EXPECT_EQ(study.Modified, !c.saved) << c.name;
        EXPECT_EQ(study.ProjectFileName, c.saved ? path("kept.tsp") : QString()) << c.name;
    }
}

TEST_F(ProjectCommandsTest, SaveAsAsksBeforeReplacingAnotherFile) {
    Study study = sampleStudy();
    writeFile(path("other.tsp"), "not mine");
    dialogs.fileAnswers = {path("other.tsp")};
    // Refusing to replace the existing file makes SaveAsCommand return false and leaves both that
    // file's bytes and the study's file name untouched.
    dialogs.yesNoAnswers = {false};
    EXPECT_FALSE(SaveAsCommand(study, dialogs));
    EXPECT_EQ(readFile(path("other.tsp")), QByteArray("not mine"));
    EXPECT_EQ(dialogs.questions.last(),
              QStringLiteral("Le fichier «\u00a0%1\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?")
                  .arg(QDir::toNativeSeparators(path("other.tsp"))));
    EXPECT_TRUE(study.ProjectFileName.isEmpty());

    dialogs.fileAnswers = {path("other.tsp")};
    dialogs.yesNoAnswers = {true};
    EXPECT_TRUE(SaveAsCommand(study, dialogs));
    EXPECT_EQ(study.ProjectFileName, path("other.tsp"));
    // "Sauvegarder" then writes to that file without a dialog or a question.
    const int questions = dialogs.questions.size();
    // With ProjectFileName set, SaveCommand writes straight to it, so the number of questions must
    // not grow.
    EXPECT_TRUE(SaveCommand(study, dialogs));
    EXPECT_EQ(dialogs.questions.size(), questions);
}

} // namespace
