// Pictures both ways: a value shown through each picture the windows, reports and CSV files use,
// and what a person types read back, including the input an entry must refuse.
#include "platform/runtime/Date.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Picture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kov {
// Lets failures show numbers as numbers.
inline void PrintTo(const Num& n, std::ostream* os) {
    *os << n.to_string();
}
} // namespace kov

namespace {

// Callers must pass text that Num::parse accepts, because its result is dereferenced without a
// check.
kov::Num dec(const char* text) {
    return *kov::Num::parse(text);
}

// Fixes "today" for the two-digit-year window and restores the clock afterwards.
class Picture : public ::testing::Test {
protected:
    // The two-digit-year window in the date tests depends on this fixed day, 15 March 2026.
    // TearDown clears it so that tests outside this fixture see the real clock again.
    void SetUp() override { kov::set_fixed_now(kov::date_of(3, 15, 2026), kov::time_of(10, 0)); }
    void TearDown() override { kov::clear_fixed_now(); }
};

// The cases set out the number picture as the code reads it. A leading '-' puts the minus in
// front, '(' wraps negatives in parentheses, a trailing '-' puts the minus after, 'B' blanks a
// zero, '_' drops grouping, a leading '0' fills with zeros, and '~…~' adds literal text. For
// example, 1234 in N4 needs "1,234", which is five places, so all four places show '#'. Likewise
// "-99,999.99" is ten places, one too many for n-9.2.
TEST_F(Picture, FormatsNumbers) {
    struct Case {
        const char* value;
        const char* picture;
        const char* text;
    } cases[] = {
        {"-1234.56", "n-14.2", "     -1,234.56"},
        {"1234.56", "@n-14.2", "      1,234.56"},
        {"1234567.891", "N-15.2", "   1,234,567.89"}, // rounded half away from zero
        {"-0.005", "n-10.2", "     -0.01"},
        {"-0.004", "n-10.2", "      0.00"}, // rounds to zero: no minus sign
        {"0", "N-18.2B", "                  "},
        {"0.004", "n-13.2B", "             "}, // blank when the shown value is zero
        {"0", "N-18.2", "              0.00"},
        {"12.5", "n-13.2B", "        12.50"},
        {"8.25", "N-9.4~%~", "  8.2500%"},
        {"-8.25", "N-9.4~%~", " -8.2500%"},
        {"1.2345", "n-12.03", "       1.235"},
        {"1234.5", "N11.3B", "  1,234.500"},
        {"1234.5", "n10.2-", " 1,234.50 "},
        {"-1234.5", "n10.2-", " 1,234.50-"},
        {"-1234.5", "n(11.2)", " (1,234.50)"},
        {"1234.5", "n(11.2)", "  1,234.50 "},
        {"-3", "n-7", "     -3"},
        {"42", "N4", "  42"},
        {"1234", "N4", "####"}, // "1,234" needs five places
        {"1234", "n_4", "1234"},
        {"-1234.5", "n-_9.2B", " -1234.50"}, // '_': no thousands separator
        {"0", "n-_9.2B", "         "},
        {"42", "n05", "00042"},
        {"-42", "n-05", "-0042"},
        {"1234.5", "n~$~10.2", " $1,234.50"},
        {"-5", "n3", " -5"}, // no sign in the picture: the minus is still shown
        {"99999.99", "n-9.2", "99,999.99"},
        {"-99999.99", "n-9.2", "#########"},
        {"1000000", "n-16.2", "    1,000,000.00"},
    };
    // Each failure message names its value and picture, so one failing row can be told apart from
    // the rest.
    for (const auto& c : cases)
        EXPECT_EQ(kov::format(kov::Value(dec(c.value)), c.picture), c.text) << c.value << " @" << c.picture;
    // A text value counts as the number it starts with, a Decimal as itself.
    EXPECT_EQ(kov::format(kov::Value("12.5"), "n-8.2"), "   12.50");
    // format also takes a Decimal directly. Here it is shown with three places, which gives 3.142.
    EXPECT_EQ(kov::format(kov::Decimal<11, 4>(dec("3.14159")), "n-10.3"), "     3.142");
}

// Date pictures: d1 gives a blank-padded month and a two-digit year, and a leading 0 zero-pads the
// month. d2 gives a four-digit year, d6 puts the day first, d10 the year first, and d12 has no
// separators. A trailing '-' changes the separator. Day number 0 means no date and shows blank
// even without 'B', while a negative or huge day number fills the width with '#'.
TEST_F(Picture, FormatsDatesTimesTextsAndPatterns) {
    kov::DayNumber jan5 = kov::date_of(1, 5, 2026);
    kov::DayNumber dec31 = kov::date_of(12, 31, 1999);
    struct Case {
        kov::Value value;
        const char* picture;
        const char* text;
    } cases[] = {
        {jan5, "d1", " 1/05/26"},
        {jan5, "@D1", " 1/05/26"},
        {jan5, "d01", "01/05/26"},
        {jan5, "d2", " 1/05/2026"},
        {jan5, "d02", "01/05/2026"},
        {dec31, "d1", "12/31/99"},
        {dec31, "d01B", "12/31/99"},
        {jan5, "d6", " 5/01/2026"},
        {jan5, "d10", "2026/01/05"},
        {jan5, "d12", "20260105"},
        {jan5, "d1-", " 1-05-26"},
        {0, "d1", "        "},
        {0, "d01B", "        "},
        {0, "d2", "          "},
        {-7, "d1", "########"},
        {kov::Value(dec("18446744073709551621")), "d1", "########"}, // no wrap-round
        {kov::time_of(9, 5), "T3", " 9:05AM"},
        {kov::time_of(0, 0), "T3", "12:00AM"},
        {kov::time_of(12, 30), "T3", "12:30PM"},
        {kov::time_of(23, 59, 59), "T03", "11:59PM"},
        {kov::time_of(21, 5), "T1", "21:05"},
        {kov::time_of(9, 5), "T01", "09:05"},
        {kov::time_of(9, 5, 7), "T4", " 9:05:07"},
        {0, "T3", "       "},
        {"Office supplies", "s8", "Office s"},
        {"PO1", "@s8", "PO1     "},
        {kov::Value(12), "s4", "12  "},
        {"5551234567", "P(###)###-####P", "(555)123-4567"},
        {"555 123 4567", "P(###)###-####P", "(555)123-4567"},
        {"1234567", "P(###)###-####P", "(000)123-4567"},
        {"", "P(###)###-####P", "(000)000-0000"},
        {"55512345678", "P(###)###-####P", "#############"},
        {kov::Value(1042), "P#########PB", "000001042"},
        {kov::Value(0), "P#########PB", "         "},
        {kov::Value(dec("18446744073709551621")), "P#########P", "#########"},
        {kov::Value(1042), "P<<<<<<##PB", "    1042"},
        {kov::Value(7), "P<<<<<<##PB", "      07"},
    };
    // Times: T3 is 12-hour with AM/PM, so midnight shows as 12:00AM. T1 is 24-hour and T4 adds
    // seconds. In a P pattern each '#' takes a digit of the value from the right, with missing
    // digits filled by 0 and non-digits in the value dropped. A '<' shows a blank instead of a
    // leading zero: 7 in "P<<<<<<##PB" gives "      07".
    for (const auto& c : cases)
        EXPECT_EQ(kov::format(c.value, c.picture), c.text) << c.value.text() << " @" << c.picture;
    // A fixed-width Str can be formatted directly, without wrapping it in a Value first.
    kov::Str<10> phone("5551234567");
    EXPECT_EQ(kov::format(phone, "P(###)###-####P"), "(555)123-4567");
}

// A report formats the texts of its fields into one buffer, line after line: what it shows must
// be what format() shows for the text as a value, whatever the buffer held before.
TEST_F(Picture, FormattingATextIntoAUsedBufferShowsWhatFormatShows) {
    // The texts cover the awkward inputs: a number followed by words ("12 pcs" counts as 12), text
    // with no number ("abc" counts as 0), values too wide, a value that rounds to zero, day and
    // time numbers written as text, and an empty text.
    struct Case {
        const char* text;
        const char* picture;
    } cases[] = {
        {"-1234.5", "n-14.2"},
        {"0", "n-15.2B"},
        {"12 pcs", "n(10.2)"},
        {"abc", "n-8.2"},
        {"99999999999", "n-9.2"},
        {"-0.004", "n10.2-"},
        {"42", "n05"},
        {"8.25", "N-9.4~%~"},
        {"76000", "d1"},
        {"76000", "d12"},
        {"0", "d2"},
        {"-3", "d1"},
        {"3240001", "T3"},
        {"0", "T1"},
        {"Office supplies", "s8"},
        {"PO1", "s8"},
        {"555 123 4567", "P(###)###-####P"},
        {"00", "P#########PB"},
        {"", "s3"},
    };
    // The buffer starts longer than any result and keeps each case's output for the next one. Any
    // tail that format_text_to failed to overwrite would therefore break the comparison.
    std::string out = "left over from a much longer line before this one";
    for (const auto& c : cases) {
        // format_text_to takes the raw text and an already parsed picture. The check is that it
        // agrees with building a Value and calling format.
        kov::format_text_to(out, c.text, kov::Picture::of(c.picture));
        EXPECT_EQ(out, kov::format(kov::Value(c.text), c.picture)) << "'" << c.text << "' @" << c.picture;
    }
    // format_to with a Value must also replace the whole buffer: -1234.5 in n(12.2) fills exactly
    // twelve places.
    kov::format_to(out, kov::Value(dec("-1234.5")), kov::Picture::of("n(12.2)"));
    EXPECT_EQ(out, "  (1,234.50)");
}

TEST_F(Picture, ReadsTypedNumbers) {
    struct Case {
        const char* typed;
        const char* picture;
        const char* value; // nullptr: refused
    } cases[] = {
        {"1234.56", "n-14.2", "1234.56"},
        {"1,234.56", "n-14.2", "1234.56"},
        {"  -1,234.5  ", "n-14.2", "-1234.5"},
        {"1,234.50-", "n-14.2", "-1234.5"},
        {"(1,234.50)", "n-14.2", "-1234.5"},
        {"+7", "n-7", "7"},
        {"-3", "n-7", "-3"},
        {"", "n-14.2", "0"},
        {"   ", "N-18.2B", "0"},
        {".5", "n-10.2", "0.5"},
        {"12.", "n-10.2", "12"},
        {"8.25%", "N-9.4~%~", "8.25"},
        {"8.25", "N-9.4~%~", "8.25"},
        {"1.230", "n-10.2", "1.23"}, // extra zero places lose nothing
        {"1,234,567", "n-16.2", "1234567"},
        {"99,999.99", "n-9.2", "99999.99"},
        {"-12345.67", "n-_9.2B", "-12345.67"},
        // refused
        {"1.234", "n-10.2", nullptr},     // more places than the picture has
        {"1.5", "n-7", nullptr},          // no places at all
        {"100,000.00", "n-9.2", nullptr}, // wider than the picture
        {"-99999.99", "n-9.2", nullptr},  // the sign makes it too wide
        {"12,34", "n-10.2", nullptr},     // a European decimal comma is not a separator
        {"1,2345", "n-10.2", nullptr},
        {",123", "n-10.2", nullptr},
        {"1.2.3", "n-10.2", nullptr},
        {"12abc", "n-10.2", nullptr},
        {"1 234", "n-10.2", nullptr},
        {"--5", "n-10.2", nullptr},
        {"(5", "n-10.2", nullptr},
        {"-5", "N11.3B", nullptr}, // unsigned entries take no negatives
        {"-", "n-10.2", nullptr},
        {".", "n-10.2", nullptr},
        {"$5", "n-10.2", nullptr},
    };
    for (const auto& c : cases) {
        auto r = kov::deformat(c.typed, c.picture);
        // A null value marks a refusal, and every refusal must also carry a reason.
        if (!c.value) {
            EXPECT_FALSE(r.ok) << "'" << c.typed << "' @" << c.picture << " gave " << r.value.text();
            EXPECT_FALSE(r.reason.empty()) << c.typed;
            continue;
        }
        // ASSERT stops this test at once if an entry that should be accepted is refused.
        ASSERT_TRUE(r.ok) << "'" << c.typed << "' @" << c.picture << ": " << r.reason;
        EXPECT_TRUE(r.value.is_number());
        EXPECT_EQ(r.value.number(), dec(c.value)) << c.typed << " @" << c.picture;
    }
    // The wording of the reason is fixed here, since it is the text a person sees.
    EXPECT_EQ(kov::deformat("1.234", "n-10.2").reason, "at most 2 decimal places allowed");
}

// Text far longer than any field is refused by every numeric picture, never thrown out of the
// entry; a value too large to show fills the width with '#'.
TEST_F(Picture, EveryNumericPictureRefusesNumbersTooLongForIt) {
    // The texts run far past every width: long digit runs, with and without a sign, fractions, a
    // fraction with many leading zeros, and a long grouped number.
    const std::string digits38(38, '9'), digits60(60, '9');
    const std::string texts[] = {
        digits38,
        "-" + digits38,
        digits60,
        digits38 + ".5",
        "1" + std::string(37, '0') + ".25",
        "0." + std::string(39, '0') + "1",
        "99,999,999,999,999,999,999,999,999,999,999,999,999",
    };
    // The pictures cover every sign style, zero fill, no grouping, literal text, blank-when-zero
    // and '@'.
    const char* pictures[] = {"n-14.2", "n10.2B", "N-9.4~%~", "n$-12.2", "n(14.2)", "n14.2-",
                              "n05",    "n_6",    "n-_9.2B",  "N-18.2B", "n-7",     "@N11.3B"};
    for (const char* picture : pictures) {
        for (const std::string& typed : texts) {
            // r is declared outside EXPECT_NO_THROW so it can be assigned inside it. If the call
            // throws, r keeps its default, and the checks that follow still run.
            kov::DeformatResult r;
            EXPECT_NO_THROW(r = kov::deformat(typed, picture)) << typed << " @" << picture;
            EXPECT_FALSE(r.ok) << typed << " @" << picture << " gave " << r.value.text();
            EXPECT_FALSE(r.reason.empty()) << typed << " @" << picture;
        }
        std::string shown;
        EXPECT_NO_THROW(shown = kov::format(kov::Value(dec(digits38.c_str())), picture)) << picture;
        // The expected width comes from the parsed picture, so this line holds for every picture
        // without a hand-written count.
        EXPECT_EQ(shown, std::string(kov::Picture::of(picture).width, '#')) << picture;
    }
}

// Dates are accepted with '/', '-' or '.' as separators, or as six or eight digits alone. Leap
// days follow the calendar: 2024 and 2000 have one, 2025 and 1900 do not. A three-digit year is
// refused, and so is year 1700. "0105" is too short to be a date.
TEST_F(Picture, ReadsTypedDatesWithTheCenturyWindow) {
    // Today is 15 March 2026: two-digit years fall in 1947..2046.
    struct Case {
        const char* typed;
        const char* picture;
        int m, d, y; // m == 0: no date; m < 0: refused
    } cases[] = {
        {"1/5/26", "d1", 1, 5, 2026},
        {"01/05/2026", "d2", 1, 5, 2026},
        {"1/5/2026", "d1", 1, 5, 2026},
        {"1-5-26", "d1", 1, 5, 2026},
        {"1.5.26", "d2", 1, 5, 2026},
        {"010526", "d2", 1, 5, 2026}, // mmddyy, as the date tab asks
        {"01052026", "d2", 1, 5, 2026},
        {" 1/05/26", "d1", 1, 5, 2026}, // what format shows reads back
        {"12/31/46", "d1", 12, 31, 2046},
        {"1/1/47", "d1", 1, 1, 1947},
        {"2/29/24", "d1", 2, 29, 2024},
        {"2/29/2000", "d2", 2, 29, 2000},
        {"31/12/99", "d6", 12, 31, 1999},
        {"2026/01/05", "d10", 1, 5, 2026},
        {"", "d1", 0, 0, 0},
        {"  ", "d01B", 0, 0, 0},
        {"2/30/2026", "d2", -1, 0, 0},
        {"2/29/2025", "d2", -1, 0, 0},
        {"2/29/1900", "d2", -1, 0, 0},
        {"13/1/26", "d1", -1, 0, 0},
        {"0/1/26", "d1", -1, 0, 0},
        {"1/0/26", "d1", -1, 0, 0},
        {"1/5", "d1", -1, 0, 0},
        {"1/5/26/", "d1", -1, 0, 0},
        {"1//26", "d1", -1, 0, 0},
        {"1/5/126", "d1", -1, 0, 0},
        {"1/5/1700", "d2", -1, 0, 0},
        {"Jan 5 26", "d1", -1, 0, 0},
        {"0105", "d1", -1, 0, 0},
        {"12/31/1999", "d6", -1, 0, 0}, // day-first picture: month 31 does not exist
    };
    for (const auto& c : cases) {
        auto r = kov::deformat(c.typed, c.picture);
        if (c.m < 0) {
            EXPECT_FALSE(r.ok) << "'" << c.typed << "' @" << c.picture;
            continue;
        }
        ASSERT_TRUE(r.ok) << "'" << c.typed << "' @" << c.picture << ": " << r.reason;
        // An empty entry reads back as NoDate rather than as a refusal.
        kov::DayNumber want = c.m == 0 ? kov::NoDate : kov::date_of(c.m, c.d, c.y);
        EXPECT_EQ(r.value.number(), kov::Num(want)) << c.typed;
    }
    EXPECT_EQ(kov::deformat("2/30/2026", "d2").reason, "no such date");

    // The window moves with the current year.
    kov::set_fixed_now(kov::date_of(6, 1, 2090), 0);
    EXPECT_EQ(kov::expand_two_digit_year(10), 2110);
    EXPECT_EQ(kov::expand_two_digit_year(11), 2011);
}

// In T3, am/pm may be lowercase, written as a single 'p', or set off by a blank. Hour 0 and hour
// 13 are refused there. T1 also takes "2105" with no colon, but refuses 24:00 and minute 60. An s
// entry is refused when it is longer than the width after trailing blanks are dropped. A P entry
// keeps only its digits, and dashes are accepted but dots are not.
TEST_F(Picture, ReadsTypedTimesTextsAndPatterns) {
    struct Case {
        const char* typed;
        const char* picture;
        // For refused rows the value is only a placeholder and is never compared.
        kov::Value value;
        bool ok;
    } cases[] = {
        {"9:05AM", "T3", kov::time_of(9, 5), true},
        {" 9:05 pm", "T3", kov::time_of(21, 5), true},
        {"12:00AM", "T3", kov::time_of(0, 0), true},
        {"12:15p", "T3", kov::time_of(12, 15), true},
        {"21:05", "T1", kov::time_of(21, 5), true},
        {"2105", "T1", kov::time_of(21, 5), true},
        {"9:05:30", "T4", kov::time_of(9, 5, 30), true},
        {"", "T3", 0, true},
        {"24:00", "T1", 0, false},
        {"9:60", "T1", 0, false},
        {"13:00PM", "T3", 0, false},
        {"0:30AM", "T3", 0, false},
        {"9h05", "T1", 0, false},
        {"Office", "s8", "Office", true},
        {"Office  ", "s6", "Office", true}, // trailing blanks do not count
        {"Office supplies", "s8", 0, false},
        {"(555)123-4567", "P(###)###-####P", "5551234567", true},
        {"555-123-4567", "P(###)###-####P", "5551234567", true},
        {"5551234567", "P(###)###-####P", "5551234567", true},
        {"", "P(###)###-####P", "", true},
        {"(555)123-45678", "P(###)###-####P", 0, false},
        {"555.123.4567", "P(###)###-####P", 0, false},
        {"1042", "P#########PB", "1042", true},
    };
    for (const auto& c : cases) {
        auto r = kov::deformat(c.typed, c.picture);
        EXPECT_EQ(r.ok, c.ok) << "'" << c.typed << "' @" << c.picture << ": " << r.reason;
        // Values are compared as texts so that digit strings read from patterns are checked
        // exactly, leading zeros included.
        if (c.ok && r.ok) {
            EXPECT_EQ(r.value.text(), c.value.text()) << c.typed << " @" << c.picture;
        }
    }
}

TEST_F(Picture, FormattedTextReadsBackToTheSameValue) {
    const char* pictures[] = {"n-_9.2B", "n-14.2",   "N-15.2B", "n10.2-",
                              "n(11.2)", "N-9.4~%~", "n-12.03", "n05"};
    const char* values[] = {"0", "1", "-1", "1234.5", "-1234.56", "0.01", "999"};
    for (const char* pic : pictures) {
        for (const char* v : values) {
            kov::Num n = dec(v);
            // Without a sign the picture still shows the minus, but deformat refuses a typed
            // negative for such a picture, so these pairs cannot round-trip.
            if (n.is_negative() && kov::Picture::of(pic).sign == kov::Picture::Sign::None) continue;
            std::string shown = kov::format(kov::Value(n), pic);
            if (shown.find('#') != std::string::npos) continue; // does not fit; shown as such
            auto r = kov::deformat(shown, pic);
            ASSERT_TRUE(r.ok) << v << " @" << pic << " shown '" << shown << "': " << r.reason;
            // The read-back value is the original rounded to the picture's places. For example,
            // 0.01 in n05 shows as "00000", which reads back as 0.
            EXPECT_EQ(r.value.number(), n.rounded(kov::Picture::of(pic).places))
                << v << " @" << pic << " shown '" << shown << "'";
        }
    }
    // The 1999 date also checks the window: d1 shows "99", which reads back as 1999 because
    // 1947..2046 holds it.
    for (const char* pic : {"d1", "d01", "d2", "d01B", "d6", "d10", "d12"}) {
        for (kov::DayNumber d :
             {kov::date_of(1, 5, 2026), kov::date_of(12, 31, 1999), kov::date_of(2, 29, 2024)}) {
            std::string shown = kov::format(kov::Value(d), pic);
            auto r = kov::deformat(shown, pic);
            ASSERT_TRUE(r.ok) << pic << " shown '" << shown << "': " << r.reason;
            EXPECT_EQ(r.value.number(), kov::Num(d)) << pic << " shown '" << shown << "'";
        }
    }
    // 15:45 shows as 3:45PM in T3, so the PM reading must add the twelve hours back.
    for (const char* pic : {"T1", "T3", "T4", "T03"}) {
        kov::TimeOfDay t = kov::time_of(15, 45);
        auto r = kov::deformat(kov::format(kov::Value(t), pic), pic);
        ASSERT_TRUE(r.ok) << pic;
        EXPECT_EQ(r.value.number(), kov::Num(t)) << pic;
    }
}

// Picture::of caches each parsed picture: a second call with the same text returns the same
// object. Malformed text throws PictureError instead.
TEST_F(Picture, ParsesPicturesOnceAndRefusesMalformedOnes) {
    const kov::Picture& p = kov::Picture::of("N-15.2B");
    EXPECT_EQ(&p, &kov::Picture::of("N-15.2B"));
    EXPECT_EQ(p.kind, kov::Picture::Kind::Number);
    EXPECT_EQ(p.width, 15u);
    EXPECT_EQ(p.places, 2);
    EXPECT_EQ(p.sign, kov::Picture::Sign::Leading);
    EXPECT_TRUE(p.blank_when_zero);
    EXPECT_TRUE(p.grouping);
    // A P pattern is as wide as the characters between its two P's, and d2 takes ten places for
    // mm/dd/yyyy.
    EXPECT_EQ(kov::Picture::of("P(###)###-####P").width, 13u);
    EXPECT_EQ(kov::Picture::of("d2").width, 10u);
    EXPECT_EQ(kov::Picture::of("s150").width, 150u);
    for (const char* bad : {"",  "@",   "x9", "n",  "n-", "n-10.2x", "n(10.2", "n10.2)", "n-10.2-", "n~%10.2",
                            "d", "d99", "d3", "T9", "s",  "s0",      "s10x",   "P###",   "PabcP",   "n99999"})
        EXPECT_THROW(kov::Picture::of(bad), kov::PictureError) << bad;
}

} // namespace
