/*
 * Drives the clustering steps in order. The requested count is checked first, so a bad count
 * throws before anything changes, and the sequence stops at the first step that reports failure.
 */
#include "ClusteringSteps.h"

#include "AdjustedTable.h"
#include "ClusterRun.h"
#include "Study.h"

#include <QCoreApplication>

#include <algorithm>
#include <stdexcept>

int ClusterCountMaximum(const Study& study) {
    // SGrid's rows less the header are the statements; that count is then clamped to the count's
    // range.
    return std::clamp(study.SGrid.RowCount() - 1, Study::kNbClusterMin, Study::kNbClusterLimit);
}

bool RunClusteringSteps(Study& study, AnalysisState& analysis, std::optional<int> clusters,
                        UserDialogs& dialogs, const std::function<void(ClusteringStep)>& stepDone) {
    const int maximum = ClusterCountMaximum(study);
    if (clusters && (*clusters < Study::kNbClusterMin || *clusters > maximum))
        throw std::invalid_argument(
            QCoreApplication::translate("ClusteringSteps",
                                        "Le nombre de grappes doit être compris entre %1 et %2.")
                .arg(Study::kNbClusterMin)
                .arg(maximum)
                .toStdString());
    // done tolerates an empty std::function.
    auto done = [&stepDone](ClusteringStep step) {
        if (stepDone)
            stepDone(step);
    };
    // The run cuts into the default count, so with no count given the Cut step is still reported
    // done.
    if (!RunClusterClick(study, analysis, dialogs))
        return false;
    done(ClusteringStep::Run);
    if (clusters && NBClusterChange(study, analysis, *clusters, dialogs) != ClusterCountOutcome::Cut)
        return false;
    done(ClusteringStep::Cut);
    // A false result here ends the steps after the cut has already been made.
    if (!ImportClustersClick(study, dialogs))
        return false;
    done(ClusteringStep::Initialise);
    return true;
}
