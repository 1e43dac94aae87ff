/*
 * Base Assign refuses every source, throwing EAssignError that names both classes.
 */
#include "Persistent.h"

void TPersistent::Assign(const TPersistent& source) {
    throw EAssignError(std::string("Cannot assign a ") + source.ClassName() + " to a " + ClassName() + ".");
}
