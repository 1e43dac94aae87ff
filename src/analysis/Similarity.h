#pragma once

#include "SquareTable.h"
#include "T2dMatrix.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class Progress;
struct Study;
class UserDialogs;

// What the sorts say about every pair of statements, rebuilt from nothing by every clustering run and when a
// project with a cluster table is opened; editing sorts afterwards leaves them as they were.
struct SimilarityTables {
    int N = 0; // statements when the tables were built
    // (i, i): piles holding statement i + 1; (i, j): piles holding both. Read by the specificity.
    SquareTable<std::int32_t> CooccurrenceMatrix;
    // The Jaccard coefficient of the two statements' piles; the clustering merges it in place.
    SquareTable<double> SimilarityTable;
    // The same values addressed by statement numbers, kept intact for the map computation.
    std::unique_ptr<T2dMatrix> SimilarityMatrix;
};

// A pile as it is reported: trimmed of blanks and control characters, every run of spaces made one space.
QString NormalisedPile(const QString& line);

// Adds one participant's piles (one pile per line, statement numbers separated by single spaces once
// normalised) to the counts of `statementCount` statements. A pile stops at its first token that is not a
// whole number or names no statement; what it counted so far stays, and its normalised text is appended to
// `badPiles`.
void CountPiles(const QString& piles, SquareTable<std::int32_t>& counts, QStringList& badPiles);

// The piles of one participant as CountPiles reads them, in the order written: each pile's statements (from
// 0, as written, repeats kept) up to its first token that names none of `statementCount`. A pile that names
// no statement that way is left out.
std::vector<std::vector<int>> ReadPiles(const QString& piles, int statementCount);

// C(i, j) / (C(i, i) + C(j, j) − C(i, j)), 1 on the diagonal. A pair of statements that no pile holds has no
// ratio; it was never put together, so it gets 0.
SquareTable<double> JaccardSimilarities(const SquareTable<std::int32_t>& counts);

// Builds the three tables from the statement count and every row of the sorts table. The piles that stopped
// at a bad token are reported in one message: the pile's normalised text, one line per pile. The window shows
// its progress; it cannot be stopped, since whoever calls it has already replaced what the tables belong to.
void ComputeSimilarityMatrices(const Study& study, SimilarityTables& tables, UserDialogs& dialogs);

// The same, reporting to `progress` as one stage counting the sorts, then the statements. False when the user
// stopped it: `tables` is then left as it was, and the bad piles may have been reported already.
bool ComputeSimilarityMatrices(const Study& study, SimilarityTables& tables, UserDialogs& dialogs,
                               Progress& progress);
