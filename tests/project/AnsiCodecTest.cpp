/*
 * Checks that decoding all 256 byte values and encoding the text back returns the same bytes, that
 * the high bytes map to the characters shown, and which texts the codec reports it cannot hold.
 */
#include "AnsiCodec.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = AnsiCodec::decode(all);
    EXPECT_TRUE(AnsiCodec::canEncode(text));
    EXPECT_EQ(AnsiCodec::encode(text), all);
}

TEST(AnsiCodec, MapsTheHighControlRangeToItsCharacters) {
    EXPECT_EQ(AnsiCodec::decode("\x80\x9C\xE9\xFF"), QStringLiteral("€œéÿ"));
    EXPECT_EQ(AnsiCodec::encode(u"€œéÿ"), QByteArray("\x80\x9C\xE9\xFF"));
}

TEST(AnsiCodec, TellsWhichTextsItCannotHold) {
    EXPECT_TRUE(AnsiCodec::canEncode(u"Énoncé déjà présent!"));
    EXPECT_FALSE(AnsiCodec::canEncode(u"Łódź"));
    EXPECT_FALSE(AnsiCodec::canEncode(u"日本"));
    // A character outside the codec's range still encodes, as a "?", while the letters around it
    // keep their bytes.
    EXPECT_EQ(AnsiCodec::encode(u"aŁb"), QByteArray("a?b"));
}
