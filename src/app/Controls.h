#pragma once

#include <QComboBox>
#include <QLabel>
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
