// Record storage types: exact widths, alignment 1, so a record struct matches its documented
// layout byte for byte. Each converts to and from its value type on access; arithmetic happens
// only on value types (Decimal, Num, plain integers).
#pragma once

#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <cstring>

namespace kov {

namespace detail {
// Builds the value in the unsigned type, least significant byte first, then converts to T; bytes
// {0xFE, 0xFF} read as I16 give 0xFFFE, that is -2.
template <class T, std::size_t N>
T load_le(const unsigned char (&b)[N]) {
    using U = std::make_unsigned_t<T>;
    U v = 0;
    for (std::size_t i = 0; i < N; ++i)
        v |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    return static_cast<T>(v);
}
// The value is taken as unsigned first, so a negative value stores its two's-complement bits: -2
// as I16 writes {0xFE, 0xFF}.
template <class T, std::size_t N>
void store_le(unsigned char (&b)[N], T value) {
    using U = std::make_unsigned_t<T>;
    U v = static_cast<U>(value);
    for (std::size_t i = 0; i < N; ++i)
        b[i] = static_cast<unsigned char>(v >> (8 * i));
}
} // namespace detail

// Little-endian integers of 2 and 4 bytes.
template <class T>
struct LittleEndian {
    unsigned char bytes[sizeof(T)]{};
    using value_type = T;
    LittleEndian() = default;
    LittleEndian(T v) { detail::store_le(bytes, v); }
    LittleEndian& operator=(T v) {
        detail::store_le(bytes, v);
        return *this;
    }
    operator T() const { return detail::load_le<T>(bytes); }
    T value() const { return detail::load_le<T>(bytes); }
    // The sum is cast back to T before it is stored, so it wraps at the width: a U16 holding 65535
    // becomes 0 after ++.
    LittleEndian& operator+=(T v) { return *this = static_cast<T>(value() + v); }
    LittleEndian& operator-=(T v) { return *this = static_cast<T>(value() - v); }
    LittleEndian& operator++() { return *this += 1; }
};

using U16 = LittleEndian<std::uint16_t>;
using I16 = LittleEndian<std::int16_t>;
using I32 = LittleEndian<std::int32_t>;
using U32 = LittleEndian<std::uint32_t>;
// Alignment 1 and no padding let these sit at any offset inside a packed record.
static_assert(sizeof(U16) == 2 && alignof(U16) == 1);
static_assert(sizeof(I32) == 4 && alignof(I32) == 1);

// Packed decimal of D digits and P places in (D+2)/2 bytes: the first nibble is the sign
// (0 positive, F negative), then the digits, most significant first.
template <int D, int P>
struct PDec {
    static constexpr int Digits = D;
    static constexpr int Places = P;
    // One sign nibble plus D digit nibbles, rounded up to whole bytes: D=7 gives 4 bytes (sign and
    // 7 digits), while D=8 gives 5 bytes and its first digit nibble stays 0.
    static constexpr std::size_t Bytes = (D + 2) / 2;
    unsigned char bytes[Bytes]{};

    PDec() = default;
    // Every constructor and assignment converts to Decimal<D, P> first, so Decimal's rules decide
    // how a value is fitted to these digits and places.
    PDec(const Num& v) { store(Decimal<D, P>(v)); }
    template <int D2, int P2>
    PDec(const Decimal<D2, P2>& v) {
        store(Decimal<D, P>(v));
    }
    PDec(int v) { store(Decimal<D, P>(v)); }

    PDec& operator=(const Num& v) {
        store(Decimal<D, P>(v));
        return *this;
    }
    template <int D2, int P2>
    PDec& operator=(const Decimal<D2, P2>& v) {
        store(Decimal<D, P>(v));
        return *this;
    }
    PDec& operator=(int v) {
        store(Decimal<D, P>(v));
        return *this;
    }

    // Reads the digit nibbles as one unscaled integer handed to from_raw; only a sign nibble of
    // 0xF makes it negative, and any other sign nibble reads as positive.
    Decimal<D, P> value() const {
        int128 units = 0;
        for (std::size_t n = 1; n < Bytes * 2; ++n)
            units = units * 10 + nibble(n);
        return Decimal<D, P>::from_raw(nibble(0) == 0xF ? -units : units);
    }
    operator Decimal<D, P>() const { return value(); }
    operator Num() const { return value().num(); }
    Num num() const { return value().num(); }
    bool is_zero() const { return value().is_zero(); }

    // Adds in Num, then stores back through the Decimal<D, P> conversion.
    PDec& operator+=(const Num& v) { return *this = num() + v; }
    PDec& operator-=(const Num& v) { return *this = num() - v; }

private:
    // Nibble 0, the sign, is the high half of byte 0; even positions are high halves and odd ones
    // low halves.
    int nibble(std::size_t n) const { return n % 2 == 0 ? bytes[n / 2] >> 4 : bytes[n / 2] & 0x0F; }
    void set_nibble(std::size_t n, int v) {
        unsigned char& b = bytes[n / 2];
        b = n % 2 == 0 ? static_cast<unsigned char>((b & 0x0F) | (v << 4))
                       : static_cast<unsigned char>((b & 0xF0) | v);
    }
    // Fills every digit nibble from the last one back, so leading positions get 0: raw -1234 in
    // PDec<7,5> gives nibbles F,0,0,0,1,2,3,4, that is bytes F0 00 12 34.
    void store(const Decimal<D, P>& d) {
        int128 units = d.raw();
        bool neg = units < 0;
        if (neg) units = -units;
        for (std::size_t n = Bytes * 2 - 1; n >= 1; --n) {
            set_nibble(n, static_cast<int>(units % 10));
            units /= 10;
        }
        // The sign goes in last, into the nibble the digit loop leaves alone.
        set_nibble(0, neg ? 0xF : 0);
    }
};

static_assert(sizeof(PDec<7, 5>) == 4 && sizeof(PDec<11, 2>) == 6 && sizeof(PDec<13, 4>) == 7);

// Mixed arithmetic answers a Num, not a PDec; to keep a result it has to be assigned back to the
// field.
template <int D, int P>
Num operator+(const PDec<D, P>& a, const Num& b) {
    return a.num() + b;
}
template <int D, int P>
Num operator-(const PDec<D, P>& a, const Num& b) {
    return a.num() - b;
}
template <int D, int P>
Num operator*(const PDec<D, P>& a, const Num& b) {
    return a.num() * b;
}
template <int D, int P>
Num operator/(const PDec<D, P>& a, const Num& b) {
    return a.num() / b;
}
template <int D, int P>
std::strong_ordering operator<=>(const PDec<D, P>& a, const Num& b) {
    return a.num() <=> b;
}
template <int D, int P>
bool operator==(const PDec<D, P>& a, const Num& b) {
    return a.num() == b;
}

} // namespace kov
