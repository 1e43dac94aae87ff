/*
 * Applies what entering a page changes: clamps the cluster count to the statement count, lists the
 * chart variables from the adjusted table's headers, and resets a study to its FreshProject copy.
 */
#include "NotebookRules.h"

#include "TableColumns.h"

#include <QCoreApplication>

bool EnterClusterPage(Study& study) {
    // RowCount() - 1 is the statement count, the header row excluded.
    study.NbClusterMax = std::max(Study::kNbClusterMin, study.SGrid.RowCount() - 1);
    if (study.NbCluster <= study.NbClusterMax)
        return false;
    study.NbCluster = std::min(2, study.NbClusterMax);
    return true;
}

QStringList ChartVariables(const Study& study) {
    QStringList items;
    for (int c = kFirstMeanColumn; c < study.CGrid2.VisibleColCount(); ++c)
        items.append(study.CGrid2.Cells(c, 0));
    items.append(QCoreApplication::translate("NotebookRules", "Nb énoncés"));
    return items;
}

void NewProject(Study& study) {
    study = study.FreshProject();
}
