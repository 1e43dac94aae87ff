#include "FuzzTargets.h"

// The entry point libFuzzer calls; TESSARO_FUZZ_BODY names the target's body (see CMakeLists.txt).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TESSARO_FUZZ_BODY(data, size);
    return 0;
}

#ifdef TESSARO_FUZZ_MUTATOR
// Targets that read projects mutate them with the structure of a project in mind (StructuredMutators.cpp).
std::size_t TESSARO_FUZZ_MUTATOR(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return TESSARO_FUZZ_MUTATOR(data, size, maxSize, seed);
}
#endif
