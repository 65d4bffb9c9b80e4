// Fixed-width texts and Windows-1252 conversion.
#include "platform/runtime/Str.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/Win1252.h"

#include <gtest/gtest.h>

namespace {

// Str<N> cuts longer text to N and pads shorter text with blanks. clip drops the trailing blanks.
// Comparison ignores trailing blanks, even across different widths, but a leading blank counts.
TEST(Str, AssignmentCutsAndPadsComparisonIgnoresTrailingBlanks) {
    kov::Str<5> s = "ABCDEFG";
    EXPECT_EQ(s.view(), "ABCDE");
    s = "AB";
    EXPECT_EQ(s.view(), "AB   ");
    EXPECT_EQ(s.clip(), "AB");
    EXPECT_TRUE(s == "AB");
    EXPECT_TRUE(s == "AB  ");
    EXPECT_FALSE(s == " AB");
    kov::Str<10> t = "AB";
    EXPECT_TRUE(s == t);
    EXPECT_TRUE(kov::Str<3>("AA") < kov::Str<3>("AB"));
    EXPECT_TRUE(kov::Str<3>("") == "");
    EXPECT_TRUE(kov::Str<3>("").blank());
    // sub takes 1-based first and last positions, both included: 3..5 of "ABCDEFGH" gives "CDE".
    EXPECT_EQ(kov::Str<8>("ABCDEFGH").sub(3, 5), "CDE");
    EXPECT_EQ(kov::upper("abc\xe9\xff"), "ABC\xc9\x9f");
}

// Byte 0 is left out; each byte from 1 to 255 must survive the trip to UTF-8 and back.
TEST(Win1252, RoundTripsEveryByteAndRefusesOthers) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    // ok reports whether every character had a byte. When one does not, it is set to false and
    // that character becomes '?'.
    bool ok = false;
    EXPECT_EQ(kov::from_utf8(kov::to_utf8(all), &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kov::to_utf8("\x80"), "\xe2\x82\xac"); // euro sign
    EXPECT_EQ(kov::to_utf8("\xe9"), "\xc3\xa9");
    EXPECT_EQ(kov::from_utf8("\xe2\x80\x94", &ok), "\x97"); // em dash
    EXPECT_EQ(kov::from_utf8("a\xe4\xb8\xad", &ok), "a?");  // a CJK character has no byte
    EXPECT_FALSE(ok);
    EXPECT_FALSE(kov::fits_win1252("\xff\xfe"));
}

// Trailing blanks do not count in texts. Two texts compare as strings, but a number on either side
// makes the comparison numeric. number() reads the leading number of a text, or 0 if there is
// none. truthy is false for blank text and true for any nonzero number.
TEST(Value, TextsCompareAsTextsNumbersWinOtherwise) {
    EXPECT_EQ(kov::Value("AB "), kov::Value("AB"));
    EXPECT_LT(kov::Value("10"), kov::Value("9")); // two texts: string order
    EXPECT_GT(kov::Value("10"), kov::Value(9));   // a number on one side: numeric order
    EXPECT_EQ(kov::Value("12 pcs").number(), kov::Num(12));
    EXPECT_EQ(kov::Value("abc").number(), kov::Num(0));
    EXPECT_FALSE(kov::Value("   ").truthy());
    EXPECT_TRUE(kov::Value(kov::Num(-1)).truthy());
}

} // namespace
