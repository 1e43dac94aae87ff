#include "Controls.h"

#include "UserDialogs.h"

void Name(QWidget* widget, const QString& name, const QString& accessibleName) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, parent);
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
    QObject::connect(button, &QPushButton::clicked, button,
                     [&dialogs] { dialogs.Message(QStringLiteral("Pas encore disponible")); });
}
