#pragma once

#include <QMenu>

// The "Édition" menu, opened by the button beside the file-menu picture: "Annuler" (Ctrl+Z) and "Rétablir"
// (Ctrl+Maj+Z, Ctrl+Y), each naming the step it would take back or do again.
class EditMenu : public QMenu {
    Q_OBJECT
  public:
    explicit EditMenu(QWidget* parent);

    // « Annuler l'ajout de l'énoncé 12 »; "Annuler" alone, disabled, when `step` is empty. The same for
    // "Rétablir".
    void ShowSteps(const QString& undoStep, const QString& redoStep);

    QAction* Undo1;
    QAction* Redo1;
};
