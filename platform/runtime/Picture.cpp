/*
 * Parses picture texts (a kind letter N, D, T, S or P followed by a width or style, places, a
 * sign, literals and blank-when-zero) into Picture records, formats values into fixed-width text
 * by them, and reads typed text back into values. Picture::of parses each distinct text once and
 * keeps the result for the whole process under a mutex. format_to and format_text_to dispatch on
 * the kind to one formatter per kind; a value that does not fit becomes all '#', and a
 * blank-when-zero value becomes all blanks. deformat dispatches the same way but turns every
 * exception into a refusal with a reason.
 */
#include "platform/runtime/Picture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kov {

namespace {

// The largest field width a number or pattern picture may ask for; MaxPlaces caps decimal places.
constexpr std::size_t MaxWidth = 255;
constexpr int MaxPlaces = 20;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The whole part of a value, or -1 when it is negative or far beyond any day number or time, so a
// stray huge number never wraps round into a plausible one.
long long whole_or_invalid(const Num& v) {
    Num n = v.truncated(0);
    // A date or time beyond 1,000,000,000 or below zero becomes -1, which the date and time
    // formatters then judge by their own ranges.
    if (n.is_negative() || n > Num(1000000000LL)) return -1;
    return n.to_integer();
}

void blank_to(std::string& out, const Picture& p) {
    out.assign(p.width, ' ');
}
void overflow_to(std::string& out, const Picture& p) {
    out.assign(p.width, '#');
}

[[noreturn]] void bad_picture(std::string_view text, const std::string& why) {
    throw PictureError("bad picture \"" + std::string(text) + "\": " + why);
}

// Reads a run of digits at s[i]; false when there is none or it is absurdly long.
bool read_int(std::string_view s, std::size_t& i, int& out) {
    std::size_t start = i;
    out = 0;
    while (i < s.size() && is_digit(s[i])) {
        // A fifth digit fails, so widths, places and styles stay at or below 9999 and cannot
        // overflow int.
        if (i - start >= 4) return false;
        out = out * 10 + (s[i] - '0');
        ++i;
    }
    return i > start;
}

// "~text~" at s[i], or '$'; empty when neither.
std::optional<std::string> read_literal(std::string_view s, std::size_t& i, std::string_view whole) {
    if (i < s.size() && s[i] == '$') {
        ++i;
        return std::string("$");
    }
    if (i < s.size() && s[i] == '~') {
        std::size_t end = s.find('~', i + 1);
        // The text between the tildes may be empty and may hold any character except '~'.
        if (end == std::string_view::npos) bad_picture(whole, "unterminated ~text~");
        std::string text(s.substr(i + 1, end - i - 1));
        i = end + 1;
        return text;
    }
    return std::nullopt;
}

bool is_b(char c) {
    return c == 'B' || c == 'b';
}

Picture parse_number(std::string_view s, std::string_view whole) {
    Picture p;
    p.kind = Picture::Kind::Number;
    // Index 1 skips the kind letter that parse_picture already dispatched on.
    std::size_t i = 1;
    if (auto lit = read_literal(s, i, whole)) p.prefix = *lit;
    if (i < s.size() && (s[i] == '-' || s[i] == '(')) {
        p.sign = s[i] == '-' ? Picture::Sign::Leading : Picture::Sign::Parentheses;
        ++i;
        // A literal typed after the sign, only when none came before it, is placed after the sign:
        // "N-$9.2" shows -1.5 as "   -$1.50".
        if (p.prefix.empty()) {
            if (auto lit = read_literal(s, i, whole)) {
                p.prefix = *lit;
                p.prefix_before_sign = false;
            }
        }
    }
    bool underscore = false;
    if (i < s.size() && s[i] == '_') {
        underscore = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && is_digit(s[i + 1])) {
        p.zero_fill = true;
        ++i;
    }
    int width = 0;
    if (!read_int(s, i, width) || width < 1 || width > static_cast<int>(MaxWidth))
        bad_picture(whole, "width expected");
    p.width = static_cast<std::size_t>(width);
    if (i < s.size() && s[i] == '.') {
        ++i;
        int places = 0;
        // A '.' with no digits after it is allowed and leaves places at 0.
        if (i < s.size() && is_digit(s[i]) && (!read_int(s, i, places) || places > MaxPlaces))
            bad_picture(whole, "bad places");
        p.places = places;
    }
    // A trailing '-' is refused when a leading sign was already given, and a '(' must be closed by
    // ')' at this point.
    if (i < s.size() && s[i] == '-') {
        if (p.sign != Picture::Sign::None) bad_picture(whole, "two signs");
        p.sign = Picture::Sign::Trailing;
        ++i;
    } else if (i < s.size() && s[i] == ')') {
        if (p.sign != Picture::Sign::Parentheses) bad_picture(whole, "')' without '('");
        ++i;
    } else if (p.sign == Picture::Sign::Parentheses) {
        bad_picture(whole, "'(' without ')'");
    }
    if (auto lit = read_literal(s, i, whole)) p.suffix = *lit;
    if (i < s.size() && is_b(s[i])) {
        p.blank_when_zero = true;
        ++i;
    }
    if (i != s.size()) bad_picture(whole, "unexpected '" + std::string(1, s[i]) + "'");
    // Zero fill and '_' both turn off the thousands commas.
    p.grouping = !p.zero_fill && !underscore;
    return p;
}

std::size_t date_width(int style) {
    // Each width is the length of what format_date_to writes: style 1 is mm/dd/yy (8), 2 is
    // mm/dd/yyyy (10), 11 is yymmdd (6), 12 is yyyymmdd (8).
    switch (style) {
    case 1:
    case 5:
    case 9:
    case 12:
        return 8;
    case 2:
    case 6:
    case 10:
        return 10;
    case 11:
        return 6;
    default:
        return 0;
    }
}

std::size_t time_width(int style) {
    // Widths match format_time_to: hh:mm (5), hhmm (4), hh:mmAM (7), hh:mm:ss (8), hhmmss (6),
    // hh:mm:ssAM (10).
    switch (style) {
    case 1:
        return 5;
    case 2:
        return 4;
    case 3:
        return 7;
    case 4:
        return 8;
    case 5:
        return 6;
    case 6:
        return 10;
    default:
        return 0;
    }
}

Picture parse_date_or_time(std::string_view s, std::string_view whole, bool date) {
    Picture p;
    p.kind = date ? Picture::Kind::Date : Picture::Kind::Time;
    std::size_t i = 1;
    // "D01" shows the first field with its leading zero; "D1" shows it as a blank.
    if (i + 1 < s.size() && s[i] == '0' && is_digit(s[i + 1])) {
        p.leading_zero = true;
        ++i;
    }
    if (!read_int(s, i, p.style)) bad_picture(whole, "style number expected");
    p.width = date ? date_width(p.style) : time_width(p.style);
    if (p.width == 0) bad_picture(whole, "unsupported style");
    if (date && i < s.size() && (s[i] == '.' || s[i] == '-' || s[i] == '_' || s[i] == '/')) {
        // '_' stands for a blank separator, which a picture text could not hold once trimmed.
        p.separator = s[i] == '_' ? ' ' : s[i];
        ++i;
    }
    if (i < s.size() && is_b(s[i])) {
        p.blank_when_zero = true;
        ++i;
    }
    if (i != s.size()) bad_picture(whole, "unexpected '" + std::string(1, s[i]) + "'");
    return p;
}

Picture parse_string(std::string_view s, std::string_view whole) {
    Picture p;
    p.kind = Picture::Kind::String;
    std::size_t i = 1;
    int width = 0;
    if (!read_int(s, i, width) || width < 1 || i != s.size()) bad_picture(whole, "width expected");
    p.width = static_cast<std::size_t>(width);
    return p;
}

Picture parse_pattern(std::string_view s, std::string_view whole) {
    Picture p;
    p.kind = Picture::Kind::Pattern;
    std::string_view body = s.substr(1);
    // A trailing 'B' counts only right after the closing 'P', so "P###PB" blanks zero while
    // "P###B" is refused.
    if (body.size() >= 2 && is_b(body.back()) &&
        (body[body.size() - 2] == 'P' || body[body.size() - 2] == 'p')) {
        p.blank_when_zero = true;
        body.remove_suffix(1);
    }
    if (body.empty() || (body.back() != 'P' && body.back() != 'p')) bad_picture(whole, "closing P expected");
    body.remove_suffix(1);
    if (body.empty() || body.size() > MaxWidth) bad_picture(whole, "empty pattern");
    // A pattern needs at least one '#' or '<' place, or no digit could ever be shown.
    if (body.find_first_of("#<") == std::string_view::npos) bad_picture(whole, "no digit places");
    p.pattern = std::string(body);
    p.width = body.size();
    return p;
}

Picture parse_picture(std::string_view whole) {
    std::string_view s = trimmed(whole);
    // A leading '@' is optional; the kept text has it removed and blanks trimmed.
    if (!s.empty() && s.front() == '@') s.remove_prefix(1);
    if (s.empty()) bad_picture(whole, "empty");
    Picture p;
    switch (s.front()) {
    case 'n':
    case 'N':
        p = parse_number(s, whole);
        break;
    case 'd':
    case 'D':
        p = parse_date_or_time(s, whole, true);
        break;
    case 't':
    case 'T':
        p = parse_date_or_time(s, whole, false);
        break;
    case 's':
    case 'S':
        p = parse_string(s, whole);
        break;
    case 'p':
    case 'P':
        p = parse_pattern(s, whole);
        break;
    default:
        bad_picture(whole, "unknown kind");
    }
    p.text = std::string(s);
    return p;
}

// ---- numbers ----

// The decimal digits of a value that is not negative, into `to` (room for 40); answers how many.
std::size_t digits_of(int128 v, char* to) {
    // 40 places hold any int128, whose largest value has 39 digits; the do loop writes "0" for
    // zero.
    char reversed[40];
    std::size_t n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    for (std::size_t i = 0; i < n; ++i)
        to[i] = reversed[n - 1 - i];
    return n;
}

// The number's text in the picture, right-aligned, into `out`; false when it does not fit.
bool number_to(std::string& out, const Picture& p, const Num& value) {
    // Formatting and deformat both come here, so rounding happens here as well as in
    // format_number_to.
    const Num n = value.rounded(p.places);
    const bool negative = n.is_negative();
    int128 units = 0;
    try {
        // units is the absolute value in steps of the last place: 1234.5 at two places gives
        // 123450.
        units = n.abs().scaled_to(p.places);
    } catch (const DecimalError&) {
        return false; // more digits than any picture shows
    }
    // The digits as Num::to_string(places) gives them: at least one before the point.
    const auto places = static_cast<std::size_t>(p.places);
    char body[64];
    char digits[40];
    const std::size_t count = digits_of(units, digits);
    // Zeros are added so at least one digit stands before the point: units 5 at two places gives
    // body "005" and shows "0.05".
    const std::size_t zeros = count <= places ? places + 1 - count : 0;
    std::fill_n(body, zeros, '0');
    std::copy_n(digits, count, body + zeros);
    const std::size_t whole = zeros + count - places;
    // Commas add one for every three whole digits after the first: seven whole digits take nine
    // places, "1,234,567".
    const std::size_t whole_shown = p.grouping ? whole + (whole - 1) / 3 : whole;
    const std::size_t fraction_shown = places > 0 ? places + 1 : 0;

    std::string_view lead, trail;
    if (negative) {
        switch (p.sign) {
        case Picture::Sign::Trailing:
            trail = "-";
            break;
        case Picture::Sign::Parentheses:
            lead = "(";
            trail = ")";
            break;
        default:
            lead = "-";
            break;
        }
    } else if (p.sign == Picture::Sign::Trailing || p.sign == Picture::Sign::Parentheses) {
        // Positive numbers keep a blank where the trailing sign or ')' goes, so they line up with
        // negative ones.
        trail = " ";
    }
    const std::size_t used =
        p.prefix.size() + lead.size() + whole_shown + fraction_shown + trail.size() + p.suffix.size();
    if (used > p.width) return false;
    const std::size_t fill = p.width - used;

    out.clear();
    // Blank fill goes before the sign and literal, zero fill after them: "-0001.50" rather than
    // "000-1.50".
    if (!p.zero_fill) out.append(fill, ' ');
    if (p.prefix_before_sign) {
        out += p.prefix;
        out += lead;
    } else {
        out += lead;
        out += p.prefix;
    }
    if (p.zero_fill) out.append(fill, '0');
    for (std::size_t k = 0; k < whole; ++k) {
        // A comma goes before each digit that has a multiple of three digits from it to the end:
        // 1234.5 in "N10.2" gives "  1,234.50".
        if (p.grouping && k > 0 && (whole - k) % 3 == 0) out += ',';
        out += body[k];
    }
    if (places > 0) {
        out += '.';
        out.append(body + whole, places);
    }
    out += trail;
    out += p.suffix;
    return true;
}

void format_number_to(std::string& out, const Picture& p, const Num& value) {
    const Num shown = value.rounded(p.places);
    // The zero test uses the rounded value, so 0.004 in a two-place picture is blanked.
    if (p.blank_when_zero && shown.is_zero())
        blank_to(out, p);
    else if (!number_to(out, p, shown))
        overflow_to(out, p);
}

// ---- dates and times ----

// Two digits of v (its last two).
void two(std::string& out, int v) {
    v %= 100;
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}
// At least four digits.
void four(std::string& out, int v) {
    // Years below 1000 are padded to four digits: 987 gives "0987".
    if (v < 1000) out.append(v < 10 ? 3 : v < 100 ? 2 : 1, '0');
    char digits[40];
    out.append(digits, digits_of(v, digits));
}
// Two digits, the leading zero shown as a blank unless the picture asks for zeros.
void lead(std::string& out, const Picture& p, int v) {
    two(out, v);
    // Only the tens digit of the first field is blanked: month 3 shows " 3", month 10 stays "10".
    if (!p.leading_zero && out[out.size() - 2] == '0') out[out.size() - 2] = ' ';
}

void format_date_to(std::string& out, const Picture& p, long long day) {
    if (day == NoDate) return blank_to(out, p);
    if (day < FirstDay || day > LastDay) return overflow_to(out, p);
    const Ymd d = ymd_of(static_cast<DayNumber>(day));
    const char sep = p.separator;
    out.clear();
    // The fifth of March 2024 in "D2/" shows " 3/05/2024" and in "D9-" shows "24-03-05"; styles 11
    // and 12 use no separator.
    switch (p.style) {
    case 1:
    case 2:
        lead(out, p, d.month);
        out += sep;
        two(out, d.day);
        out += sep;
        p.style == 1 ? two(out, d.year) : four(out, d.year);
        return;
    case 5:
    case 6:
        lead(out, p, d.day);
        out += sep;
        two(out, d.month);
        out += sep;
        p.style == 5 ? two(out, d.year) : four(out, d.year);
        return;
    case 9:
    case 10:
        p.style == 9 ? two(out, d.year) : four(out, d.year);
        out += sep;
        two(out, d.month);
        out += sep;
        two(out, d.day);
        return;
    case 11:
    case 12:
        p.style == 11 ? two(out, d.year) : four(out, d.year);
        two(out, d.month);
        two(out, d.day);
        return;
    default:
        overflow_to(out, p);
    }
}

void format_time_to(std::string& out, const Picture& p, long long t) {
    if (t == NoTime) return blank_to(out, p);
    // Values from 1 to 8,640,000 are accepted; anything else, including the -1 from
    // whole_or_invalid, fills with '#'.
    if (t < 1 || t > 24LL * 60 * 60 * 100) return overflow_to(out, p);
    const Hms h = hms_of(static_cast<TimeOfDay>(t));
    const bool twelve = p.style == 3 || p.style == 6;
    int hour = h.hours;
    std::string_view ampm;
    if (twelve) {
        // For 12-hour styles hour 0 shows 12 AM and hour 13 shows 1 PM; other styles leave ampm
        // empty.
        ampm = hour < 12 ? "AM" : "PM";
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    out.clear();
    switch (p.style) {
    case 1:
    case 3:
        lead(out, p, hour);
        out += ':';
        two(out, h.minutes);
        out += ampm;
        return;
    case 2:
        lead(out, p, hour);
        two(out, h.minutes);
        return;
    case 4:
    case 6:
        lead(out, p, hour);
        out += ':';
        two(out, h.minutes);
        out += ':';
        two(out, h.seconds);
        out += ampm;
        return;
    case 5:
        lead(out, p, hour);
        two(out, h.minutes);
        two(out, h.seconds);
        return;
    default:
        overflow_to(out, p);
    }
}

// ---- strings and patterns ----

void format_string_to(std::string& out, const Picture& p, std::string_view text) {
    // Text longer than the width is cut, shorter text padded with blanks.
    out.assign(text);
    out.resize(p.width, ' ');
}

// The digits a pattern shows: a text's digits; a number's integer digits.
std::string digits_in(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (is_digit(c)) digits += c;
    return digits;
}
std::string digits_of(const Value& v) {
    // A number gives its whole digits without the sign: -123.9 shows as "123".
    return v.is_number() ? v.number().truncated(0).abs().to_string(0) : digits_in(v.text());
}

std::size_t digit_places(const Picture& p) {
    return static_cast<std::size_t>(
        std::count_if(p.pattern.begin(), p.pattern.end(), [](char c) { return c == '#' || c == '<'; }));
}

void format_pattern_to(std::string& out, const Picture& p, std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    // An empty digit string also counts as zero here.
    if (p.blank_when_zero && first == std::string_view::npos) return blank_to(out, p);
    const std::size_t places = digit_places(p);
    // Only surplus leading zeros may be dropped: "005551234" fits "###-####" as "555-1234", while
    // "105551234" overflows.
    if (digits.size() > places) {
        // Leading zeros beyond the places carry nothing; other digits would be lost.
        const std::size_t significant = first == std::string_view::npos ? 0 : digits.size() - first;
        if (significant > places) return overflow_to(out, p);
        digits = digits.substr(digits.size() - places);
    }
    // Fewer digits than places are padded on the left with zeros.
    const std::size_t zeros = places - digits.size(); // the places before the digits show '0'
    out.assign(p.pattern);
    std::size_t k = 0;
    bool leading = true; // '<' places blank only while the digits so far are zeros
    for (char& c : out) {
        if (c != '#' && c != '<') continue;
        const char d = k < zeros ? '0' : digits[k - zeros];
        ++k;
        if (d != '0') leading = false;
        // "<<<#" shows 7 as "   7", while "####" shows "0007"; a '<' after a nonzero digit shows
        // its digit, zeros included.
        c = (c == '<' && leading && d == '0') ? ' ' : d;
    }
}

// ---- deformat ----

DeformatResult accepted(Value v) {
    return DeformatResult{true, std::move(v), {}};
}
DeformatResult refused(std::string reason) {
    return DeformatResult{false, Value(), std::move(reason)};
}

bool strip_prefix(std::string_view& s, std::string_view lit) {
    // An empty literal never matches, so a picture without a prefix or suffix strips nothing.
    if (lit.empty() || s.substr(0, lit.size()) != lit) return false;
    s.remove_prefix(lit.size());
    s = trimmed(s);
    return true;
}
bool strip_suffix(std::string_view& s, std::string_view lit) {
    if (lit.empty() || s.size() < lit.size() || s.substr(s.size() - lit.size()) != lit) return false;
    s.remove_suffix(lit.size());
    s = trimmed(s);
    return true;
}

DeformatResult deformat_number(const Picture& p, std::string_view typed) {
    std::string_view s = trimmed(typed);
    // Nothing typed reads as zero.
    if (s.empty()) return accepted(Value(Num(0)));
    // Peel the sign and the literal text off both ends, in whatever order they were typed.
    int signs = 0;
    bool negative = false, open_paren = false, close_paren = false;
    for (bool again = true; again && !s.empty();) {
        again = false;
        // The loop repeats until nothing more comes off, so "($1,234.50)" with prefix "$" loses
        // the parentheses first and the "$" on the next pass.
        if (strip_prefix(s, p.prefix) || strip_suffix(s, p.suffix)) again = true;
        if (!s.empty() && (s.front() == '-' || s.front() == '+' || s.front() == '(')) {
            negative |= s.front() != '+';
            open_paren |= s.front() == '(';
            // A leading '-', '+' or '(' counts as a sign; of the trailing marks only '-' counts,
            // since ')' just closes '('.
            ++signs;
            s.remove_prefix(1);
            s = trimmed(s);
            again = true;
        }
        if (!s.empty() && (s.back() == '-' || s.back() == ')')) {
            negative = true;
            close_paren |= s.back() == ')';
            if (s.back() == '-') ++signs;
            s.remove_suffix(1);
            s = trimmed(s);
            again = true;
        }
    }
    // "--5", "-5-" and "(5" are refused.
    if (signs > 1 || open_paren != close_paren) return refused("not a valid number");
    // Digits, commas between groups of three in the whole part, at most one point.
    std::string plain;
    std::size_t point = s.find('.');
    std::string_view whole = s.substr(0, point);
    std::string_view frac = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    if (whole.empty() && frac.empty()) return refused("not a valid number");
    std::size_t group = 0;
    bool commas = false;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        char c = whole[k];
        if (c == ',') {
            // The first group may hold one to three digits and each later group exactly three:
            // "12,345" is accepted, "1234,567" and ",123" are refused.
            if ((!commas && (group == 0 || group > 3)) || (commas && group != 3))
                return refused("misplaced thousands separator");
            commas = true;
            group = 0;
        } else if (is_digit(c)) {
            plain += c;
            ++group;
        } else {
            return refused("not a valid number");
        }
    }
    if (commas && group != 3) return refused("misplaced thousands separator");
    std::size_t significant_places = frac.size();
    for (char c : frac)
        if (!is_digit(c)) return refused("not a valid number");
    // Trailing zeros after the point do not count as places: "1.500" is accepted by a one-place
    // picture.
    while (significant_places > 0 && frac[significant_places - 1] == '0')
        --significant_places;
    if (static_cast<int>(significant_places) > p.places)
        return refused(p.places == 0 ? "no decimal places allowed"
                                     : "at most " + std::to_string(p.places) + " decimal places allowed");
    plain += '.';
    plain += frac.substr(0, significant_places);
    // Only a text such as ".00", with nothing before the point and only zeros after it, reaches
    // here as ".".
    if (plain == ".") plain = "0";
    auto n = Num::parse(plain);
    if (!n) return refused("not a valid number");
    Num value = negative ? -*n : *n;
    if (value.is_negative() && p.sign == Picture::Sign::None)
        return refused("negative numbers are not allowed");
    std::string shown;
    // Reading back is checked against the same layout as display, so commas, sign and literals all
    // count toward the width.
    if (!number_to(shown, p, value)) return refused("number too large for the field");
    return accepted(Value(value));
}

// Splits a typed date at '/', '-', '.' or a blank into its numeric parts; false when it holds
// anything else or an empty part.
bool date_parts(std::string_view s, std::vector<std::string>& parts) {
    std::string cur;
    for (char c : s) {
        if (is_digit(c)) {
            cur += c;
        } else if (c == '/' || c == '-' || c == '.' || c == ' ') {
            if (cur.empty()) return false;
            parts.push_back(cur);
            cur.clear();
        } else {
            return false;
        }
    }
    if (cur.empty()) return false;
    parts.push_back(cur);
    return true;
}

DeformatResult deformat_date(const Picture& p, std::string_view typed) {
    std::string_view s = trimmed(typed);
    if (s.empty()) return accepted(Value(NoDate));
    enum class Order { MDY, DMY, YMD };
    // Styles 5 and 6 read day first, 9 and above year first, the rest month first.
    Order order = (p.style == 5 || p.style == 6) ? Order::DMY : p.style >= 9 ? Order::YMD : Order::MDY;
    std::vector<std::string> parts;
    if (std::all_of(s.begin(), s.end(), is_digit)) {
        // Typed without separators: mmddyy or mmddyyyy (in the picture's order).
        if (s.size() != 6 && s.size() != 8) return refused("not a valid date");
        std::string t(s);
        // Year first, the year is all but the last four digits: "20240305" gives 2024, 03, 05 and
        // "240305" gives 24, 03, 05.
        if (order == Order::YMD)
            parts = {t.substr(0, t.size() - 4), t.substr(t.size() - 4, 2), t.substr(t.size() - 2)};
        else
            parts = {t.substr(0, 2), t.substr(2, 2), t.substr(4)};
    } else if (!date_parts(s, parts)) {
        return refused("not a valid date");
    }
    if (parts.size() != 3) return refused("not a valid date");
    for (const auto& part : parts)
        if (part.size() > 4) return refused("not a valid date");
    const std::string& ytext = order == Order::YMD ? parts[0] : parts[2];
    int month = std::stoi(order == Order::DMY ? parts[1] : order == Order::MDY ? parts[0] : parts[1]);
    int day = std::stoi(order == Order::DMY ? parts[0] : order == Order::MDY ? parts[1] : parts[2]);
    int year = std::stoi(ytext);
    // One- or two-digit years are expanded; a three-digit year such as "024" is refused.
    if (ytext.size() <= 2)
        year = expand_two_digit_year(year);
    else if (ytext.size() != 4)
        return refused("not a valid date");
    if (year < 1801 || year > 9999) return refused("year out of range");
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
        return refused("no such date");
    return accepted(Value(date_of(month, day, year)));
}

DeformatResult deformat_time(const Picture&, std::string_view typed) {
    std::string s(trimmed(typed));
    if (s.empty()) return accepted(Value(NoTime));
    s = upper(s);
    int half = 0; // 1 AM, 2 PM
    // "AM" is tried before "A" so "10AM" loses both letters; a mark is only stripped when
    // something comes before it, so "AM" alone is refused.
    for (const char* mark : {"AM", "PM", "A", "P"}) {
        std::string_view m(mark);
        if (s.size() > m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0) {
            half = m[0] == 'A' ? 1 : 2;
            s.resize(s.size() - m.size());
            s = std::string(trimmed(s));
            break;
        }
    }
    std::vector<std::string> parts;
    if (s.find(':') != std::string::npos) {
        std::string cur;
        // The added ':' closes the last part; an empty part, as in "10:", is refused.
        for (char c : s + ":") {
            if (c == ':') {
                if (cur.empty() || cur.size() > 2) return refused("not a valid time");
                parts.push_back(cur);
                cur.clear();
            } else if (is_digit(c)) {
                cur += c;
            } else {
                return refused("not a valid time");
            }
        }
    } else {
        if (s.empty() || !std::all_of(s.begin(), s.end(), is_digit)) return refused("not a valid time");
        // Digits alone are read from the right in pairs: "930" is 9:30 and "93015" is 9:30:15.
        if (s.size() <= 2)
            parts = {s};
        else if (s.size() <= 4)
            parts = {s.substr(0, s.size() - 2), s.substr(s.size() - 2)};
        else if (s.size() <= 6)
            parts = {s.substr(0, s.size() - 4), s.substr(s.size() - 4, 2), s.substr(s.size() - 2)};
        else
            return refused("not a valid time");
    }
    if (parts.size() > 3) return refused("not a valid time");
    int h = std::stoi(parts[0]);
    int m = parts.size() > 1 ? std::stoi(parts[1]) : 0;
    int sec = parts.size() > 2 ? std::stoi(parts[2]) : 0;
    if (half != 0) {
        if (h < 1 || h > 12) return refused("not a valid time");
        // 12 AM becomes hour 0, 12 PM stays 12, 1 PM becomes 13.
        h = (h % 12) + (half == 2 ? 12 : 0);
    }
    if (h > 23 || m > 59 || sec > 59) return refused("not a valid time");
    return accepted(Value(time_of(h, m, sec)));
}

DeformatResult deformat_string(const Picture& p, std::string_view typed) {
    std::string_view s = clip(typed);
    // The length is checked after clip, not on the text as typed.
    if (s.size() > p.width) return refused("at most " + std::to_string(p.width) + " characters allowed");
    return accepted(Value(std::string(s)));
}

DeformatResult deformat_pattern(const Picture& p, std::string_view typed) {
    std::string_view s = trimmed(typed);
    std::string digits;
    for (char c : s) {
        if (is_digit(c))
            digits += c;
        else if (c != ' ' && p.pattern.find(c) == std::string::npos)
            return refused("does not fit " + p.pattern);
    }
    if (digits.size() > digit_places(p)) return refused("too many digits for " + p.pattern);
    return accepted(Value(digits));
}

} // namespace

