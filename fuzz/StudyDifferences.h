#pragma once

#include "Study.h"

#include <string>

// The parts of the project data that differ between two studies, named (" SGrid RatingList"), or empty: what
// a save and a second reading must give back, not where the project came from.
std::string StudyDifferences(const Study& a, const Study& b);
