#pragma once

#include <cstdint>
#include <vector>

// The eigenvalues of a symmetric tridiagonal matrix by the QL algorithm with implicit shifts, and the
// rotations that diagonalise it applied to the rows of `rows`.
//
// `diagonal` (m values) and `offDiagonal` (m - 1 values, element (k, k + 1)) describe the matrix;
// `rows` is rowCount × m, row after row. On return `diagonal` holds the eigenvalues, in no particular order,
// `offDiagonal` is spent, and row r of `rows` has been multiplied by the eigenvector matrix: started from the
// identity (rowCount = m) it holds the eigenvectors by columns; started from the last unit row alone it holds
// the eigenvectors' last components, all a Lanczos process needs to judge its Ritz pairs. False when an
// eigenvalue took too many rotations to separate (not seen on symmetric input); the values are then
// unreliable.
bool TridiagonalEigen(std::vector<double>& diagonal, std::vector<double> offDiagonal, double* rows,
                      std::int32_t rowCount);
