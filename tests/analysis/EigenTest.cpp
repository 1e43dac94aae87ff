/*
 * Tests the dense linear-algebra routines on small matrices written as nested vectors:
 * DoubleCenter against hand-worked centred inner products, and FindEigenvectors against known
 * pairs, invalid arguments, early-stopped power iteration and the eigen equation itself. matrixOf
 * turns the nested rows into a T2dMatrix, and solve prefills every output slot with Sentinel, runs
 * FindEigenvectors and copies the results back. That lets each case tell a written pair from a
 * zeroed one or an untouched one. T2dMatrix and THugeDoubleArray are indexed from 1 here, the
 * nested vectors from 0, hence the shifts by one throughout.
 */
#include "LinearAlgebra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;

// Rows become matrix rows and the width comes from the first row, so an empty list gives a 0 x 0
// matrix without touching rows[0].
T2dMatrix matrixOf(const Rows& rows) {
    const auto n = static_cast<std::int32_t>(rows.size());
    T2dMatrix m(n, n == 0 ? 0 : static_cast<std::int32_t>(rows[0].size()));
    for (std::int32_t r = 1; r <= m.Rows(); ++r)
        for (std::int32_t c = 1; c <= m.Cols(); ++c)
            m.SetValue(r, c, rows[r - 1][c - 1]);
    return m;
}

// The output of one FindEigenvectors call, with outputs prefilled by a sentinel so that untouched places
// show.
struct Eigen {
    // values[p - 1] is slot p's eigenvalue, still Sentinel if FindEigenvectors never wrote it.
    std::vector<double> values;
    Rows vectors; // vectors[p - 1] is column p
};

// 777 is no expected value in any case below, so a slot that still holds it was left alone by the
// call.
constexpr double Sentinel = 777.0;

// slots sets how many pairs of room the outputs get, which may be more than count. The extra slots
// show whether anything is written past count.
Eigen solve(const Rows& rows, std::int32_t count, double tolerance = 1e-8, std::int32_t maxIterations = 1000,
            std::int32_t slots = 0) {
    const T2dMatrix a = matrixOf(rows);
    const std::int32_t n = a.Rows();
    // Raised to at least count and 1, so count 2 with the default slots gives two slots, and count
    // -1 with slots 2 still gives two.
    slots = std::max({slots, count, 1});
    T2dMatrix vectors(n, slots);
    THugeDoubleArray values(slots);
    for (std::int32_t p = 1; p <= slots; ++p) {
        values.SetValue(p, Sentinel);
        for (std::int32_t i = 1; i <= n; ++i)
            vectors.SetValue(i, p, Sentinel);
    }
    // tolerance and maxIterations pass through unchanged, so the invalid-argument and early-stop
    // cases reach the routine's own checks.
    FindEigenvectors(a, vectors, values, tolerance, maxIterations, count);
    Eigen result;
    for (std::int32_t p = 1; p <= slots; ++p) {
        result.values.push_back(values.GetValue(p));
        result.vectors.emplace_back();
        for (std::int32_t i = 1; i <= n; ++i)
            result.vectors.back().push_back(vectors.GetValue(i, p));
    }
    return result;
}

// Builds a failure message only; std::to_string prints each entry with six decimals.
std::string describe(const Rows& rows) {
    std::string text = "[";
    for (const auto& row : rows) {
        text += "[";
        for (double v : row)
            text += std::to_string(v) + " ";
        text += "]";
    }
    return text + "]";
}

// ---------------------------------------------------------------------------------------------------------
// Double centring

TEST(DoubleCenter, TwoPointsGiveTheExactCentredInnerProducts) {
    // Distances 0 and 2: -1/2 of the squares gives off-diagonal -2, with every row, column and
    // overall mean -1. Entry (1, 1) is 0 + 1 + 1 - 1 = 1 and (1, 2) is -2 + 1 + 1 - 1 = -1. These
    // are the inner products of the centred points -1 and 1, exact in doubles.
    T2dMatrix m = matrixOf({{0, 2}, {2, 0}});
    DoubleCenter(m);
    EXPECT_EQ(m.GetValue(1, 1), 1.0);
    EXPECT_EQ(m.GetValue(1, 2), -1.0);
    EXPECT_EQ(m.GetValue(2, 1), -1.0);
    EXPECT_EQ(m.GetValue(2, 2), 1.0);
}

