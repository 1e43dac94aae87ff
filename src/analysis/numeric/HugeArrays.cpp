/*
 * Builds the EHugeMemo message and implements CheckHugeCount, which each THugeArray constructor
 * calls before it allocates anything.
 */
#include "HugeArrays.h"

#include <cstdio>

namespace {

std::string hugeMemoMessage(std::int64_t maximum, std::int64_t requested) {
    // 128 bytes hold the fixed text and two 64-bit numbers; snprintf truncates anything longer
    // rather than overrunning.
    char text[128];
    std::snprintf(text, sizeof text, "Error creating array, maximum size is %lld, requested size is %lld.",
                  static_cast<long long>(maximum), static_cast<long long>(requested));
    return text;
}

} // namespace

EHugeMemo::EHugeMemo(std::int64_t maximum, std::int64_t requested)
    : std::runtime_error(hugeMemoMessage(maximum, requested)) {}

void CheckHugeCount(std::int64_t count) {
    if (count < 0 || count > HugeMaxCount)
        throw EHugeMemo(HugeMaxCount, count);
}
