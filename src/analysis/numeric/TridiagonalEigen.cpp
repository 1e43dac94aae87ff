#include "TridiagonalEigen.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr int MaxSweepsPerValue = 60;

} // namespace

bool TridiagonalEigen(std::vector<double>& diagonal, std::vector<double> offDiagonal, double* rows,
                      std::int32_t rowCount) {
    const std::size_t m = diagonal.size();
    if (m == 0)
        return true;
    double* d = diagonal.data();
    // e[k] couples k and k + 1; e[m - 1] is a sentinel 0.
    offDiagonal.resize(m, 0.0);
    offDiagonal[m - 1] = 0.0;
    double* e = offDiagonal.data();
    const double epsilon = std::numeric_limits<double>::epsilon();
    for (std::size_t l = 0; l < m; ++l) {
        int sweeps = 0;
        for (;;) {
            // The first negligible coupling at or after l splits off the block l..split.
            std::size_t split = l;
            for (; split + 1 < m; ++split)
                if (std::fabs(e[split]) <= epsilon * (std::fabs(d[split]) + std::fabs(d[split + 1])))
                    break;
            if (split == l)
                break;
            if (++sweeps > MaxSweepsPerValue)
                return false;
            // Wilkinson's shift from the leading 2 × 2 block, then a chase of the bulge from the bottom.
            double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
            double r = std::hypot(g, 1.0);
            g = d[split] - d[l] + e[l] / (g + std::copysign(r, g));
            double s = 1.0;
            double c = 1.0;
            double p = 0.0;
            bool underflow = false;
            for (std::size_t i = split; i-- > l;) {
                const double f = s * e[i];
                const double b = c * e[i];
                r = std::hypot(f, g);
                e[i + 1] = r;
                if (r == 0.0) {
                    // The rotation vanished: the block splits here; start again with it.
                    d[i + 1] -= p;
                    e[split] = 0.0;
                    underflow = true;
                    break;
                }
                s = f / r;
                c = g / r;
                g = d[i + 1] - p;
                r = (d[i] - g) * s + 2.0 * c * b;
                p = s * r;
                d[i + 1] = g + p;
                g = c * r - b;
                for (std::int32_t row = 0; row < rowCount; ++row) {
                    double* z = rows + static_cast<std::size_t>(row) * m;
                    const double next = z[i + 1];
                    z[i + 1] = s * z[i] + c * next;
                    z[i] = c * z[i] - s * next;
                }
            }
            if (underflow)
                continue;
            d[l] -= p;
            e[l] = g;
            e[split] = 0.0;
        }
    }
    return true;
}
