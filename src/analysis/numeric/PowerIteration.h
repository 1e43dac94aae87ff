#pragma once

#include "HugeArrays.h"
#include "T2dMatrix.h"

#include <cstdint>

// Below this magnitude an eigenvalue estimate, a pivot or a denominator of the eigen solver counts as zero.
inline constexpr double EigenZero = 1e-15;

// The component of v[1..m] of largest magnitude, scanning from m down to 1 and moving only on a strictly
// larger magnitude, so that the highest position wins a tie. The value is returned with its sign.
double LargestComponentFromTop(const double* v, std::int32_t m);

// Power iteration on the top-left m x m block of a matrix stored by columns (columns.Row(j)[i] is element
// (i, j)), from the all-ones vector, with Aitken's delta-squared extrapolation at every third step. Its
// vectors are made once, for the largest block, and reused by every run: nothing is allocated while it
// iterates.
class PowerIteration {
  public:
    struct Result {
        double eigenvalue;
        // The cap was reached, even if the last step met the tolerance.
        bool failed;
    };

    explicit PowerIteration(std::int32_t n);

    Result Run(const T2dMatrix& columns, std::int32_t m, double tolerance, std::int32_t maxIterations);
    // The eigenvector estimate of the last run, Vector()[1..m], as a rule scaled so that its largest
    // component is 1.
    const double* Vector() const { return v_.Values(); }

  private:
    void extrapolate(std::int32_t m);

    THugeDoubleArray start_;
    THugeDoubleArray v_;
    THugeDoubleArray w_;
    THugeDoubleArray history_[3];
};
