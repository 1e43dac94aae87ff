#pragma once

#include <cstdint>
#include <vector>

// The pairs of a two-dimensional configuration in the order the monotone regression reads them, under the
// primary approach to ties (pairs of equal dissimilarity may take any order): by dissimilarity level, and
// within a level by their current distance. Equal distances go by pair number, so that the order is a
// function of the distances alone, however it was reached.
//
// Each entry carries its two objects and measures its own distance: the configuration (two short arrays)
// stays in the fastest cache while the entries are read in turn, where a table of distances in pair order,
// read in this order, would be read all over.
//
// The levels are few (a count of sorts) and the pairs many: the order by level is a counting sort made once.
// Between two iterations the distances move little, so each level is sorted again from the order it had, by
// insertion. Where a level's distances lie so close together that even small moves cross many of them (large
// levels, and the first iterations of a run), the insertion sort gives way to a bucket pass over the level's
// range of distances, whose cost does not grow with the disorder; such a level tries insertion again now and
// then.
class PrimaryTieOrder {
  public:
    struct Entry {
        double distance;
        std::int32_t i; // the pair (i, j), j < i, objects from 0: pair number i(i − 1)/2 + j
        std::int32_t j;
    };

    // `levels`: one per pair of the n objects, in pair order, from 0 to maxLevel.
    PrimaryTieOrder(std::int32_t n, const std::int32_t* levels, std::int32_t maxLevel);

    // Measures every pair's distance in the configuration (x, y) and sorts every level again.
    void Update(const double* x, const double* y);

    // The pairs in order, each with the distance last measured.
    const std::vector<Entry>& Entries() const { return entries_; }

  private:
    void bucketSort(Entry* begin, Entry* end, double lowest, double highest);

    std::vector<Entry> entries_;
    // Level l holds entries_[levelStarts_[l] .. levelStarts_[l + 1]).
    std::vector<std::int32_t> levelStarts_;
    // Per level: its last insertion sort ran out of moves.
    std::vector<unsigned char> crowded_;
    std::int64_t updates_ = 0;
    // The bucket pass's work space, for the largest level.
    std::vector<Entry> scratch_;
    std::vector<std::int32_t> bucketOf_;
    std::vector<std::int32_t> bucketStarts_;
};
