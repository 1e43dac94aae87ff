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

// A rating the cluster means cannot take as the user typed it: participant p, statement s (rows of their
// tables) and variable v, from 1.
struct RatingFault {
    int participant = 0;
    int statement = 0;
    int variable = 0;
    QString value;
};

// The rating cells of the present participants and statements (those the ratings table shows) that are not
// whole numbers, and those that are whole numbers outside the rating range: how many, and the first ones.
struct RatingFaults {
    struct Kind {
        int count = 0;
        std::vector<RatingFault> first;
    };
    Kind unreadable;
    Kind outOfRange;
};
RatingFaults FindRatingFaults(Study& study, std::size_t kept);

// The rating cells of the present participants and statements that are not whole numbers.
int UnreadableRatingCount(Study& study);

// "Paul, énoncé 3, Priorite : « 3,5 »".
QString DescribeRatingFault(const Study& study, const RatingFault& fault);

// How many ratings in question opening lists.
inline constexpr std::size_t kRatingFaultsShown = 5;

// Tells, once a project is open, that some of its ratings are not whole numbers and count as not rated, and
// that some lie outside the range and count as they are; each with the first ones.
void ReportRatingFaults(Study& study, UserDialogs& dialogs);
