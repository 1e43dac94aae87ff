// Thousands of random steps of a user through the whole program, with every question answered at random;
// after each step the study must still be whole. A failure prints the seed, the step and the steps before it.
//
// TESSARO_MODEL_STEPS sets the number of steps of each walk (a longer run locally); TESSARO_MODEL_SEED runs
// one walk from that seed instead of the usual ones.

#include "AdjustedTable.h"
#include "AnalysisLoadHooks.h"
#include "ModelChecks.h"
#include "ModelUser.h"
#include "ProjectFile.h"
#include "RandomInput.h"
#include "ScriptedDialogs.h"
#include "StudyHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

namespace {

constexpr int kDefaultSteps = 2000;

// An unset, unparsable, zero or negative value falls back to kDefaultSteps.
int stepsPerWalk() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("TESSARO_MODEL_STEPS", &ok);
    return ok && steps > 0 ? steps : kDefaultSteps;
}

// A parsable TESSARO_MODEL_SEED replaces the three fixed seeds, so a failing walk can be rerun
// alone from the seed its report prints; an unset variable gives an empty string, which does not
// parse.
std::vector<std::uint32_t> seeds() {
    bool ok = false;
    const uint seed = qEnvironmentVariable("TESSARO_MODEL_SEED").toUInt(&ok);
    if (ok)
        return {seed};
    return {20240611u, 7u, 1999u};
}

// An absent or unreadable file reads as empty bytes, the same as the default entry of onDisk, so a
// path never written counts as unchanged.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a save wrote, to compare with what opening the file gives back.
struct Saved {
    Study study;
    Reference ref;
    // The options file's text at save time, or empty when there was no such file.
    std::optional<QString> options;
};

// One walk per seed. SetUp gives it a temporary folder with a program folder, a scratch folder for
// the fresh program of reopen, four project paths and a text file that is not a project.
class StudyModel : public ::testing::TestWithParam<std::uint32_t> {
  protected:
    QTemporaryDir dir;
    QStringList projects;
    QString notAProject;
    QString scratch;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("program")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("scratch")));
        scratch = dir.filePath(QStringLiteral("scratch"));
        // Two plain names, one upper-case with a space, and one inside the folder "absent", which
        // SetUp never creates.
        projects = {dir.filePath(QStringLiteral("étude.tsp")), dir.filePath(QStringLiteral("copie.tsp")),
                    dir.filePath(QStringLiteral("ÉTUDE 2.TSP")),
                    dir.filePath(QStringLiteral("absent/étude.tsp"))};
        notAProject = dir.filePath(QStringLiteral("notes.txt"));
        QFile notes(notAProject);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        // Two CRLF lines, the second starting with "[".
        notes.write("Idées pour la réunion\r\n[à revoir]\r\n");
    }

    // The project at `path` opened by a program just started; every question it asks fails the step.
    QStringList reopen(const QString& path, const Saved& saved) {
        // The fresh study keeps its temporary folder and options file in scratch, and the options
        // file left by an earlier reopen is removed, so nothing of the walking program or a
        // previous check carries over.
        Study fresh;
        fresh.TempDir = scratch + u'/';
        fresh.OptionsFile = fresh.TempDir + QStringLiteral("TS.INI");
        QFile::remove(fresh.OptionsFile);
        AnalysisState analysis;
        ScriptedDialogs dialogs;
        AnalysisLoadHooks hooks(analysis, dialogs);
        try {
            if (!OpenProject(fresh, path, dialogs, hooks))
                return {QStringLiteral("the saved project does not open: ") + dialogs.messages.join(u' ')};
        } catch (const std::exception& e) { // a question, or an exception of the reading
            return {QStringLiteral("opening the saved project: ") + QString::fromLocal8Bit(e.what())};
        }
        QStringList problems;
        if (!dialogs.messages.isEmpty())
            problems << QStringLiteral("opening the saved project tells: ") + dialogs.messages.join(u' ');
        // Opening recomputes the adjusted table: so does the expected study.
        Study expected = saved.study;
        // The saved study goes through the same adjustment, so a difference left comes from the
        // file and not from the recomputation.
        if (expected.AdjustedTablePresent)
            AdjustScores(expected);
        // When no options file existed at save time, the expected rating range is set to 1..5.
        if (!saved.options) {
            expected.RatingMinimum = 1;
            expected.RatingMaximum = 5;
        }
        return problems + CompareReopened(expected, saved.options, fresh, ReadOptionsFile(fresh));
    }
};

