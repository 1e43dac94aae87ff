/*
 * Tests the TMDS engine, which starts from a classical configuration or a random fallback and then
 * iterates Guttman transforms. It stops on a change in stress or at an iteration limit, and
 * finally rescales every column to magnitude 10. The helpers convert between nested vectors and
 * one-based matrices and compute distances, seeded random dissimilarities and stress-1. They also
 * write out one Guttman transform and replay the engine's generator, so expected starts and
 * iterates can be rebuilt independently. The tests cover an empty engine, degenerate inputs,
 * stopping rules, progress callbacks, repeatability and rescaling. They also compare the engine
 * step by step against the plain transform and check how failures end a run through the busy,
 * error and progress handlers.
 */
#include "MDS.h"
#include "HugeArrays.h"
#include "LinearAlgebra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<double>>;

// Copies a square nested vector into an n x n matrix, shifting indices from 0-based to 1-based;
// every row must have n entries.
T2dMatrix matrixOf(const Rows& rows) {
    const auto n = static_cast<std::int32_t>(rows.size());
    T2dMatrix m(n, n);
    for (std::int32_t r = 1; r <= n; ++r)
        for (std::int32_t c = 1; c <= n; ++c)
            m.SetValue(r, c, rows[r - 1][c - 1]);
    return m;
}

// The reverse of matrixOf, for any shape.
Rows rowsOf(const T2dMatrix& m) {
    Rows rows(m.Rows(), std::vector<double>(m.Cols()));
    for (std::int32_t r = 1; r <= m.Rows(); ++r)
        for (std::int32_t c = 1; c <= m.Cols(); ++c)
            rows[r - 1][c - 1] = m.GetValue(r, c);
    return rows;
}

// Euclidean distances between the rows, giving a symmetric matrix with a zero diagonal; for the
// unit square, the sides are 1 and the diagonals sqrt 2.
Rows distancesOf(const Rows& points) {
    Rows d(points.size(), std::vector<double>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = 0; j < points.size(); ++j) {
            double sum = 0;
            for (std::size_t c = 0; c < points[i].size(); ++c)
                sum += (points[i][c] - points[j][c]) * (points[i][c] - points[j][c]);
            d[i][j] = std::sqrt(sum);
        }
    return d;
}

const Rows UnitSquare = distancesOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}});

// Symmetric, zero diagonal, off-diagonal entries uniform in [0.5, 3.5), from a fixed seed.
Rows randomDissimilarities(std::size_t n, std::uint64_t seed) {
    // mt19937_64 is fully specified by the standard, so a given seed yields the same matrix on
    // every platform.
    std::mt19937_64 rng(seed);
    Rows d(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j)
            d[i][j] = d[j][i] = 0.5 + 3.0 * static_cast<double>(rng() >> 11) * 0x1.0p-53;
    return d;
}

// Kruskal's stress-1 of a configuration against dissimilarities, over the lower triangle.
double stressOf(const Rows& x, const Rows& delta) {
    const Rows d = distancesOf(x);
    double s = 0, r = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            s += d[i][j] * d[i][j];
            r += (d[i][j] - delta[i][j]) * (d[i][j] - delta[i][j]);
        }
    // Computes sqrt(sum of (d - delta)^2 / sum of d^2). When every configured distance is 0, it
    // returns 0 instead of 0/0.
    return s == 0 ? 0 : std::sqrt(r / s);
}

