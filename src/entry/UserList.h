#pragma once

#include "Study.h"

#include <QStringList>

// The participant choices of "Trier": the names of the participants table in order, each once (compared
// without regard to case, first spelling kept). The blank row of an empty table gives no choice.
QStringList GetUserList(const Study& study);

// The participant filter of "Prioriser": "<tous>" followed by the same names.
QStringList RatingFilterList(const QStringList& userList);
