/*
 * Each hook sets the locale's decimal separator in its table before recomputing from it.
 */
#include "AnalysisLoadHooks.h"

#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "Similarity.h"
#include "Study.h"
#include "TableLocale.h"

void AnalysisLoadHooks::ComputeSimilarityMatrices(Study& study) {
    LocaliseClusterTable(study);
    ::ComputeSimilarityMatrices(study, analysis_.similarity, dialogs_);
}

void AnalysisLoadHooks::AdjustScores(Study& study) {
    // ::AdjustScores marks the project modified, so the flag read here is restored afterwards.
    const bool modified = study.Modified;
    LocaliseAdjustedTable(study);
    ::AdjustScores(study);
    study.Modified = modified;
}
