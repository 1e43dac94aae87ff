#pragma once

// The rating range: whole numbers with Minimum < Maximum, within what the boxes of the "Scores" dialog take.
inline constexpr int kRatingBoundLimit = 1000000;

struct RatingRange {
    int minimum = 1;
    int maximum = 5;
    bool operator==(const RatingRange&) const = default;
};

// The range two values give under the dialog's rule, as when its boxes are set in turn: each value is brought
// within the boxes' range, then the maximum, set last, wins: a minimum at or above it becomes maximum - 1.
RatingRange SettledRatingRange(long long minimum, long long maximum);
