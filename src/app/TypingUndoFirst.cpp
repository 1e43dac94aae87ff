/*
 * Works as an application-wide event filter on ShortcutOverride events aimed at widgets of one
 * window. It classifies the key as undo, redo or neither. For line edits and plain text edits, it
 * decides whether the box keeps the key or lets it reach the window.
 */
#include "TypingUndoFirst.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <optional>

namespace {

enum class Command { None, Undo, Redo };

Command commandOf(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo))
        return Command::Undo;
    const QKeyCombination combination = key.keyCombination();
    // Ctrl+Shift+Z and Ctrl+Y both count as redo, besides whatever the platform's Redo binding is.
    if (key.matches(QKeySequence::Redo) || combination == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
        combination == QKeyCombination(Qt::CTRL, Qt::Key_Y))
        return Command::Redo;
    return Command::None;
}

// Null when the widget is no text box; otherwise whether it has typing to take back or do again.
std::optional<bool> boxHasTyping(QObject* widget, Command command) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return command == Command::Undo ? line->isUndoAvailable() : line->isRedoAvailable();
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget))
        return command == Command::Undo ? text->document()->isUndoAvailable()
                                        : text->document()->isRedoAvailable();
    return std::nullopt;
}

} // namespace

TypingUndoFirst::TypingUndoFirst(QWidget* window) : QObject(window), window_(window) {
    // The filter is installed on the application, because the override event goes to the focused
    // box and not to the window.
    qApp->installEventFilter(this);
}

bool TypingUndoFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Widgets of other top-level windows are left alone.
    if (!widget || widget->window() != window_)
        return false;
    const Command command = commandOf(*static_cast<QKeyEvent*>(event));
    if (command == Command::None)
        return false;
    // For a box with nothing to undo or redo, the event is filtered out, so the box never accepts
    // the key as its own. Other widgets, and boxes with typing, receive it as usual.
    const std::optional<bool> typing = boxHasTyping(watched, command);
    // Not overridden: the window's shortcut runs.
    return typing.has_value() && !*typing;
}
