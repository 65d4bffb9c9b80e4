#include "platform/runtime/Decimal.h"

#include <algorithm>

namespace kov {
namespace {

int128 abs128(int128 v) {
    return v < 0 ? -v : v;
}

// Multiplies by 10^n; false when the result would not fit.
bool mul_pow10(int128 v, int n, int128& out) {
    int128 r = v;
    for (int i = 0; i < n; ++i)
        if (__builtin_mul_overflow(r, static_cast<int128>(10), &r)) return false;
    out = r;
    return true;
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

std::string int128_text(int128 v) {
    if (v == 0) return "0";
    bool neg = v < 0;
    std::string s;
    while (v != 0) {
        int digit = static_cast<int>(v % 10);
        s += static_cast<char>('0' + (digit < 0 ? -digit : digit));
        v /= 10;
    }
    if (neg) s += '-';
    std::reverse(s.begin(), s.end());
    return s;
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
    int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

void throw_decimal_overflow(int digits, int places, const Num& value) {
    throw DecimalOverflow("value " + value.to_string() + " does not fit a decimal of " +
                          std::to_string(digits) + " digits with " + std::to_string(places) + " places");
}

Num Num::from_scaled(int128 mantissa, int scale) {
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
    if (places >= scale_) {
        int128 out;
        if (!mul_pow10(mantissa_, places - scale_, out))
            throw DecimalOverflow("value " + to_string() + " too large");
        return out;
    }
    return div_pow10_rounded(mantissa_, scale_ - places);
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
    int128 m = scaled_to(places);
    bool neg = m < 0;
    std::string digits = int128_text(neg ? -m : m);
    if (places > 0) {
        if (static_cast<int>(digits.size()) <= places) digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, ".");
    }
    return neg ? "-" + digits : digits;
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

Num operator/(const Num& a, const Num& b) {
    if (b.is_zero()) throw DecimalDivisionByZero("division by zero: " + a.to_string() + " / 0");
    Num x = a.normalized(), y = b.normalized();
    // q = x.m * 10^(k) / y.m with result scale x.s + k - y.s; aim for DivisionPlaces places and
    // one guard digit for rounding.
    int target = Num::DivisionPlaces + 1;
    if (x.scale() > target + y.scale()) x = x.rounded(target + y.scale()); // finer than the result
    int k = target + y.scale() - x.scale();
    int128 num = x.mantissa();
    int128 den = y.mantissa();
    int128 scaled;
    while (k > 0 && !mul_pow10(num, k, scaled))
        --k;
    if (k > 0) num = scaled;
    int scale = x.scale() + k - y.scale();
    int128 q = num / den;
    int128 rem = num % den;
    if (abs128(rem) * 2 >= abs128(den)) q += ((num < 0) != (den < 0)) ? -1 : 1;
    Num r = Num::from_scaled(q, std::max(scale, 0));
    return r.rounded(Num::DivisionPlaces).normalized();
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
