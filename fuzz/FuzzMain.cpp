#include "FuzzTargets.h"

// The entry point libFuzzer calls; TESSARO_FUZZ_BODY names the target's body (see CMakeLists.txt).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TESSARO_FUZZ_BODY(data, size);
    return 0;
}
