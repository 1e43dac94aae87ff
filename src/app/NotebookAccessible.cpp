/*
 * Gives every NotebookTabBar an accessibility interface whose children report each tab's own
 * enabled, visible and selected state. Install registers a factory once, and Qt asks it for an
 * interface by class name. The bar builds a tab's interface only when child() first asks for it,
 * registers it with QAccessible and caches its id by index; the bar's destructor deletes those
 * ids. Each tab interface reads its text, state and geometry from the QTabBar through a QPointer
 * whenever it is asked, and becomes invalid once the bar is gone or its index reaches the tab
 * count.
 */
#include "NotebookAccessible.h"

#include "NotebookTabBar.h"

#include <QRegularExpression>
#include <QTabBar>

namespace {

QAccessibleInterface* notebookFactory(const QString& className, QObject* object) {
    // Any other class or object gets nullptr, so this factory leaves it to other factories.
    if (className == QLatin1String("NotebookTabBar") && object && object->isWidgetType())
        return new NotebookTabBarAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QString withoutAccelerator(QString text) {
    // Removes each ampersand not followed by another: "&Fichier" becomes "Fichier", and "A && B"
    // becomes "A & B".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

} // namespace

NotebookTabBarAccessible::NotebookTabBarAccessible(QWidget* tabBar)
    : QAccessibleWidget(tabBar, QAccessible::PageTabList) {}

NotebookTabBarAccessible::~NotebookTabBarAccessible() {
    for (QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

void NotebookTabBarAccessible::Install() {
    // A function-local static is initialised only once, so repeated calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(notebookFactory);
        return true;
    }();
    (void)installed;
}

QTabBar* NotebookTabBarAccessible::tabBar() const {
    return static_cast<QTabBar*>(object());
}

int NotebookTabBarAccessible::childCount() const {
    return tabBar()->count();
}

QAccessibleInterface* NotebookTabBarAccessible::child(int index) const {
    if (index < 0 || index >= tabBar()->count())
        return nullptr;
    // tabs_ is mutable because this const method fills the cache.
    auto it = tabs_.find(index);
    if (it == tabs_.end())
        it = tabs_.insert(
            index, QAccessible::registerAccessibleInterface(new NotebookTabAccessible(tabBar(), index)));
    return QAccessible::accessibleInterface(*it);
}

int NotebookTabBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

void* NotebookTabAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the action interface is offered, which lets a tab be pressed.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QWindow* NotebookTabAccessible::window() const {
    QAccessibleInterface* bar = parent();
    return bar ? bar->window() : nullptr;
}

bool NotebookTabAccessible::isValid() const {
    return !tabBar_.isNull() && index_ < tabBar_->count();
}

QAccessibleInterface* NotebookTabAccessible::parent() const {
    return tabBar_ ? QAccessible::queryAccessibleInterface(tabBar_.data()) : nullptr;
}

QAccessible::State NotebookTabAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    // Starting from the bar's state means a disabled or hidden bar makes every one of its tabs
    // disabled or hidden as well.
    s = parent()->state();
    s.selectable = true;
    s.selected = index_ == tabBar_->currentIndex();
    // Only the current tab can be focused, and only while the bar holds the focus.
    s.focused = s.selected && tabBar_->hasFocus();
    s.disabled = s.disabled || !tabBar_->isTabEnabled(index_);
    s.invisible = s.invisible || !tabBar_->isTabVisible(index_);
    return s;
}

QRect NotebookTabAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect tab = tabBar_->tabRect(index_);
    // tabRect is in the bar's coordinates; the reported rectangle is in screen coordinates.
    return QRect(tabBar_->mapToGlobal(tab.topLeft()), tab.size());
}

QString NotebookTabAccessible::text(QAccessible::Text t) const {
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        return withoutAccelerator(tabBar_->tabText(index_));
    case QAccessible::Description:
        return tabBar_->tabToolTip(index_);
    default:
        return {};
    }
}

QStringList NotebookTabAccessible::actionNames() const {
    return {pressAction()};
}

// Chosen as a click chooses it; a closed page stays closed.
void NotebookTabAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && isValid() && tabBar_->isTabEnabled(index_))
        tabBar_->setCurrentIndex(index_);
}
