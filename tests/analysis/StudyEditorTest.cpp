#include "StudyEditor.h"

#include "ClusterStudy.h"
#include "Participants.h"
#include "ScriptedDialogs.h"
#include "Statements.h"
#include "TableChangePrint.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {

// One signal heard: a table's change, or (without a table) studyChanged.
struct Heard {
    std::optional<StudyTable> table;
    TableChange change;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& h, std::ostream* os) {
    if (!h.table) {
        *os << "studyChanged";
        return;
    }
    *os << "table " << static_cast<int>(*h.table) << " ";
    PrintTo(h.change, os);
}

const Heard kStudyChanged{};

Heard rowsOf(StudyTable table, int first, int removed, int inserted) {
    return {table, RowsChanged(first, removed, inserted)};
}

// Everything the editor says, in the order it says it.
struct Listener {
    std::vector<Heard> heard;

    explicit Listener(StudyEditor& editor) {
        QObject::connect(&editor, &StudyEditor::tableChanged,
                         [this](StudyTable table, const TableChange& change) {
                             heard.push_back({table, change});
                         });
        QObject::connect(&editor, &StudyEditor::studyChanged, [this] { heard.push_back(kStudyChanged); });
    }
    std::vector<Heard> take() { return std::exchange(heard, {}); }
};

// Five statements and three participants with their sorts.
Study smallStudy() {
    return ClusterStudy(NumberedStatements(5), {"1 2\r\n3 4 5", "1 3\r\n2 4 5", "1 2 3\r\n4 5"});
}

} // namespace

TEST(StudyEditor, ReportsOnlyTheRowsARuleChanged) {
    Study study = smallStudy();
    StudyEditor editor(study);
    Listener listener(editor);
    ScriptedDialogs dialogs;

    ASSERT_TRUE(EditStatement(study, 2, QStringLiteral("AUTRE"), dialogs));
    editor.Commit();
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Statements, 2, 1, 1), kStudyChanged}));

    editor.Apply([&](Study& s) { ASSERT_TRUE(AddParticipant(s, QStringLiteral("P4"), {"G"}, dialogs)); });
    EXPECT_EQ(listener.take(),
              (std::vector<Heard>{rowsOf(StudyTable::Participants, 4, 0, 1), kStudyChanged}));

    // One rule, two tables: P2 and its sort go, the rows after them are numbered again.
    dialogs.yesNoAnswers = {true};
    editor.Apply([&](Study& s) { ASSERT_TRUE(DeleteParticipant(s, 2, dialogs)); });
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Participants, 2, 3, 2),
                                                   rowsOf(StudyTable::Sorts, 2, 2, 1), kStudyChanged}));
}

TEST(StudyEditor, NothingChangedIsOnlyTheStudyChanged) {
    Study study = smallStudy();
    StudyEditor editor(study);
    Listener listener(editor);
    editor.Commit();
    editor.Apply([](Study& s) { s.Modified = true; });
    // The same text written again leaves a row that no longer shares its data but reads the same.
    editor.Apply([](Study& s) { s.SGrid.SetCell(1, 3, s.SGrid.Cells(1, 3)); });
    EXPECT_EQ(listener.take(), (std::vector<Heard>{kStudyChanged, kStudyChanged, kStudyChanged}));
}

// Each report starts from the one before: a change already told is not told again, and changes made between
// two reports are told together.
TEST(StudyEditor, ReportsRelativeToTheLastCommit) {
    Study study = smallStudy();
    StudyEditor editor(study);
    Listener listener(editor);
    study.SGrid.SetCell(1, 2, QStringLiteral("DEUX"));
    editor.Commit();
    study.SGrid.SetCell(1, 5, QStringLiteral("CINQ"));
    editor.Commit();
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Statements, 2, 1, 1), kStudyChanged,
                                                   rowsOf(StudyTable::Statements, 5, 1, 1), kStudyChanged}));

    study.SGrid.SetCell(1, 1, QStringLiteral("UN"));
    study.SGrid.SetCell(1, 4, QStringLiteral("QUATRE"));
    editor.Commit();
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Statements, 1, 4, 4), kStudyChanged}));

    // Undone by hand before anything was reported: nothing to tell.
    study.SGrid.SetCell(1, 1, QStringLiteral("AUTRE"));
    study.SGrid.SetCell(1, 1, QStringLiteral("UN"));
    editor.Commit();
    EXPECT_EQ(listener.take(), std::vector<Heard>{kStudyChanged});
}

// Opening a project or undoing assigns a whole study, whose tables share no rows with the ones reported:
// they are compared by their texts.
TEST(StudyEditor, AnotherStudyAssignedIsComparedTableByTable) {
    Study study = smallStudy();
    StudyEditor editor(study);
    Listener listener(editor);

    Study other = smallStudy();
    other.SGrid.SetCell(1, 5, QStringLiteral("DERNIER"));
    other.UGrid.SetRowCount(2);
    other.CGrid.SetColCount(6);
    study = other;
    editor.Commit();
    TableChange clusterColumns = RowsChanged(1, 1, 1); // the one blank row, one cell wider
    clusterColumns.whole = clusterColumns.headerChanged = true;
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Participants, 2, 2, 0),
                                                   rowsOf(StudyTable::Statements, 5, 1, 1),
                                                   {StudyTable::Clusters, clusterColumns},
                                                   kStudyChanged}));

    // A new project: every table back to its blank row.
    study = study.FreshProject();
    editor.Commit();
    EXPECT_EQ(listener.take(), (std::vector<Heard>{rowsOf(StudyTable::Participants, 1, 1, 1),
                                                   rowsOf(StudyTable::Statements, 1, 5, 1),
                                                   rowsOf(StudyTable::Sorts, 1, 3, 1),
                                                   {StudyTable::Clusters, clusterColumns},
                                                   kStudyChanged}));
}

// A view that hears of one table may change the study and report again before the other tables are told:
// no change is told twice.
TEST(StudyEditor, AReportWithinAReportTellsEachChangeOnce) {
    Study study = smallStudy();
    StudyEditor editor(study);
    Listener listener(editor);
    QObject::connect(&editor, &StudyEditor::tableChanged, [&](StudyTable table, const TableChange&) {
        if (table == StudyTable::Participants && study.SGrid.Cells(1, 1) != QStringLiteral("UN"))
            editor.Apply([](Study& s) { s.SGrid.SetCell(1, 1, QStringLiteral("UN")); });
    });
    study.UGrid.SetCell(2, 1, QStringLiteral("H"));
    study.SGrid.SetCell(1, 3, QStringLiteral("TROIS"));
    editor.Commit();
    EXPECT_EQ(listener.take(),
              (std::vector<Heard>{rowsOf(StudyTable::Participants, 1, 1, 1),
                                  rowsOf(StudyTable::Statements, 1, 3, 3), kStudyChanged, kStudyChanged}));
}

TEST(StudyEditor, NamesEachTableOfTheStudy) {
    Study study;
    const std::pair<StudyTable, const Grid*> tables[] = {
        {StudyTable::Participants, &study.UGrid}, {StudyTable::Statements, &study.SGrid},
        {StudyTable::Sorts, &study.PGrid},        {StudyTable::Ratings, &study.ZGrid},
        {StudyTable::Clusters, &study.CGrid},     {StudyTable::Adjusted, &study.CGrid2}};
    for (const auto& [table, grid] : tables)
        EXPECT_EQ(&TableOf(study, table), grid) << static_cast<int>(table);
}
