/*
 * Finds where a cluster splits into the two parts of its last merge by scanning the schedule
 * backwards for a merge that kept the cluster's first member and absorbed another member.
 */
#include "SplitMarks.h"

#include <algorithm>

std::int32_t ComputeSplitMark(const std::vector<std::int32_t>& members,
                              const std::vector<ScheduleInfo>& schedule) {
    const int c = static_cast<int>(members.size());
    if (schedule.empty() || c <= 1)
        return 0;
    if (c == 2)
        return members[1];
    // The last entry records no merge.
    for (int i = static_cast<int>(schedule.size()) - 2; i >= 0; --i) {
        const ScheduleInfo& merge = schedule[i];
        if (merge.Kept == members[0] &&
            std::find(members.begin() + 1, members.end(), merge.Absorbed) != members.end())
            return merge.Absorbed;
    }
    return 0;
}
