#pragma once

#include "Similarity.h"
#include "SquareTable.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

// Random inputs for the clustering tests.

// One participant's sort of n statements into 2 to `maxPiles` piles, piles and statements in random order,
// one pile per line.
inline QString RandomSort(int n, std::mt19937& rng, int maxPiles = 12) {
    std::uniform_int_distribution<int> pileCount(2, std::max(2, maxPiles));
    const int piles = pileCount(rng);
    std::vector<QStringList> pile(piles);
    std::uniform_int_distribution<int> which(0, piles - 1);
    std::vector<int> statements(n);
    for (int s = 0; s < n; ++s)
        statements[s] = s + 1;
    std::shuffle(statements.begin(), statements.end(), rng);
    for (int s : statements)
        pile[which(rng)].append(QString::number(s));
    QStringList lines;
    for (const QStringList& p : pile)
        if (!p.isEmpty())
            lines.append(p.join(u' '));
    return lines.join(QStringLiteral("\r\n"));
}

// The Jaccard similarities of a study of n statements sorted by `participants` random participants. With
// few participants the values come from a handful of fractions, so ties are everywhere.
inline SquareTable<double> SortedStudySimilarities(int n, int participants, std::mt19937& rng) {
    SquareTable<std::int32_t> counts(n);
    QStringList bad;
    for (int p = 0; p < participants; ++p)
        CountPiles(RandomSort(n, rng), counts, bad);
    return JaccardSimilarities(counts);
}

// A symmetric table of distinct similarities in [0, 1) with 1 on the diagonal: no two pairs tie.
inline SquareTable<double> DistinctSimilarities(int n, std::mt19937& rng) {
    std::uniform_real_distribution<double> value(0.0, 1.0);
    SquareTable<double> s(n);
    for (int i = 0; i < n; ++i) {
        s(i, i) = 1.0;
        for (int j = i + 1; j < n; ++j)
            s(i, j) = s(j, i) = value(rng);
    }
    return s;
}

// A symmetric table whose off-diagonal values are drawn from `levels`: ties at every step.
inline SquareTable<double> CoarseSimilarities(int n, const std::vector<double>& levels, std::mt19937& rng) {
    std::uniform_int_distribution<std::size_t> pick(0, levels.size() - 1);
    SquareTable<double> s(n);
    for (int i = 0; i < n; ++i) {
        s(i, i) = 1.0;
        for (int j = i + 1; j < n; ++j)
            s(i, j) = s(j, i) = levels[pick(rng)];
    }
    return s;
}
