#include "StudyEditor.h"

const Grid& TableOf(const Study& study, StudyTable table) {
    switch (table) {
    case StudyTable::Participants:
        return study.UGrid;
    case StudyTable::Statements:
        return study.SGrid;
    case StudyTable::Sorts:
        return study.PGrid;
    case StudyTable::Ratings:
        return study.ZGrid;
    case StudyTable::Clusters:
        return study.CGrid;
    case StudyTable::Adjusted:
        return study.CGrid2;
    }
    return study.UGrid;
}

StudyEditor::StudyEditor(Study& study, QObject* parent) : QObject(parent), study_(study) {
    // Queued connections copy the arguments; direct ones, which the window uses, would not need this.
    qRegisterMetaType<StudyTable>();
    qRegisterMetaType<TableChange>();
    for (StudyTable table : kStudyTables)
        reported_[static_cast<std::size_t>(table)] = TableOf(study_, table);
}

void StudyEditor::Commit() {
    for (StudyTable table : kStudyTables) {
        Grid& reported = reported_[static_cast<std::size_t>(table)];
        const Grid& now = TableOf(study_, table);
        const TableChange change = CompareTables(reported, now);
        if (change.None())
            continue;
        // Kept before the signal: a receiver that changes the study again and commits must be compared with
        // this state, not the one before it.
        reported = now;
        emit tableChanged(table, change);
    }
    emit studyChanged();
}
