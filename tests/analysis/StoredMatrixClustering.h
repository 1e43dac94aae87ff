#pragma once

#include "Agglomeration.h"
#include "ScheduleInfo.h"
#include "SquareTable.h"

#include <vector>

// The stored-matrix agglomeration exactly as the method reads: scan the whole upper triangle of the active
// block, merge, then move the later columns left and the later rows up over the absorbed cluster. O(n³).
// The program's agglomeration must give the same schedule and history, bit for bit; the benchmark measures
// both.
inline void StoredMatrixAgglomerate(SquareTable<double> S, std::vector<ScheduleInfo>& schedule,
                                    MergeHistory& history) {
    const int n = S.Size();
    schedule.assign(n, ScheduleInfo{});
    history.MergeKeptRep.assign(n > 0 ? n - 1 : 0, 0);
    history.MergeAbsorbedRep.assign(n > 0 ? n - 1 : 0, 0);
    std::vector<int> size(n, 1);
    std::vector<int> rep(n);
    for (int p = 0; p < n; ++p)
        rep[p] = p;
    int m = n;
    for (int k = 0; k + 1 < n; ++k) {
        double best = -10000.0;
        int bi = 0;
        int bj = 0;
        for (int i = 0; i < m; ++i)
            for (int j = m - 1; j > i; --j)
                if (S(i, j) > best) {
                    best = S(i, j);
                    bi = i;
                    bj = j;
                }
        const int i = bi;
        const int j = bj;
        schedule[k] = ScheduleInfo{i, j, best};
        history.MergeKeptRep[k] = rep[i];
        history.MergeAbsorbedRep[k] = rep[j];
        if (k < n - 2) {
            for (int q = 0; q < m; ++q) {
                S(q, i) = (size[i] * S(q, i) + size[j] * S(q, j)) / (size[i] + size[j]);
                S(i, q) = S(q, i);
            }
            if (j != m - 1) {
                for (int r = 0; r < m; ++r)
                    for (int c = j; c < m - 1; ++c)
                        S(r, c) = S(r, c + 1);
                for (int r = j; r < m - 1; ++r)
                    for (int c = 0; c < m - 1; ++c)
                        S(r, c) = S(r + 1, c);
            }
            size[i] += size[j];
            size.erase(size.begin() + j);
        }
        rep.erase(rep.begin() + j);
        --m;
    }
}