// One Guttman transform written out plainly: B in full, then (1/n) B X.
Rows plainGuttman(const Rows& x, const Rows& delta) {
    const std::size_t n = x.size();
    const std::size_t dim = x[0].size();
    const Rows d = distancesOf(x);
    Rows b(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
        // A pair at distance 0 keeps a 0 entry. Row i reads delta[i][j], which matters once the
        // dissimilarities are asymmetric.
        for (std::size_t j = 0; j < n; ++j)
            if (j != i && d[i][j] != 0)
                b[i][j] = -delta[i][j] / d[i][j];
        // The diagonal is minus the sum of the row's off-diagonal entries, so each row of B sums
        // to 0.
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                b[i][i] -= b[i][j];
    }
    Rows next(n, std::vector<double>(dim, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < dim; ++c) {
            for (std::size_t j = 0; j < n; ++j)
                next[i][c] += b[i][j] * x[j][c];
            next[i][c] /= static_cast<double>(n);
        }
    return next;
}

// The engine's generator, written from its rule, reseeded as every run does.
std::vector<double> draws(int count) {
    // Unsigned 32-bit arithmetic wraps modulo 2^32, and dividing by 2^32 puts each draw in [0, 1).
    std::uint32_t state = 1234;
    std::vector<double> u;
    for (int k = 0; k < count; ++k) {
        state = state * 134775813u + 1u;
        u.push_back(state / 4294967296.0);
    }
    return u;
}

// Each column scaled so that its largest magnitude is 10.
Rows rescaled(Rows x) {
    // An all-zero column gets factor 1 and stays zero. For example, {-2, 1, 0.5, -1} has a largest
    // magnitude of 2, so factor 5 gives {-10, 5, 2.5, -5}.
    for (std::size_t c = 0; c < x[0].size(); ++c) {
        double largest = 0;
        for (const auto& row : x)
            largest = std::max(largest, std::fabs(row[c]));
        for (auto& row : x)
            row[c] *= largest > 0 ? 10 / largest : 1;
    }
    return x;
}

// The starting configuration of a run: a run without iterations returns it.
Rows startOf(const Rows& delta, std::int32_t dim) {
    TMDS engine;
    engine.Execute(matrixOf(delta), dim, 0.0, 0);
    return rowsOf(*engine.Configuration());
}

void expectRowsNear(const Rows& actual, const Rows& expected, double tolerance, const std::string& what) {
    // Only the row counts are asserted; columns are compared over the width of actual.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        for (std::size_t c = 0; c < actual[i].size(); ++c)
            EXPECT_NEAR(actual[i][c], expected[i][c], tolerance)
                << what << " (" << i + 1 << ", " << c + 1 << ")";
}

// ---------------------------------------------------------------------------------------------------------

TEST(MDS, NewEngineHasNoConfiguration) {
    // With no run yet, RescaleConfiguration must do nothing and must not create a configuration.
    TMDS engine;
    EXPECT_EQ(engine.Configuration(), nullptr);
    EXPECT_EQ(engine.Stress(), 0.0);
    EXPECT_EQ(engine.Iterations(), 0);
    engine.RescaleConfiguration();
    EXPECT_EQ(engine.Configuration(), nullptr);
}

TEST(MDS, ASingleObjectSitsAtTheOrigin) {
    TMDS engine;
    engine.Execute(matrixOf({{0}}), 2, 1e-6, 1000);
    EXPECT_EQ(engine.Stress(), 0.0);
    // One object still reports 2 iterations, because the loop never stops before its second
    // iteration.
    EXPECT_EQ(engine.Iterations(), 2);
    expectRowsNear(rowsOf(*engine.Configuration()), {{0, 0}}, 0.0, "single object");
}

TEST(MDS, TwoObjectsIn3DStartRandomAndEndAtTheirDistance) {
    const Rows delta = {{0, 2.5}, {2.5, 0}};
    // The solver computes nothing for 3 pairs of a 2 x 2 matrix: after the 6 draws of the fallback start,
    // every column is refilled with 10u, column by column.
    const std::vector<double> u = draws(12);
    // Row i of column c comes from u[6 + 2(c - 1) + i], since each column is refilled whole before
    // the next.
    const Rows expectedStart =
        rescaled({{10 * u[6], 10 * u[8], 10 * u[10]}, {10 * u[7], 10 * u[9], 10 * u[11]}});
    expectRowsNear(startOf(delta, 3), expectedStart, 1e-12, "start");

    TMDS engine;
    engine.Execute(matrixOf(delta), 3, 1e-9, 1000);
    // Two points can always match their single distance exactly.
    EXPECT_LT(engine.Stress(), 1e-12);
    // The transform centres the pair; the final rescaling takes every column to +-10.
    const Rows x = rowsOf(*engine.Configuration());
    // Each coordinate ends at magnitude 10, and the two rows mirror each other.
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_NEAR(std::fabs(x[0][c]), 10, 1e-12) << "column " << c + 1;
        EXPECT_NEAR(x[0][c], -x[1][c], 1e-12) << "column " << c + 1;
    }
}

