/*
 * Keeps the study's states in a deque, with the current and the saved state as indexes into it.
 * Record cuts off the redoable states, appends, then trims the oldest while shifting both indexes;
 * Undo and Redo only move the current index.
 */
#include "StudyHistory.h"

#include <algorithm>
#include <stdexcept>

// Fields cleared here never count in SameContent: two states that differ only in them are the same
// state.
Study StudyContent(Study study) {
    study.ProjectFileName.clear();
    study.TempDir.clear();
    study.OptionsFile.clear();
    study.Modified = false;
    study.Loading = false;
    study.FirstActivation = false;
    study.Map2DCurrent = false;
    study.Map3DCurrent = false;
    return study;
}

bool SameContent(const StudyState& a, const StudyState& b) {
    return a.options == b.options && StudyContent(a.study) == StudyContent(b.study);
}

StudyHistory::StudyHistory(int stepLimit) : stepLimit_(std::max(1, stepLimit)) {
    states_.emplace_back();
}

void StudyHistory::Reset(StudyState state, bool saved) {
    states_.clear();
    names_.clear();
    states_.push_back(std::move(state));
    index_ = 0;
    saved_ = saved ? 0 : -1;
}

bool StudyHistory::Record(StudyState state, const QString& name) {
    if (SameContent(state, Current())) {
        // Equal tables rebuilt as new copies: keeping the new ones lets the next comparison stop at once.
        states_[static_cast<std::size_t>(index_)] = std::move(state);
        return false;
    }
    // With five states and index_ 2, states 3 and 4 go, and names 2 and 3, since names_[i] leads
    // out of states_[i]; a saved state among them is lost.
    states_.erase(states_.begin() + index_ + 1, states_.end());
    names_.erase(names_.begin() + index_, names_.end());
    if (saved_ > index_)
        saved_ = -1;
    states_.push_back(std::move(state));
    names_.push_back(name);
    ++index_;
    // Dropping the front shifts every index down by one; a saved_ of 0 becomes -1, the saved state
    // being forgotten.
    while (StepCount() > stepLimit_) {
        states_.pop_front();
        names_.pop_front();
        --index_;
        if (saved_ >= 0)
            --saved_;
    }
    return true;
}

void StudyHistory::Absorb(StudyState state) {
    if (saved_ == index_ && state.study.Modified)
        saved_ = -1;
    states_[static_cast<std::size_t>(index_)] = std::move(state);
}

QString StudyHistory::UndoName() const {
    return CanUndo() ? names_[static_cast<std::size_t>(index_ - 1)] : QString();
}

QString StudyHistory::RedoName() const {
    return CanRedo() ? names_[static_cast<std::size_t>(index_)] : QString();
}

const StudyState& StudyHistory::Undo() {
    if (!CanUndo())
        throw std::logic_error("StudyHistory: nothing to undo");
    --index_;
    return Current();
}

const StudyState& StudyHistory::Redo() {
    if (!CanRedo())
        throw std::logic_error("StudyHistory: nothing to redo");
    ++index_;
    return Current();
}
