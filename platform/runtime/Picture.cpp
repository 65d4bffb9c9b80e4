#include "platform/runtime/Picture.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kov {

namespace {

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
long long whole_or_invalid(const Value& v) {
    Num n = v.number().truncated(0);
    if (n.is_negative() || n > Num(1000000000LL)) return -1;
    return n.to_integer();
}

std::string blank(const Picture& p) {
    return std::string(p.width, ' ');
}
std::string overflow(const Picture& p) {
    return std::string(p.width, '#');
}

[[noreturn]] void bad_picture(std::string_view text, const std::string& why) {
    throw PictureError("bad picture \"" + std::string(text) + "\": " + why);
}

// Reads a run of digits at s[i]; false when there is none or it is absurdly long.
bool read_int(std::string_view s, std::size_t& i, int& out) {
    std::size_t start = i;
    out = 0;
    while (i < s.size() && is_digit(s[i])) {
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
    std::size_t i = 1;
    if (auto lit = read_literal(s, i, whole)) p.prefix = *lit;
    if (i < s.size() && (s[i] == '-' || s[i] == '(')) {
        p.sign = s[i] == '-' ? Picture::Sign::Leading : Picture::Sign::Parentheses;
        ++i;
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
        if (i < s.size() && is_digit(s[i]) && (!read_int(s, i, places) || places > MaxPlaces))
            bad_picture(whole, "bad places");
        p.places = places;
    }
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
    p.grouping = !p.zero_fill && !underscore;
    return p;
}

std::size_t date_width(int style) {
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
    if (i + 1 < s.size() && s[i] == '0' && is_digit(s[i + 1])) {
        p.leading_zero = true;
        ++i;
    }
    if (!read_int(s, i, p.style)) bad_picture(whole, "style number expected");
    p.width = date ? date_width(p.style) : time_width(p.style);
    if (p.width == 0) bad_picture(whole, "unsupported style");
    if (date && i < s.size() && (s[i] == '.' || s[i] == '-' || s[i] == '_' || s[i] == '/')) {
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
    if (body.size() >= 2 && is_b(body.back()) &&
        (body[body.size() - 2] == 'P' || body[body.size() - 2] == 'p')) {
        p.blank_when_zero = true;
        body.remove_suffix(1);
    }
    if (body.empty() || (body.back() != 'P' && body.back() != 'p')) bad_picture(whole, "closing P expected");
    body.remove_suffix(1);
    if (body.empty() || body.size() > MaxWidth) bad_picture(whole, "empty pattern");
    if (body.find_first_of("#<") == std::string_view::npos) bad_picture(whole, "no digit places");
    p.pattern = std::string(body);
    p.width = body.size();
    return p;
}

Picture parse_picture(std::string_view whole) {
    std::string_view s = trimmed(whole);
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

std::string grouped(std::string_view digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return out;
}

// The number's text in the picture, right-aligned; nullopt when it does not fit.
std::optional<std::string> number_text(const Picture& p, const Num& value) {
    Num n = value.rounded(p.places);
    bool negative = n.is_negative();
    std::string body;
    try {
        body = n.abs().to_string(p.places);
    } catch (const DecimalError&) {
        return std::nullopt; // more digits than any picture shows
    }
    std::size_t point = body.find('.');
    std::string int_part = body.substr(0, point);
    std::string frac_part = point == std::string::npos ? "" : body.substr(point);
    if (p.grouping) int_part = grouped(int_part);

    std::string lead, trail;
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
        trail = " ";
    }
    std::string front = p.prefix_before_sign ? p.prefix + lead : lead + p.prefix;
    std::size_t used = front.size() + int_part.size() + frac_part.size() + trail.size() + p.suffix.size();
    if (used > p.width) return std::nullopt;
    if (p.zero_fill) int_part.insert(0, p.width - used, '0');
    std::string out = front + int_part + frac_part + trail + p.suffix;
    if (out.size() < p.width) out.insert(0, p.width - out.size(), ' ');
    return out;
}

std::string format_number(const Picture& p, const Num& value) {
    if (p.blank_when_zero && value.rounded(p.places).is_zero()) return blank(p);
    auto text = number_text(p, value);
    return text ? *text : overflow(p);
}

// ---- dates and times ----

std::string two(int v) {
    std::string s = std::to_string(v % 100);
    return s.size() < 2 ? "0" + s : s;
}
std::string four(int v) {
    std::string s = std::to_string(v);
    return s.size() < 4 ? std::string(4 - s.size(), '0') + s : s;
}
// Two digits, the leading zero shown as a blank unless the picture asks for zeros.
std::string lead(const Picture& p, int v) {
    std::string s = two(v);
    if (!p.leading_zero && s[0] == '0') s[0] = ' ';
    return s;
}

std::string format_date(const Picture& p, const Value& v) {
    long long day = whole_or_invalid(v);
    if (day == NoDate) return blank(p);
    if (day < FirstDay || day > LastDay) return overflow(p);
    Ymd d = ymd_of(static_cast<DayNumber>(day));
    std::string sep(1, p.separator);
    switch (p.style) {
    case 1:
        return lead(p, d.month) + sep + two(d.day) + sep + two(d.year);
    case 2:
        return lead(p, d.month) + sep + two(d.day) + sep + four(d.year);
    case 5:
        return lead(p, d.day) + sep + two(d.month) + sep + two(d.year);
    case 6:
        return lead(p, d.day) + sep + two(d.month) + sep + four(d.year);
    case 9:
        return two(d.year) + sep + two(d.month) + sep + two(d.day);
    case 10:
        return four(d.year) + sep + two(d.month) + sep + two(d.day);
    case 11:
        return two(d.year) + two(d.month) + two(d.day);
    case 12:
        return four(d.year) + two(d.month) + two(d.day);
    default:
        return overflow(p);
    }
}

std::string format_time(const Picture& p, const Value& v) {
    long long t = whole_or_invalid(v);
    if (t == NoTime) return blank(p);
    if (t < 1 || t > 24LL * 60 * 60 * 100) return overflow(p);
    Hms h = hms_of(static_cast<TimeOfDay>(t));
    bool twelve = p.style == 3 || p.style == 6;
    int hour = h.hours;
    std::string ampm;
    if (twelve) {
        ampm = hour < 12 ? "AM" : "PM";
        hour %= 12;
        if (hour == 0) hour = 12;
    }
    switch (p.style) {
    case 1:
    case 3:
        return lead(p, hour) + ":" + two(h.minutes) + ampm;
    case 2:
        return lead(p, hour) + two(h.minutes);
    case 4:
    case 6:
        return lead(p, hour) + ":" + two(h.minutes) + ":" + two(h.seconds) + ampm;
    case 5:
        return lead(p, hour) + two(h.minutes) + two(h.seconds);
    default:
        return overflow(p);
    }
}

// ---- strings and patterns ----

std::string format_string(const Picture& p, const Value& v) {
    std::string s = v.text();
    s.resize(p.width, ' ');
    return s;
}

std::string digits_of(const Value& v) {
    std::string digits;
    if (v.is_number()) {
        digits = v.number().truncated(0).abs().to_string(0);
    } else {
        for (char c : v.text())
            if (is_digit(c)) digits += c;
    }
    return digits;
}

std::size_t digit_places(const Picture& p) {
    return static_cast<std::size_t>(
        std::count_if(p.pattern.begin(), p.pattern.end(), [](char c) { return c == '#' || c == '<'; }));
}

std::string format_pattern(const Picture& p, const Value& v) {
    std::string digits = digits_of(v);
    std::size_t first = digits.find_first_not_of('0');
    if (p.blank_when_zero && first == std::string::npos) return blank(p);
    std::size_t places = digit_places(p);
    if (digits.size() > places) {
        // Leading zeros beyond the places carry nothing; other digits would be lost.
        std::size_t significant = first == std::string::npos ? 0 : digits.size() - first;
        if (significant > places) return overflow(p);
        digits = digits.substr(digits.size() - places);
    }
    digits.insert(0, places - digits.size(), '0');
    std::string out = p.pattern;
    std::size_t k = 0;
    bool leading = true; // '<' places blank only while the digits so far are zeros
    for (char& c : out) {
        if (c != '#' && c != '<') continue;
        char d = digits[k++];
        if (d != '0') leading = false;
        c = (c == '<' && leading && d == '0') ? ' ' : d;
    }
    return out;
}

// ---- deformat ----

DeformatResult accepted(Value v) {
    return DeformatResult{true, std::move(v), {}};
}
DeformatResult refused(std::string reason) {
    return DeformatResult{false, Value(), std::move(reason)};
}

bool strip_prefix(std::string_view& s, std::string_view lit) {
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
    if (s.empty()) return accepted(Value(Num(0)));
    // Peel the sign and the literal text off both ends, in whatever order they were typed.
    int signs = 0;
    bool negative = false, open_paren = false, close_paren = false;
    for (bool again = true; again && !s.empty();) {
        again = false;
        if (strip_prefix(s, p.prefix) || strip_suffix(s, p.suffix)) again = true;
        if (!s.empty() && (s.front() == '-' || s.front() == '+' || s.front() == '(')) {
            negative |= s.front() != '+';
            open_paren |= s.front() == '(';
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
    while (significant_places > 0 && frac[significant_places - 1] == '0')
        --significant_places;
    if (static_cast<int>(significant_places) > p.places)
        return refused(p.places == 0 ? "no decimal places allowed"
                                     : "at most " + std::to_string(p.places) + " decimal places allowed");
    plain += '.';
    plain += frac.substr(0, significant_places);
    if (plain == ".") plain = "0";
    auto n = Num::parse(plain);
    if (!n) return refused("not a valid number");
    Num value = negative ? -*n : *n;
    if (value.is_negative() && p.sign == Picture::Sign::None)
        return refused("negative numbers are not allowed");
    if (!number_text(p, value)) return refused("number too large for the field");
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
    Order order = (p.style == 5 || p.style == 6) ? Order::DMY : p.style >= 9 ? Order::YMD : Order::MDY;
    std::vector<std::string> parts;
    if (std::all_of(s.begin(), s.end(), is_digit)) {
        // Typed without separators: mmddyy or mmddyyyy (in the picture's order).
        if (s.size() != 6 && s.size() != 8) return refused("not a valid date");
        std::string t(s);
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
        h = (h % 12) + (half == 2 ? 12 : 0);
    }
    if (h > 23 || m > 59 || sec > 59) return refused("not a valid time");
    return accepted(Value(time_of(h, m, sec)));
}

DeformatResult deformat_string(const Picture& p, std::string_view typed) {
    std::string_view s = clip(typed);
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
    switch (p.kind) {
    case Picture::Kind::Number:
        return format_number(p, value.number());
    case Picture::Kind::Date:
        return format_date(p, value);
    case Picture::Kind::Time:
        return format_time(p, value);
    case Picture::Kind::String:
        return format_string(p, value);
    case Picture::Kind::Pattern:
        return format_pattern(p, value);
    }
    return overflow(p);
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
    int last = year_of(today()) + 20;
    int first = last - 99;
    int year = first - first % 100 + yy % 100;
    if (year < first) year += 100;
    return year;
}

} // namespace kov
