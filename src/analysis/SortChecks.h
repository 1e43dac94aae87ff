#pragma once

#include <QString>

#include <vector>

struct SorterPiles;

// Signs of a sort made carelessly or misunderstood. They are warnings only: the sort stays valid and counts
// like any other.
enum class SortWarning {
    AllInOnePile,        // one pile holding every statement
    LargePile,           // a pile holding at least a third of the statements (6 statements or more)
    EveryStatementAlone, // every statement in a pile of its own
    TooFewPiles,         // fewer than 2 piles
    TooManyPiles,        // more than N − 1 piles
};

// The warning in the user's words; `statements` is N.
QString SortWarningText(SortWarning warning, int statements);

// The warnings of one sort of `statements` statements, in the order of the enumeration; none below 2
// statements, where every sort is one of these. `piles` as ReadPiles gives them: a statement written twice in
// a pile counts once in it. A sort that leaves statements out holds "every statement" only once it places
// them all.
std::vector<SortWarning> CheckSort(const std::vector<std::vector<int>>& piles, int statements);

struct SortCheck {
    int row = 0;         // of the sorts table, from 1
    QString participant; // the name the sort is stored under
    std::vector<SortWarning> warnings;
};

// Every sort given, in their order, with its warnings (possibly none).
std::vector<SortCheck> CheckSorts(const std::vector<SorterPiles>& sorts, int statements);