TEST(MDS, UnitSquareIsReproducedExactly) {
    TMDS engine;
    // The square is Euclidean in 2-D, so stress falls to near zero and the tolerance ends the run
    // well before the maximum.
    engine.Execute(matrixOf(UnitSquare), 2, 1e-6, 1000);
    EXPECT_LT(engine.Stress(), 1e-5);
    EXPECT_GE(engine.Iterations(), 2);
    EXPECT_LT(engine.Iterations(), 1000);
}

TEST(MDS, UnitSquareStartsFromARandomColumnAndTheEigenvectorOfEigenvalueOne) {
    T2dMatrix centred = matrixOf(UnitSquare);
    DoubleCenter(centred);
    T2dMatrix vectors(4, 2);
    THugeDoubleArray values(2);
    // Asks for 2 eigenpairs of the double-centred square, to tolerance 1e-8 within 1000 steps.
    FindEigenvectors(centred, vectors, values, 1e-8, 1000, 2);
    // The all-ones start is already an eigenvector of the double-centred matrix, with eigenvalue 0.
    EXPECT_EQ(values.GetValue(1), 0.0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(vectors.GetValue(i, 1), 1.0);
    EXPECT_NEAR(values.GetValue(2), 1.0, 1e-8);

    // Column 1 is refilled from draws 9 to 12 (after the 8 of the fallback start); column 2 is the
    // eigenvector, whose largest component is already 1, scaled to 10.
    const std::vector<double> u = draws(12);
    Rows expected;
    for (int i = 1; i <= 4; ++i)
        expected.push_back({10 * u[8 + i - 1], vectors.GetValue(i, 2)});
    expectRowsNear(startOf(UnitSquare, 2), rescaled(expected), 1e-12, "start");
}

// Four objects all at distance 1: the double-centred matrix has a triple eigenvalue, and the last 2 x 2 block
// of the solver has a repeated root.
TEST(MDS, EquidistantObjectsFillAllThreeDimensions) {
    // These are the rows of the 4 x 4 identity, so every pair is at the same distance.
    const Rows delta = distancesOf({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
    const Rows start = startOf(delta, 3);
    for (std::size_t c = 0; c < 3; ++c) {
        double largest = 0;
        for (const auto& row : start)
            largest = std::max(largest, std::fabs(row[c]));
        // Exactly 10 is expected because rescaling sets each column's largest magnitude to 10, and
        // only a flat column would stay at 0.
        EXPECT_EQ(largest, 10) << "column " << c + 1 << " of the start is flat";
    }
    TMDS engine;
    engine.Execute(matrixOf(delta), 3, 1e-9, 1000);
    EXPECT_LT(engine.Stress(), 1e-4);
}

struct StopCase {
    double tolerance;
    std::int32_t maxIterations;
    std::int32_t iterations;
};

TEST(MDS, StopsAtTheToleranceOrTheMaximumButNeverBeforeTwoIterations) {
    const StopCase cases[] = {
        {0.0, 37, 37},               // tolerance 0: the maximum, always
        {0.0, 2, 2},   {0.0, 1, 2},  // the first iteration never stops the loop
        {1e30, 50, 2},               // any change is small enough, from the second iteration on
        {0.0, 0, 0},   {0.0, -5, 0}, // no iterations: the start and its stress
    };
    const Rows delta = randomDissimilarities(9, 7);
    // One engine for all: a run without iterations reports 0, not the count of the run before.
    TMDS engine;
    for (const auto& c : cases) {
        std::vector<std::int32_t> seen;
        // The handler is replaced on every case, so seen holds one entry per iteration of this run
        // only.
        engine.OnProgress = [&](std::int32_t t) { seen.push_back(t); };
        engine.Execute(matrixOf(delta), 2, c.tolerance, c.maxIterations);
        EXPECT_EQ(engine.Iterations(), c.iterations) << c.tolerance << ", " << c.maxIterations;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.iterations))
            << c.tolerance << ", " << c.maxIterations;
        if (c.iterations == 0) {
            // With no iterations, the reported stress is the stress of the start itself.
            EXPECT_NEAR(engine.Stress(), stressOf(rowsOf(*engine.Configuration()), delta), 1e-12);
        }
    }
}

TEST(MDS, ProgressSeesEveryIterationWithItsStress) {
    const Rows delta = randomDissimilarities(12, 3);
    TMDS engine;
    std::vector<std::int32_t> seen;
    // Inside callback t, the engine already reports t iterations and the stress of its current
    // configuration. A tolerance of 0 forces all 25 calls, numbered 1..25.
    engine.OnProgress = [&](std::int32_t t) {
        seen.push_back(t);
        EXPECT_EQ(engine.Iterations(), t);
        EXPECT_NEAR(engine.Stress(), stressOf(rowsOf(*engine.Configuration()), delta), 1e-12)
            << "iteration " << t;
    };
    engine.Execute(matrixOf(delta), 3, 0.0, 25);
    ASSERT_EQ(seen.size(), 25u);
    for (std::size_t k = 0; k < seen.size(); ++k)
        EXPECT_EQ(seen[k], static_cast<std::int32_t>(k + 1));
}

// The runs are compared with exact equality, so they must be bit-identical. A run on other input
// in between must leave no trace, and a fresh engine must agree.
TEST(MDS, RunsOnTheSameInputGiveIdenticalMaps) {
    const T2dMatrix delta = matrixOf(randomDissimilarities(15, 11));
    TMDS engine;
    engine.Execute(delta, 3, 1e-6, 200);
    const Rows first = rowsOf(*engine.Configuration());
    const double firstStress = engine.Stress();
    engine.Execute(matrixOf(UnitSquare), 2, 1e-6, 200);
    engine.Execute(delta, 3, 1e-6, 200);
    TMDS other;
    other.Execute(delta, 3, 1e-6, 200);
    EXPECT_EQ(rowsOf(*engine.Configuration()), first);
    EXPECT_EQ(rowsOf(*other.Configuration()), first);
    EXPECT_EQ(engine.Stress(), firstStress);
}

TEST(MDS, RescalingTakesEveryColumnToTenAndLeavesZeroColumns) {
    TMDS engine;
    // Zero iterations are used only to obtain a 4 x 3 configuration to overwrite.
    engine.Execute(matrixOf(UnitSquare), 3, 1e-6, 0);
    T2dMatrix& x = *engine.Configuration();
    const Rows values = {{-2, 0, 0.5}, {1, 0, -0.25}, {0.5, 0, 0.125}, {-1, 0, 0}};
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 3; ++c)
            x.SetValue(i, c, values[i - 1][c - 1]);
    engine.RescaleConfiguration();
    const Rows once = rowsOf(x);
    // Column 3 has a largest magnitude of 0.5, so factor 20 gives {10, -5, 2.5, 0}. Column 2 is
    // all zero and stays zero, and a second rescale changes nothing.
    expectRowsNear(once, {{-10, 0, 10}, {5, 0, -5}, {2.5, 0, 2.5}, {-5, 0, 0}}, 1e-12, "rescaled");
    engine.RescaleConfiguration();
    expectRowsNear(rowsOf(x), once, 1e-12, "rescaled twice");
}

