#pragma once

#include "Grid.h"
#include "SquareTable.h"

#include <cstdint>

// What the cluster table shows beside each statement and each cluster, for a table whose statement rows carry
// their cluster numbers (contiguous runs) and no mean rows yet:
// - each statement's mean rating per variable, over the ratings table's rows with the statement's text;
// - after each cluster a mean row ("MOYENNE", empty "No.") holding the mean of its members' shown means;
//   a member nobody rated on a variable is left out, and a cluster without a rated member shows nothing;
// - each statement's specificity: how much more it was sorted with its own cluster than with the others.
//
// `variables` is V: the mean columns are 2..V+1, "Spécificité" is V+2 and the cluster column V+3.
void WriteClusterStatistics(Grid& table, int variables, const Grid& ZGrid,
                            const SquareTable<std::int32_t>& cooccurrences);

// The specificity of a statement: with Sall its co-occurrences with all other statements, Sin those with the
// c other members of its cluster, and n statements, (Sin / (c − 1)) / ((Sall − Sin) / (n − c)). Nothing when
// Sin is 0, when c ≤ 1 (a cluster of one or two statements) or when Sall = Sin (nothing outside to compare).
struct Specificity {
    static bool Defined(long long sIn, long long sAll, int c) { return sIn > 0 && c > 1 && sAll != sIn; }
    static double Value(long long sIn, long long sAll, int c, int n) {
        return (double(sIn) / double(c - 1)) / (double(sAll - sIn) / double(n - c));
    }
};
