#include "MDS.h"

#include "HugeArrays.h"
#include "LinearAlgebra.h"
#include "Smacof.h"

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// The classical start's eigen solver settings: it runs once per map and must not fail for want of
// iterations on a well-posed matrix.
constexpr double StartTolerance = 1e-8;
constexpr std::int32_t StartMaxIterations = 1000;

// Calls the owner's end hook on every way out of a run.
class BusyScope {
  public:
    BusyScope(const std::function<void()>& begin, const std::function<void()>& end) : end_(end) {
        if (begin)
            begin();
    }
    ~BusyScope() {
        if (end_)
            end_();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    const std::function<void()>& end_;
};

bool ColumnIsZero(const T2dMatrix& matrix, std::int32_t col) {
    for (std::int32_t r = 1; r <= matrix.Rows(); ++r)
        if (matrix.Row(r)[col] != 0.0)
            return false;
    return true;
}

} // namespace

void TMDS::Execute(const T2dMatrix& dissimilarities, std::int32_t dim, double tolerance,
                   std::int32_t maxIterations) {
    BusyScope busy(OnBusyBegin, OnBusyEnd);
    try {
        run(dissimilarities, dim, tolerance, maxIterations);
    } catch (const std::exception&) {
        // A failed run ends quietly with what it reached; the owner judges the result by Stress().
    }
}

void TMDS::run(const T2dMatrix& dissimilarities, std::int32_t dim, double tolerance,
               std::int32_t maxIterations) {
    configuration_.reset();
    iterations_ = 0;
    configuration_.emplace(dissimilarities.Rows(), dim);
    fillRandomStart();
    try {
        classicalStart(dissimilarities);
    } catch (const std::exception&) {
        // The random start is still in place: go on from it.
        if (OnError)
            OnError("Error");
    }
    RescaleConfiguration();
    iterate(dissimilarities, tolerance, maxIterations);
    RescaleConfiguration();
}

void TMDS::fillRandomStart() {
    T2dMatrix& x = *configuration_;
    random_.Seed(1234);
    for (std::int32_t r = 1; r <= x.Rows(); ++r)
        for (std::int32_t c = 1; c <= x.Cols(); ++c)
            x.Row(r)[c] = 10.0 * random_.Next() - 5.0;
}

// Torgerson's classical scaling: the leading eigenvectors of the double-centred -d²/2. They are not
// multiplied by the square roots of their eigenvalues; the rescaling that follows sets the scale.
void TMDS::classicalStart(const T2dMatrix& dissimilarities) {
    T2dMatrix& x = *configuration_;
    const std::int32_t n = dissimilarities.Rows();
    const std::int32_t dim = x.Cols();
    T2dMatrix centred(n, n);
    centred.Assign(dissimilarities);
    DoubleCenter(centred);
    THugeDoubleArray eigenvalues(dim);
    FindEigenvectors(centred, x, eigenvalues, StartTolerance, StartMaxIterations, dim);
    // A pair the solver did not produce, a null eigenvalue, or an eigenvector that came out as zeros (a
    // repeated root of the last 2 x 2 block) gives no direction: such a column starts random, or the map
    // would stay flat along it.
    for (std::int32_t c = 1; c <= dim; ++c) {
        if (eigenvalues.GetValue(c) != 0.0 && !ColumnIsZero(x, c))
            continue;
        for (std::int32_t r = 1; r <= n; ++r)
            x.Row(r)[c] = 10.0 * random_.Next();
    }
}

void TMDS::RescaleConfiguration() {
    if (!configuration_)
        return;
    T2dMatrix& x = *configuration_;
    for (std::int32_t c = 1; c <= x.Cols(); ++c) {
        double largest = 0.0;
        for (std::int32_t r = 1; r <= x.Rows(); ++r)
            if (std::fabs(x.Row(r)[c]) > largest)
                largest = std::fabs(x.Row(r)[c]);
        if (largest > 0.0) {
            const double factor = 10.0 / largest;
            for (std::int32_t r = 1; r <= x.Rows(); ++r)
                x.Row(r)[c] = x.Row(r)[c] * factor;
        }
    }
}

void TMDS::iterate(const T2dMatrix& dissimilarities, double tolerance, std::int32_t maxIterations) {
    T2dMatrix& configuration = *configuration_;
    const std::int32_t n = configuration.Rows();
    const std::int32_t dim = configuration.Cols();

    // The disparities are the dissimilarities themselves, with no transformation.
    T2dMatrix disparities(n, n);
    disparities.Assign(dissimilarities);
    Smacof smacof(disparities, dim);
    T2dMatrix coordinates(dim, n);
    T2dMatrix transformed(dim, n);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t c = 1; c <= dim; ++c)
            coordinates.Row(c)[i] = configuration.Row(i)[c];

    stress_ = smacof.Measure(coordinates);
    if (maxIterations <= 0)
        return;
    // Every Guttman transform reads every disparity, so a negative one stops the run before the first.
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t j = 1; j <= n; ++j)
            if (i != j && disparities.Row(i)[j] < 0.0)
                throw std::runtime_error("Negative DHat!");

    for (std::int32_t t = 1;; ++t) {
        smacof.GuttmanTransform(coordinates, transformed);
        std::swap(coordinates, transformed);
        for (std::int32_t i = 1; i <= n; ++i)
            for (std::int32_t c = 1; c <= dim; ++c)
                configuration.Row(i)[c] = coordinates.Row(c)[i];
        const double previousStress = stress_;
        stress_ = smacof.Measure(coordinates);
        iterations_ = t;
        if (OnProgress)
            OnProgress(t);
        if (t >= 2 && (t >= maxIterations || std::fabs(previousStress - stress_) < tolerance))
            break;
    }
}
