#include "MapNormalForm.h"

#include <cassert>
#include <cmath>
#include <cstddef>

namespace {

constexpr double OnAxis = 1e-12;

void centre(std::vector<double>& values) {
    double sum = 0.0;
    for (double value : values)
        sum += value;
    const double mean = sum / double(values.size());
    for (double& value : values)
        value -= mean;
}

// Flips the axis when the first coordinate off it is negative.
void pointAxis(std::vector<double>& values) {
    for (double value : values) {
        if (std::fabs(value) <= OnAxis)
            continue;
        if (value < 0.0)
            for (double& v : values)
                v = -v;
        return;
    }
}

} // namespace

void ToMapNormalForm(std::vector<double>& x, std::vector<double>& y) {
    assert(x.size() == y.size());
    const std::size_t n = x.size();
    if (n == 0)
        return;
    centre(x);
    centre(y);
    double xx = 0.0;
    double xy = 0.0;
    double yy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        xx += x[i] * x[i];
        xy += x[i] * y[i];
        yy += y[i] * y[i];
    }
    if (xx + yy == 0.0)
        return;
    // The major axis of the scatter [[xx, xy], [xy, yy]] makes the angle θ with the first axis,
    // tan 2θ = 2xy / (xx − yy).
    const double angle = 0.5 * std::atan2(2.0 * xy, xx - yy);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Mean squared distance from the centre, which the turn keeps.
    const double scale = 1.0 / std::sqrt((xx + yy) / double(n));
    for (std::size_t i = 0; i < n; ++i) {
        const double u = c * x[i] + s * y[i];
        const double v = -s * x[i] + c * y[i];
        x[i] = u * scale;
        y[i] = v * scale;
    }
    pointAxis(x);
    pointAxis(y);
}
