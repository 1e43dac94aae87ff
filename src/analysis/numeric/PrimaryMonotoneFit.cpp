#include "PrimaryMonotoneFit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Pairs per bucket, about: enough that the regression over buckets is short beside a pass over the pairs,
// few enough that sorting a bucket at a pool's edge costs little.
constexpr std::int32_t PairsPerBucket = 32;

constexpr double Infinity = std::numeric_limits<double>::infinity();

enum : unsigned char { Fetched = 1, Measured = 2, Sorted = 4 };

// The bits of a double, turned so that integers keep its order (of either sign, -0 beside +0); a value that
// is not a number comes last.
std::uint64_t orderKey(double value) {
    if (value != value)
        return ~std::uint64_t(0);
    if (value == 0.0)
        value = 0.0;
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits >> 63) ? ~bits : bits | (std::uint64_t(1) << 63);
}

// Stable, in place.
void insertionSort(PrimaryMonotoneFit::Keyed* begin, PrimaryMonotoneFit::Keyed* end) {
    for (PrimaryMonotoneFit::Keyed* k = begin + 1; k < end; ++k) {
        const PrimaryMonotoneFit::Keyed moving = *k;
        PrimaryMonotoneFit::Keyed* m = k;
        for (; m > begin && moving.key < (m - 1)->key; --m)
            *m = *(m - 1);
        *m = moving;
    }
}

} // namespace

PrimaryMonotoneFit::Layout::Layout(std::int32_t n, const std::int32_t* levels, std::int32_t maxLevel)
    : pairs_(n > 1 ? static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2 : 0), levelOf_(pairs_),
      pairsByLevel_(pairs_) {
    // Pairs are numbered in 32 bits: n up to 92,682, far beyond any study.
    assert(pairs_ <= std::numeric_limits<std::uint32_t>::max());
    std::vector<std::int32_t> sizes(static_cast<std::size_t>(std::max(maxLevel, 0)) + 1, 0);
    for (std::size_t p = 0; p < pairs_; ++p) {
        assert(levels[p] >= 0 && levels[p] <= maxLevel);
        ++sizes[static_cast<std::size_t>(levels[p])];
    }
    std::vector<std::int32_t> indexOf(sizes.size(), -1);
    levelStarts_.push_back(0);
    firstBuckets_.push_back(0);
    for (std::size_t l = 0; l < sizes.size(); ++l) {
        if (sizes[l] == 0)
            continue;
        indexOf[l] = static_cast<std::int32_t>(levelStarts_.size() - 1);
        levelStarts_.push_back(levelStarts_.back() + sizes[l]);
        firstBuckets_.push_back(firstBuckets_.back() + (sizes[l] + PairsPerBucket - 1) / PairsPerBucket);
    }
    std::vector<std::int32_t> next(levelStarts_.begin(), levelStarts_.end() - 1);
    for (std::size_t p = 0; p < pairs_; ++p) {
        const std::int32_t level = indexOf[static_cast<std::size_t>(levels[p])];
        levelOf_[p] = level;
        pairsByLevel_[static_cast<std::size_t>(next[static_cast<std::size_t>(level)]++)] =
            static_cast<std::uint32_t>(p);
    }
    levelOfBucket_.resize(static_cast<std::size_t>(firstBuckets_.back()));
    for (std::size_t l = 0; l + 1 < firstBuckets_.size(); ++l)
        std::fill(levelOfBucket_.begin() + firstBuckets_[l], levelOfBucket_.begin() + firstBuckets_[l + 1],
                  static_cast<std::int32_t>(l));
}

