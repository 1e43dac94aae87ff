#pragma once

#include "Study.h"

#include <QByteArray>
#include <QString>

#include <deque>

// One state of the open study as undo and redo give it back: the study itself, the text of the options file
// (where the chart options are kept), and whether the ratings table of "Prioriser" was being edited, in which
// case it holds ratings not yet written back into RatingList.
struct StudyState {
    Study study;
    QByteArray options;
    bool ratingsTableEdited = false;
};

// What a step can change. The file name and the folders belong to the open window, Modified follows the saved
// mark, and the loading flags and whether a map has been drawn belong to the moment, not to the study: all of
// them are left out.
Study StudyContent(Study study);
bool SameContent(const StudyState& a, const StudyState& b);

// The states the user can go back and forth between, each step with its name (« l'ajout de l'énoncé 12 »).
// A state is a copy of the study; its tables share their rows with the neighbouring states until one of them
// is changed, so a step costs what it changed. Past the step limit the oldest steps are forgotten.
class StudyHistory {
  public:
    static constexpr int kDefaultStepLimit = 100;

    explicit StudyHistory(int stepLimit = kDefaultStepLimit);

    // A new, opened or imported project: its only state, the saved one unless it holds unsaved work.
    void Reset(StudyState state, bool saved);
    // After an edit: a new step when the content differs from the current state's, and true then; the steps
    // that could have been redone are gone. With the same content the current state only takes the new copy.
    bool Record(StudyState state, const QString& name);
    // The current state brought up to date without a step of its own (entering a page rebuilt a table,
    // leaving "Prioriser" wrote the ratings back). A change the study calls unsaved there means the saved
    // state is gone.
    void Absorb(StudyState state);
    // The current state is the one in the project file now.
    void MarkSaved() { saved_ = index_; }

    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ + 1 < static_cast<int>(states_.size()); }
    // The name of the step Undo would take back, Redo would do again; empty when there is none.
    QString UndoName() const;
    QString RedoName() const;
    // One step back or forward; the state to give the study. Only when CanUndo() / CanRedo().
    const StudyState& Undo();
    const StudyState& Redo();

    const StudyState& Current() const { return states_[static_cast<std::size_t>(index_)]; }
    // True when the current state is the one saved (or opened) last: the study has no unsaved changes.
    bool AtSavedState() const { return index_ == saved_; }
    int StepCount() const { return static_cast<int>(states_.size()) - 1; }

  private:
    int stepLimit_;
    std::deque<StudyState> states_;
    std::deque<QString> names_; // names_[i] leads from states_[i] to states_[i + 1]
    int index_ = 0;
    int saved_ = -1; // -1 when no state of the history is the saved one
};
