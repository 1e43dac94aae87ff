/*
 * Parses whole numbers and decimals from text, with surrounding spaces ignored and a comma
 * accepted as the decimal point.
 */
#include "Numbers.h"

#include <QLocale>
#include <QString>

std::optional<int> ParseInteger(QStringView text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> ParseDecimal(QStringView text) {
    QString s = text.trimmed().toString();
    // "1,5" reads as 1.5, and "1,000" as 1.
    s.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
