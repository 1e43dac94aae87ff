/*
 * Keeps a StudyHistory of snapshots, each holding the study, the options file's bytes and whether
 * the ratings table was shown. RecordStep compares a fresh snapshot with the current one. Undo and
 * Redo record any pending edit and then restore a snapshot. A counter of Bookkeeping scopes
 * suspends recording and folds the changes into the current state when the last scope closes.
 */
#include "UndoController.h"

#include "AtomicFile.h"
#include "EditMenu.h"
#include "StepName.h"
#include "StudyRestore.h"

#include <QAction>
#include <QFile>

namespace {

QByteArray readOptions(const QString& path) {
    QFile file(path);
    // A missing or unreadable options file reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

UndoController::Bookkeeping::Bookkeeping(UndoController& controller) : controller_(controller) {
    ++controller_.bookkeeping_;
}

UndoController::Bookkeeping::~Bookkeeping() {
    // Only the outermost scope absorbs, so nested scopes give a single absorb at the end.
    if (--controller_.bookkeeping_ == 0)
        controller_.history_.Absorb(controller_.currentState());
}

UndoController::UndoController(Study& study, AnalysisState& analysis, EditMenu& menu,
                               std::function<bool()> ratingsTableShown, QObject* parent)
    : QObject(parent), study_(study), analysis_(analysis), menu_(menu),
      ratingsTableShown_(std::move(ratingsTableShown)) {
    connect(menu_.Undo1, &QAction::triggered, this, &UndoController::Undo);
    connect(menu_.Redo1, &QAction::triggered, this, &UndoController::Redo);
    Reset();
}

StudyState UndoController::currentState() const {
    return StudyState{study_, readOptions(study_.OptionsFile), ratingsTableShown_ && ratingsTableShown_()};
}

void UndoController::RecordStep() {
    if (bookkeeping_ > 0)
        return;
    StudyState state = currentState();
    const StudyState& last = history_.Current();
    // Equal content is still recorded, with an empty name, and the menu labels are not refreshed.
    if (SameContent(state, last)) {
        history_.Record(std::move(state), {});
        return;
    }
    const QString name = StepName(last.study, state.study, state.options != last.options);
    history_.Record(std::move(state), name);
    showSteps();
}

void UndoController::Reset() {
    history_.Reset(currentState(), !study_.Modified);
    showSteps();
}

void UndoController::MarkSaved() {
    history_.Absorb(currentState());
    if (!study_.Modified)
        history_.MarkSaved();
}

void UndoController::Undo() {
    RecordStep(); // an edit not yet recorded is the step to take back
    if (!history_.CanUndo())
        return;
    restore(history_.Undo());
}

void UndoController::Redo() {
    RecordStep();
    if (!history_.CanRedo())
        return;
    restore(history_.Redo());
}

void UndoController::restore(const StudyState& state) {
    {
        Bookkeeping pagesShown(*this);
        // The options file is rewritten only when its bytes differ, and before the signal, so the
        // window's ApplyOptionsFile reads the restored options.
        if (readOptions(study_.OptionsFile) != state.options) {
            AtomicFile options(study_.OptionsFile);
            options.Write(state.options);
            options.Commit();
        }
        // The copy taken before RestoreStudy lets the window compare, for example, the participant
        // grid to decide whether to relist participants.
        const Study previous = study_;
        RestoreStudy(study_, state.study, analysis_);
        // Modified follows the history's saved mark rather than the restored snapshot's own flag.
        study_.Modified = !history_.AtSavedState();
        emit studyRestored(previous, state.ratingsTableEdited);
    }
    showSteps();
}

void UndoController::showSteps() {
    menu_.ShowSteps(history_.UndoName(), history_.RedoName());
}