PrimaryMonotoneFit::PrimaryMonotoneFit(const Layout& layout)
    : layout_(layout), cuts_(layout.firstBuckets_.size() - 1), levels_(layout.firstBuckets_.size() - 1),
      bucketOf_(std::make_unique_for_overwrite<std::int32_t[]>(layout.pairs_)),
      elements_(std::make_unique_for_overwrite<std::uint32_t[]>(layout.pairs_)),
      values_(std::make_unique_for_overwrite<double[]>(layout.pairs_)),
      picked_(std::make_unique_for_overwrite<std::uint32_t[]>(layout.pairs_)) {
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        cuts_[l].firstBucket = layout.firstBuckets_[l];
        levels_[l].buckets = layout.firstBuckets_[l + 1] - layout.firstBuckets_[l];
    }
    const auto buckets = static_cast<std::size_t>(layout.firstBuckets_.back());
    tallies_.resize(buckets);
    starts_.resize(buckets);
    cursor_.resize(buckets);
    wanted_.resize(buckets);
    grouped_.resize(buckets);
    state_.resize(buckets);
    minima_.resize(buckets);
    maxima_.resize(buckets);
}

void PrimaryMonotoneFit::Fit(const double* distances, double moved) {
    distances_ = distances;
    const bool follow = known_ && moved >= 0.0 && moved < Infinity;
    if (follow) {
        for (std::size_t l = 0; l < levels_.size(); ++l)
            setRange(l, levels_[l].lowest - moved, levels_[l].highest + moved);
        foreseeWanted(moved);
    } else {
        measureRanges(distances);
        std::fill(wanted_.begin(), wanted_.end(), 1);
    }
    placeInBuckets(distances, follow);
    std::fill(grouped_.begin(), grouped_.end(), 0);
    std::fill(state_.begin(), state_.end(), 0);
    listed_ = 0;
    if (follow)
        groupWanted();
    else
        groupAll();
    regress();
    keepRanges();
    recordLooked();
    assignFits();
}

void PrimaryMonotoneFit::Fitted(const double* distances, double* fitted) const {
    for (std::size_t p = 0; p < layout_.pairs_; ++p) {
        const double fit = fits_[static_cast<std::size_t>(bucketOf_[p])];
        fitted[p] = fit == fit ? fit : distances[p];
    }
}

void PrimaryMonotoneFit::setRange(std::size_t l, double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high) || !(high >= low)) {
        low = 0.0;
        high = 0.0;
    }
    Cut& cut = cuts_[l];
    Level& level = levels_[l];
    const double range = high - low;
    cut.low = low;
    cut.scale = range > 0.0 ? level.buckets / range : 0.0;
    if (!std::isfinite(cut.scale))
        cut.scale = 0.0;
    cut.last = level.buckets - 1;
    level.width = cut.scale > 0.0 ? range / level.buckets : 0.0;
    // A distance's bucket number is off by far less than a millionth of a bucket.
    level.slack = 1e-6 * level.width + 1e-12 * std::max(std::fabs(low), std::fabs(high));
}

void PrimaryMonotoneFit::measureRanges(const double* distances) {
    std::vector<double> lowest(levels_.size(), Infinity);
    std::vector<double> highest(levels_.size(), -Infinity);
    for (std::size_t p = 0; p < layout_.pairs_; ++p) {
        const auto l = static_cast<std::size_t>(layout_.levelOf_[p]);
        lowest[l] = std::min(lowest[l], distances[p]);
        highest[l] = std::max(highest[l], distances[p]);
    }
    for (std::size_t l = 0; l < levels_.size(); ++l)
        setRange(l, lowest[l], highest[l]);
}

// The buckets that hold, or may hold now, the distances looked into at the last call, and a bucket more on
// each side (the means the regression compares with move as well); and each level's first and last.
void PrimaryMonotoneFit::foreseeWanted(double moved) {
    std::fill(wanted_.begin(), wanted_.end(), 0);
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        wanted_[static_cast<std::size_t>(cuts_[l].firstBucket)] = 1;
        wanted_[static_cast<std::size_t>(cuts_[l].firstBucket + levels_[l].buckets - 1)] = 1;
    }
    for (const Looked& looked : looked_) {
        const Cut& cut = cuts_[static_cast<std::size_t>(looked.level)];
        const double slack = levels_[static_cast<std::size_t>(looked.level)].slack;
        auto bucketNumber = [&cut](double d) {
            return static_cast<std::int32_t>(std::min(cut.last, std::max(0.0, (d - cut.low) * cut.scale)));
        };
        const auto last = static_cast<std::int32_t>(cut.last);
        const std::int32_t from =
            cut.firstBucket + std::max(0, bucketNumber(looked.lowest - moved - slack) - 1);
        const std::int32_t to =
            cut.firstBucket + std::min(last, bucketNumber(looked.highest + moved + slack) + 1);
        std::fill(wanted_.begin() + from, wanted_.begin() + to + 1, 1);
    }
}

