/*
 * Builds buttons, labels and choice boxes with an object name for tests and an accessible name for
 * assistive technology. It also answers commands that are not offered yet with a message, and
 * binds keyboard shortcuts to buttons. Each maker creates its widget under `parent`, which then
 * owns it.
 */
#include "Controls.h"

#include "UserDialogs.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

void Name(QWidget* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    // A button with a blank caption, such as one showing only a picture, takes its hint as its
    // accessible name.
    Name(button, name, caption.trimmed().isEmpty() ? hint : caption.trimmed());
    if (!hint.isEmpty())
        button->setToolTip(hint);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    Name(label, name, caption);
    return label;
}

QComboBox* MakeChoice(QWidget* parent, const QString& name, const QString& accessibleName, bool editable) {
    auto* box = new QComboBox(parent);
    Name(box, name, accessibleName);
    box->setEditable(editable);
    box->setMaxVisibleItems(30);
    return box;
}

void ConnectNotYetAvailable(QPushButton* button, UserDialogs& dialogs) {
    // The lambda holds `dialogs` by reference, so `dialogs` must outlive the button; the button as
    // context object drops the connection when the button goes.
    QObject::connect(button, &QPushButton::clicked, button, [&dialogs] {
        dialogs.Message(QCoreApplication::translate("Controls", "Pas encore disponible"));
    });
}

void BindKeys(QWidget* on, const QList<QKeySequence>& keys, QPushButton* command, const QString& keysText) {
    for (const QKeySequence& key : keys) {
        // Each shortcut is parented to `on`, so it lives as long as `on`;
        // WidgetWithChildrenShortcut fires it only while the focus is in `on` or a widget inside
        // it.
        auto* shortcut = new QShortcut(key, on, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, command, &QPushButton::click);
    }
    // Without a tooltip the caption stands for the command: a caption "Supprimer" with keysText
    // "Suppr" gives the tooltip "Supprimer (Suppr)".
    const QString hint = command->toolTip().isEmpty() ? command->text().trimmed() : command->toolTip();
    command->setToolTip(QStringLiteral("%1 (%2)").arg(hint, keysText));
}
