#pragma once

#include <QWidget>

struct EntryBoxes;
struct EntryButtons;
struct PageAccess;

// What the window knows of a page of its notebook. A page owns its widgets, out of sight of the window; the
// window asks it to show the study's state and tells it what the rules decided, the same way for every page,
// so that a new page is one more entry in the window's list.
class NotebookPage : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // What the page's entry boxes and table selections hold, for the rules that enable the entry commands.
    virtual void ReadEntry(EntryBoxes&) const {}
    // The entry commands the rules enable, and what goes with them (the grouping boxes shown).
    virtual void ShowEntryCommands(const EntryButtons&) {}
    // Which of the page's controls the study's state lets the user see.
    virtual void ApplyAccess(const PageAccess&) {}
    // The study is another state (opened, imported, undone): what the page shows of it beyond its tables —
    // names of boxes, counts, which exports are offered — follows.
    virtual void UpdateData() {}
    // Another project: what the page held of the one that went (typed text, the sub-page shown) is cleared.
    virtual void Clear() {}

  signals:
    // An entry box or a table selection changed: the enabled commands may change.
    void entryChanged();
};
