#pragma once

#include "Study.h"
#include "TableChange.h"

#include <QObject>

#include <array>
#include <utility>

// The six tables of a study, in the order of the notebook's pages.
enum class StudyTable { Participants, Statements, Sorts, Ratings, Clusters, Adjusted }; // UGrid ... CGrid2
Q_DECLARE_METATYPE(StudyTable)

inline constexpr std::array<StudyTable, 6> kStudyTables = {StudyTable::Participants, StudyTable::Statements,
                                                           StudyTable::Sorts,        StudyTable::Ratings,
                                                           StudyTable::Clusters,     StudyTable::Adjusted};

const Grid& TableOf(const Study& study, StudyTable table);

// The one object every change of the open study is told through. It keeps the tables as it last reported
// them (a copy that shares the rows nobody changed since, so keeping it costs nothing) and tells what differs
// from them: a view told of every difference shows the study as it was at the last report, row for row.
class StudyEditor : public QObject {
    Q_OBJECT
  public:
    explicit StudyEditor(Study& study, QObject* parent = nullptr);

    Study& study() { return study_; }

    // After the study changed (a rule of the core, opening, undo): compares each table with the state last
    // reported, emits tableChanged for each that differs, in the order of StudyTable, then studyChanged (also
    // when no table did: other state may have). Cheap when nothing changed: an unchanged table still shares
    // its rows with the copy and compares at once.
    void Commit();

    // Runs `change` on the study, then Commit().
    template <class F> void Apply(F&& change) {
        std::forward<F>(change)(study_);
        Commit();
    }

  signals:
    void tableChanged(StudyTable table, const TableChange& change);
    void studyChanged();

  private:
    Study& study_;
    std::array<Grid, kStudyTables.size()> reported_;
};
