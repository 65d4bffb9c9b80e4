// Exact decimals: rounding, overflow, division and mixing of scales.
#include "platform/runtime/Decimal.h"
#include "platform/runtime/DecimalFit.h"
#include "platform/runtime/Storage.h"

#include <gtest/gtest.h>

using kov::Decimal;
using kov::Num;

namespace {

// The result of parse is dereferenced without a check, so only valid literals may be passed.
Num n(const char* s) {
    return *Num::parse(s);
}

// Rounding at the third place goes away from zero: 0.005 becomes 0.01 and -0.005 becomes -0.01,
// while 0.0049 becomes 0.00.
TEST(Decimal, StoringRoundsHalfAwayFromZero) {
    struct Case {
        const char* in;
        const char* two_places;
    } cases[] = {
        {"0.005", "0.01"},   {"-0.005", "-0.01"}, {"0.0049", "0.00"},    {"1.235", "1.24"},
        {"-1.235", "-1.24"}, {"2.5", "2.50"},     {"999.994", "999.99"}, {"0", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Decimal<11, 2>(n(c.in)).to_string()), c.two_places) << c.in;
}

// The text always has exactly the asked number of places. A value that rounds to zero (-0.004 at
// two places) shows no minus sign.
TEST(Decimal, TextsShowExactlyThePlacesAskedFor) {
    struct Case {
        Num value;
        int places;
        const char* text;
    } cases[] = {
        {Num(0), 2, "0.00"},
        {n("-0.05"), 2, "-0.05"},
        {n("-0.004"), 2, "0.00"}, // rounds to zero: no minus
        {n("1234.5"), 0, "1235"},
        {n("-1234.5"), 0, "-1235"},
        {Num::from_scaled(7, 38), 38, "0.00000000000000000000000000000000000007"},
        {n("-99999999999999999999999999999999999999"), 0, "-99999999999999999999999999999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.to_string(c.places), c.text) << c.value.to_string() << " to " << c.places;
    // A zero takes any number of places.
    EXPECT_EQ(Num(0).to_string(60), "0." + std::string(60, '0'));
    EXPECT_EQ(n("-12.50").to_string(), "-12.5");
    // Twenty integer digits with thirty places throws, rather than returning fewer places.
    EXPECT_THROW(n("12345678901234567890").to_string(30), kov::DecimalOverflow);
}

// A product keeps all eight places (4.11495885) until it is stored into two places, where it
// becomes 4.11.
TEST(Decimal, ExpressionsKeepEveryDigitUntilStored) {
    Decimal<11, 4> qty = n("3.3333"), cost = n("1.2345");
    Decimal<11, 2> ext = qty * cost; // 4.11495885 -> 4.11
    EXPECT_EQ(ext.to_string(), "4.11");
    EXPECT_EQ((qty * cost).to_string(), "4.11495885");
    // 1/3 * 3 comes back within the division's 20 places
    EXPECT_EQ((Decimal<11, 2>(Num(1) / Num(3) * Num(3)).to_string()), "1.00");
    EXPECT_EQ((n("0.1") + n("0.2")).to_string(), "0.3");
    EXPECT_EQ((Num(10) / Num(4)).to_string(), "2.5");
    EXPECT_EQ((n("-7") / n("2")).to_string(), "-3.5");
    Decimal<7, 5> rate = n("8.25");
    Decimal<11, 2> amount = n("199.99");
    // 199.99 * 8.25 = 1649.9175, and / 100 = 16.499175. At two places the third digit, 9, rounds
    // it up to 16.50.
    EXPECT_EQ((Decimal<11, 2>(amount * rate / 100).to_string()), "16.50"); // 16.499175
}

// Decimal<5, 2> holds at most 999.99. 999.995 rounds to 1000.00, which needs a sixth digit, so it
// throws. The message names the value and the digit count.
TEST(Decimal, OverflowAndDivisionByZeroAreErrorsNamingTheValues) {
    EXPECT_THROW((Decimal<5, 2>(n("1000.00"))), kov::DecimalOverflow);
    EXPECT_NO_THROW((Decimal<5, 2>(n("999.99"))));
    EXPECT_THROW((Decimal<5, 2>(n("999.995"))), kov::DecimalOverflow); // rounds up past the digits
    try {
        Decimal<5, 2> d = n("123456");
        (void)d;
        FAIL();
    } catch (const kov::DecimalOverflow& e) {
        EXPECT_NE(std::string(e.what()).find("123456"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("5 digits"), std::string::npos);
    }
    EXPECT_THROW(Num(1) / Num(0), kov::DecimalDivisionByZero);
    EXPECT_THROW((Decimal<11, 2>(5) / Decimal<11, 2>(0)), kov::DecimalDivisionByZero);
}

// Quotients whose dividend needs more than 18 digits once scaled: each is exact to the places kept
// or refused, never a value some powers of ten too small.
TEST(Decimal, LargeQuotientsAreExactOrRefused) {
    // The divisor is the twenty-place third, not exactly one third, which is why the quotients
    // below carry fractions.
    const Num third = Num(1) / Num(3); // 0.33333333333333333333
    struct Case {
        Num dividend;
        Num divisor;
        const char* six_places; // nullptr: DecimalOverflow
    } cases[] = {
        {n("10000000000000000000"), third, "30000000000000000000.300000"},
        {n("-10000000000000000000"), third, "-30000000000000000000.300000"},
        {n("99999999999980000000.000001"), third, "299999999999940000003.000003"}, // 9999999999.999²
        {n("123456789012345678901234567"), n("0.007"), "17636684144620811271604938142.857143"},
        {n("1"), n("99999999999999999999999999999999999999"), "0.000000"},
        {n("0.000000000000000000015"), n("1"), "0.000000"},
        {n("2"), n("3"), "0.666667"},
        {n("99999999999999999999999999999999999"), n("0.0001"), nullptr}, // 39 integer digits
        {n("170141183460469231731687303715884105727"), n("0.5"), nullptr},
    };
    // A nullptr row must throw DecimalOverflow. Every other row must match its six-place text.
    for (const auto& c : cases) {
        const std::string what = c.dividend.to_string() + " / " + c.divisor.to_string();
        if (!c.six_places) {
            EXPECT_THROW(c.dividend / c.divisor, kov::DecimalOverflow) << what;
            continue;
        }
        EXPECT_EQ((c.dividend / c.divisor).to_string(6), c.six_places) << what;
    }
    // The quotient keeps twenty places, rounded half away from zero on what is left.
    EXPECT_EQ((Num(2) / Num(3)).to_string(), "0.66666666666666666667");
    EXPECT_EQ((n("-2") / Num(3)).to_string(), "-0.66666666666666666667");
    // The dividend has 21 places. Kept at twenty, the trailing 5 rounds it up to ...02.
    EXPECT_EQ((n("0.000000000000000000015") / Num(1)).to_string(), "0.00000000000000000002");
    // Stored into a decimal too small for it, the quotient is an overflow, not a smaller value.
    Decimal<13, 3> big = n("9999999999.999");
    EXPECT_THROW((Decimal<13, 3>(big * big / third)), kov::DecimalOverflow);
}

TEST(Decimal, ParseAndCompare) {
    EXPECT_FALSE(Num::parse("12a").has_value());
    EXPECT_FALSE(Num::parse("").has_value());
    EXPECT_FALSE(Num::parse("-").has_value());
    EXPECT_EQ(Num::parse(" .5 ")->to_string(), "0.5");
    EXPECT_EQ(n("1.50"), n("1.5"));
    EXPECT_LT(n("-2"), n("-1.999"));
    EXPECT_TRUE((Decimal<11, 2>(n("1.10")) == Decimal<7, 5>(n("1.1"))));
    EXPECT_EQ(n("-12.345").to_integer(), -12);
    EXPECT_EQ(n("12.345").truncated(2).to_string(), "12.34");
}

// The packed field holds eleven digits and a sign in six bytes. Each value must read back
// unchanged, including its sign and places.
TEST(PDec, PackedRoundTripKeepsWidthAndSign) {
    kov::PDec<11, 2> p;
    EXPECT_EQ(sizeof(p), 6u);
    for (const char* s : {"0.00", "123456789.01", "-123456789.01", "-0.01", "1.00"}) {
        p = n(s);
        EXPECT_EQ(p.value().to_string(), s);
    }
    kov::PDec<7, 5> r = n("12.34567");
    EXPECT_EQ(r.value().to_string(), "12.34567");
    EXPECT_THROW(r = n("123.0"), kov::DecimalOverflow);
    kov::I32 i = -5;
    EXPECT_EQ(static_cast<int>(i), -5);
    // The byte checks show the low byte first: -5 starts with 0xFB, and 0x1234 starts with 0x34.
    EXPECT_EQ(i.bytes[0], 0xFB);
    kov::U16 u = 0x1234;
    EXPECT_EQ(u.bytes[0], 0x34);
}

} // namespace

namespace {

// fits answers what a store would do, without storing: the same rounding, the same limit.
TEST(Decimal, FitsAnswersWhatAStoreWouldDo) {
    // At two places, 999999999.9999 rounds to 1000000000.00, which has ten integer digits where
    // 11,2 allows nine. Each case also tries a real store, so fits and an actual store must agree.
    struct Case {
        const char* value;
        bool fits_13_4;
        bool fits_11_2;
    } cases[] = {
        {"999999999.9999", true, false}, // rounds to 1,000,000,000.00 at two places
        {"999999999.99", true, true},      {"-999999999.99", true, true},
        {"999999999.99999", false, false}, // rounds up past the limit
        {"1000000000", false, false},      {"9999800001", false, false},
        {"0.00001", true, true},
    };
    for (const auto& c : cases) {
        const Num v = n(c.value);
        EXPECT_EQ((kov::fits<kov::PDec<13, 4>>(v)), c.fits_13_4) << c.value;
        EXPECT_EQ((kov::fits<Decimal<11, 2>>(v)), c.fits_11_2) << c.value;
        bool stored = true;
        try {
            kov::PDec<13, 4> field = v;
            (void)field;
        } catch (const kov::DecimalOverflow&) {
            stored = false;
        }
        EXPECT_EQ(stored, c.fits_13_4) << c.value;
    }
    // largest_decimal(13, 4) gives nine integer digits and four places, all nines; (11, 2) gives
    // nine digits and two places.
    EXPECT_EQ(kov::largest_decimal(13, 4).to_string(4), "999999999.9999");
    EXPECT_EQ(kov::largest_decimal(11, 2).to_string(2), "999999999.99");
}

} // namespace
