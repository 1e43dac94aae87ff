/*
 * Fixes the notebook's tab height at 30 pixels and reports left-clicks on disabled tabs through
 * refusedTabClicked instead of passing them to QTabBar; NotebookWidget installs this bar.
 */
#include "NotebookTabBar.h"

#include "NotebookAccessible.h"

#include <QMouseEvent>

QSize NotebookTabBar::tabSizeHint(int index) const {
    return {QTabBar::tabSizeHint(index).width(), 30};
}

void NotebookTabBar::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->position().toPoint());
    // Other buttons, clicks on enabled tabs and clicks outside any tab go to QTabBar's own
    // handling.
    if (index >= 0 && !isTabEnabled(index) && event->button() == Qt::LeftButton) {
        emit refusedTabClicked(index);
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

NotebookWidget::NotebookWidget(QWidget* parent) : QTabWidget(parent) {
    // The factory is installed before the bar is created.
    NotebookTabBarAccessible::Install();
    setTabBar(new NotebookTabBar(this));
}
