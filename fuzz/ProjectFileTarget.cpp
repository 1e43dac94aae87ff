/*
 * Writes the input bytes as a project file in a scratch folder and opens it over a small sample
 * project that is already open. A refused file must leave that project and the options file as
 * they were, and the user must be told exactly once. An accepted file must finish loading and have
 * data rows in its three tables, and its participants table must fit its grouping variables. The
 * project then has its ratings rebuilt, is saved to a second file and is opened again over a fresh
 * sample project. That second opening must ask nothing and give back the same data. The scratch
 * folder is made once per process, and the input and options files are rewritten for each input.
 */
#include "FuzzTargets.h"

#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "IniFile.h"
#include "ProjectFile.h"
#include "Ratings.h"
#include "Study.h"
#include "StudyDifferences.h"
#include "UserList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Says yes to "open without the damaged sections?", so that the opened project is looked at too.
class CountingDialogs : public UserDialogs {
  public:
    // Counts of Message and AskYesNo calls. After a refusal they must add up to one, and opening
    // the saved copy must add no question.
    int notices = 0;
    int questions = 0;

    bool AskYesNo(const QString&) override {
        ++questions;
        return true;
    }
    void Message(const QString&) override { ++notices; }
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return {}; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return {}; }
};

// The window's hooks without the widgets: the participant choices, then the similarities and adjusted table.
class Hooks : public AnalysisLoadHooks {
  public:
    using AnalysisLoadHooks::AnalysisLoadHooks;
    // Keeps the participant names taken from the study in names instead of filling a widget.
    void GetUserList(Study& study) override { names = ::GetUserList(study); }
    QStringList names;
};

// In memory where the system offers it: every save is synced to the disk, which on a real disk would take
// most of each input's time.
QString scratchFolder() {
    // Gives a QTemporaryDir template under /dev/shm when that is a writable directory, otherwise
    // an empty string, so that Folder falls back to the system temp path.
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
               ? memory + QStringLiteral("/tessaro-fuzz-XXXXXX")
               : QString();
}

struct Folder {
    // QTemporaryDir replaces the XXXXXX with a unique name and by default removes the folder and
    // its files when the static Folder is destroyed.
    QTemporaryDir dir{scratchFolder().isEmpty() ? QDir::tempPath() + QStringLiteral("/tessaro-fuzz-XXXXXX")
                                                : scratchFolder()};
    QString input = dir.filePath(QStringLiteral("input.tsp"));
    QString again = dir.filePath(QStringLiteral("again.tsp"));
    QString options = dir.filePath(QStringLiteral("TS.INI"));
    // Rewritten before every input, so that options changed by an earlier accepted project never
    // reach the next one; a refused file must leave exactly these bytes.
    QByteArray optionsText = QByteArrayLiteral("[VARIABLES]\r\nMinimum=1\r\nMaximum=7\r\n");
};

Folder& folder() {
    // Static, so every input reuses one folder instead of creating a directory each time.
    static Folder f;
    return f;
}

void writeFile(const QString& path, const char* data, qsizetype size) {
    QFile file(path);
    // Throws std::runtime_error rather than FuzzFailure, so a failed write is not reported as a
    // finding about the project.
    if (!file.open(QIODevice::WriteOnly) || file.write(data, size) != size)
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty array, which never equals the non-empty optionsText.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project the user has open when the file is opened: a little of everything.
Study openStudy() {
    Study s;
    s.TempDir = folder().dir.path() + u'/';
    s.OptionsFile = folder().options;
    // Three rows: row 0 is left unset, and rows 1 and 2 hold the two statements; the checks below
    // count data rows from 1 in the same way.
    s.SGrid.SetRowCount(3);
    s.SGrid.SetRow(1, {QStringLiteral("1"), QStringLiteral("PREMIER ÉNONCÉ")});
    s.SGrid.SetRow(2, {QStringLiteral("2"), QStringLiteral("SECOND")});
    s.UGrid.SetRow(1, {QStringLiteral("1"), QStringLiteral("ANNE"), QStringLiteral("G")});
    s.PGrid.SetRow(1, {QStringLiteral("1"), QStringLiteral("ANNE"), QStringLiteral("1\r\n2")});
    s.RatingList = {QStringLiteral("1\tPriorite"), QStringLiteral("1\t1\t4")};
    s.RatingMaximum = 7;
    s.Modified = true;
    return s;
}

void check(bool ok, const char* what) {
    if (!ok)
        throw FuzzFailure(what);
}

} // namespace

void FuzzProjectFile(const std::uint8_t* data, std::size_t size) {
    Folder& f = folder();
    writeFile(f.input, reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    writeFile(f.options, f.optionsText.constData(), f.optionsText.size());

    Study study = openStudy();
    // A copy taken before opening, so a refusal can be compared against the untouched project.
    const Study before = study;
    CountingDialogs dialogs;
    AnalysisState analysis;
    Hooks hooks(analysis, dialogs);
    if (!OpenProject(study, f.input, dialogs, hooks)) {
        check(study == before, "a refused file changed the open project");
        check(readFile(f.options) == f.optionsText, "a refused file changed the options file");
        check(dialogs.notices + dialogs.questions == 1, "a refused file is not told in one message");
        return;
    }
    check(!study.Loading, "the project is still loading");
    // RowCount() >= 2 means row 0 plus at least one data row.
    check(study.SGrid.RowCount() >= 2 && study.UGrid.RowCount() >= 2 && study.PGrid.RowCount() >= 2,
          "a table of the opened project has no data row");
    // Number and name plus one column per grouping variable: for example, 3 variables give 5
    // columns.
    check(study.GroupVarCount >= 1 && study.GroupVarCount <= 6 &&
              study.UGrid.ColCount() == study.GroupVarCount + 2,
          "the participants table does not match its grouping variables");

    // What the pages do with an opened project: the ratings table is built and written back.
    if (BuildRatingTable(study, dialogs))
        RebuildRatingList(study);

    // Saved to a different file than the input, so the input stays as it was given.
    check(SaveProject(study, f.again, dialogs), "the opened project cannot be saved");
    Study again = openStudy();
    AnalysisState analysisAgain;
    Hooks hooksAgain(analysisAgain, dialogs);
    // The same dialogs object is reused, so only questions asked by the second opening count; any
    // such question means the saved file has damaged sections.
    const int questionsBefore = dialogs.questions;
    check(OpenProject(again, f.again, dialogs, hooksAgain), "the saved project does not open");
    check(dialogs.questions == questionsBefore, "the saved project is damaged");
    if (const std::string parts = StudyDifferences(study, again); !parts.empty())
        throw FuzzFailure("the saved project opens differently:" + parts);
}
