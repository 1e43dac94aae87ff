#include "DecimalFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalFormatTest, RoundsTheExactValueHalfAwayFromZero) {
    const QLocale c = QLocale::c();
    struct Case {
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {9.0 / 8.0, "1.13"}, // an exact half: away from zero, where printf shows 1.12
        {0.375, "0.38"},     // an exact half: away from zero, where printf shows 0.38 as well
        {2.625, "2.63"},     // printf: 2.62
        {-1.125, "-1.13"},   // symmetric
        {1.005, "1.00"},     // the double below 1.005 is not a half: it rounds down
        {2.675, "2.67"},     // likewise
        {1.0 / 3.0, "0.33"}, // no tie
        {2.0 / 3.0, "0.67"}, //
        {4.5, "4.50"},       //
        {0.0, "0.00"},       //
        {-0.001, "0.00"},    // no negative zero
        {1234.5, "1234.50"}, //
        {1e-300, "0.00"},    //
        {123456789.125, "123456789.13"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(FormatTwoDecimals(k.value, c), QString::fromLatin1(k.shown)) << k.value;
}

TEST(DecimalFormatTest, UsesTheLocalesDecimalSeparatorWithoutGroupSeparators) {
    const QLocale french(QLocale::French, QLocale::France);
    EXPECT_EQ(FormatTwoDecimals(9.0 / 8.0, french), QStringLiteral("1,13"));
    EXPECT_EQ(FormatTwoDecimals(1234.5, french), QStringLiteral("1234,50"));
    EXPECT_EQ(FormatTwoDecimals(1234567.0, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("1234567.00"));
}

} // namespace