// Euclidean distances of each point set are double-centred and compared with (p_i - mean)·(p_j -
// mean), where mean is the centroid accumulated as the sum of p[c] / n.
TEST(DoubleCenter, EuclideanDistancesBecomeTheGramMatrixOfTheCentredPoints) {
    const std::vector<std::vector<double>> pointSets[] = {
        {{0}, {1}, {3}},
        {{0, 0}, {4, 0}, {4, 3}, {-1, 2}, {2, 2}},
    };
    for (const auto& points : pointSets) {
        const auto n = points.size();
        const auto dim = points[0].size();
        std::vector<double> mean(dim, 0.0);
        for (const auto& p : points)
            for (std::size_t c = 0; c < dim; ++c)
                mean[c] += p[c] / n;
        Rows distances(n, std::vector<double>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                double sum = 0;
                for (std::size_t c = 0; c < dim; ++c)
                    sum += (points[i][c] - points[j][c]) * (points[i][c] - points[j][c]);
                distances[i][j] = std::sqrt(sum);
            }
        T2dMatrix m = matrixOf(distances);
        DoubleCenter(m);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                double gram = 0;
                for (std::size_t c = 0; c < dim; ++c)
                    gram += (points[i][c] - mean[c]) * (points[j][c] - mean[c]);
                EXPECT_NEAR(m.GetValue(i + 1, j + 1), gram, 1e-12)
                    << n << " points, (" << i << ", " << j << ")";
            }
    }
}

// Without symmetry, a zero sum in every row and every column shows the row and column means are
// removed separately.
TEST(DoubleCenter, CentresRowsAndColumnsOfAnAsymmetricMatrixSeparately) {
    T2dMatrix m = matrixOf({{0, 1, 7}, {2, 0, 3}, {5, 4, 0}});
    DoubleCenter(m);
    for (int k = 1; k <= 3; ++k) {
        double rowSum = 0, colSum = 0;
        for (int j = 1; j <= 3; ++j) {
            rowSum += m.GetValue(k, j);
            colSum += m.GetValue(j, k);
        }
        EXPECT_NEAR(rowSum, 0, 1e-12) << "row " << k;
        EXPECT_NEAR(colSum, 0, 1e-12) << "column " << k;
    }
    // -1/2 of the squares, centred: entry (1, 3) = -24.5 - R(1)/3 - C(3)/3 + T/9 with R(1) = -25,
    // C(3) = -29 and T = -52.
    EXPECT_NEAR(m.GetValue(1, 3), -24.5 + 25.0 / 3 + 29.0 / 3 - 52.0 / 9, 1e-12);
}

// ---------------------------------------------------------------------------------------------------------
// Eigenpairs with known results

struct KnownCase {
    const char* name;
    Rows matrix;
    std::int32_t count;
    std::vector<double> values;
    Rows vectors;
};

