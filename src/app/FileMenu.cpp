#include "FileMenu.h"

#include <QDir>
#include <QFileInfo>

FileMenu::FileMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("PopupMenu1"));
    auto add = [this](const QString& name, const QString& caption, const QKeySequence& shortcut) {
        QAction* action = addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    New1 = add(QStringLiteral("New1"), QStringLiteral("Nouveau..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = add(QStringLiteral("Open1"), QStringLiteral("Ouvrir..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    Import1 =
        add(QStringLiteral("Import1"), QStringLiteral("Importer..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    RecentMenu = addMenu(QStringLiteral("Fichiers récents"));
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    Save1 = add(QStringLiteral("Save1"), QStringLiteral("Sauvegarder"), QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = add(QStringLiteral("SaveAs"), QStringLiteral("Sauvegarder sous..."),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addSeparator();
    Quit1 = add(QStringLiteral("Quit1"), QStringLiteral("Quitter"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    SetRecentFiles({});
}

void FileMenu::SetRecentFiles(const QStringList& paths) {
    RecentMenu->clear();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* action =
            RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    }
    RecentMenu->setToolTipsVisible(true);
    RecentMenu->setEnabled(!paths.isEmpty());
}
