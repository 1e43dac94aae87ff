/*
 * Settles a stored pair of bounds into a valid range, the maximum first: (7, 3) gives maximum 3,
 * minimum 2.
 */
#include "RatingRange.h"

#include <algorithm>

RatingRange SettledRatingRange(long long minimum, long long maximum) {
    RatingRange range;
    range.maximum =
        static_cast<int>(std::clamp<long long>(maximum, -kRatingBoundLimit + 1, kRatingBoundLimit));
    range.minimum = static_cast<int>(std::clamp<long long>(minimum, -kRatingBoundLimit, range.maximum - 1));
    return range;
}
