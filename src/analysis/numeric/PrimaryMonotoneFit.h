#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The monotone regression of distances on dissimilarity levels under the primary approach to ties: the
// least-squares non-decreasing fit (unit weights) along the order of the pairs by level and, within a level,
// by distance (by pair number on equal distances).
//
// Within a level that order is increasing, so the regression pools pairs only across levels: a level's lowest
// pairs may join a pool with the levels below, its highest a pool with the levels above, and the pairs
// between fit themselves. Where a pair lies inside a pool or among the pairs that fit themselves, its place
// among its level's pairs does not change the fit; only around a pool's edges does it. So the levels are not
// sorted: each level's range of distances is cut into buckets of a few dozen pairs, counted and summed in one
// pass over the pairs, and the regression runs over whole buckets, sorting one only where a pool's edge falls
// inside it. Each decision compares exact values (a bucket's bounds settle it when they can, its pairs when
// they cannot), so the fit is the one the sorted order gives, but for the rounding of the sums.
//
// From one call to the next the cuts follow the distances: given how far any distance may have moved, a
// level's range is known without measuring it (a distance outside it would only land in the level's first or
// last bucket, whose outer bounds are open). And only the pairs of the buckets the regression is foreseen to
// look into, those around where it looked the last time, are listed bucket by bucket. The fit depends on the
// previous call through the order of its sums alone, in the last places.
class PrimaryMonotoneFit {
  public:
    // How the pairs fall into levels and each level into buckets: the same for every fit against one set of
    // dissimilarities, so made once and read by the runs side by side.
    class Layout {
      public:
        // `levels`: one per pair of the n objects, in pair order (pair i(i − 1)/2 + j for j < i),
        // 0..maxLevel.
        Layout(std::int32_t n, const std::int32_t* levels, std::int32_t maxLevel);

      private:
        friend class PrimaryMonotoneFit;
        std::size_t pairs_;
        std::vector<std::int32_t> levelOf_;       // per pair: its level among the levels that hold pairs
        std::vector<std::uint32_t> pairsByLevel_; // the pairs level by level, in pair order within each
        std::vector<std::int32_t> levelStarts_;   // level l's from pairsByLevel_[levelStarts_[l]]
        std::vector<std::int32_t> firstBuckets_;  // per level, then the number of buckets
        std::vector<std::int32_t> levelOfBucket_;
    };

    // The layout must outlive the fit.
    explicit PrimaryMonotoneFit(const Layout& layout);

    // Fits the distances, one per pair in pair order (read during the call only). `moved`: no distance moved
    // by more since the previous call; +infinity (or anything not a number of 0 or more) when that is not
    // known, as on the first call.
    void Fit(const double* distances, double moved);

    // What the last Fit found: pair p's fit is Fits()[FitOf()[p]], the mean of its pool, or its own distance
    // where that is not a number.
    const std::int32_t* FitOf() const { return bucketOf_.get(); }
    const double* Fits() const { return fits_.data(); }

    // The fit of every pair, from what the last Fit found and the distances it fitted.
    void Fitted(const double* distances, double* fitted) const;

    // A pair of the sort a bucket's pairs are put in.
    struct Keyed {
        std::uint64_t key; // the distance's bits, in an order integers keep
        std::uint32_t pair;
    };

  private:
    // How a level's range is cut: bucket min(last, max(0, (d − low) × scale)) from firstBucket on.
    struct Cut {
        double low;
        double scale; // buckets per unit of distance; 0 when the range is a point
        double last;
        std::int32_t firstBucket;
    };
    struct Level {
        std::int32_t buckets;
        double width; // of a bucket
        double slack; // taken off and added to a bucket's bounds for the rounding of its number
        double lowest;
        double highest; // of the level's distances at the last call
    };
    struct Tally {
        double sum;
        std::int32_t count;
    };
    // A step of the regression: a pool (count > 0) or a run of pairs that fit themselves (count == 0), which
    // lies within one bucket, from `begin` to `end` in its order (the whole bucket when it is not sorted).
    // A pool starts at element `begin` of `bucket` and reaches to where the next step starts.
    struct Step {
        double sum;
        std::int64_t count;
        std::int32_t bucket;
        std::int32_t begin;
        std::int32_t end;
    };
    // Per run of neighbouring buckets of a level looked into at the last call: the range of its distances.
    struct Looked {
        std::int32_t level;
        std::int32_t lastBucket;
        double lowest;
        double highest;
    };

    void setRange(std::size_t level, double low, double high);
    void measureRanges(const double* distances);
    void foreseeWanted(double moved);
    void placeInBuckets(const double* distances, bool pick);
    void groupWanted();
    void groupLevel(std::int32_t level);
    void groupAll();
    void regress();
    std::int32_t takeInAtOnce(std::int32_t first);
    void pushBucket(std::int32_t b);
    void pushElement(std::int32_t b, std::int32_t k);
    void resolve();
    void keepRanges();
    void recordLooked();
    void assignFits();

    std::int32_t countOf(std::int32_t b) const { return tallies_[static_cast<std::size_t>(b)].count; }
    double sumOf(std::int32_t b) const { return tallies_[static_cast<std::size_t>(b)].sum; }
    std::int32_t levelOf(std::int32_t b) const { return layout_.levelOfBucket_[static_cast<std::size_t>(b)]; }
    double valueAt(std::int32_t b, std::int32_t k) const;
    double lowerBound(std::int32_t b) const;
    double upperBound(std::int32_t b) const;
    void fetchValues(std::int32_t b);
    void measureBucket(std::int32_t b);
    void sortBucket(std::int32_t b);
    double exactMin(std::int32_t b);
    double exactMax(std::int32_t b);
    double runMax(const Step& run);
    double stepSum(const Step& step) const;
    std::int64_t stepCount(const Step& step) const;
    double stepLow(const Step& step) const;

    const Layout& layout_;
    std::vector<Cut> cuts_;
    std::vector<Level> levels_;
    bool known_ = false; // levels_'s lowest and highest bound the last call's distances

    const double* distances_ = nullptr;
    // Per pair, written in full at every call (so not cleared when made): its bucket, and after the
    // regression where its fit is.
    std::unique_ptr<std::int32_t[]> bucketOf_;
    std::vector<Tally> tallies_; // per bucket
    // The pairs of the buckets listed, bucket by bucket, and beside them their distances once fetched;
    // elements_[starts_[b]] on for bucket b. Written only where needed.
    std::unique_ptr<std::uint32_t[]> elements_;
    std::unique_ptr<double[]> values_;
    std::vector<std::int32_t> starts_;
    std::vector<std::int32_t> cursor_;
    std::vector<unsigned char> wanted_;       // per bucket: foreseen to be looked into
    std::vector<unsigned char> grouped_;      // per bucket: its pairs are listed
    std::int32_t listed_ = 0;                 // places of elements_ taken
    std::unique_ptr<std::uint32_t[]> picked_; // the pairs of the wanted buckets, in pair order
    std::size_t pickedCount_ = 0;
    std::vector<Looked> looked_;
    std::vector<unsigned char> state_; // per bucket: Fetched, Measured, Sorted
    std::vector<double> minima_;
    std::vector<double> maxima_;
    std::vector<Keyed> scratch_;
    std::vector<std::size_t> partStarts_;
    std::vector<Step> steps_;
    // Per bucket, then per step for the pairs of a bucket only part of which a pool holds (their FitOf is the
    // number of buckets plus the step's).
    std::vector<double> fits_;
};
