#pragma once

#include "Smacof2D.h"
#include "StatementMap.h"

#include <cstdint>
#include <vector>

// The statement map's computation one start at a time: ComputeStatementMap runs the starts side by side and
// keeps the best, the tests run them one by one to check that it did.

// The options a computation works with: the counts clamped to their ranges as when they are read (0..100
// random starts, 1..100000 iterations); a tolerance that is not a number of 0 or more takes the default.
StatementMapOptions UsableStatementMapOptions(const StatementMapOptions& options);

// The scaling problem of the counts: each pair of statements at the dissimilarity sorts − together, read
// below the diagonal (together(i, j), i > j) and kept within 0..sorts.
Smacof2D StatementMapProblem(const SortCounts& counts, StatementMapMethod method);

// Where start `start` begins. Start 0 is the classical scaling of the dissimilarities (when they are all 0,
// which gives none, it draws like a random start). Starts 1 and up are points uniform in the unit square,
// drawn from a generator seeded by `seed` and the start's number alone, so a start gives the same points
// whichever thread runs it and whatever ran before.
void StatementMapStart(const Smacof2D& problem, std::uint32_t seed, int start, std::vector<double>& x,
                       std::vector<double>& y);

// One run from start `start` (0..options.randomStarts), as the scaling left it, not in normal form.
Smacof2D::Run RunStatementMapStart(const Smacof2D& problem, const StatementMapOptions& options, int start,
                                   const Smacof2D::Signals& shared = {});