// Each case lists the expected values in slot order and the vectors as columns, up to 1e-12. The
// vectors are given in the scaling the routine returns, not normalised to unit length.
TEST(FindEigenvectors, GivesTheKnownPairsInTheirOrder) {
    const KnownCase cases[] = {
        {"1 x 1", {{5}}, 1, {5}, {{1}}},
        {"diagonal: by decreasing magnitude",
         {{1, 0, 0}, {0, -4, 0}, {0, 0, 2}},
         3,
         {-4, 2, 1},
         {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        {"2 x 2 symmetric: smaller root first", {{2, 1}, {1, 2}}, 2, {1, 3}, {{1, -1}, {1, 1}}},
        {"2 x 2 diagonal", {{3, 0}, {0, 5}}, 2, {5, 3}, {{0, 1}, {1, 0}}},
        {"2 x 2 lower triangular", {{3, 0}, {2, 5}}, 2, {5, 3}, {{0, 1}, {1, -1}}},
        {"2 x 2 upper triangular", {{3, 2}, {0, 5}}, 2, {3, 5}, {{1, 0}, {1, 1}}},
        // A repeated root of a triangular block: the second vector comes out as zeros.
        {"2 x 2 lower triangular, equal diagonal", {{4, 0}, {1, 4}}, 2, {4, 4}, {{0, 1}, {0, 0}}},
        {"2 x 2 upper triangular, equal diagonal", {{4, 1}, {0, 4}}, 2, {4, 4}, {{1, 0}, {1, 0}}},
        {"2 x 2 rotation: complex roots give nothing", {{0, -1}, {1, 0}}, 2, {0, 0}, {{0, 0}, {0, 0}}},
        {"2 x 2 with a double root", {{2, 1}, {-1, 0}}, 2, {1, 1}, {{1, -1}, {1, -1}}},
        {"n = 3, count = 2: the block's second pair is dropped",
         {{1, 0, 0}, {0, -4, 0}, {0, 0, 2}},
         2,
         {-4, 2, Sentinel},
         {{0, 1, 0}, {0, 0, 1}, {Sentinel, Sentinel, Sentinel}}},
        {"n = 2, count = 1", {{2, 1}, {1, 2}}, 1, {1, Sentinel}, {{1, -1}, {Sentinel, Sentinel}}},
        {"n = 1, count = 2: the second pair is zero", {{-3}}, 2, {-3, 0}, {{1}, {0}}},
        {"count > n computes nothing", {{2, 1}, {1, 2}}, 3, {0, 0, 0}, {{0, 0}, {0, 0}, {0, 0}}},
        {"count > n, 3 x 3",
         {{1, 0, 0}, {0, -4, 0}, {0, 0, 2}},
         4,
         {0, 0, 0, 0},
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const auto& c : cases) {
        // slots is the number of expected values, so a case whose count is below it expects
        // Sentinel in the trailing slot. The count > n cases expect zeros in all count slots.
        const Eigen e = solve(c.matrix, c.count, 1e-8, 1000, static_cast<std::int32_t>(c.values.size()));
        for (std::size_t p = 0; p < c.values.size(); ++p) {
            EXPECT_NEAR(e.values[p], c.values[p], 1e-12) << c.name << ", value " << p + 1;
            for (std::size_t i = 0; i < c.vectors[p].size(); ++i)
                EXPECT_NEAR(e.vectors[p][i], c.vectors[p][i], 1e-12)
                    << c.name << ", vector " << p + 1 << ", component " << i + 1;
        }
    }
}

// slots may exceed count so the pairs after count can be checked for Sentinel.
struct InvalidCase {
    const char* name;
    Rows matrix;
    double tolerance;
    std::int32_t maxIterations;
    std::int32_t count;
    std::int32_t slots;
};

// Every slot up to count must be exactly 0 and every later slot Sentinel. For count 0 and -1, p <=
// count never holds, so both slots must stay Sentinel.
TEST(FindEigenvectors, InvalidArgumentsLeaveEveryRequestedPairAtZero) {
    const Rows diagonal = {{1, 0, 0}, {0, -4, 0}, {0, 0, 2}};
    const InvalidCase cases[] = {
        {"tolerance 0", diagonal, 0.0, 1000, 2, 2},      {"negative tolerance", diagonal, -1e-8, 1000, 2, 2},
        {"no iterations", diagonal, 1e-8, 0, 2, 2},      {"count 0", diagonal, 1e-8, 1000, 0, 2},
        {"negative count", diagonal, 1e-8, 1000, -1, 2},
    };
    for (const auto& c : cases) {
        const Eigen e = solve(c.matrix, c.count, c.tolerance, c.maxIterations, c.slots);
        for (std::int32_t p = 1; p <= c.slots; ++p) {
            // Pairs numbered above count must not be touched at all.
            const double expected = p <= c.count ? 0.0 : Sentinel;
            EXPECT_EQ(e.values[p - 1], expected) << c.name << ", pair " << p;
            for (double component : e.vectors[p - 1])
                EXPECT_EQ(component, expected) << c.name << ", pair " << p;
        }
    }
}

// A 1 x 1 matrix gives value 5 and vector 1 even with tolerance 0 and no iterations, arguments
// that zero the pairs of the 3 x 3 matrix in the test above.
TEST(FindEigenvectors, OneByOneIgnoresTheOtherArguments) {
    const Eigen e = solve({{5}}, 1, 0.0, 0);
    EXPECT_EQ(e.values[0], 5);
    EXPECT_EQ(e.vectors[0][0], 1);
}

// before is a copy taken ahead of the call, and every entry must match it exactly afterwards.
TEST(FindEigenvectors, LeavesTheMatrixUnchanged) {
    const T2dMatrix a = matrixOf({{4, 1, 2, 0}, {1, 3, 0, 1}, {2, 0, 5, 1}, {0, 1, 1, 2}});
    const T2dMatrix before = a;
    T2dMatrix vectors(4, 4);
    THugeDoubleArray values(4);
    FindEigenvectors(a, vectors, values, 1e-8, 1000, 4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(a.GetValue(r, c), before.GetValue(r, c));
}

// ---------------------------------------------------------------------------------------------------------
// The power iteration's own rules, seen by stopping it early: the first pair keeps its last estimate.

struct EarlyStopCase {
    const char* name;
    Rows matrix;
    std::int32_t maxIterations;
    std::int32_t count;
    std::vector<double> values;
    std::vector<double> firstVector;
};

// Each expected vector follows from repeated products with A and division by the estimate. Two
// steps: (-0.25, 1, -0.5) becomes (-0.25, -4, -1), then divided by -4 gives (0.0625, 1, 0.25).
TEST(FindEigenvectors, PowerIterationEstimatesAfterAFewSteps) {
    const Rows diagonal = {{1, 0, 0}, {0, -4, 0}, {0, 0, 2}};
    const EarlyStopCase cases[] = {
        // A (1, 1, 1) = (1, -4, 2): the estimate is the largest component with its sign.
        {"one step", diagonal, 1, 1, {-4}, {-0.25, 1, -0.5}},
        {"two steps", diagonal, 2, 1, {-4}, {0.0625, 1, 0.25}},
        // Step 3 extrapolates from the zero H0 and steps 1 and 2: v = (-1/9, 1, -1/5) before the product.
        // Without the extrapolation it would be (-1/64, 1, -1/8).
        {"three steps: Aitken", diagonal, 3, 1, {-4}, {1.0 / 36, 1, 0.1}},
        // A (1, 1, 1) = (3, -3, 1): of two equal magnitudes the higher position gives the estimate.
        {"tie: the highest position wins", {{3, 0, 0}, {0, -3, 0}, {0, 0, 1}}, 1, 1, {-3}, {1, -1, 1.0 / 3}},
        // Reaching the cap stops the search after the pair in progress.
        {"cap reached: later pairs stay zero", diagonal, 2, 3, {-4, 0, 0}, {0.0625, 1, 0.25}},
    };
    for (const auto& c : cases) {
        // With slots left at 0, solve gives exactly count slots, so values and vectors cover the
        // pairs asked for.
        const Eigen e = solve(c.matrix, c.count, 1e-8, c.maxIterations);
        for (std::size_t p = 0; p < c.values.size(); ++p)
            EXPECT_DOUBLE_EQ(e.values[p], c.values[p]) << c.name << ", value " << p + 1;
        for (std::size_t i = 0; i < c.firstVector.size(); ++i)
            EXPECT_NEAR(e.vectors[0][i], c.firstVector[i], 1e-15) << c.name << ", component " << i + 1;
        // Only the first pair has an estimate; every later requested pair must have a zero vector.
        for (std::size_t p = 1; p < c.values.size(); ++p)
            for (double component : e.vectors[p])
                EXPECT_EQ(component, 0.0) << c.name << ", vector " << p + 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Eigenpairs checked against the matrix itself

// Q diag(values) Q^T with Q the Householder reflection of a fixed vector: a symmetric matrix with known
// eigenvalues and dense eigenvectors.
Rows symmetricWithEigenvalues(const std::vector<double>& values) {
    // q = I - 2 h h^T / |h|^2 is symmetric and orthogonal, so a = q diag(values) q^T has exactly
    // the given eigenvalues and q's columns as eigenvectors.
    const std::size_t n = values.size();
    std::vector<double> h(n);
    double norm = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // For i = 0..5 the components run 1, 1.32, 1.54, 1.66, 1.68, 1.6, all nonzero, so every
        // eigenvector of a is dense.
        h[i] = 1.0 + 0.37 * static_cast<double>(i) - 0.05 * static_cast<double>(i * i);
        norm += h[i] * h[i];
    }
    Rows q(n, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            q[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * h[i] * h[j] / norm;
    Rows a(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t k = 0; k < n; ++k)
                a[i][j] += q[i][k] * values[k] * q[j][k];
    return a;
}

struct ResidualCase {
    const char* name;
    Rows matrix;
    // The eigenvalues in increasing order; empty: only A v = lambda v is checked. Their order of arrival is
    // not checked here: Aitken's step can settle on a smaller eigenvalue when the start vector holds little
    // of the largest one.
    std::vector<double> values;
};

// count equals n, so all n pairs are requested with the default tolerance 1e-8 and cap 1000.
TEST(FindEigenvectors, EveryPairSatisfiesTheEigenEquationWithItsLargestComponentPlusOne) {
    const ResidualCase cases[] = {
        {"symmetric 3 x 3", {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}}, {}},
        {"symmetric 6 x 6", symmetricWithEigenvalues({10, -7, 5, 3, -2, 1}), {-7, -2, 1, 3, 5, 10}},
        {"upper triangular, not symmetric", {{4, 1, 2}, {0, -2, 1}, {0, 0, 1}}, {-2, 1, 4}},
        {"not symmetric 4 x 4", {{6, 1, 0, 2}, {2, -3, 1, 0}, {0, 1, 2, 1}, {1, 0, 1, 0.5}}, {}},
    };
    for (const auto& c : cases) {
        const auto n = static_cast<std::int32_t>(c.matrix.size());
        const Eigen e = solve(c.matrix, n);
        if (!c.values.empty()) {
            // Sorting the returned values before the comparison means only the set of eigenvalues
            // is checked, not their order.
            std::vector<double> sorted = e.values;
            std::sort(sorted.begin(), sorted.end());
            for (std::int32_t p = 0; p < n; ++p)
                EXPECT_NEAR(sorted[p], c.values[p], 1e-6) << c.name << ", value " << p + 1;
        }
        for (std::int32_t p = 0; p < n; ++p) {
            const auto& v = e.vectors[p];
            const double lambda = e.values[p];
            // The first component of greatest magnitude must be exactly 1.0. This checks the
            // scaling rule without checking direction.
            std::size_t largest = 0;
            for (std::size_t i = 1; i < v.size(); ++i)
                if (std::fabs(v[i]) > std::fabs(v[largest]))
                    largest = i;
            EXPECT_EQ(v[largest], 1.0) << c.name << ", vector " << p + 1;
            // A v and lambda v are compared row by row to 1e-6, against the original nested matrix
            // rather than the converted one.
            for (std::int32_t i = 0; i < n; ++i) {
                double av = 0;
                for (std::int32_t j = 0; j < n; ++j)
                    av += c.matrix[i][j] * v[j];
                EXPECT_NEAR(av, lambda * v[i], 1e-6)
                    << c.name << " " << describe(c.matrix) << ", pair " << p + 1 << ", row " << i + 1;
            }
        }
    }
}

} // namespace
