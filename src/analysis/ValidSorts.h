#pragma once

#include <QString>

#include <vector>

struct Study;

// One participant's valid sort as the similarities read it: its piles as ReadPiles gives them (statements
// from 0, repeats kept), each holding at least one statement.
struct SorterPiles {
    int row = 0;         // of the sorts table, from 1
    QString participant; // the name the sort is stored under
    std::vector<std::vector<int>> piles;
};

// The statements the sorts are read against: the rows of the statements table, as the similarities count
// them.
int SortedStatementCount(const Study& study);

// The study's valid sorts in table order: those placing at least one statement, as CountValidSorts counts
// them (a blank sort, or one whose piles name no statement, is left out).
std::vector<SorterPiles> ReadValidSorts(const Study& study);
