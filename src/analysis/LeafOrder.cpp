#include "LeafOrder.h"

#include <algorithm>

std::vector<std::int32_t> ComputeLeafOrder(const MergeHistory& history, int n) {
    std::vector<std::int32_t> LeafOrder(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int s = 0; s < n; ++s)
        LeafOrder[s] = s;
    // Indexed by representative. 32-bit, so that no block size can wrap however many statements there are.
    std::vector<std::int32_t> blockSize(std::max(n, 0), 1);
    const auto begin = LeafOrder.begin();
    const auto end = begin + n;
    for (int k = 0; k < history.MergeCount(); ++k) {
        const std::int32_t a = history.MergeKeptRep[k];
        const std::int32_t b = history.MergeAbsorbedRep[k];
        const auto keptBlock = std::find(begin, end, a);
        const auto keptEnd = keptBlock + blockSize[a];
        // Blocks stay in increasing order of representative, so b's block lies after a's.
        const auto absorbedBlock = std::find(keptBlock + 1, end, b);
        std::rotate(keptEnd, absorbedBlock, absorbedBlock + blockSize[b]);
        blockSize[a] += blockSize[b];
    }
    return LeafOrder;
}
