#pragma once

#include <QTabBar>
#include <QTabWidget>

// The tab row of the notebook: 30 pixels high. A click on a disabled tab changes nothing but is reported,
// because leaving the ratings page writes its table back even when the change is refused.
class NotebookTabBar : public QTabBar {
    Q_OBJECT
  public:
    using QTabBar::QTabBar;

  signals:
    void refusedTabClicked(int index);

  protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The page control: a tab widget with that tab row.
class NotebookWidget : public QTabWidget {
    Q_OBJECT
  public:
    explicit NotebookWidget(QWidget* parent = nullptr);
    NotebookTabBar* notebookTabBar() const { return static_cast<NotebookTabBar*>(tabBar()); }
};
