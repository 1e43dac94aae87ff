#include "MonotoneRegression.h"

#include <cassert>

MonotoneRegression::MonotoneRegression(std::int32_t capacity)
    : sums_(static_cast<std::size_t>(capacity)), sizes_(static_cast<std::size_t>(capacity)) {}

void MonotoneRegression::Fit(const double* values, double* fitted, std::int32_t count) {
    assert(count >= 0 && static_cast<std::size_t>(count) <= sums_.size());
    if (count == 0)
        return;
    double* sums = sums_.data();
    std::int32_t* sizes = sizes_.data();
    // The newest pool stays in registers; the older ones are stacked. Means are compared by cross
    // multiplication (sizes are positive), which keeps divisions out of the loop.
    std::int32_t pools = 0;
    double topSum = values[0];
    std::int32_t topSize = 1;
    for (std::int32_t k = 1; k < count; ++k) {
        const double value = values[k];
        if (value * topSize >= topSum) {
            sums[pools] = topSum;
            sizes[pools] = topSize;
            ++pools;
            topSum = value;
            topSize = 1;
            continue;
        }
        // The value is below the newest pool's mean: it joins it, and the pool then joins every older pool
        // whose mean exceeds its own. Equal means stay apart, which changes no fitted value.
        topSum += value;
        ++topSize;
        while (pools > 0 && sums[pools - 1] * topSize > topSum * sizes[pools - 1]) {
            --pools;
            topSum = sums[pools] + topSum;
            topSize = sizes[pools] + topSize;
        }
    }
    sums[pools] = topSum;
    sizes[pools] = topSize;
    ++pools;
    // Every value has been read: writing over them (fitted == values) is safe.
    std::int32_t position = 0;
    for (std::int32_t p = 0; p < pools; ++p) {
        const double mean = sums[p] / sizes[p];
        for (std::int32_t s = 0; s < sizes[p]; ++s)
            fitted[position++] = mean;
    }
}
