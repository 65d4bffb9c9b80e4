/*
 * Maps text values to thumb positions by reading their first three characters as a number in base
 * N, where N is the size of the allowed alphabet, and interpolating linearly between the readings
 * of Low and High. text_of turns a reading back into up to three characters, so GetValue answers a
 * short prefix for the browse to position on.
 */
#include "platform/global/framework/STEPSTRINGCLASS.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr int Places = 3; // characters that decide the thumb position
}

void STEPSTRINGCLASS::Init(std::uint8_t controls, std::uint8_t mode) {
    STEPCLASS::Init(controls);
    Mode = mode;
    // In the Alpha and Name modes the limits stay fixed, because SetLimits returns before changing
    // them.
    if (Mode != ScrollBy::Runtime) {
        Low = "A";
        High = "ZZZ";
    }
}

void STEPSTRINGCLASS::SetLimits(const kov::Value& first, const kov::Value& last) {
    if (Mode != ScrollBy::Runtime) return;
    Low = first.text();
    High = last.text();
}

std::string STEPSTRINGCLASS::alphabet() const {
    std::string a = " "; // a short value is padded with blanks and sorts before longer ones
    // When none of the three Allow flags is set, every printable character is taken.
    bool any = (Controls & (ScrollSort::AllowAlpha | ScrollSort::AllowNumeric | ScrollSort::AllowAlt)) != 0;
    for (int c = 0x21; c < 0x7F; ++c) {
        bool alpha = std::isalpha(c) != 0, digit = std::isdigit(c) != 0;
        // Lower-case letters are left out unless the order is case sensitive, because reading()
        // upper-cases the text in that case.
        if (alpha && std::islower(c) && !(Controls & ScrollSort::CaseSensitive)) continue;
        bool wanted = !any || (alpha && (Controls & ScrollSort::AllowAlpha)) ||
                      (digit && (Controls & ScrollSort::AllowNumeric)) ||
                      (!alpha && !digit && (Controls & ScrollSort::AllowAlt));
        if (wanted) a += static_cast<char>(c);
    }
    return a;
}

long long STEPSTRINGCLASS::reading(const std::string& text) const {
    const std::string a = alphabet();
    const long long base = static_cast<long long>(a.size());
    long long r = 0;
    for (int i = 0; i < Places; ++i) {
        // Past the end of the text a blank is used, so "A" reads like "A  ".
        char c = i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' ';
        if (!(Controls & ScrollSort::CaseSensitive))
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A character outside the alphabet counts as the nearest one below it.
        auto it = std::upper_bound(a.begin(), a.end(), c);
        // upper_bound minus one finds the last alphabet character at or below c. With AllowAlpha
        // alone, '5' lies between ' ' and 'A' and reads as the blank, 0.
        long long d = it == a.begin() ? 0 : static_cast<long long>(it - a.begin()) - 1;
        // With AllowAlpha alone the base is 27 (" A..Z"), so "AB" reads 1*729 + 2*27 + 0 = 783.
        r = r * base + d;
    }
    return r;
}

std::string STEPSTRINGCLASS::text_of(long long r) const {
    const std::string a = alphabet();
    const long long base = static_cast<long long>(a.size());
    std::string t(Places, ' ');
    for (int i = Places - 1; i >= 0; --i) {
        t[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(r % base)];
        r /= base;
    }
    // Trailing blanks are dropped, so the reading 729 gives "A".
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

int STEPSTRINGCLASS::GetPercentile(const kov::Value& value) const {
    long long lo = reading(Low), hi = reading(High);
    if (lo == hi) return 0;
    // In Alpha mode "M" gives (9477 - 729) * 100 / (19682 - 729) = 46. Descending limits make both
    // factors negative, so the share stays positive.
    long long p = (reading(value.text()) - lo) * 100 / (hi - lo);
    return static_cast<int>(std::clamp<long long>(p, 0, 100));
}

kov::Value STEPSTRINGCLASS::GetValue(int percentile) const {
    percentile = std::clamp(percentile, 0, 100);
    long long lo = reading(Low), hi = reading(High);
    // 50 in Alpha mode gives 729 + 18953*50/100 = 10205, which has the digits 13, 26, 26,
    // answering "MZZ".
    return kov::Value(text_of(lo + (hi - lo) * percentile / 100));
}
