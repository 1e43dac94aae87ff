/*
 * Covers `ShowShortcutsInToolTips`, which turns on a menu's tooltips and builds each entry's
 * tooltip from its own tooltip, or else from its text with the `&` markers and the trailing "..."
 * removed, followed by its shortcuts in the system's wording within parentheses. The second test
 * shows that the tooltips are rebuilt when an entry's shortcut, text or own tooltip changes, and
 * that entries and submenus added afterwards are covered too. The last test requires every menu
 * the window builds to follow the same form.
 */
#include "ShortcutToolTips.h"
#include "EditMenu.h"
#include "FileMenu.h"
#include "WindowFixture.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// How the system writes the shortcuts: "Ctrl+Shift+S" here, "Ctrl+Maj+S" under Qt's French.
QString native(const QList<QKeySequence>& shortcuts) {
    // Joined with ", ", the separator the tooltips use between several shortcuts, as the check at
    // 606 shows.
    QStringList keys;
    for (const QKeySequence& key : shortcuts)
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

TEST(ShortcutToolTips, AnEntryReadsItsTextOrItsOwnTooltipThenItsShortcuts) {
    const QKeySequence ctrlN(Qt::CTRL | Qt::Key_N);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    const QKeySequence ctrlShiftS(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    struct Case {
        QString text;
        QString ownToolTip; // empty: none
        QList<QKeySequence> shortcuts;
        QString expected; // %1: the shortcuts as the system writes them
    };
    // "&&" turns into a single "&"; an entry's own tooltip replaces its text; an entry without
    // shortcuts gets no parentheses, so a recent-file entry shows just the path it carries.
    const Case cases[] = {
        {"&Nouveau...", {}, {ctrlN}, "Nouveau (%1)"},
        {"Sauvegarder &sous...", {}, {ctrlShiftS}, "Sauvegarder sous (%1)"},
        {"Copier && &coller", {}, {ctrlN}, "Copier & coller (%1)"},
        {"Rétablir", {}, {ctrlShiftZ, ctrlY}, "Rétablir (%1)"},
        {"&Ouvrir...", "Ouvre un projet", {ctrlN}, "Ouvre un projet (%1)"},
        {"&Langue", {}, {}, "Langue"},
        {"&1 centre.tsp", "/d/centre.tsp", {}, "/d/centre.tsp"},
    };
    QMenu menu;
    std::vector<QAction*> actions;
    for (const Case& c : cases) {
        QAction* action = menu.addAction(c.text);
        if (!c.ownToolTip.isEmpty())
            action->setToolTip(c.ownToolTip);
        action->setShortcuts(c.shortcuts);
        actions.push_back(action);
    }
    ShowShortcutsInToolTips(&menu);
    EXPECT_TRUE(menu.toolTipsVisible());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Case& c = cases[i];
        // Only cases with shortcuts have a placeholder to fill.
        const QString expected = c.shortcuts.isEmpty() ? c.expected : c.expected.arg(native(c.shortcuts));
        EXPECT_EQ(actions[i]->toolTip(), expected) << c.text.toStdString();
    }
    EXPECT_EQ(
        ToolTipWithShortcuts(QStringLiteral("Rétablir"), {ctrlShiftZ, ctrlY}),
        QStringLiteral("Rétablir (%1, %2)")
            .arg(ctrlShiftZ.toString(QKeySequence::NativeText), ctrlY.toString(QKeySequence::NativeText)));
}

// What changes after the menu was gone through shows too: shortcuts given or taken away, a new text, a
// tooltip of its own, entries and submenus added.
TEST(ShortcutToolTips, TheTooltipsFollowTheirEntries) {
    QMenu menu;
    QAction* undo = menu.addAction(QStringLiteral("Annuler"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* later = menu.addAction(QStringLiteral("&Importer..."));
    ShowShortcutsInToolTips(&menu);
    const QString ctrlZ = native({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    const QString ctrlI = native({QKeySequence(Qt::CTRL | Qt::Key_I)});

    // Without a shortcut, the tooltip is the text alone.
    EXPECT_EQ(later->toolTip(), QStringLiteral("Importer"));
    later->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(later->toolTip(), QStringLiteral("Importer (%1)").arg(ctrlI)) << "a shortcut given later";

    undo->setText(QStringLiteral("Annuler l'ajout de l'énoncé 12"));
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Annuler l'ajout de l'énoncé 12 (%1)").arg(ctrlZ));
    undo->setToolTip(QStringLiteral("Défait la dernière étape"));
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Défait la dernière étape (%1)").arg(ctrlZ));
    // Taking the shortcut away keeps the entry's own tooltip rather than falling back to its text.
    undo->setShortcut(QKeySequence());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Défait la dernière étape")) << "its own tooltip stays";
    later->setShortcuts({});
    EXPECT_EQ(later->toolTip(), QStringLiteral("Importer")) << "back to its text";

    QAction* added = menu.addAction(QStringLiteral("&Quitter"));
    added->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(added->toolTip(),
              QStringLiteral("Quitter (%1)").arg(native({QKeySequence(Qt::CTRL | Qt::Key_Q)})));
    // The submenu is added after the menu was set up, and it gets visible tooltips and shortcut
    // names all the same.
    auto* submenu = new QMenu(QStringLiteral("Langue"), &menu);
    QAction* inside = submenu->addAction(QStringLiteral("&Français"));
    inside->setShortcut(QKeySequence(Qt::Key_F2));
    menu.addMenu(submenu);
    EXPECT_TRUE(submenu->toolTipsVisible());
    EXPECT_EQ(inside->toolTip(), QStringLiteral("Français (%1)").arg(native({QKeySequence(Qt::Key_F2)})));
}

class WindowMenusTest : public WindowFixture {};

// Every menu the window builds shows its entries' tooltips, and every entry with a shortcut names it there.
TEST_F(WindowMenusTest, EveryMenuEntryWithAShortcutNamesItInItsTooltip) {
    auto window = makeWindow();
    // Submenus are children too, so they are checked along with the top-level menus.
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    QStringList named;
    for (const QMenu* menu : menus) {
        EXPECT_TRUE(menu->toolTipsVisible()) << menu->objectName().toStdString();
        for (const QAction* action : menu->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            const QString keys = QStringLiteral(" (%1)").arg(native(action->shortcuts()));
            EXPECT_TRUE(action->toolTip().endsWith(keys))
                << action->objectName().toStdString() << ": " << action->toolTip().toStdString();
            // Something must precede the shortcuts, so no tooltip is the bare key list.
            EXPECT_GT(action->toolTip().size(), keys.size()) << action->objectName().toStdString();
            named << action->objectName();
        }
    }
    // These entries must carry shortcuts; otherwise the loop would skip them and the test would
    // pass unseen.
    for (const char* name : {"New1", "Open1", "Import1", "Save1", "SaveAs", "Quit1", "Undo1", "Redo1"})
        EXPECT_TRUE(named.contains(QLatin1String(name))) << name;

    const FileMenu* file = window->findChild<FileMenu*>();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Save1->toolTip(),
              QStringLiteral("Sauvegarder (%1)").arg(native(file->Save1->shortcuts())));
    EditMenu* edit = window->findChild<EditMenu*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Redo1->toolTip(), QStringLiteral("Rétablir (%1)").arg(native(edit->Redo1->shortcuts())));
    // The entries of "Édition" name the step they take back: their tooltips follow.
    edit->ShowSteps(QStringLiteral("l'ajout de l'énoncé 12"), {});
    EXPECT_EQ(edit->Undo1->toolTip(),
              QStringLiteral("Annuler l'ajout de l'énoncé 12 (%1)").arg(native(edit->Undo1->shortcuts())));
}

} // namespace
