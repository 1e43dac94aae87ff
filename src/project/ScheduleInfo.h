#pragma once

#include <cstdint>

// One merge of the clustering: the 1-based numbers of the representatives of the two clusters joined,
// the kept one having the lower number, and the similarity at which they were joined. The level stays in
// memory only; the project file keeps the two numbers.
struct ScheduleInfo {
    std::int32_t Kept = 0;
    std::int32_t Absorbed = 0;
    double Level = 0.0;

    bool operator==(const ScheduleInfo&) const = default;
};
