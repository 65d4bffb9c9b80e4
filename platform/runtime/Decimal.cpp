#include "platform/runtime/Decimal.h"
#include "platform/runtime/DecimalFit.h"

#include <algorithm>
#include <array>
#include <memory>

namespace kov {
namespace {

int128 abs128(int128 v) {
    return v < 0 ? -v : v;
}

// 10^0 .. 10^38, the powers an int128 holds.
constexpr auto powers_of_ten = [] {
    std::array<int128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Multiplies by 10^n; false when the result would not fit.
bool mul_pow10(int128 v, int n, int128& out) {
    if (n <= 0 || v == 0) {
        out = v;
        return true;
    }
    if (n >= static_cast<int>(powers_of_ten.size())) return false;
    return !__builtin_mul_overflow(v, powers_of_ten[static_cast<std::size_t>(n)], &out);
}

// Divides by 10^n rounding half away from zero.
int128 div_pow10_rounded(int128 v, int n) {
    if (n <= 0) return v;
    if (n > 38) return 0;
    int128 p = pow10_128(n);
    int128 q = v / p;
    int128 r = v % p;
    if (abs128(r) * 2 >= p) q += (v < 0 ? -1 : 1);
    return q;
}

// Brings two values to one scale; when the larger scale cannot be reached without overflow, the
// finer operand is rounded to the coarser scale instead (only far-right digits are lost).
void align(const Num& a, const Num& b, int128& ma, int128& mb, int& scale) {
    auto at_scale = [](const Num& n, int scale, int128& out) {
        if (n.scale() <= scale) return mul_pow10(n.mantissa(), scale - n.scale(), out);
        out = div_pow10_rounded(n.mantissa(), n.scale() - scale);
        return true;
    };
    for (scale = std::max(a.scale(), b.scale());; --scale) {
        if (at_scale(a, scale, ma) && at_scale(b, scale, mb)) return;
        if (scale == 0) throw DecimalOverflow("decimal intermediate overflow");
    }
}

} // namespace

int128 pow10_128(int n) {
    if (n >= 0 && n < static_cast<int>(powers_of_ten.size()))
        return powers_of_ten[static_cast<std::size_t>(n)];
    int128 p = 1; // past 10^38 the product wraps, as it always did; no caller asks for one
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

void throw_decimal_overflow(int digits, int places, const Num& value) {
    throw DecimalOverflow("value " + value.to_string() + " does not fit a decimal of " +
                          std::to_string(digits) + " digits with " + std::to_string(places) + " places");
}

namespace {
// A value of `mantissa` at `scale` places as units of `places` places, rounded half away from zero
// as storing rounds; false when it does not fit 128 bits. The one rescaling that storing a
// decimal and asking whether it fits share.
bool units_at(int128 mantissa, int scale, int places, int128& out) {
    if (places >= scale) return mul_pow10(mantissa, places - scale, out);
    out = div_pow10_rounded(mantissa, scale - places);
    return true;
}
} // namespace

bool fits_decimal(const Num& value, int digits, int places) {
    if (digits < 1 || digits > 38 || places < 0 || places > digits) return false;
    const int128 limit = pow10_128(digits);
    int128 units = 0;
    if (!units_at(value.mantissa(), value.scale(), places, units)) return false;
    return units < limit && units > -limit;
}

Num largest_decimal(int digits, int places) {
    return Num::from_scaled(pow10_128(digits) - 1, places);
}

Num Num::from_scaled_outside(int128 mantissa, int scale) {
    Num n;
    if (scale < 0) {
        int128 m;
        if (!mul_pow10(mantissa, -scale, m)) throw DecimalOverflow("decimal intermediate overflow");
        mantissa = m;
        scale = 0;
    }
    while (scale > MaxScale) {
        mantissa = div_pow10_rounded(mantissa, 1);
        --scale;
    }
    n.mantissa_ = mantissa;
    n.scale_ = scale;
    return n;
}

std::optional<Num> Num::parse(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    bool neg = false;
    if (t.front() == '-' || t.front() == '+') {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    int128 m = 0;
    int scale = 0;
    bool point = false, digits = false;
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale >= MaxScale) continue; // further places add nothing representable
            if (__builtin_mul_overflow(m, static_cast<int128>(10), &m) ||
                __builtin_add_overflow(m, static_cast<int128>(c - '0'), &m))
                return std::nullopt;
            if (point) ++scale;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return from_scaled(neg ? -m : m, scale);
}

Num Num::rounded(int places) const {
    if (places >= scale_) return *this;
    return from_scaled(div_pow10_rounded(mantissa_, scale_ - places), places);
}

Num Num::truncated(int places) const {
    if (places >= scale_) return *this;
    return from_scaled(mantissa_ / pow10_128(scale_ - places), places);
}

int128 Num::scaled_to(int places) const {
    int128 out;
    if (!units_at(mantissa_, scale_, places, out))
        throw DecimalOverflow("value " + to_string() + " too large");
    return out;
}

long long Num::to_integer() const {
    int128 v = mantissa_ / pow10_128(scale_);
    return static_cast<long long>(v);
}

Num Num::normalized() const {
    Num n = *this;
    while (n.scale_ > 0 && n.mantissa_ % 10 == 0) {
        n.mantissa_ /= 10;
        --n.scale_;
    }
    return n;
}

std::string Num::to_string() const {
    Num n = normalized();
    return n.to_string(n.scale_);
}

std::string Num::to_string(int places) const {
    const int128 m = scaled_to(places);
    int128 v = m < 0 ? -m : m;
    // Written from the right: the places, the point, then at least one whole digit. A zero may be
    // asked for any number of places; other values fit 38 digits.
    const std::size_t room = static_cast<std::size_t>(std::max(places, 0)) + 42;
    char small[96];
    std::unique_ptr<char[]> large;
    char* text = room <= sizeof small ? small : (large = std::make_unique<char[]>(room)).get();
    char* const end = text + room;
    char* at = end;
    int written = 0;
    do {
        *--at = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
        if (++written == places) *--at = '.';
    } while (v != 0 || written <= places);
    if (m < 0) *--at = '-';
    return std::string(at, end);
}

Num operator+(const Num& a, const Num& b) {
    int128 x, y, r;
    int scale;
    align(a, b, x, y, scale);
    if (__builtin_add_overflow(x, y, &r)) {
        if (scale == 0) throw DecimalOverflow("decimal intermediate overflow");
        return a.rounded(scale - 1) + b.rounded(scale - 1);
    }
    return Num::from_scaled(r, scale);
}

Num operator-(const Num& a, const Num& b) {
    return a + (-b);
}

Num operator*(const Num& a, const Num& b) {
    Num x = a.normalized(), y = b.normalized();
    int128 r;
    while (__builtin_mul_overflow(x.mantissa(), y.mantissa(), &r)) {
        // Give up far-right places of the finer operand before giving up.
        if (x.scale() == 0 && y.scale() == 0) throw DecimalOverflow("decimal intermediate overflow");
        if (x.scale() >= y.scale())
            x = x.rounded(x.scale() - 1);
        else
            y = y.rounded(y.scale() - 1);
    }
    return Num::from_scaled(r, x.scale() + y.scale());
}

// Long division, one digit at a time, so no intermediate ever needs more than 128 bits: the
// quotient keeps DivisionPlaces places, or as many as 38 digits leave room for beside a large
// integer part, and is rounded half away from zero on the remainder. A quotient whose integer part
// needs more than 38 digits is DecimalOverflow, never a value cut to fit.
Num operator/(const Num& a, const Num& b) {
    if (b.is_zero()) throw DecimalDivisionByZero("division by zero: " + a.to_string() + " / 0");
    using uint128 = unsigned __int128;
    const Num x = a.normalized(), y = b.normalized();
    const bool negative = x.is_negative() != y.is_negative();
    const uint128 den = static_cast<uint128>(abs128(y.mantissa()));
    const uint128 limit = static_cast<uint128>(~static_cast<uint128>(0) >> 1); // int128's maximum
    // a / b = (x.m / y.m) * 10^shift; the quotient of the mantissas is taken to `digits` places.
    const int shift = y.scale() - x.scale();
    const int wanted = std::max(Num::DivisionPlaces + shift, 0);
    uint128 q = static_cast<uint128>(abs128(x.mantissa())) / den;
    uint128 rem = static_cast<uint128>(abs128(x.mantissa())) % den;
    int digits = 0;
    for (; digits < wanted; ++digits) {
        if (q > (limit - 9) / 10) break; // no room for another place
        // rem * 10 / den without forming rem * 10, which may not fit when den is large.
        unsigned digit = 0;
        uint128 next = 0;
        for (int i = 0; i < 10; ++i) {
            if (next >= den - rem) {
                next -= den - rem;
                ++digit;
            } else {
                next += rem;
            }
        }
        q = q * 10 + digit;
        rem = next;
    }
    int scale = digits - shift;
    if (scale > Num::DivisionPlaces) {
        // The dividend was finer than the places kept: drop the extra digits, rounding on them (the
        // remainder lies below the last of them, so it cannot tip an exact half).
        uint128 p = static_cast<uint128>(pow10_128(scale - Num::DivisionPlaces));
        uint128 dropped = q % p;
        q /= p;
        if (dropped * 2 >= p) ++q;
        scale = Num::DivisionPlaces;
    } else if (rem >= den - rem) {
        ++q; // the remainder is at least half the divisor
    }
    // A negative scale means the integer part needs more digits than 38.
    if (q > limit || scale < 0)
        throw DecimalOverflow("decimal intermediate overflow: " + a.to_string() + " / " + b.to_string());
    int128 m = static_cast<int128>(q);
    return Num::from_scaled(negative ? -m : m, scale).normalized();
}

Num operator%(const Num& a, const Num& b) {
    if (b.is_zero()) throw DecimalDivisionByZero("division by zero: " + a.to_string() + " % 0");
    int128 x, y;
    int scale;
    align(a, b, x, y, scale);
    return Num::from_scaled(x % y, scale);
}

std::strong_ordering operator<=>(const Num& a, const Num& b) {
    if (a.sign() != b.sign()) return a.sign() <=> b.sign();
    int128 x, y;
    int scale;
    align(a, b, x, y, scale);
    return x < y   ? std::strong_ordering::less
           : x > y ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

} // namespace kov
