#include "EditMenu.h"

namespace {

void showStep(QAction* action, const QString& command, const QString& step) {
    action->setEnabled(!step.isEmpty());
    action->setText(step.isEmpty() ? command : command + u' ' + step);
}

} // namespace

EditMenu::EditMenu(QWidget* parent) : QMenu(QStringLiteral("Édition"), parent) {
    setObjectName(QStringLiteral("EditMenu"));
    Undo1 = addAction(QStringLiteral("Annuler"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = addAction(QStringLiteral("Rétablir"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {Undo1, Redo1})
        action->setShortcutContext(Qt::WindowShortcut);
    ShowSteps({}, {});
}

void EditMenu::ShowSteps(const QString& undoStep, const QString& redoStep) {
    showStep(Undo1, QStringLiteral("Annuler"), undoStep);
    showStep(Redo1, QStringLiteral("Rétablir"), redoStep);
}
