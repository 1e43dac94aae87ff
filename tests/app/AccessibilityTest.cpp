// What assistive technology reads of the window, through the accessibility interfaces Qt gives it: the
// file menu and the context menus, the page tabs' states, and a French name and description for every
// control a user can reach.

#include "ClusteredWindowFixture.h"
#include "FileMenu.h"
#include "NotebookTabBar.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AccessibilityTest : public ClusteredWindowFixture {
  protected:
    static QStringList itemNames(QAccessibleInterface* menu) {
        QStringList names;
        for (int i = 0; i < menu->childCount(); ++i)
            if (QAccessibleInterface* item = menu->child(i); item && item->role() == QAccessible::MenuItem)
                names << item->text(QAccessible::Name);
        return names;
    }

    // The menu under `root` that `open` shows, with where it showed; closed again at once (a popup would
    // keep the mouse and keyboard to itself).
    struct Opened {
        QMenu* menu = nullptr;
        QPoint at;
    };
    static Opened openedBy(QWidget* root, const std::function<void()>& open) {
        Opened opened;
        QList<QMetaObject::Connection> connections;
        for (QMenu* m : root->findChildren<QMenu*>())
            connections << QObject::connect(m, &QMenu::aboutToShow, m, [&opened, m] {
                opened.menu = m;
                QTimer::singleShot(0, m, [&opened, m] {
                    opened.at = m->pos();
                    m->close();
                });
            });
        // Shortcuts reach the active window only; a popup just closed may have left none active.
        root->window()->activateWindow();
        QApplication::setActiveWindow(root->window());
        open();
        QTest::qWait(30);
        for (const QMetaObject::Connection& c : connections)
            QObject::disconnect(c);
        return opened;
    }
};

TEST_F(AccessibilityTest, TheFileMenuIsReadAsTheMenuOfItsButtonAndOpensFromTheKeyboard) {
    window = makeWindow();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window->Image1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Fichier"));
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(
        button->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(window->PopupMenu1);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    EXPECT_EQ(itemNames(menu),
              QStringList({"Nouveau...", "Ouvrir...", "Importer...", "Fichiers récents", "Sauvegarder",
                           "Sauvegarder sous...", "Qualité de l'étude...", "Langue", "Quitter"}));

    // Opened as a screen reader presses the button, and as the keyboard's Alt+F would.
    const auto byReader = openedBy(window.get(), [&] {
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    EXPECT_EQ(byReader.menu, static_cast<QMenu*>(window->PopupMenu1));
    const auto byKeys =
        openedBy(window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier); });
    EXPECT_EQ(byKeys.menu, static_cast<QMenu*>(window->PopupMenu1));
    const auto editByKeys =
        openedBy(window.get(), [&] { QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier); });
    ASSERT_NE(editByKeys.menu, nullptr);
    EXPECT_EQ(editByKeys.menu->objectName(), QStringLiteral("EditMenu"));
}

TEST_F(AccessibilityTest, TheTablesContextMenusOpenFromTheKeyboardAtTheCurrentCell) {
    openOnAdjust();
    On<AdjustPage>(*window).ImportCluster->click();
    GridView* table = On<AdjustPage>(*window).CGrid2;
    table->setFocus();
    table->setCurrentIndex(table->model()->index(2, 1));
    for (const bool menuKey : {true, false}) {
        const Opened opened = openedBy(window.get(), [&] {
            if (menuKey)
                QTest::keyClick(table, Qt::Key_Menu);
            else
                QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
        });
        ASSERT_NE(opened.menu, nullptr) << (menuKey ? "Menu key" : "Shift+F10");
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(opened.menu);
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
        EXPECT_FALSE(menu->text(QAccessible::Name).isEmpty()) << "a menu says what it is for";
        EXPECT_TRUE(itemNames(menu).contains(QStringLiteral("Scinder au-dessus")));
        const QRect cell = table->visualRect(table->currentIndex());
        EXPECT_LT((opened.at - table->viewport()->mapToGlobal(cell.center())).manhattanLength(), 4);
    }
}

