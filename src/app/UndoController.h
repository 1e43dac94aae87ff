#pragma once

#include "StudyHistory.h"

#include <QObject>

#include <functional>

struct AnalysisState;
class EditMenu;
struct Study;

// Undo and redo of the user's edits over the open study. After every edit the window calls RecordStep: when
// the study (or the options file, where the chart options are kept) differs from the last state, that is a
// step, named after what changed. What the window does on its own (a page entered rebuilds its table,
// leaving "Prioriser" writes the ratings back) runs inside a Bookkeeping scope and joins the current state.
// Undoing gives the study the earlier state, recomputes what the analysis keeps beside it and asks the
// window to show it; Modified is clear exactly at the saved state.
class UndoController : public QObject {
    Q_OBJECT
  public:
    UndoController(Study& study, AnalysisState& analysis, EditMenu& menu,
                   std::function<bool()> ratingsTableShown, QObject* parent = nullptr);

    // Changes made inside the scope are no step of their own: they join the current state when it ends.
    class Bookkeeping {
      public:
        explicit Bookkeeping(UndoController& controller);
        ~Bookkeeping();
        Bookkeeping(const Bookkeeping&) = delete;
        Bookkeeping& operator=(const Bookkeeping&) = delete;

      private:
        UndoController& controller_;
    };

    // After an edit of the user: a step when the study changed.
    void RecordStep();
    // A new, opened or imported project: the history starts again from it.
    void Reset();
    // The project has just been saved: this is the state of its file.
    void MarkSaved();

    void Undo();
    void Redo();

    const StudyHistory& History() const { return history_; }

  signals:
    // The study is an earlier (or later) state: the window shows it; `previous` is the study it replaced.
    // `ratingsTableEdited`: the state's ratings table was being edited, and holds ratings not yet written
    // into RatingList.
    void studyRestored(const Study& previous, bool ratingsTableEdited);

  private:
    StudyState currentState() const;
    void restore(const StudyState& state);
    void showSteps();

    Study& study_;
    AnalysisState& analysis_;
    EditMenu& menu_;
    std::function<bool()> ratingsTableShown_;
    StudyHistory history_;
    int bookkeeping_ = 0;
};
