#include "DecimalFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A value lies exactly halfway between two hundredths only when eight times it is an odd integer
// (x.125, x.375, x.625, x.875): a binary fraction with a 5 in the thousandths has no other form.
bool isExactHalfHundredth(double value) {
    const double eighths = value * 8.0; // exact: a power of two
    return std::isfinite(eighths) && eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) != 0.0;
}

} // namespace

QString FormatTwoDecimals(double value, const QLocale& locale) {
    if (!std::isfinite(value))
        return {};
    // Correctly rounded formatting breaks exact ties to even; one step away from zero makes the tie go away
    // from zero and changes nothing else, since no other value is that close to a hundredth's half.
    if (isExactHalfHundredth(value))
        value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity());
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - 2)
        text.remove(0, 1); // -0.001 shows as 0.00, not as a negative zero
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text.replace(u'.', locale.decimalPoint());
}
