/*
 * Builds the file menu from named actions with window-wide shortcuts, a recent-files submenu that
 * is refilled on demand, and a language submenu of checkable entries. Picking a recent file or a
 * language emits recentFileChosen or languageChosen with the path or choice captured when the
 * entry was made. The constructor ends with an empty recent list, which disables that submenu, and
 * with the system language checked.
 */
#include "FileMenu.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>

FileMenu::FileMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    setTitle(tr("&Fichier"));
    // Assistive technology reads a menu's accessible name, not its title.
    setAccessibleName(QString(title()).remove(u'&'));
    // Every action made here gets the object name that tests look for and a shortcut that works in
    // the whole window; an empty QKeySequence leaves it without one, as for Quality1.
    auto add = [this](const QString& name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    New1 = add(QStringLiteral("New1"), tr("&Nouveau..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = add(QStringLiteral("Open1"), tr("&Ouvrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Import1 = add(QStringLiteral("Import1"), tr("&Importer..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    RecentMenu = addMenu(tr("Fichiers &récents"));
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    RecentMenu->setAccessibleName(QString(RecentMenu->title()).remove(u'&'));
    Save1 = add(QStringLiteral("Save1"), tr("&Sauvegarder"), QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = add(QStringLiteral("SaveAs"), tr("Sauvegarder &sous..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addSeparator();
    // Asked for now and then, when a study is written up: no shortcut of its own.
    Quality1 = add(QStringLiteral("Quality1"), tr("Q&ualité de l'étude..."), QKeySequence());
    Quality1->setToolTip(
        tr("La fiabilité des tris et des notes, la carte des énoncés et le nombre de grappes"));
    Quality1->setEnabled(false);
    addSeparator();
    LanguageMenu = addMenu(tr("&Langue"));
    LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    LanguageMenu->setAccessibleName(QString(LanguageMenu->title()).remove(u'&'));
    // The group is parented to the menu and is exclusive, so checking one language entry unchecks
    // the other two.
    auto* languages = new QActionGroup(this);
    auto language = [this, languages](const QString& name, const QString& caption, LanguageChoice choice) {
        QAction* action = LanguageMenu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        languages->addAction(action);
        // Each entry emits its own choice, captured by value when the entry is made.
        connect(action, &QAction::triggered, this, [this, choice] { emit languageChosen(choice); });
        return action;
    };
    SystemLanguage =
        language(QStringLiteral("SystemLanguage"), tr("Langue du &système"), LanguageChoice::System);
    // Each language is named in itself, so that whoever reads neither finds their own.
    FrenchLanguage =
        language(QStringLiteral("FrenchLanguage"), QStringLiteral("&Français"), LanguageChoice::French);
    EnglishLanguage =
        language(QStringLiteral("EnglishLanguage"), QStringLiteral("&English"), LanguageChoice::English);
    addSeparator();
    Quit1 = add(QStringLiteral("Quit1"), tr("&Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    SetRecentFiles({});
    ShowLanguageChoice(LanguageChoice::System);
}

void FileMenu::SetRecentFiles(const QStringList& paths) {
    RecentMenu->clear();
    // Entries are numbered from 1 with & before the number, so the first one reads "1 name" and
    // the key 1 picks it. Only the file name shows; the full native path is in the tooltip and the
    // status tip.
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* action =
            RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        // `path` is captured by value, so each entry keeps its own path after `paths` is gone.
        connect(action, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    }
    RecentMenu->setToolTipsVisible(true);
    RecentMenu->setEnabled(!paths.isEmpty());
}

void FileMenu::ShowLanguageChoice(LanguageChoice choice) {
    SystemLanguage->setChecked(choice == LanguageChoice::System);
    FrenchLanguage->setChecked(choice == LanguageChoice::French);
    EnglishLanguage->setChecked(choice == LanguageChoice::English);
}
