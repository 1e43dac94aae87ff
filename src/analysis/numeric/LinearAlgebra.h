#pragma once

#include "HugeArrays.h"
#include "T2dMatrix.h"

#include <cstdint>

// Turns a square matrix of dissimilarities d, in place, into the double-centred matrix of -d²/2: the
// classical (Torgerson) scaling's inner-product matrix, whose leading eigenvectors start the map.
void DoubleCenter(T2dMatrix& matrix);

// The leading `count` eigenpairs of the square `matrix` (left unchanged), by power iteration with Aitken's
// extrapolation and Wielandt deflation; the last 2 x 2 block is solved in closed form. The matrix need not be
// symmetric. Pairs come in the order they are found: as a rule by decreasing magnitude of the eigenvalue of
// the current deflated matrix, the closed-form pair with the smaller root first.
//
// On return values[p] is eigenvalue p and column p of `vectors` (n rows, at least `count` columns) its
// eigenvector, scaled so that its first largest-magnitude component is +1. Nothing is reported: a pair that
// is not computed (invalid arguments, a power iteration that reaches `maxIterations` stops the search after
// its pair, complex roots of the last block) is returned as eigenvalue 0 with a zero vector.
void FindEigenvectors(const T2dMatrix& matrix, T2dMatrix& vectors, THugeDoubleArray& values, double tolerance,
                      std::int32_t maxIterations, std::int32_t count);
