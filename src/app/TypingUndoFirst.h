#pragma once

#include <QObject>

// An entry box keeps Ctrl+Z, Ctrl+Maj+Z and Ctrl+Y for its own typing while it has typing to take back or do
// again; once it has none, the keys reach the window's "Annuler" and "Rétablir". Without this, the box the
// focus returns to after "Ajouter" would swallow Ctrl+Z with nothing to undo.
class TypingUndoFirst : public QObject {
    Q_OBJECT
  public:
    // Watches the key shortcuts of the boxes inside `window`.
    explicit TypingUndoFirst(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};