// The pass over the pairs: each one's bucket, and each bucket's count and sum. With `pick`, the pairs of the
// wanted buckets are kept aside too.
void PrimaryMonotoneFit::placeInBuckets(const double* distances, bool pick) {
    std::fill(tallies_.begin(), tallies_.end(), Tally{0.0, 0});
    const Cut* cuts = cuts_.data();
    const std::int32_t* levelOf = layout_.levelOf_.data();
    std::int32_t* bucketOf = bucketOf_.get();
    Tally* tallies = tallies_.data();
    const unsigned char* wanted = wanted_.data();
    std::uint32_t* picked = picked_.get();
    std::size_t pickedCount = 0;
    for (std::size_t p = 0; p < layout_.pairs_; ++p) {
        const Cut& cut = cuts[levelOf[p]];
        const double d = distances[p];
        // In this order a distance that is not a number goes to the first bucket.
        const double t = std::min(cut.last, std::max(0.0, (d - cut.low) * cut.scale));
        const std::int32_t b = cut.firstBucket + static_cast<std::int32_t>(t);
        bucketOf[p] = b;
        tallies[b].sum += d;
        ++tallies[b].count;
        if (pick) {
            // Written always, kept when wanted: no branch to mispredict.
            picked[pickedCount] = static_cast<std::uint32_t>(p);
            pickedCount += wanted[b];
        }
    }
    pickedCount_ = pickedCount;
}

// The pairs picked while placing, bucket by bucket (in pair order within a bucket, as they came).
void PrimaryMonotoneFit::groupWanted() {
    for (std::size_t b = 0; b < wanted_.size(); ++b) {
        if (!wanted_[b])
            continue;
        starts_[b] = listed_;
        cursor_[b] = listed_;
        listed_ += tallies_[b].count;
        grouped_[b] = 1;
    }
    for (std::size_t k = 0; k < pickedCount_; ++k) {
        const std::uint32_t p = picked_[k];
        elements_[static_cast<std::size_t>(cursor_[static_cast<std::size_t>(bucketOf_[p])]++)] = p;
    }
}

// A bucket not foreseen: its level's buckets not listed yet, after those that are.
void PrimaryMonotoneFit::groupLevel(std::int32_t level) {
    const auto l = static_cast<std::size_t>(level);
    const std::int32_t first = layout_.firstBuckets_[l];
    const std::int32_t end = layout_.firstBuckets_[l + 1];
    for (std::int32_t b = first; b < end; ++b) {
        if (grouped_[static_cast<std::size_t>(b)])
            continue;
        starts_[static_cast<std::size_t>(b)] = listed_;
        cursor_[static_cast<std::size_t>(b)] = listed_;
        listed_ += countOf(b);
    }
    for (std::int32_t k = layout_.levelStarts_[l]; k < layout_.levelStarts_[l + 1]; ++k) {
        const std::uint32_t p = layout_.pairsByLevel_[static_cast<std::size_t>(k)];
        const auto b = static_cast<std::size_t>(bucketOf_[p]);
        if (!grouped_[b])
            elements_[static_cast<std::size_t>(cursor_[b]++)] = p;
    }
    std::fill(grouped_.begin() + first, grouped_.begin() + end, 1);
}

// Every bucket, with nothing foreseen.
void PrimaryMonotoneFit::groupAll() {
    for (std::size_t b = 0; b < grouped_.size(); ++b) {
        starts_[b] = listed_;
        cursor_[b] = listed_;
        listed_ += tallies_[b].count;
    }
    for (std::size_t p = 0; p < layout_.pairs_; ++p) {
        const auto b = static_cast<std::size_t>(bucketOf_[p]);
        elements_[static_cast<std::size_t>(cursor_[b]++)] = static_cast<std::uint32_t>(p);
    }
    std::fill(grouped_.begin(), grouped_.end(), 1);
}

