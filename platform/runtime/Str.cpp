/*
 * Maps the case of Windows-1252 text byte by byte: ASCII letters and the accented letters move by
 * 32, the four letters with scattered codes go through a table, and other bytes stay as they are.
 * upper and lower copy the text and map each byte, so its length never changes.
 */
#include "platform/runtime/Str.h"

namespace kov {

char upper_char(char c) {
    // As unsigned, bytes above 0x7F compare as 128 to 255 instead of negative numbers.
    auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Windows-1252: à..þ (E0-FE, not F7 ÷) map to À..Þ; š œ ž ÿ to Š Œ Ž Ÿ.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    switch (u) {
    case 0x9A:
        return static_cast<char>(0x8A);
    case 0x9C:
        return static_cast<char>(0x8C);
    case 0x9E:
        return static_cast<char>(0x8E);
    case 0xFF:
        return static_cast<char>(0x9F);
    }
    return c;
}

static char lower_char(char c) {
    auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // 0xD7 (×) is left out, the mirror of ÷ in upper_char; 0xDF (ß) lies in neither range and
    // stays as it is.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    switch (u) {
    case 0x8A:
        return static_cast<char>(0x9A);
    case 0x8C:
        return static_cast<char>(0x9C);
    case 0x8E:
        return static_cast<char>(0x9E);
    case 0x9F:
        return static_cast<char>(0xFF);
    }
    return c;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upper_char(c);
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lower_char(c);
    return out;
}

} // namespace kov
