// Exact decimal arithmetic for money, quantities, costs and rates.
//
// Money must add up to the cent, so nothing here uses floating point. A Decimal<D,P> holds a
// value of D digits with P of them after the point, as an integer count of 10^-P units. Every
// arithmetic operator yields a Num: an exact intermediate with a 128-bit mantissa and its own
// scale, so a chain such as qty * cost * (1 + rate / 100) keeps every digit until the result is
// stored. 128 bits hold 38 digits: more than the 31 the runtime's packed decimals can carry, so
// an intermediate only ever loses digits to a division, which keeps 20 places. Storing a Num into
// a Decimal rounds half away from zero to P places and refuses a value that needs more than D
// digits, naming the digits, places and value, rather than cutting off its high digits.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kov {

using int128 = __int128;

class DecimalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A value that does not fit the digits it is stored into.
class DecimalOverflow : public DecimalError {
public:
    using DecimalError::DecimalError;
};
// Division by zero: an error the caller sees, never a crash.
class DecimalDivisionByZero : public DecimalError {
public:
    using DecimalError::DecimalError;
};

// An exact decimal intermediate: mantissa * 10^-scale, 0 <= scale <= 38.
class Num {
public:
    static constexpr int MaxScale = 38;
    static constexpr int DivisionPlaces = 20;

    constexpr Num() = default;
    constexpr Num(int v) : mantissa_(v) {}
    constexpr Num(long v) : mantissa_(v) {}
    constexpr Num(long long v) : mantissa_(v) {}
    constexpr Num(unsigned v) : mantissa_(v) {}
    constexpr Num(unsigned long v) : mantissa_(static_cast<int128>(v)) {}
    Num(double) = delete; // money never passes through floating point

    // mantissa * 10^-scale; a scale past MaxScale rounds off places, a negative one multiplies.
    static Num from_scaled(int128 mantissa, int scale) {
        if (scale < 0 || scale > MaxScale) return from_scaled_outside(mantissa, scale);
        Num n;
        n.mantissa_ = mantissa;
        n.scale_ = scale;
        return n;
    }
    // Parses "-1234.5678", "+12", ".5", "  7 " (blanks around are allowed). nullopt otherwise.
    static std::optional<Num> parse(std::string_view text);

    int128 mantissa() const { return mantissa_; }
    int scale() const { return scale_; }

    bool is_zero() const { return mantissa_ == 0; }
    bool is_negative() const { return mantissa_ < 0; }
    int sign() const { return mantissa_ < 0 ? -1 : mantissa_ > 0 ? 1 : 0; }

    // Rounds half away from zero to `places` places (0.005 -> 0.01, -0.005 -> -0.01).
    [[nodiscard]] Num rounded(int places) const;
    // Cuts the digits after `places` places (toward zero), as the runtime's INT does with 0.
    [[nodiscard]] Num truncated(int places) const;
    // The mantissa this value has at `places` places, rounded half away from zero.
    int128 scaled_to(int places) const;
    // Integer part, toward zero.
    long long to_integer() const;
    // Shortest exact text: "-12.5", "3", "0.0001".
    std::string to_string() const;
    // Text with exactly `places` places (rounded half away from zero): "12.50".
    std::string to_string(int places) const;
    // Without trailing zero places.
    [[nodiscard]] Num normalized() const;
    [[nodiscard]] Num abs() const { return mantissa_ < 0 ? from_scaled(-mantissa_, scale_) : *this; }

    friend Num operator+(const Num& a, const Num& b);
    friend Num operator-(const Num& a, const Num& b);
    friend Num operator*(const Num& a, const Num& b);
    friend Num operator/(const Num& a, const Num& b);
    friend Num operator%(const Num& a, const Num& b);
    friend Num operator-(const Num& a) { return from_scaled(-a.mantissa_, a.scale_); }
    friend std::strong_ordering operator<=>(const Num& a, const Num& b);
    friend bool operator==(const Num& a, const Num& b) { return (a <=> b) == 0; }

private:
    static Num from_scaled_outside(int128 mantissa, int scale);

    int128 mantissa_ = 0;
    int scale_ = 0;
};

int128 pow10_128(int n);

[[noreturn]] void throw_decimal_overflow(int digits, int places, const Num& value);

// A fixed-point value of D digits, P of them places.
template <int D, int P>
class Decimal {
    static_assert(D >= 1 && D <= 31, "decimals have 1 to 31 digits");
    static_assert(P >= 0 && P <= D, "places cannot exceed digits");

public:
    static constexpr int Digits = D;
    static constexpr int Places = P;

    Decimal() = default;
    Decimal(int v) { store(Num(v)); }
    Decimal(long v) { store(Num(v)); }
    Decimal(long long v) { store(Num(v)); }
    Decimal(const Num& v) { store(v); }
    template <int D2, int P2>
    Decimal(const Decimal<D2, P2>& v) {
        store(v.num());
    }
    Decimal(double) = delete;

