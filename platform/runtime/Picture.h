// Display pictures: how a value is shown in an entry, a list column, a report control or a CSV
// field (format), and how what a person typed is read back into a value (deformat).
//
// A picture is written as in the window and report declarations, with or without the leading
// '@', in either case: "n-14.2", "@N-15.2B", "d1", "D2", "s20", "T3", "P(###)###-####P",
// "N-9.4~%~". Each picture text is parsed once and kept; a malformed picture is a programming
// error and throws PictureError.
//
// Numbers: n|N [~text~|$] [-|(] [0|_] width [.places] [-|)] [~text~] [B]
//   - width counts every character shown: sign, digits, separators, point and currency text.
//     The text is right-aligned in that width. A value that does not fit fills the width with
//     '#', so a wrong amount is never shown cut short.
//   - places: digits after the point ("n-12.03" has 3). The value is rounded half away from zero
//     to them; a value that rounds to zero never shows a minus sign.
//   - thousands are separated by commas, unless the width is preceded by '_' (blank fill,
//     no separator) or '0' (zero fill to the full width, no separator: "n05" shows 42 as "00042").
//   - sign: '-' before the width puts a minus in front ("-1,234.56"); '-' after the places puts
//     it behind ("1,234.56-"); '(' ... ')' encloses negatives ("(1,234.56)"). With a trailing
//     sign, positive values end with a blank where the sign would be, so columns line up.
//     A picture with no sign still shows a negative value with a leading minus: hiding the sign
//     would show a wrong amount. Its entries refuse negative input, though.
//   - 'B' (at the end): blank when the value shown would be zero.
//   - ~text~ before or after the number: literal text such as a currency or '%' ("8.2500%").
// Dates: d|D [0] style [separator] [B], the value a day number (0 = no date).
//   styles: 1 mm/dd/yy, 2 mm/dd/yyyy, 5 dd/mm/yy, 6 dd/mm/yyyy, 9 yy/mm/dd, 10 yyyy/mm/dd,
//   11 yymmdd, 12 yyyymmdd (the month-name styles are not used by the system and are refused).
//   The separator after the style is '/' by default; '.', '-' or '_' (a blank) replace it.
//   Without the '0' flag a leading zero of the month (or, day-first, of the day) shows as a blank,
//   so "d1" shows 5 January 2026 as " 1/05/26" and every date of a column has the same width;
//   "d01" shows "01/05/26". Other parts always have two digits.
//   No date (0) shows blank in every date picture, 'B' or not. A day number outside the
//   calendar shows '#' characters.
// Times: t|T [0] style [B], the value hundredths of a second since midnight plus one (0 = none).
//   styles: 1 hh:mm, 2 hhmm, 3 hh:mmAM/PM (12-hour), 4 hh:mm:ss, 5 hhmmss, 6 hh:mm:ssAM/PM.
//   As with dates, a leading zero of the hour shows as a blank unless the '0' flag is given, so
//   "T3" shows 9:05 in the morning as " 9:05AM". No time (0) shows blank.
// Strings: s|S width: the text cut or padded with blanks to exactly width characters.
// Patterns: P ... P [B]: each '#' takes a digit (leading zeros shown as '0'), each '<' a digit
//   whose leading zeros show as blanks, every other character is shown as written. The digits
//   are those of the value (a text's digits; a number's integer digits), right-aligned into the
//   digit places; more digits than places fill the width with '#'. 'B': blank when the value has
//   no digit other than 0.
//
// Blank results have the picture's full width. Texts are Windows-1252 bytes.
#pragma once

#include "platform/runtime/Date.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Value.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kov {

class PictureError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Picture {
    enum class Kind { Number, Date, Time, String, Pattern };
    enum class Sign { None, Leading, Trailing, Parentheses };

    Kind kind = Kind::String;
    std::string text;       // the picture as written, without a leading '@'
    std::size_t width = 0;  // characters of a formatted value
    int places = 0;         // numbers: digits after the point
    Sign sign = Sign::None; // numbers
    bool grouping = false;  // numbers: thousands separated by commas
    bool zero_fill = false; // numbers: leading zeros to the full width
    bool blank_when_zero = false;
    bool leading_zero = false; // dates and times: the '0' flag
    int style = 0;             // dates and times: the style number
    char separator = '/';      // dates
    std::string prefix;        // numbers: literal text before the number
    std::string suffix;        // numbers: literal text after the number
    bool prefix_before_sign = true;
    std::string pattern; // patterns: the layout between the P letters

    // The parsed picture; parsed once per distinct text and kept for the life of the process.
    // Throws PictureError for a malformed picture.
    static const Picture& of(std::string_view picture);
};

// The value shown through the picture.
std::string format(const Value& value, std::string_view picture);
std::string format(const Value& value, const Picture& picture);
// The same into `out`, whose room is reused: a report formats every line into one buffer.
void format_to(std::string& out, const Value& value, const Picture& picture);
// A text shown through the picture as format(Value(text), picture) shows it (a numeric picture
// reads the number the text starts with). `out` must not be `text`'s own string.
void format_text_to(std::string& out, std::string_view text, const Picture& picture);
template <std::size_t N>
std::string format(const Str<N>& value, std::string_view picture) {
    return format(Value(value.str()), picture);
}

// What deformat read from a typed text.
struct DeformatResult {
    bool ok = false;
    Value value;        // numbers, dates and times as numbers; strings and patterns as texts
    std::string reason; // why the text does not fit the picture, e.g. "not a valid date"
};

// Reads what a person typed into an entry with the picture. Blank input is the empty value
// (0, no date, no time, an empty text). Numbers may carry thousands separators, a leading or
// trailing minus, parentheses and the picture's literal text; more places than the picture
// has, or a value too wide for it, are refused. Dates are typed m/d/yy, m/d/yyyy, m-d-yy,
// m.d.yy or as the digits mmddyy / mmddyyyy (in the picture's order of day, month and year); a
// two-digit year falls in the hundred years ending 20 years after the current year, and a date
// that does not exist is refused. Times are typed h:mm, h:mm:ss, hhmm, each with an optional AM
// or PM.
DeformatResult deformat(std::string_view typed, std::string_view picture);
DeformatResult deformat(std::string_view typed, const Picture& picture);

// The year a two-digit year typed today stands for: within the hundred years ending 20 years
// after the current year.
int expand_two_digit_year(int yy);

} // namespace kov