double PrimaryMonotoneFit::valueAt(std::int32_t b, std::int32_t k) const {
    assert(state_[static_cast<std::size_t>(b)] & Fetched);
    return values_[static_cast<std::size_t>(starts_[static_cast<std::size_t>(b)] + k)];
}

// The first bucket of a level holds whatever lies below its range and the last whatever lies above: their
// outer bounds are open.
double PrimaryMonotoneFit::lowerBound(std::int32_t b) const {
    const auto l = static_cast<std::size_t>(levelOf(b));
    const std::int32_t k = b - cuts_[l].firstBucket;
    return k == 0 ? -Infinity : cuts_[l].low + k * levels_[l].width - levels_[l].slack;
}

double PrimaryMonotoneFit::upperBound(std::int32_t b) const {
    const auto l = static_cast<std::size_t>(levelOf(b));
    const std::int32_t k = b - cuts_[l].firstBucket;
    return k + 1 == levels_[l].buckets ? Infinity
                                       : cuts_[l].low + (k + 1) * levels_[l].width + levels_[l].slack;
}

// The bucket's distances beside its pairs, read once from the pair-order array rather than at every turn.
void PrimaryMonotoneFit::fetchValues(std::int32_t b) {
    const auto bucket = static_cast<std::size_t>(b);
    if (state_[bucket] & Fetched)
        return;
    if (!grouped_[bucket])
        groupLevel(levelOf(b));
    const auto start = static_cast<std::size_t>(starts_[bucket]);
    for (std::size_t k = start; k < start + static_cast<std::size_t>(countOf(b)); ++k)
        values_[k] = distances_[elements_[k]];
    state_[bucket] |= Fetched;
}

void PrimaryMonotoneFit::measureBucket(std::int32_t b) {
    fetchValues(b);
    double lowest = Infinity;
    double highest = -Infinity;
    for (std::int32_t k = 0; k < countOf(b); ++k) {
        lowest = std::min(lowest, valueAt(b, k));
        highest = std::max(highest, valueAt(b, k));
    }
    minima_[static_cast<std::size_t>(b)] = lowest;
    maxima_[static_cast<std::size_t>(b)] = highest;
    state_[static_cast<std::size_t>(b)] |= Measured;
}

double PrimaryMonotoneFit::exactMin(std::int32_t b) {
    if (!(state_[static_cast<std::size_t>(b)] & Measured))
        measureBucket(b);
    return minima_[static_cast<std::size_t>(b)];
}

double PrimaryMonotoneFit::exactMax(std::int32_t b) {
    if (!(state_[static_cast<std::size_t>(b)] & Measured))
        measureBucket(b);
    return maxima_[static_cast<std::size_t>(b)];
}

// By distance, then by pair number: the order the regression reads. A bucket lists its pairs in pair order,
// so a stable sort by distance alone gives it.
void PrimaryMonotoneFit::sortBucket(std::int32_t b) {
    const auto bucket = static_cast<std::size_t>(b);
    if (state_[bucket] & Sorted)
        return;
    fetchValues(b);
    const auto start = static_cast<std::size_t>(starts_[bucket]);
    const auto count = static_cast<std::size_t>(countOf(b));
    scratch_.resize(2 * count);
    Keyed* keyed = scratch_.data();
    std::uint64_t lowest = ~std::uint64_t(0);
    std::uint64_t highest = 0;
    for (std::size_t k = 0; k < count; ++k) {
        keyed[k] = Keyed{orderKey(values_[start + k]), elements_[start + k]};
        lowest = std::min(lowest, keyed[k].key);
        highest = std::max(highest, keyed[k].key);
    }
    if (count > 24 && highest > lowest) {
        // Spread over as many parts of the range of keys as there are pairs, keeping their order, then sort
        // within each part: as much work as pairs, about, however the distances lie.
        Keyed* spread = keyed + count;
        const double scale = double(count) / (double(highest - lowest) * (1.0 + 1e-9));
        auto part = [&](const Keyed& k) {
            return std::min(count - 1, static_cast<std::size_t>(double(k.key - lowest) * scale));
        };
        partStarts_.assign(count + 1, 0);
        for (std::size_t k = 0; k < count; ++k)
            ++partStarts_[part(keyed[k]) + 1];
        for (std::size_t p = 1; p <= count; ++p)
            partStarts_[p] += partStarts_[p - 1];
        for (std::size_t k = 0; k < count; ++k)
            spread[partStarts_[part(keyed[k])]++] = keyed[k];
        keyed = spread;
    }
    insertionSort(keyed, keyed + count);
    for (std::size_t k = 0; k < count; ++k) {
        elements_[start + k] = keyed[k].pair;
        values_[start + k] = distances_[keyed[k].pair];
    }
    minima_[bucket] = valueAt(b, 0);
    maxima_[bucket] = valueAt(b, countOf(b) - 1);
    state_[bucket] |= Measured | Sorted;
}

