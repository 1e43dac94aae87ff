#include "PrimaryTieOrder.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

using Entry = PrimaryTieOrder::Entry;

// A function object rather than a function, so that std::sort and the loops below inline it. (i, j) in
// lexicographic order is the order of the pair numbers.
struct ComesBefore {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.i < b.i || (a.i == b.i && a.j < b.j);
    }
};
constexpr ComesBefore comesBefore;

// Moves an insertion sort may make per entry before it gives way: an order that needs more was not nearly
// sorted, and the bucket pass costs about that much.
constexpr std::int64_t ShiftsPerEntry = 2;
// Buckets that need more than this per entry were not nearly sorted either (many equal distances).
constexpr std::int64_t ShiftsPerBucketEntry = 8;
// How often, in updates, a crowded level tries insertion again.
constexpr std::int64_t RetryEvery = 8;

// Insertion sort of [begin, end) within `budget` moves. False when the budget ran out; the range then
// holds the same entries, partly sorted.
bool insertionSort(Entry* begin, Entry* end, std::int64_t budget) {
    std::int64_t shifts = 0;
    for (Entry* k = begin + 1; k < end; ++k) {
        if (!comesBefore(*k, *(k - 1)))
            continue;
        const Entry moving = *k;
        Entry* m = k;
        do {
            *m = *(m - 1);
            --m;
        } while (m > begin && comesBefore(moving, *(m - 1)));
        *m = moving;
        shifts += k - m;
        if (shifts > budget)
            return false;
    }
    return true;
}

} // namespace

PrimaryTieOrder::PrimaryTieOrder(std::int32_t n, const std::int32_t* levels, std::int32_t maxLevel)
    : levelStarts_(static_cast<std::size_t>(maxLevel) + 2, 0),
      crowded_(static_cast<std::size_t>(maxLevel) + 1, 0) {
    const std::size_t count = n > 1 ? static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2 : 0;
    entries_.resize(count);
    for (std::size_t p = 0; p < count; ++p) {
        assert(levels[p] >= 0 && levels[p] <= maxLevel);
        ++levelStarts_[static_cast<std::size_t>(levels[p]) + 1];
    }
    std::int32_t largest = 0;
    for (std::size_t l = 1; l < levelStarts_.size(); ++l) {
        largest = std::max(largest, levelStarts_[l]);
        levelStarts_[l] += levelStarts_[l - 1];
    }
    std::vector<std::int32_t> next(levelStarts_.begin(), levelStarts_.end() - 1);
    // Pairs in increasing number within a level: the order of equal distances from the start.
    std::size_t p = 0;
    for (std::int32_t i = 1; i < n; ++i)
        for (std::int32_t j = 0; j < i; ++j, ++p)
            entries_[static_cast<std::size_t>(next[static_cast<std::size_t>(levels[p])]++)] =
                Entry{0.0, i, j};
    scratch_.resize(static_cast<std::size_t>(largest));
    bucketOf_.resize(static_cast<std::size_t>(largest));
    bucketStarts_.resize(static_cast<std::size_t>(largest) + 1);
}

void PrimaryTieOrder::Update(const double* x, const double* y) {
    ++updates_;
    for (std::size_t l = 0; l + 1 < levelStarts_.size(); ++l) {
        Entry* begin = entries_.data() + levelStarts_[l];
        Entry* end = entries_.data() + levelStarts_[l + 1];
        if (begin == end)
            continue;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = 0.0;
        for (Entry* e = begin; e < end; ++e) {
            // As the scaling measures distances, to the last bit.
            const double dx = x[e->j] - x[e->i];
            const double dy = y[e->j] - y[e->i];
            e->distance = std::sqrt(dx * dx + dy * dy);
            lowest = std::min(lowest, e->distance);
            highest = std::max(highest, e->distance);
        }
        const bool tryInsertion = !crowded_[l] || updates_ % RetryEvery == 0;
        if (tryInsertion && insertionSort(begin, end, ShiftsPerEntry * (end - begin))) {
            crowded_[l] = 0;
        } else {
            crowded_[l] = 1;
            bucketSort(begin, end, lowest, highest);
        }
    }
}

// One bucket per entry over [lowest, highest], filled in the order the entries have, then all put back by
// insertion. The bucket number never decreases as the distance grows, so an entry never moves back past the
// start of its bucket: the insertion only orders each bucket within itself, and the entries come nearly
// sorted into each bucket, in the order they had.
void PrimaryTieOrder::bucketSort(Entry* begin, Entry* end, double lowest, double highest) {
    const std::size_t count = static_cast<std::size_t>(end - begin);
    const double scale = double(count) / (highest - lowest);
    if (!(highest > lowest) || !std::isfinite(scale)) {
        std::sort(begin, end, comesBefore);
        return;
    }
    std::int32_t* bucketOf = bucketOf_.data();
    std::int32_t* starts = bucketStarts_.data();
    std::fill_n(starts, count + 1, 0);
    const auto last = static_cast<std::int32_t>(count - 1);
    for (std::size_t k = 0; k < count; ++k) {
        const auto bucket = std::min(static_cast<std::int32_t>((begin[k].distance - lowest) * scale), last);
        bucketOf[k] = bucket;
        ++starts[bucket + 1];
    }
    for (std::size_t b = 1; b <= count; ++b)
        starts[b] += starts[b - 1];
    Entry* scratch = scratch_.data();
    for (std::size_t k = 0; k < count; ++k)
        scratch[starts[bucketOf[k]]++] = begin[k];
    const std::int64_t budget = ShiftsPerBucketEntry * static_cast<std::int64_t>(count);
    std::int64_t shifts = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const Entry moving = scratch[k];
        Entry* m = begin + k;
        while (m > begin && comesBefore(moving, *(m - 1))) {
            *m = *(m - 1);
            --m;
        }
        *m = moving;
        shifts += begin + k - m;
        if (shifts > budget) {
            // Many equal distances in one bucket: the rest goes back as it is, then a full sort.
            std::copy(scratch + k + 1, scratch + count, begin + k + 1);
            std::sort(begin, end, comesBefore);
            return;
        }
    }
}