    // Text as typed in code or read from a file: "12.34". Throws DecimalError when it is no number.
    static Decimal parse(std::string_view text) {
        auto n = Num::parse(text);
        if (!n) throw DecimalError("not a number: \"" + std::string(text) + "\"");
        return Decimal(*n);
    }
    static Decimal from_raw(int128 units) {
        Decimal d;
        d.units_ = units;
        return d;
    }

    Num num() const { return Num::from_scaled(units_, P); }
    operator Num() const { return num(); }
    int128 raw() const { return units_; }

    Decimal& operator=(const Num& v) {
        store(v);
        return *this;
    }
    Decimal& operator+=(const Num& v) { return *this = num() + v; }
    Decimal& operator-=(const Num& v) { return *this = num() - v; }
    Decimal& operator*=(const Num& v) { return *this = num() * v; }
    Decimal& operator/=(const Num& v) { return *this = num() / v; }

    bool is_zero() const { return units_ == 0; }
    std::string to_string() const { return num().to_string(P); }
    long long to_integer() const { return num().to_integer(); }

    friend Num operator-(const Decimal& a) { return -a.num(); }

private:
    void store(const Num& v) {
        int128 units = v.scaled_to(P);
        static const int128 limit = pow10_128(D);
        if (units >= limit || units <= -limit) throw_decimal_overflow(D, P, v);
        units_ = units;
    }
    int128 units_ = 0;
};

// Arithmetic on mixed decimals goes through Num.
template <int D1, int P1, int D2, int P2>
Num operator+(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() + b.num();
}
template <int D1, int P1, int D2, int P2>
Num operator-(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() - b.num();
}
template <int D1, int P1, int D2, int P2>
Num operator*(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() * b.num();
}
template <int D1, int P1, int D2, int P2>
Num operator/(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() / b.num();
}
template <int D1, int P1, int D2, int P2>
std::strong_ordering operator<=>(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() <=> b.num();
}
template <int D1, int P1, int D2, int P2>
bool operator==(const Decimal<D1, P1>& a, const Decimal<D2, P2>& b) {
    return a.num() == b.num();
}

template <int D, int P>
Num operator+(const Decimal<D, P>& a, const Num& b) {
    return a.num() + b;
}
template <int D, int P>
Num operator-(const Decimal<D, P>& a, const Num& b) {
    return a.num() - b;
}
template <int D, int P>
Num operator*(const Decimal<D, P>& a, const Num& b) {
    return a.num() * b;
}
template <int D, int P>
Num operator/(const Decimal<D, P>& a, const Num& b) {
    return a.num() / b;
}
template <int D, int P>
Num operator+(const Num& a, const Decimal<D, P>& b) {
    return a + b.num();
}
template <int D, int P>
Num operator-(const Num& a, const Decimal<D, P>& b) {
    return a - b.num();
}
template <int D, int P>
Num operator*(const Num& a, const Decimal<D, P>& b) {
    return a * b.num();
}
template <int D, int P>
Num operator/(const Num& a, const Decimal<D, P>& b) {
    return a / b.num();
}
template <int D, int P>
std::strong_ordering operator<=>(const Decimal<D, P>& a, const Num& b) {
    return a.num() <=> b;
}
template <int D, int P>
bool operator==(const Decimal<D, P>& a, const Num& b) {
    return a.num() == b;
}

// Integers mix in as exact values.
template <int D, int P>
Num operator+(const Decimal<D, P>& a, long long b) {
    return a.num() + Num(b);
}
template <int D, int P>
Num operator-(const Decimal<D, P>& a, long long b) {
    return a.num() - Num(b);
}
template <int D, int P>
Num operator*(const Decimal<D, P>& a, long long b) {
    return a.num() * Num(b);
}
template <int D, int P>
Num operator/(const Decimal<D, P>& a, long long b) {
    return a.num() / Num(b);
}
template <int D, int P>
std::strong_ordering operator<=>(const Decimal<D, P>& a, long long b) {
    return a.num() <=> Num(b);
}
template <int D, int P>
bool operator==(const Decimal<D, P>& a, long long b) {
    return a.num() == Num(b);
}
template <int D, int P>
Num operator+(long long a, const Decimal<D, P>& b) {
    return Num(a) + b.num();
}
template <int D, int P>
Num operator-(long long a, const Decimal<D, P>& b) {
    return Num(a) - b.num();
}
template <int D, int P>
Num operator*(long long a, const Decimal<D, P>& b) {
    return Num(a) * b.num();
}
template <int D, int P>
Num operator/(long long a, const Decimal<D, P>& b) {
    return Num(a) / b.num();
}

} // namespace kov
