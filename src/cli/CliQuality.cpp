/*
 * Computes study quality with the project's options, passing null when no map exists.
 */
#include "CliQuality.h"

#include "QualityOptions.h"

StudyQuality ComputeProjectQuality(const Study& study, const StatementMapResult& pointMap) {
    return ComputeStudyQuality(study, pointMap.map ? &*pointMap.map : nullptr, StudyQualityOptions(study));
}