// One step of the user: it tells what it did, for the report.
struct Step {
    const char* name;
    // Relative odds for discrete_distribution; weightOf replaces it for the two adding steps.
    double weight;
    std::function<QString()> run;
};

// Walks the steps one by one, each picked by weight; after each it checks the modified mark, every
// project file just written, an opened project against what was saved there, and the invariants,
// and now and then it checks undo and redo.
TEST_P(StudyModel, RandomStepsKeepTheStudyWhole) {
    RandomInput input(GetParam());
    RandomDialogs dialogs(input, projects, notAProject);
    ModelUser w(dir.filePath(QStringLiteral("program")), dialogs);
    Study& study = w.study;
    // saved holds, per project path, what the last write to it contained; onDisk holds the bytes
    // last seen there, to tell a new write from none.
    std::map<QString, Saved> saved;
    std::map<QString, QByteArray> onDisk;
    std::optional<QString> opened; // by this step
    bool savedNow = false;         // by this step's "Sauvegarder"

    // Row 0 is the header, so data rows are 1..RowCount-1; statements and participants count rows
    // the same way, the blank row of an empty table included.
    auto dataRow = [&](const Grid& grid) { return input.Between(1, grid.RowCount() - 1); };
    auto statements = [&] { return study.SGrid.RowCount() - 1; };
    auto participants = [&] { return study.UGrid.RowCount() - 1; };

    const std::vector<Step> steps = {
        {"add statement", 1,
         [&] {
             // New texts mostly, now and then one the list has, typed again.
             QString text = input.Chance(0.1) ? input.Retyped(study.SGrid.Cells(1, dataRow(study.SGrid)))
                                              : input.Text(1, 5);
             // A multi-line paste: blank lines before and after, and a last line of its own.
             if (input.Chance(0.05))
                 text = QStringLiteral(" \n") + text + QStringLiteral("\n\n  \nsuite\n");
             w.AddSBtnClick(text);
             return QStringLiteral("AddSBtnClick « %1 »").arg(text);
         }},
        {"delete statement", 2,
         [&] {
             const int row = dataRow(study.SGrid);
             w.DeleteSBtnClick(row);
             return QStringLiteral("DeleteSBtnClick %1").arg(row);
         }},
        {"edit statement", 0.5,
         [&] {
             const int row = dataRow(study.SGrid);
             const QString text = input.Chance(0.1) ? QString() : input.Text(1, 4);
             w.SGridEditingDone(row, text);
             return QStringLiteral("SGridEditingDone %1 « %2 »").arg(row).arg(text);
         }},
        {"add participant", 1,
         [&] {
             QString name =
                 input.Chance(0.1) ? input.Retyped(study.UGrid.Cells(1, dataRow(study.UGrid))) : input.Name();
             std::array<QString, 6> groups;
             for (QString& value : groups)
                 value = input.Chance(0.1)
                             ? QString()
                             : input.Pick(QStringList{"Soins", "soins", "Direction", "Admin 2", "é\tf"});
             w.AddUBtnClick(name, groups);
             return QStringLiteral("AddUBtnClick « %1 » « %2 »").arg(name, groups[0]);
         }},
        {"delete participant", 1.5,
         [&] {
             const int row = dataRow(study.UGrid);
             w.DeleteUBtnClick(row);
             return QStringLiteral("DeleteUBtnClick %1").arg(row);
         }},
        {"edit participant", 0.7,
         [&] {
             const int col = input.Between(1, study.UGrid.ColCount() - 1);
             const int row = dataRow(study.UGrid);
             QString text = input.Chance(0.1) ? QString() : col == 1 ? input.Name() : input.Text(1, 2);
             if (col == 1 && input.Chance(0.2))
                 text = input.Retyped(study.UGrid.Cells(1, dataRow(study.UGrid)));
             w.UGridEditingDone(col, row, text);
             return QStringLiteral("UGridEditingDone %1 %2 « %3 »").arg(col).arg(row).arg(text);
         }},
        {"grouping variable", 0.8,
         [&] {
             const bool more = input.Chance(0.5);
             more ? w.MoreBtnClick() : w.LessBtnClick();
             return QString::fromLatin1(more ? "MoreBtnClick" : "LessBtnClick");
         }},
        {"store sort", 8,
         [&] {
             // The step first opens the page of "Trier"; when the notebook refuses, it does
             // nothing else and says so in the history.
             if (!w.flow.OpenPage(NotebookFlow::Sorts))
                 return QStringLiteral("ShowPage Trier (refused)");
             const int choice =
                 input.Chance(0.05) ? -1 : input.Below(std::max<int>(1, w.flow.UserList().size()));
             const RandomInput::Piles piles = input.Sort(statements());
             w.AddPBtnClick(choice, piles.text, piles.valid, piles.piles);
             return QStringLiteral("AddPBtnClick %1 « %2 »").arg(choice).arg(piles.text);
         }},
        {"delete sort", 1,
         [&] {
             const int row = dataRow(study.PGrid);
             w.DeletePBtnClick(row);
             return QStringLiteral("DeletePBtnClick %1").arg(row);
         }},
        {"type ratings", 8,
         [&] {
             if (!w.flow.OpenPage(NotebookFlow::Ratings))
                 return QStringLiteral("ShowPage Prioriser (refused)");
             QStringList typed;
             for (int k = input.Between(1, 8); k > 0; --k) {
                 // Only columns 2 and up are typed into.
                 const int col = input.Between(2, study.ZGrid.ColCount() - 1);
                 const int row = dataRow(study.ZGrid);
                 const QString text = input.Rating(study.RatingMinimum, study.RatingMaximum);
                 w.ZGridEditCellDone(col, row, text);
                 typed << QStringLiteral("(%1, %2) « %3 »").arg(col).arg(row).arg(text);
             }
             return QStringLiteral("ZGridEditCellDone ") + typed.join(u' ');
         }},
        {"rating variables", 0.8,
         [&] {
             if (!w.flow.OpenPage(NotebookFlow::Ratings))
                 return QStringLiteral("ShowPage Prioriser (refused)");
             QStringList names;
             // Up to four names, mostly the header texts of columns 2..5 the rating grid already
             // has, joined by line breaks that may hold a blank line.
             for (int k = input.Between(0, 4); k > 0; --k)
                 names << (input.Chance(0.7) ? study.ZGrid.Cells(1 + k, 0) : input.Text(1, 2));
             const QString text =
                 names.join(input.Chance(0.8) ? QStringLiteral("\n") : QStringLiteral("\n \n"));
             // {1, 5} is listed twice, doubling its odds; the others include a range below zero,
             // one from zero and one far from zero.
             const std::pair<int, int> ranges[] = {{1, 5},  {1, 5},   {0, 10},          {1, 7},
                                                   {-3, 3}, {10, 20}, {999999, 1000000}};
             const auto [minimum, maximum] = ranges[input.Below(7)];
             w.SpeedButton1Click(text, minimum, maximum);
             return QStringLiteral("SpeedButton1Click « %1 » %2..%3").arg(text).arg(minimum).arg(maximum);
         }},
        {"run clustering", 2,
         [&] {
             w.RunClusterClick();
             return QStringLiteral("RunClusterClick");
         }},
        {"cluster count", 3,
         [&] {
             // From kNbClusterMin to statements + 1 (at least 1), so a count just past the
             // statements is typed too.
             const int value = input.Between(Study::kNbClusterMin, std::max(1, statements() + 1));
             w.NbClusterTyped(value);
             return QStringLiteral("NbCluster %1").arg(value);
         }},
        {"initialise", 2,
         [&] {
             w.ImportClustersClick();
             return QStringLiteral("ImportClustersClick");
         }},
        {"split", 4,
         [&] {
             const int row = dataRow(study.CGrid2);
             const bool above = input.Chance(0.5);
             w.SplitClick(row, above);
             return QStringLiteral("%1 %2").arg(above ? "Splitabove1Click" : "Splitbelow1Click").arg(row);
         }},
        {"move", 4,
         [&] {
             const int from = dataRow(study.CGrid2);
             const int to = dataRow(study.CGrid2);
             w.CGrid2RowMoved(from, to);
             return QStringLiteral("CGrid2RowMoved %1 %2").arg(from).arg(to);
         }},
        {"rename", 1.5,
         [&] {
             const int row = dataRow(study.CGrid2);
             w.Renommer1Click(row);
             return QStringLiteral("Renommer1Click %1").arg(row);
         }},
        {"name suggestions", 0.8,
         [&] {
             const int row = dataRow(study.CGrid2);
             const QString name = input.Chance(0.2) ? QString() : input.Text(1, 2);
             const QString suggestions = input.Text(1, 3) + QStringLiteral("\r\n") + input.Text(1, 3);
             const int moves = input.Between(-2, 3);
             w.Suggererdesnoms1Click(row, name, suggestions, moves);
             return QStringLiteral("Suggererdesnoms1Click %1 « %2 » %3").arg(row).arg(name).arg(moves);
         }},
        {"show charts", 0.7,
         [&] {
             const int subPage = input.Below(3);
             w.ShowDisplay(subPage);
             return QStringLiteral("Visualiser %1").arg(subPage);
         }},
        {"show page", 1.5,
         [&] {
             // Any of the seven pages, a tab that is not enabled included.
             const int page = input.Below(7);
             w.flow.OpenPage(page);
             return QStringLiteral("ShowPage %1").arg(page);
         }},
        {"save", 1.5,
         [&] {
             savedNow = w.Save1Click();
             return QStringLiteral("Save1Click ") + (savedNow ? "saved" : "not saved");
         }},
        {"save as", 0.7,
         [&] {
             savedNow = w.SaveAsClick();
             return QStringLiteral("SaveAsClick ") + (savedNow ? "saved" : "not saved");
         }},
        {"open", 1,
         [&] {
             opened = w.Open1Click();
             return QStringLiteral("Open1Click ") + opened.value_or(QStringLiteral("(nothing opened)"));
         }},
        {"new", 0.15,
         [&] {
             w.New1Click();
             return QStringLiteral("New1Click");
         }},
    };

    // Entering data needs more statements and participants than a walk keeps without help: the weights of
    // adding go down as the tables fill.
    auto weightOf = [&](const Step& step) {
        const std::string name = step.name;
        // With 3 statements adding one weighs 12, with 10 it weighs 4, with 40 it weighs 0.3.
        if (name == "add statement")
            return statements() < 6 ? 12.0 : statements() < 30 ? 4.0 : 0.3;
        if (name == "add participant")
            return participants() < 4 ? 10.0 : participants() < 12 ? 3.0 : 0.3;
        return step.weight;
    };

    std::deque<QString> history;
    // Every state of the walk goes into a history of undo and redo as well; now and then some steps are taken
    // back and done again through it, and each state it gives must be the study as it was.
    StudyHistory undoHistory;
    // states keeps the content of each state the history recorded, in order, so undo and redo can
    // be checked against it.
    undoHistory.Reset(StudyState{study, {}, false}, true);
    std::deque<Study> states{StudyContent(study)};
    const int count = stepsPerWalk();
    for (int n = 1; n <= count; ++n) {
        std::vector<double> weights;
        for (const Step& step : steps)
            weights.push_back(weightOf(step));
        // The weights are computed again at each step because weightOf depends on the current
        // table sizes.
        const Step& step =
            steps[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(input.Rng())];
        const std::string name = step.name;

        // Open and New replace the study and the saves write files, so the modified check below
        // leaves these four out.
        const bool replaces = name == "open" || name == "new";
        const bool saves = name == "save" || name == "save as";
        // Taken with the same page flag as the snapshot after the step, so the two compare alike.
        const ProjectData before = DataOf(study, w.flow.CurrentPage() == NotebookFlow::Ratings);
        const int pageBefore = w.flow.CurrentPage();
        // Cleared so that problems, messages and the save and open results in a report belong to
        // this step.
        w.problems.clear();
        dialogs.messages.clear();
        opened.reset();
        savedNow = false;

        QString done;
        QStringList problems;
        try {
            done = step.run();
        } catch (const std::exception& e) {
            problems << QStringLiteral("an exception escaped: ") + QString::fromLocal8Bit(e.what());
        }
        // Only the last 40 steps are kept for the report.
        history.push_back(QStringLiteral("%1. %2").arg(n).arg(done));
        if (history.size() > 40)
            history.pop_front();
        problems += w.problems;

        // A change of the project's data is always marked, so that leaving asks first.
        if (!replaces && !saves && !study.Modified &&
            DataOf(study, w.flow.CurrentPage() == NotebookFlow::Ratings) != before)
            problems << QStringLiteral("the project changed and is not marked modified");
        // Open1Click returning nothing means nothing was opened; the data must then match the
        // state kept just before the question.
        if (name == "open" && !opened && DataOf(study, false) != DataOf(w.leavingStudy, false))
            problems << QStringLiteral("opening nothing changed the project");

        // Every file written since the last step: opening it gives back what was saved.
        if (replaces || saves)
            for (const QString& path : projects) {
                // Only paths whose bytes changed are checked; for Open and New the write came from
                // the question before leaving, so the record is the leaving state, and for a save
                // it is the study as it is now.
                const QByteArray bytes = fileBytes(path);
                if (bytes == onDisk[path])
                    continue;
                onDisk[path] = bytes;
                Saved& record = saved[path];
                record = replaces ? Saved{w.leavingStudy, w.leavingRef, w.leavingOptions}
                                  : Saved{study, w.ref, ReadOptionsFile(study)};
                problems += reopen(path, record);
            }
        if (savedNow && study.Modified)
            problems << QStringLiteral("still marked modified after the save");
        // An opened path must be one this walk wrote; the expectation gets the same adjustment as
        // in reopen, but keeps the running program's range when no options file was saved.
        if (opened) {
            const auto it = saved.find(*opened);
            if (it == saved.end()) {
                problems << QStringLiteral("a project opened that was never saved");
            } else {
                Saved expected = it->second;
                if (expected.study.AdjustedTablePresent)
                    AdjustScores(expected.study);
                if (!expected.options) { // the program's range stays
                    expected.study.RatingMinimum = study.RatingMinimum;
                    expected.study.RatingMaximum = study.RatingMaximum;
                }
                problems += CompareReopened(expected.study,
                                            expected.options ? expected.options : ReadOptionsFile(study),
                                            study, ReadOptionsFile(study));
                // The user's data are those that were saved; the ids go on from where they were.
                const int nextId = w.ref.nextId;
                w.ref = it->second.ref;
                w.ref.nextId = std::max(nextId, w.ref.nextId);
            }
        }
        problems += CheckInvariants(w);

        // After Open or New the undo history starts over, from the study as opened, unmodified
        // only when the study is not marked modified.
        if (replaces) {
            undoHistory.Reset(StudyState{study, {}, false}, !study.Modified);
            states = {StudyContent(study)};
        } else if (undoHistory.Record(StudyState{study, {}, false}, QString::fromStdString(name))) {
            states.push_back(StudyContent(study));
            if (states.size() > std::size_t(StudyHistory::kDefaultStepLimit) + 1)
                states.pop_front();
        }
        // Three times in a hundred, undoes 1..5 steps (never more than recorded) and compares each
        // with states counted back from the end: with back = 2, states[size-2] then
        // states[size-3]. Redoing then walks forward to states.back() and must leave nothing to
        // redo.
        if (states.size() > 1 && input.Chance(0.03)) {
            const int back = input.Between(1, std::min<int>(5, int(states.size()) - 1));
            for (int k = 1; k <= back; ++k)
                if (StudyContent(undoHistory.Undo().study) != states[states.size() - 1 - std::size_t(k)])
                    problems << QStringLiteral("undoing %1 step(s) did not give the study as it was").arg(k);
            for (int k = back - 1; k >= 0; --k)
                if (StudyContent(undoHistory.Redo().study) != states[states.size() - 1 - std::size_t(k)])
                    problems << QStringLiteral("redoing did not give the study as it was");
            if (undoHistory.CanRedo())
                problems << QStringLiteral("after redoing every step undone there is still one to redo");
        }

        // The report gives the seed, the step, its name and the page it started on, each problem,
        // the messages and the last 40 steps; the walk stops at the first failing step.
        if (!problems.isEmpty()) {
            QString report;
            for (const QString& line : history)
                report += line + u'\n';
            FAIL() << "seed " << GetParam() << ", step " << n << " (" << name << ", from page " << pageBefore
                   << "):\n  " << problems.join(QStringLiteral("\n  ")).toStdString()
                   << "\nmessages: " << dialogs.messages.join(QStringLiteral(" / ")).toStdString()
                   << "\nthe last steps:\n"
                   << report.toStdString();
            return;
        }
    }
}

// One walk per seed that seeds() gives.
INSTANTIATE_TEST_SUITE_P(Seeds, StudyModel, ::testing::ValuesIn(seeds()));

} // namespace
