#pragma once

#include <cstdint>
#include <vector>

// Torgerson's classical scaling in two dimensions: the two leading eigenvectors of the double-centred −δ²/2,
// each multiplied by the square root of its eigenvalue.
//
// `dissimilarities` holds the n(n − 1)/2 pairs in the scaling's pair order (pair (i, j), j < i, at
// i(i − 1)/2 + j, from 0). The two largest eigenvalues, not the two of largest magnitude, are wanted, and
// only they: a Lanczos process with full reorthogonalisation finds them at the cost of a few dozen products
// with the matrix, where a complete decomposition would take n³. Its start vector is fixed, so the result is
// too.
//
// An axis whose eigenvalue is not positive keeps its eigenvector at a small spread rather than none, so that
// the scaling that follows can still open it. False, with x and y untouched, when there is no positive
// eigenvalue at all (every dissimilarity 0) or fewer than 2 objects.
bool ClassicalScaling2D(std::int32_t n, const std::vector<double>& dissimilarities, std::vector<double>& x,
                        std::vector<double>& y);
