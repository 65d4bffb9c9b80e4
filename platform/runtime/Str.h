// Fixed-width, blank-padded text, as records and module variables hold it.
//
// A Str<N> is exactly N bytes of Windows-1252 text with no terminator, so it can sit inside a
// record at its documented offset. Assignment cuts to N and pads with blanks; comparison ignores
// trailing blanks ("AB" equals "AB   "); clip() gives the text without them, which is how texts are
// joined.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kov {

// The text without its trailing blanks.
inline std::string_view clip(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.substr(0, n);
}

// Compares two texts the way the runtime compares strings: trailing blanks do not count.
inline std::strong_ordering compare_text(std::string_view a, std::string_view b) {
    a = clip(a);
    b = clip(b);
    int c = a.compare(b);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

// Upper case of Windows-1252 text (ASCII and the Latin-1 letters).
std::string upper(std::string_view s);
std::string lower(std::string_view s);
char upper_char(char c);

template <std::size_t N>
struct Str {
    static_assert(N > 0, "a string field has at least one byte");
    char bytes[N];

    Str() { std::memset(bytes, ' ', N); }
    Str(std::string_view s) { assign(s); }
    Str(const char* s) { assign(s); }
    template <std::size_t M>
    Str(const Str<M>& other) {
        assign(other.view());
    }

    Str& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    Str& operator=(const char* s) {
        assign(s);
        return *this;
    }
    Str& operator=(const std::string& s) {
        assign(s);
        return *this;
    }
    template <std::size_t M>
    Str& operator=(const Str<M>& other) {
        assign(other.view());
        return *this;
    }

    void assign(std::string_view s) {
        std::size_t n = std::min(N, s.size());
        std::memmove(bytes, s.data(), n);
        std::memset(bytes + n, ' ', N - n);
    }
    void clear() { std::memset(bytes, ' ', N); }

    static constexpr std::size_t size() { return N; }
    std::string_view view() const { return {bytes, N}; }
    std::string str() const { return std::string(bytes, N); }
    std::string clip() const { return std::string(kov::clip(view())); }
    bool blank() const { return kov::clip(view()).empty(); }
    char& operator[](std::size_t i) { return bytes[i]; }
    char operator[](std::size_t i) const { return bytes[i]; }
    // A slice by 1-based positions, like the runtime's s[from : to].
    std::string_view sub(std::size_t from, std::size_t to) const {
        if (from < 1) from = 1;
        if (to > N) to = N;
        if (from > to) return {};
        return view().substr(from - 1, to - from + 1);
    }

    operator std::string_view() const { return view(); }

    friend bool operator==(const Str& a, std::string_view b) { return compare_text(a.view(), b) == 0; }
    friend std::strong_ordering operator<=>(const Str& a, std::string_view b) {
        return compare_text(a.view(), b);
    }
    template <std::size_t M>
    friend bool operator==(const Str& a, const Str<M>& b) {
        return compare_text(a.view(), b.view()) == 0;
    }
    template <std::size_t M>
    friend std::strong_ordering operator<=>(const Str& a, const Str<M>& b) {
        return compare_text(a.view(), b.view());
    }
    friend bool operator==(const Str& a, const char* b) { return compare_text(a.view(), b) == 0; }
};

template <std::size_t N>
inline std::string operator+(const Str<N>& a, std::string_view b) {
    return a.str() + std::string(b);
}

} // namespace kov
