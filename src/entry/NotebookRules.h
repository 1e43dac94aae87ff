#pragma once

#include "Study.h"

#include <QStringList>

// What entering a page does to the values the rules read.

// Entering "Grouper": the cluster count cannot exceed the number of statements; a value above it becomes 2.
// Returns true when the value changed (the cut then runs as for any change of the count).
bool EnterClusterPage(Study& study);

// Entering "Visualiser": the chart variables are the headers of the visible columns of the adjusted table
// from column 3 on, then "Nb énoncés".
QStringList ChartVariables(const Study& study);

// A new project: every table, flag and result of the previous one is gone; the settings of this running
// program (temporary folder, options file, rating range, cluster count) stay.
void NewProject(Study& study);
