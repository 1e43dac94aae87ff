#pragma once

#include "Agglomeration.h"

#include <cstdint>
#include <vector>

// The statements in the order of the leaves of the tree: n + 1 entries, entries 0..n−1 the 0-based statement
// shown in table rows 1..n (the last entry is not used). Every cluster of every cut of the tree is one
// contiguous block, which the cut relies on to number clusters from the top of the table.
//
// The merges are replayed in order on blocks that start as single statements: the kept block never moves and
// the absorbed block is moved to its right; each block starts with its representative.
std::vector<std::int32_t> ComputeLeafOrder(const MergeHistory& history, int n);