TEST_F(AccessibilityTest, ADisabledPageTabSaysItIsDisabled) {
    window = makeWindow(); // a new project: no sorts yet, so the analysis pages are closed
    QTabBar* tabs = window->findChild<NotebookTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_NE(bar, nullptr);
    int disabled = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        QAccessibleInterface* tab = bar->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), tabs->tabText(i));
        EXPECT_EQ(tab->state().disabled, !tabs->isTabEnabled(i)) << tabs->tabText(i).toStdString();
        disabled += tabs->isTabEnabled(i) ? 0 : 1;
    }
    EXPECT_GT(disabled, 0);
}

TEST_F(AccessibilityTest, EveryMenuSaysWhatItIsForAndNamesItsEntries) {
    openOnDisplay();
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    ASSERT_GE(menus.size(), 7);
    for (QMenu* m : menus) {
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->role(), QAccessible::PopupMenu) << m->objectName().toStdString();
        EXPECT_FALSE(menu->text(QAccessible::Name).isEmpty()) << m->objectName().toStdString();
        for (int i = 0; i < menu->childCount(); ++i)
            if (QAccessibleInterface* item = menu->child(i); item->role() == QAccessible::MenuItem)
                EXPECT_FALSE(item->text(QAccessible::Name).isEmpty())
                    << m->objectName().toStdString() << " " << i;
    }
}

// Controls a user reaches with Tab or the mouse: each says what it is and what it does.
bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

TEST_F(AccessibilityTest, EveryControlOfEveryPageAndDialogHasANameAndADescription) {
    openOnDisplay();
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // Qt's own parts (a tab row's scroll arrows, a spin box's line) are named by Qt.
        if (!isControl(w) || w->objectName().startsWith(QLatin1String("qt_")) || w->objectName().isEmpty() ||
            qobject_cast<const QTabBar*>(w->parentWidget()))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
        ASSERT_NE(a, nullptr);
        const std::string where =
            w->metaObject()->className() + std::string(" ") + w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << where;
        EXPECT_NE(a->text(QAccessible::Name), w->objectName()) << where << ": named by its object name";
        EXPECT_FALSE(a->text(QAccessible::Description).trimmed().isEmpty()) << where;
        // Every command is reached with Tab as well as with the mouse (inside a menu, the arrows do it).
        bool inMenu = false;
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            inMenu = inMenu || qobject_cast<const QMenu*>(p);
        if (!inMenu && qobject_cast<const QAbstractButton*>(w))
            EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << where << ": out of the keyboard's reach";
    }
}

// Tab goes left to right along a row, then to the next row down, as the page reads: never to a control
// entirely above the last one, nor to one wholly left of it on the same row.
TEST_F(AccessibilityTest, TabFollowsTheVisualOrderOnEveryPage) {
    openOnDisplay(Start{true, QSize(1100, 760)});
    for (int page = TForm1::Participants; page <= TForm1::Display; ++page) {
        ASSERT_TRUE(window->ShowPage(page));
        QCoreApplication::processEvents();
        QWidget* shown = window->page(page);
        QList<QWidget*> chain;
        QWidget* w = shown;
        for (int guard = 0; guard < 1000; ++guard) {
            w = w->nextInFocusChain();
            if (w == shown)
                break;
            if (shown->isAncestorOf(w) && w->isVisibleTo(shown) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !chain.contains(w))
                chain << w;
        }
        ASSERT_GT(chain.size(), 1) << shown->objectName().toStdString();
        for (int i = 1; i < chain.size(); ++i) {
            const QRect before(chain[i - 1]->mapTo(shown, QPoint()), chain[i - 1]->size());
            const QRect after(chain[i]->mapTo(shown, QPoint()), chain[i]->size());
            const bool above = after.bottom() < before.top();
            const bool sameRow = after.top() <= before.bottom() && after.bottom() >= before.top();
            const bool leftOnRow = sameRow && after.right() < before.left() && after.top() <= before.top();
            EXPECT_FALSE(above || leftOnRow)
                << shown->objectName().toStdString() << ": " << chain[i - 1]->objectName().toStdString()
                << " then " << chain[i]->objectName().toStdString();
        }
    }
}

} // namespace
