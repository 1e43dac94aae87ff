/*
 * Passes each tableChanged report of the editor to the view, but only for the one table that view
 * shows.
 */
#include "ShownTable.h"

#include "GridView.h"

void ShowChangesOf(StudyEditor& editor, StudyTable table, GridView* view) {
    QObject::connect(&editor, &StudyEditor::tableChanged, view,
                     [view, table](StudyTable changed, const TableChange& change) {
                         if (changed == table)
                             view->ShowChange(change);
                     });
}