const Picture& Picture::of(std::string_view picture) {
    static std::mutex mutex;
    // Entries are held through unique_ptr and never removed, so a returned reference stays valid
    // while the map grows. A text that throws PictureError is not stored and throws again each
    // time it is asked for; keys are untrimmed, so " N5" and "N5" are parsed separately.
    static std::unordered_map<std::string, std::unique_ptr<Picture>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    std::string key(picture);
    auto it = cache.find(key);
    if (it != cache.end()) return *it->second;
    auto parsed = std::make_unique<Picture>(parse_picture(picture));
    return *cache.emplace(std::move(key), std::move(parsed)).first->second;
}

std::string format(const Value& value, std::string_view picture) {
    return format(value, Picture::of(picture));
}

std::string format(const Value& value, const Picture& p) {
    std::string out;
    format_to(out, value, p);
    return out;
}

void format_to(std::string& out, const Value& value, const Picture& p) {
    switch (p.kind) {
    case Picture::Kind::Number:
        return format_number_to(out, p, value.number());
    case Picture::Kind::Date:
        // Dates and times are read from the whole part of the number.
        return format_date_to(out, p, whole_or_invalid(value.number()));
    case Picture::Kind::Time:
        return format_time_to(out, p, whole_or_invalid(value.number()));
    case Picture::Kind::String:
        return format_string_to(out, p, value.text());
    case Picture::Kind::Pattern:
        return format_pattern_to(out, p, digits_of(value));
    }
    // Reached only when the kind is none of the five listed above.
    overflow_to(out, p);
}