double PrimaryMonotoneFit::runMax(const Step& run) {
    return (state_[static_cast<std::size_t>(run.bucket)] & Sorted) ? valueAt(run.bucket, run.end - 1)
                                                                   : exactMax(run.bucket);
}

double PrimaryMonotoneFit::stepSum(const Step& step) const {
    if (step.count > 0)
        return step.sum;
    if (!(state_[static_cast<std::size_t>(step.bucket)] & Sorted))
        return sumOf(step.bucket);
    double sum = 0.0;
    for (std::int32_t k = step.begin; k < step.end; ++k)
        sum += valueAt(step.bucket, k);
    return sum;
}

std::int64_t PrimaryMonotoneFit::stepCount(const Step& step) const {
    return step.count > 0 ? step.count : step.end - step.begin;
}

// What the step's values do not go below: its mean for a pool.
double PrimaryMonotoneFit::stepLow(const Step& step) const {
    if (step.count > 0)
        return step.sum / step.count;
    return (state_[static_cast<std::size_t>(step.bucket)] & Sorted) ? valueAt(step.bucket, step.begin)
                                                                    : lowerBound(step.bucket);
}

void PrimaryMonotoneFit::regress() {
    steps_.clear();
    const auto buckets = static_cast<std::int32_t>(tallies_.size());
    for (std::int32_t b = 0; b < buckets;) {
        if (countOf(b) == 0) {
            ++b;
            continue;
        }
        if (!steps_.empty() && steps_.back().count == 0 && levelOf(steps_.back().bucket) != levelOf(b)) {
            const std::int32_t next = takeInAtOnce(b);
            if (next > b) {
                b = next;
                continue;
            }
        }
        pushBucket(b);
        ++b;
    }
}

