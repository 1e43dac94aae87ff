#pragma once

#include "Grid.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

struct Study;
class UserDialogs;

// The ratings of the ratings table gathered by statement text: every row whose "Énoncé" cell holds the text
// counts, so two statements with the same text share their means. A cell counts when it holds a whole
// number; an empty cell is "not rated", and so is a cell that is not a whole number (only a damaged or
// hand-edited file holds one), which would otherwise stop the computation half-way.
class StatementRatings {
public:
    StatementRatings(const Grid& ZGrid, int variables);

    // The mean of variable v (from 1) over the ratings of statements with this text; nothing when nobody
    // rated it.
    std::optional<double> Mean(const QString& text, int v) const;

private:
    struct Sums {
        std::vector<long long> total;
        std::vector<int> count;
    };
    int variables_;
    QHash<QString, Sums> byText_;
};

// The rating cells of the present participants and statements that are not whole numbers.
int UnreadableRatingCount(Study& study);

// Tells, once a project is open, that some of its ratings are not whole numbers and count as not rated.
void ReportUnreadableRatings(Study& study, UserDialogs& dialogs);
