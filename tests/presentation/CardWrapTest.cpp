/*
 * Runs WrapCardText over a table of cases, each giving a text, a wrap width and the lines expected
 * back, and measures text by counting characters. The cases fix where a line may be cut: after
 * spaces, hyphens and slashes, and at typed line breaks. They also fix that a line measuring
 * exactly the wrap width already forces a cut, and that a cut finding no earlier break leaves an
 * empty first line.
 */
#include "CardWrap.h"

#include <gtest/gtest.h>

namespace {

// Every character one unit wide, so a case reads as a count of characters.
int characters(QStringView text) {
    return int(text.size());
}

struct WrapCase {
    const char* what;
    const char* text;
    int wrapWidth;
    QStringList lines;
};

// gtest calls this overload to print a parameter, so a failing case shows its description instead
// of the raw struct.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.what;
}

class CardWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(CardWrap, BreaksTheTextIntoLines) {
    const WrapCase& c = GetParam();
    // The third argument is the measure WrapCardText uses for the width of each candidate line.
    EXPECT_EQ(WrapCardText(QString::fromUtf8(c.text), c.wrapWidth, characters), c.lines);
}

// Worked pair: "abcd efg" at width 5 gives "abcd" then "efg", because "abcd" measures 4, under 5.
// At width 4 "abcd" measures 4, which already counts as too wide, and with no break before it the
// first line comes out empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardWrap,
    ::testing::Values(
        WrapCase{"a short text stays on one line", "12. Idée courte", 40, {"12. Idée courte"}},
        WrapCase{"a space at a cut goes, every word on a line of its own",
                 "aaa bbb ccc",
                 4,
                 {"aaa", "bbb", "ccc"}},
        WrapCase{"several words fill a line up to the width",
                 "un deux trois quatre cinq",
                 10,
                 {"un deux", "trois", "quatre", "cinq"}},
        WrapCase{"a hyphen at a cut stays at the end of its line",
                 "porte-monnaie usé",
                 6,
                 {"porte-", "monnaie", "usé"}},
        WrapCase{
            "slashes and hyphens cut like spaces", "oui/non/peut-être", 5, {"oui/", "non/", "peut-", "être"}},
        WrapCase{
            "a line exactly as wide as the wrap width is already too wide", "abcd efg", 5, {"abcd", "efg"}},
        WrapCase{
            "the cut that finds no earlier break leaves an empty line", "abcd efg", 4, {"", "abcd", "efg"}},
        WrapCase{"a word wider than the width stays whole on a line of its own",
                 "un mot anticonstitutionnel ici",
                 8,
                 {"un mot", "anticonstitutionnel", "ici"}},
        WrapCase{"a first word wider than the width goes whole under an empty line",
                 "Anticonstitutionnellement est long",
                 10,
                 {"", "Anticonstitutionnellement", "est long"}},
        WrapCase{"the break that forced a cut is where the next line may be cut",
                 "aa bb cc dd ee",
                 4,
                 {"aa", "bb", "cc", "dd", "ee"}},
        WrapCase{
            "the last word wraps like the others", "douze treize quatorze", 14, {"douze treize", "quatorze"}},
        WrapCase{"a line break typed in the statement starts a new line",
                 "12. Première ligne\r\nseconde",
                 40,
                 {"12. Première ligne", "seconde"}},
        WrapCase{"lines of a typed paragraph wrap on their own", "aa bb\ncc dd", 4, {"aa", "bb", "cc", "dd"}},
        WrapCase{"spaces around a line break go", "fin   \r\n  début", 40, {"fin", "début"}},
        WrapCase{
            "a text ending at a slash keeps it on its last line", "pour/contre/", 5, {"pour/", "contre/"}}));

} // namespace
