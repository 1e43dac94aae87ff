#pragma once

#include "Grid.h"

#include <QStringList>

// One card text per statement of the statements table, in order: the number, ". ", the statement. A blank
// row (the one row of an empty list) gets no card.
QStringList CardTexts(const Grid& SGrid);
