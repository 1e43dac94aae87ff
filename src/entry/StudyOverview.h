#pragma once

#include "Study.h"

#include <QString>
#include <QStringList>

#include <vector>

// What a study holds, at a glance: the figures a facilitator checks before an analysis.

struct StudyCounts {
    int statements = 0;
    int participants = 0;
    int sorts = 0;
    int ratingLines = 0; // lines of the rating store under its header
};

// The data rows of each table; the one blank row of an empty table counts for nothing.
StudyCounts CountStudy(const Study& study);

// GroupingVariables (the names of the grouping variables in use) comes with Study.h, from Subgroup.h.

// A sort that "Trier" would refuse, with the page's message.
struct SortProblem {
    QString participant;
    QString message;
};

// Every stored sort that does not validate against the present statements, in table order.
std::vector<SortProblem> InvalidSorts(const Study& study);
