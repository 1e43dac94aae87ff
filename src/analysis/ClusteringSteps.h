#pragma once

#include <functional>
#include <optional>

struct AnalysisState;
struct Study;
class UserDialogs;

// The steps a user takes from "Grouper" to "Ajuster", one after the other: "Exécuter", a new number of
// clusters, " Initialiser". Every question is put to `dialogs` as the window would put it.

enum class ClusteringStep { Run, Cut, Initialise };

// The largest number of clusters the count's field offers: one per statement, within the count's range.
int ClusterCountMaximum(const Study& study);

// Runs the clustering, cuts it into `clusters` (the run's default count when none is given) and copies the
// cut into the adjusted table. `stepDone` is called after each step. A `clusters` outside
// 1..ClusterCountMaximum throws std::invalid_argument before anything changes. False when a step did not
// happen (a refused question, too few statements): `dialogs` has been told why.
bool RunClusteringSteps(Study& study, AnalysisState& analysis, std::optional<int> clusters,
                        UserDialogs& dialogs, const std::function<void(ClusteringStep)>& stepDone = {});