// A new level begins below the run on top: a pool may form across the two levels. Started from the new
// level's first pair, it would grow a pair at a time, sorting every bucket its mean passes on the way. So its
// mean is found roughly first, over whole buckets and steps taken as their means; then the steps on top and
// the buckets of the new level that lie clearly on their side of that mean go into one pool at once, when
// they may: when each value taken from below lies above the pool's mean and each value taken from the new
// level below it, every point of the cumulative sums between the pool's ends lies above its chord, so the
// regression pools them all. The edges go the ordinary way. Returns the first bucket not taken, `first` when
// none was.
std::int32_t PrimaryMonotoneFit::takeInAtOnce(std::int32_t first) {
    const auto level = static_cast<std::size_t>(levelOf(first));
    const std::int32_t levelEnd = layout_.firstBuckets_[level + 1];
    double sum = sumOf(first);
    std::int64_t count = countOf(first);
    std::size_t below = steps_.size();
    std::int32_t next = first + 1;
    for (;;) {
        const double mean = sum / count;
        if (below > 0) {
            const Step& step = steps_[below - 1];
            if (stepSum(step) / stepCount(step) > mean) {
                sum += stepSum(step);
                count += stepCount(step);
                --below;
                continue;
            }
        }
        while (next < levelEnd && countOf(next) == 0)
            ++next;
        if (next < levelEnd && sumOf(next) / countOf(next) < mean) {
            sum += sumOf(next);
            count += countOf(next);
            ++next;
            continue;
        }
        break;
    }
    const double rough = sum / count;
    double margin =
        levels_[level].width + levels_[static_cast<std::size_t>(levelOf(steps_.back().bucket))].width;
    for (int attempt = 0; attempt < 3; ++attempt, margin *= 4.0) {
        double poolSum = 0.0;
        std::int64_t poolCount = 0;
        std::size_t from = steps_.size();
        double lowestTaken = Infinity;
        while (from > 0 && stepLow(steps_[from - 1]) > rough + margin) {
            --from;
            lowestTaken = std::min(lowestTaken, stepLow(steps_[from]));
        }
        for (std::size_t s = from; s < steps_.size(); ++s) {
            poolSum += stepSum(steps_[s]);
            poolCount += stepCount(steps_[s]);
        }
        std::int32_t end = first;
        double highestTaken = -Infinity;
        while (end < levelEnd && (countOf(end) == 0 || upperBound(end) < rough - margin)) {
            if (countOf(end) > 0) {
                poolSum += sumOf(end);
                poolCount += countOf(end);
                highestTaken = upperBound(end);
            }
            ++end;
        }
        if (from == steps_.size() || end == first)
            return first; // a wider margin would take less still
        const double mean = poolSum / poolCount;
        if (!(lowestTaken > mean && highestTaken < mean))
            continue;
        const Step pool{poolSum, poolCount, steps_[from].bucket, steps_[from].begin, 0};
        steps_.resize(from);
        steps_.push_back(pool);
        resolve();
        return end;
    }
    return first;
}

// The next bucket in order: its pairs fit themselves if none lies below the last step, join the last pool
// whole if all lie below what it becomes with them, and go in one at a time, sorted, otherwise.
void PrimaryMonotoneFit::pushBucket(std::int32_t b) {
    const std::int32_t count = countOf(b);
    const Step run{0.0, 0, b, 0, count};
    if (steps_.empty()) {
        steps_.push_back(run);
        return;
    }
    Step& top = steps_.back();
    if (top.count == 0 && levelOf(top.bucket) == levelOf(b)) {
        // A bucket's distances all lie at or above those of the buckets before it in its level.
        steps_.push_back(run);
        return;
    }
    if (top.count > 0) {
        const double mean = top.sum / top.count;
        const double merged = (top.sum + sumOf(b)) / (top.count + count);
        if (lowerBound(b) >= mean || (upperBound(b) >= merged && exactMin(b) >= mean)) {
            steps_.push_back(run);
            return;
        }
        if (upperBound(b) < merged || exactMax(b) < merged) {
            // Each pair, in order, lies below the pool's mean as it stands: all join.
            top.sum += sumOf(b);
            top.count += count;
            resolve();
            return;
        }
    } else {
        const double last = runMax(top);
        if (lowerBound(b) >= last || exactMin(b) >= last) {
            steps_.push_back(run);
            return;
        }
    }
    sortBucket(b);
    for (std::int32_t k = 0; k < count; ++k)
        pushElement(b, k);
}

void PrimaryMonotoneFit::pushElement(std::int32_t b, std::int32_t k) {
    const double v = valueAt(b, k);
    if (!steps_.empty()) {
        Step& top = steps_.back();
        if (top.count == 0 && top.bucket == b && top.end == k) {
            top.end = k + 1;
            return;
        }
        const double last = top.count > 0 ? top.sum / top.count : runMax(top);
        if (!(v >= last)) {
            steps_.push_back(Step{v, 1, b, k, k + 1});
            resolve();
            return;
        }
    }
    steps_.push_back(Step{0.0, 0, b, k, k + 1});
}

