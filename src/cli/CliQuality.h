#pragma once

#include "StatementMap.h"
#include "StudyQuality.h"

struct Study;

// The study-quality figures of an open project as every command computes them: over its present sorts and
// ratings, the clustering tree it holds, the statement map `pointMap` (ComputeProjectStatementMap; none when
// it has no map), the splits drawn with the seed and count its options keep. `analyze --json` and `report`
// give the same figures for the same project.
StudyQuality ComputeProjectQuality(const Study& study, const StatementMapResult& pointMap);