// ---------------------------------------------------------------------------------------------------------
// Against a plain SMACOF written here

struct PlainCase {
    std::int32_t dim;
    // Off-diagonal entries above the diagonal differ from those below: row i of B must use disparity(i, j).
    bool asymmetric;
};

// gtest prints the parameter with this in failure messages.
std::ostream& operator<<(std::ostream& out, const PlainCase& c) {
    return out << c.dim << "-D" << (c.asymmetric ? ", asymmetric" : "");
}

class AgainstPlainSmacof : public ::testing::TestWithParam<PlainCase> {};

TEST_P(AgainstPlainSmacof, FollowsThePlainIterationStepByStep) {
    // The engine's configuration at callback t must equal the reference advanced by t plain
    // transforms from the same start. No rescaling happens inside the loop, which is why only the
    // final result is compared against the rescaled reference.
    const auto [dim, asymmetric] = GetParam();
    Rows delta = randomDissimilarities(20, 2026);
    // Only the upper triangle is scaled, by 1, 1.5 or 2 chosen from (i + 2j) % 3; for example, i =
    // 0 and j = 1 give 2 % 3 = 2, a factor of 2.
    if (asymmetric)
        for (std::size_t i = 0; i < delta.size(); ++i)
            for (std::size_t j = i + 1; j < delta.size(); ++j)
                delta[i][j] *= 1.0 + 0.5 * static_cast<double>((i + 2 * j) % 3);
    Rows reference = startOf(delta, dim);
    TMDS engine;
    engine.OnProgress = [&](std::int32_t t) {
        reference = plainGuttman(reference, delta);
        expectRowsNear(rowsOf(*engine.Configuration()), reference, 1e-9, "iteration " + std::to_string(t));
        EXPECT_NEAR(engine.Stress(), stressOf(reference, delta), 1e-9) << "iteration " << t;
    };
    engine.Execute(matrixOf(delta), dim, 0.0, 100);
    EXPECT_EQ(engine.Iterations(), 100);
    expectRowsNear(rowsOf(*engine.Configuration()), rescaled(reference), 1e-9, "final");
}

