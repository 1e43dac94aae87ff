#pragma once

#include <cstdint>

// The scaling engine's own random numbers: state <- state * 134775813 + 1 (mod 2^32), each draw the new
// state / 2^32, uniform in [0, 1). Being our own, the sequence is the same on every platform and run, so a
// map can be reproduced.
class LcgRandom {
  public:
    void Seed(std::uint32_t seed) { state_ = seed; }
    double Next() {
        state_ = state_ * 134775813u + 1u;
        return state_ / 4294967296.0;
    }

  private:
    std::uint32_t state_ = 0;
};
