#include "LinearAlgebra.h"

#include <vector>

// Whether the classical start's first column comes out random depends on the row sums of this matrix
// against 1e-15, so every value is computed exactly as -0.5 * d * d and then a - R/n - C/n + T/(n * n),
// with the sums accumulated row by row; the quotients are taken once per row, column and matrix.
void DoubleCenter(T2dMatrix& matrix) {
    const std::int32_t n = matrix.Rows();
    if (n == 0)
        return;
    std::vector<double> rowSum(static_cast<std::size_t>(n) + 1, 0.0);
    std::vector<double> colSum(static_cast<std::size_t>(n) + 1, 0.0);
    double total = 0.0;
    for (std::int32_t i = 1; i <= n; ++i) {
        double* row = matrix.Row(i);
        for (std::int32_t j = 1; j <= n; ++j) {
            const double a = -0.5 * (row[j] * row[j]);
            row[j] = a;
            rowSum[i] += a;
            colSum[j] += a;
            total += a;
        }
    }
    const double size = n;
    const double totalShare = total / (size * size);
    std::vector<double> colShare(static_cast<std::size_t>(n) + 1);
    for (std::int32_t j = 1; j <= n; ++j)
        colShare[j] = colSum[j] / size;
    for (std::int32_t i = 1; i <= n; ++i) {
        double* row = matrix.Row(i);
        const double rowShare = rowSum[i] / size;
        for (std::int32_t j = 1; j <= n; ++j)
            row[j] = row[j] - rowShare - colShare[j] + totalShare;
    }
}