// The cases also cover a 1-D and a 4-D configuration.
INSTANTIATE_TEST_SUITE_P(Dimensions, AgainstPlainSmacof,
                         ::testing::Values(PlainCase{2, false}, PlainCase{3, false}, PlainCase{3, true},
                                           PlainCase{1, false}, PlainCase{4, true}));

TEST(MDS, ReachesTheStressOfAPlainIterationFromTheSameStart) {
    for (const std::int32_t dim : {2, 3}) {
        const Rows delta = randomDissimilarities(20, 99);
        Rows x = startOf(delta, dim);
        double stress = stressOf(x, delta);
        // Applies the engine's stopping rule: from t = 2 on, stop once stress changes by less than
        // the tolerance.
        for (int t = 1; t <= 1000; ++t) {
            const double previous = stress;
            x = plainGuttman(x, delta);
            stress = stressOf(x, delta);
            if (t >= 2 && std::fabs(previous - stress) < 1e-7)
                break;
        }
        TMDS engine;
        engine.Execute(matrixOf(delta), dim, 1e-7, 1000);
        // The engine must land within 1% of the plain loop's final stress.
        EXPECT_NEAR(engine.Stress(), stress, 0.01 * stress) << dim << "-D";
        // Random dissimilarities are far from Euclidean: a real residual remains.
        EXPECT_GT(stress, 0.05) << dim << "-D";
    }
}

// ---------------------------------------------------------------------------------------------------------
// Failures end a run quietly

struct Observed {
    int busyBegins = 0;
    int busyEnds = 0;
    std::vector<std::string> errors;
    std::vector<std::int32_t> progress;

    // Replaces all four handlers. A test that later reassigns OnProgress stops progress from being
    // recorded here.
    void watch(TMDS& engine) {
        engine.OnBusyBegin = [this] { ++busyBegins; };
        engine.OnBusyEnd = [this] { ++busyEnds; };
        engine.OnError = [this](const std::string& text) { errors.push_back(text); };
        engine.OnProgress = [this](std::int32_t t) { progress.push_back(t); };
    }
};

