#pragma once

#include "StudyEditor.h"

class GridView;

// The view shows every change the editor reports of its table, row by row, and nothing else refreshes it.
void ShowChangesOf(StudyEditor& editor, StudyTable table, GridView* view);
