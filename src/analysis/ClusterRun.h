#pragma once

#include "TranslatedText.h"

#include <QString>

struct Study;
struct AnalysisState;
class UserDialogs;

// The two handlers of "Grouper" as rules: the page reads its widgets, calls them and shows the result.

inline constexpr TranslatedText kDiscardAdjustmentsQuestion{
    "ClusterRun",
    QT_TRANSLATE_NOOP("ClusterRun", "Des ajustements ont déjà été faits. Voulez-vous les effacer\u00a0?")};
inline constexpr TranslatedText kTooFewStatementsNotice{
    "ClusterRun", QT_TRANSLATE_NOOP("ClusterRun", "Il faut au moins deux énoncés pour former des grappes.")};

// "Exécuter": asks before discarding adjustments, rebuilds the ratings table, computes the similarities,
// clusters, orders the leaves, fills the cluster table and cuts it into `clusters` clusters (kept within 2
// and the statements), or into the default number for the statements when `clusters` is 0. With fewer than
// two statements there is nothing to group: the user is told so and nothing changes. The user may stop the
// run while it shows its progress: the study and the analysis are then exactly as they were. True when the
// clustering ran.
bool RunClusterClick(Study& study, AnalysisState& analysis, UserDialogs& dialogs, int clusters = 0);

enum class ClusterCountOutcome {
    Ignored,    // a project is being read: its own count must not trigger a cut
    NoTable,    // no cluster table to cut; the count is kept for the next run
    RunRefused, // a loaded table needed a run first, and it did not happen; the count is the table's again
    Cut,
};

// A new number of clusters: cuts the tree again. A table read from a file has no tree in memory, so the
// clustering runs first and the table is then cut into the chosen number.
ClusterCountOutcome NBClusterChange(Study& study, AnalysisState& analysis, int clusters,
                                    UserDialogs& dialogs);
