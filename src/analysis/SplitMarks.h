#pragma once

#include "ScheduleInfo.h"

#include <cstdint>
#include <vector>

// Where a cluster of the adjusted table falls apart into the two parts of its last merge: the statement in
// front of which the table draws a dotted line, or 0 when there is no such place.
//
// `members` are the cluster's statement numbers in row order, `schedule` the merges of the run (1-based
// statement numbers, the last entry carrying no merge). On a table in leaf order the cluster's first row is
// the representative kept by its last merge, so the latest merge that kept it and absorbed another member
// names the first statement of the second part. Every merge is examined, the first ones included: a cluster
// formed by one of the first two merges has its line too.
std::int32_t ComputeSplitMark(const std::vector<std::int32_t>& members,
                              const std::vector<ScheduleInfo>& schedule);