// The last step is a pool: it takes in the steps before it while they lie above its mean, a run's pairs from
// the highest down (all at once when even the lowest lies above the mean the pool takes with them).
void PrimaryMonotoneFit::resolve() {
    while (steps_.size() >= 2) {
        Step& top = steps_.back();
        Step& below = steps_[steps_.size() - 2];
        const double mean = top.sum / top.count;
        if (below.count > 0) {
            if (!(below.sum / below.count > mean))
                return;
            below.sum += top.sum;
            below.count += top.count;
            steps_.pop_back();
            continue;
        }
        const std::int32_t b = below.bucket;
        if (!(state_[static_cast<std::size_t>(b)] & Sorted)) {
            if (upperBound(b) <= mean)
                return;
            const double merged = (top.sum + sumOf(b)) / (top.count + countOf(b));
            if (lowerBound(b) > merged || (exactMax(b) > mean && exactMin(b) > merged)) {
                top.sum += sumOf(b);
                top.count += countOf(b);
                top.bucket = b;
                top.begin = 0;
                below = top;
                steps_.pop_back();
                continue;
            }
            if (exactMax(b) <= mean)
                return;
            sortBucket(b);
        }
        std::int32_t end = below.end;
        if (!(valueAt(b, end - 1) > mean))
            return;
        while (end > below.begin && valueAt(b, end - 1) > top.sum / top.count) {
            top.sum += valueAt(b, end - 1);
            ++top.count;
            --end;
        }
        top.bucket = b;
        top.begin = end;
        if (end > below.begin) {
            below.end = end;
            return;
        }
        below = top;
        steps_.pop_back();
    }
}

// What bounds this call's distances, level by level, for the next.
void PrimaryMonotoneFit::keepRanges() {
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        std::int32_t first = cuts_[l].firstBucket;
        std::int32_t last = first + levels_[l].buckets - 1;
        while (first < last && countOf(first) == 0)
            ++first;
        while (last > first && countOf(last) == 0)
            --last;
        levels_[l].lowest = exactMin(first);
        levels_[l].highest = exactMax(last);
    }
    known_ = true;
}

// The ranges of the distances of the buckets looked into, for the next call to foresee.
void PrimaryMonotoneFit::recordLooked() {
    looked_.clear();
    const auto buckets = static_cast<std::int32_t>(tallies_.size());
    for (std::int32_t b = 0; b < buckets; ++b) {
        if (!(state_[static_cast<std::size_t>(b)] & Fetched) || countOf(b) == 0)
            continue;
        const std::int32_t level = levelOf(b);
        if (!looked_.empty() && looked_.back().level == level && looked_.back().lastBucket + 1 == b) {
            looked_.back().highest = std::max(looked_.back().highest, exactMax(b));
            looked_.back().lastBucket = b;
        } else {
            looked_.push_back(Looked{level, b, exactMin(b), exactMax(b)});
        }
    }
}

// The pools that reach over more than one bucket (a pool within one bucket holds pairs of one level and one
// distance, which fit themselves) give their mean to the buckets they hold whole; the pairs of a bucket they
// hold in part take the pool's own place.
void PrimaryMonotoneFit::assignFits() {
    const auto buckets = static_cast<std::int32_t>(tallies_.size());
    fits_.assign(static_cast<std::size_t>(buckets) + steps_.size(), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t s = 0; s < steps_.size(); ++s) {
        const Step& step = steps_[s];
        const std::int32_t endBucket = s + 1 < steps_.size() ? steps_[s + 1].bucket : buckets;
        const std::int32_t endBegin = s + 1 < steps_.size() ? steps_[s + 1].begin : 0;
        if (step.count == 0 || endBucket == step.bucket)
            continue;
        const double mean = step.sum / step.count;
        const auto own = static_cast<std::int32_t>(static_cast<std::size_t>(buckets) + s);
        fits_[static_cast<std::size_t>(own)] = mean;
        std::int32_t b = step.bucket;
        if (step.begin > 0) {
            for (std::int32_t k = step.begin; k < countOf(b); ++k)
                bucketOf_[elements_[static_cast<std::size_t>(starts_[static_cast<std::size_t>(b)] + k)]] =
                    own;
            ++b;
        }
        for (; b < endBucket; ++b)
            fits_[static_cast<std::size_t>(b)] = mean;
        if (endBucket < buckets)
            for (std::int32_t k = 0; k < endBegin; ++k)
                bucketOf_[elements_[static_cast<std::size_t>(starts_[static_cast<std::size_t>(endBucket)] +
                                                             k)]] = own;
    }
}
