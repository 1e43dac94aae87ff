#pragma once

#include <QLocale>
#include <QString>

// A number shown with two decimals in a table: the user's decimal separator, no group separator (a French
// "1 234,50" would not read back), and the exact value rounded half away from zero, as users expect
// (9/8 = 1.125 shows "1.13"). printf-style formatting rounds exact halves to the even neighbour instead, so
// every two-decimal cell goes through here.
QString FormatTwoDecimals(double value, const QLocale& locale = QLocale());
