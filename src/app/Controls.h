#pragma once

#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QString>

// Controls carry their documented name as objectName and their caption (or hint) as accessible name, so
// tests and assistive technology find them.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& hint = {});
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);
QComboBox* MakeChoice(QWidget* parent, const QString& name, const QString& accessibleName, bool editable);
void Name(QWidget* widget, const QString& name, const QString& accessibleName);

class UserDialogs;
// The answer of a command the program does not offer yet: « Pas encore disponible ».
void ConnectNotYetAvailable(QPushButton* button, UserDialogs& dialogs);

class QKeySequence;
// Pressing one of `keys` while `on` (or a widget inside it) has the focus clicks `command`, which does
// nothing while it is disabled; the command's tooltip names the keys (`keysText`, as the user reads them).
void BindKeys(QWidget* on, const QList<QKeySequence>& keys, QPushButton* command, const QString& keysText);
