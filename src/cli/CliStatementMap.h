#pragma once

#include "StatementMap.h"

#include <QString>
#include <QStringList>

struct Study;

// The statement map of an open project as the commands compute it: with the options its project keeps
// (section "PointMap" of its options file; the defaults when the file cannot be read), from its valid sorts,
// showing no progress. Same project, same map.
StatementMapResult ComputeProjectStatementMap(const Study& study);

// The texts of the study's statements, in statement order.
QStringList StatementTexts(const Study& study);

// "ordinal" or "ratio", as the JSON names the method.
QString StatementMapMethodName(StatementMapMethod method);
