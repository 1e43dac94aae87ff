#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

struct Study;

// The numbers of the two cluster tables are written with the decimal separator of the locale in effect when
// they were computed. A table read from a file keeps the separator of the program that saved it, so that a
// table computed again beside it would show two separators ("4,30" above "4.08"): on opening, every number of
// both tables takes the separator of the locale in effect, its digits unchanged.

// A cell holding a plain decimal number ("-4,30", "4.30", "12") written with this locale's separator and
// sign; any other text as it is.
QString InLocale(QStringView cell, const QLocale& locale = QLocale());

// The means and specificities of the cluster table (CGrid), then those of the adjusted table (CGrid2).
void LocaliseClusterTable(Study& study, const QLocale& locale = QLocale());
void LocaliseAdjustedTable(Study& study, const QLocale& locale = QLocale());