void format_text_to(std::string& out, std::string_view text, const Picture& p) {
    switch (p.kind) {
    case Picture::Kind::Number:
        // The text is read with leading_number, so the same pictures serve raw text fields.
        return format_number_to(out, p, leading_number(text));
    case Picture::Kind::Date:
        return format_date_to(out, p, whole_or_invalid(leading_number(text)));
    case Picture::Kind::Time:
        return format_time_to(out, p, whole_or_invalid(leading_number(text)));
    case Picture::Kind::String:
        return format_string_to(out, p, text);
    case Picture::Kind::Pattern:
        return format_pattern_to(out, p, digits_in(text));
    }
    overflow_to(out, p);
}

DeformatResult deformat(std::string_view typed, std::string_view picture) {
    return deformat(typed, Picture::of(picture));
}

DeformatResult deformat(std::string_view typed, const Picture& p) {
    // Whatever a person types is an answer, never an error thrown out of the entry.
    try {
        switch (p.kind) {
        case Picture::Kind::Number:
            return deformat_number(p, typed);
        case Picture::Kind::Date:
            return deformat_date(p, typed);
        case Picture::Kind::Time:
            return deformat_time(p, typed);
        case Picture::Kind::String:
            return deformat_string(p, typed);
        case Picture::Kind::Pattern:
            return deformat_pattern(p, typed);
        }
    } catch (const DecimalError&) {
        return refused("number too large for the field");
    } catch (const std::exception&) {
        return refused("does not fit the picture " + p.text);
    }
    return refused("unknown picture");
}

int expand_two_digit_year(int yy) {
    // The window runs from 79 years before this year to 20 years after it; the year with the typed
    // last two digits that falls inside that window is chosen.
    int last = year_of(today()) + 20;
    int first = last - 99;
    int year = first - first % 100 + yy % 100;
    if (year < first) year += 100;
    return year;
}

} // namespace kov
