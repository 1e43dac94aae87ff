#include "ShortcutToolTips.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QStringList>
#include <QVariant>

namespace {

// Kept on each entry: the tooltip it was given, without its shortcuts (absent: the tooltip follows the
// text), and the tooltip last put on it here, by which a tooltip set since then is told apart.
constexpr char kOwnToolTip[] = "tessaroOwnToolTip";
constexpr char kShownToolTip[] = "tessaroShownToolTip";
// On entries and menus already followed.
constexpr char kFollowed[] = "tessaroShortcutToolTips";

// The tooltip Qt reads from an entry's text when it has none of its own: the text without the & of its
// accelerator and without a closing "...".
QString textToolTip(const QAction& action) {
    QAction plain;
    plain.setText(action.text());
    plain.setIconText(action.iconText());
    return plain.toolTip();
}

void refresh(QAction* action) {
    const QString current = action->toolTip();
    const QVariant shown = action->property(kShownToolTip);
    QString own; // null: the entry's text
    if (shown.isValid() && current == shown.toString())
        own = action->property(kOwnToolTip).toString();
    else if (current != textToolTip(*action))
        own = current; // given to the entry, before this or since
    const QList<QKeySequence> shortcuts = action->shortcuts();
    const QString wanted = shortcuts.isEmpty()
                               ? own
                               : ToolTipWithShortcuts(own.isNull() ? textToolTip(*action) : own, shortcuts);
    // Stored first: setting the tooltip tells `changed`, which comes back here and must find it unchanged.
    action->setProperty(kOwnToolTip, own.isNull() ? QVariant() : QVariant(own));
    action->setProperty(kShownToolTip, wanted.isNull() ? QVariant() : QVariant(wanted));
    action->setToolTip(wanted); // null gives the entry back its tooltip from the text
}

void follow(QAction* action) {
    if (!action->property(kFollowed).toBool()) {
        action->setProperty(kFollowed, true);
        // Text, tooltip and shortcuts all tell `changed`.
        QObject::connect(action, &QAction::changed, action, [action] { refresh(action); });
    }
    refresh(action);
    if (QMenu* submenu = QMenu::menuInAction(action))
        ShowShortcutsInToolTips(submenu);
}

// Follows the entries added to a menu after it was first gone through.
class AddedActions : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ActionAdded)
            follow(static_cast<QActionEvent*>(event)->action());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QString ToolTipWithShortcuts(const QString& text, const QList<QKeySequence>& shortcuts) {
    QStringList keys;
    for (const QKeySequence& shortcut : shortcuts)
        if (!shortcut.isEmpty())
            keys << shortcut.toString(QKeySequence::NativeText);
    if (keys.isEmpty())
        return text;
    // As the buttons' tooltips read: « Ajouter (Ctrl+Entrée) ».
    return QStringLiteral("%1 (%2)").arg(text, keys.join(QStringLiteral(", ")));
}

void ShowShortcutsInToolTips(QMenu* menu) {
    menu->setToolTipsVisible(true);
    if (!menu->property(kFollowed).toBool()) {
        menu->setProperty(kFollowed, true);
        menu->installEventFilter(new AddedActions(menu));
    }
    for (QAction* action : menu->actions())
        follow(action);
}