TEST(MDSFailure, AGoodRunShowsTheBusyCursorOnceAndNoMessage) {
    TMDS engine;
    Observed seen;
    seen.watch(engine);
    engine.Execute(matrixOf(UnitSquare), 2, 1e-6, 1000);
    // Each busy handler must fire once per run.
    EXPECT_EQ(seen.busyBegins, 1);
    EXPECT_EQ(seen.busyEnds, 1);
    EXPECT_TRUE(seen.errors.empty());
}

// The start-only run still builds the same start with the negative entry in place. The full run
// must stop before its first iteration without any error message, keeping that start and its
// stress.
TEST(MDSFailure, NegativeDisparityEndsTheRunSilentlyAtTheStart) {
    Rows delta = randomDissimilarities(6, 5);
    delta[4][1] = delta[1][4] = -0.5;
    TMDS startOnly;
    startOnly.Execute(matrixOf(delta), 2, 0.0, 0);

    TMDS engine;
    Observed seen;
    seen.watch(engine);
    engine.Execute(matrixOf(delta), 2, 1e-6, 100);
    EXPECT_TRUE(seen.errors.empty());
    EXPECT_TRUE(seen.progress.empty());
    EXPECT_EQ(seen.busyEnds, 1);
    EXPECT_EQ(engine.Iterations(), 0);
    EXPECT_EQ(engine.Stress(), startOnly.Stress());
    expectRowsNear(rowsOf(*engine.Configuration()), rowsOf(*startOnly.Configuration()), 1e-12,
                   "configuration");
}

TEST(MDSFailure, AFailedClassicalStartSaysErrorAndKeepsTheRandomStart) {
    // 50,000 objects and no columns: the n x n work matrix is beyond the containers' maximum, so the
    // classical start fails before allocating anything, and then the iteration's matrices as well.
    const std::int32_t n = 50000;
    const T2dMatrix delta(n, 0);
    TMDS engine;
    Observed seen;
    seen.watch(engine);
    engine.Execute(delta, 2, 1e-6, 100);
    // Only the text "Error" is reported, once per run, and the busy handlers still pair up.
    EXPECT_EQ(seen.errors, std::vector<std::string>{"Error"});
    EXPECT_EQ(seen.busyBegins, 1);
    EXPECT_EQ(seen.busyEnds, 1);
    EXPECT_TRUE(seen.progress.empty());

    const T2dMatrix& x = *engine.Configuration();
    ASSERT_EQ(x.Rows(), n);
    const std::vector<double> u = draws(2 * n);
    // The fallback start fills row by row, taking 2 draws per row, with each value 10u - 5 in [-5,
    // 5). The result is then rescaled.
    Rows start(n, std::vector<double>(2));
    for (std::int32_t i = 0; i < n; ++i)
        for (int c = 0; c < 2; ++c)
            start[i][c] = 10 * u[2 * i + c] - 5;
    expectRowsNear(rowsOf(x), rescaled(start), 1e-12, "random start");
}

TEST(MDSFailure, AFailingProgressHandlerEndsTheRunWithTheIterationReached) {
    const Rows delta = randomDissimilarities(8, 13);
    TMDS engine;
    Observed seen;
    seen.watch(engine);
    // Overrides the handler from watch, so seen.progress stays empty. The exception thrown at t =
    // 3 must end the run without reaching OnError and still fire OnBusyEnd.
    engine.OnProgress = [&](std::int32_t t) {
        if (t == 3)
            throw std::runtime_error("stop");
    };
    engine.Execute(matrixOf(delta), 2, 0.0, 50);
    EXPECT_EQ(engine.Iterations(), 3);
    EXPECT_EQ(seen.busyEnds, 1);
    EXPECT_TRUE(seen.errors.empty());
    // Iteration 3's configuration, at the disparities' scale: the final rescaling never ran.
    EXPECT_NEAR(engine.Stress(), stressOf(rowsOf(*engine.Configuration()), delta), 1e-12);
}

} // namespace
