#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class QTabBar;

// What assistive technology reads of the notebook's tab row. Qt's own tab row reports every tab as
// enabled; a page the study does not open yet must say it is disabled, as it looks.
class NotebookTabBarAccessible : public QAccessibleWidget {
  public:
    explicit NotebookTabBarAccessible(QWidget* tabBar);
    ~NotebookTabBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Installs the factory that gives every NotebookTabBar this interface (once per program).
    static void Install();

  private:
    QTabBar* tabBar() const;
    mutable QHash<int, QAccessible::Id> tabs_;
};

// One tab of the row: its text, its tooltip, selected when current, disabled when the page is closed.
class NotebookTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    NotebookTabAccessible(QTabBar* tabBar, int index) : tabBar_(tabBar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    QRect rect() const override;
    bool isValid() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> tabBar_;
    int index_;
};
