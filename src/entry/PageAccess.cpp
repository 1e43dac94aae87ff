/*
 * Derives the enabled pages and the visible cluster controls from table sizes and cluster flags;
 * pages 2 and 3 need both statements and participants, pages 5 and 6 a present and computed cut.
 */
#include "PageAccess.h"

PageAccess CheckAccess(const Study& study) {
    PageAccess access;
    access.pageEnabled[0] = true;
    access.pageEnabled[1] = true;
    access.pageEnabled[3] = study.SGrid.RowCount() > 3 && study.UGrid.RowCount() > 3;
    access.pageEnabled[2] = access.pageEnabled[3];
    access.pageEnabled[4] = study.PGrid.RowCount() > 3;
    const bool clustered = study.ClusterTablePresent && study.ClustersComputed;
    access.pageEnabled[5] = clustered;
    access.pageEnabled[6] = clustered;
    // The count can be chosen before the first run, which takes it.
    access.clusterControlsVisible = access.pageEnabled[4];
    access.clusterTableVisible = study.ClusterTablePresent;
    access.adjustControlsVisible = study.AdjustedTablePresent;
    return access;
}
