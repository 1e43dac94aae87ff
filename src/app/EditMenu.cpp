/*
 * Builds the Édition menu's two actions and keeps their captions and enabled state in step with
 * the undo and redo steps passed to ShowSteps. The constructor passes two empty steps, so both
 * actions start disabled and show their bare command.
 */
#include "EditMenu.h"

namespace {

// `command` names the command alone, `commandWithStep` the command with its step as %1.
void showStep(QAction* action, const QString& command, const QString& commandWithStep, const QString& step) {
    // An empty step means there is nothing to take back or do again, so the action is disabled and
    // shows the command alone.
    action->setEnabled(!step.isEmpty());
    action->setText(step.isEmpty() ? command : commandWithStep.arg(step));
}

} // namespace

EditMenu::EditMenu(QWidget* parent) : QMenu(tr("Édition"), parent) {
    setObjectName(QStringLiteral("EditMenu"));
    setAccessibleName(title());
    Undo1 = addAction(tr("Annuler"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = addAction(tr("Rétablir"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {Undo1, Redo1})
        action->setShortcutContext(Qt::WindowShortcut);
    ShowSteps({}, {});
}

void EditMenu::ShowSteps(const QString& undoStep, const QString& redoStep) {
    // %1 names the step, as in « Annuler l'ajout de l'énoncé 12 ».
    showStep(Undo1, tr("Annuler"), tr("Annuler %1"), undoStep);
    showStep(Redo1, tr("Rétablir"), tr("Rétablir %1"), redoStep);
}
