/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 80h and from A0h up are their
 * own code points, and bytes 80h-9Fh go through a 32-entry table. win1252_code_point reads that
 * table forward, and byte_of searches it backward. to_utf8 cannot fail. from_utf8 decodes each
 * UTF-8 sequence and maps it back to a byte, writes '?' for anything it cannot decode or map, and
 * reports that through the flag fits_win1252 reads.
 */
#include "platform/runtime/Win1252.h"

#include <array>

namespace kov {
namespace {

// Code points of bytes 80h-9Fh; undefined bytes keep their own number.
constexpr std::array<char32_t, 32> high_block{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                              0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                              0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                              0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Encodes in one to three bytes, which covers every code point win1252_code_point can return. For
// example, E9h is below 800h, so it becomes C0h|(E9h>>6)=C3h, then 80h|(E9h&3Fh)=A9h.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Returns -1 for a code point with no byte. Only the 32 table entries are searched, so a code
// point from 80h to 9Fh missing from the table also gives -1.
int byte_of(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (high_block[i] == cp) return 0x80 + i;
    return -1;
}

} // namespace

char32_t win1252_code_point(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? high_block[byte - 0x80] : byte;
}

std::string to_utf8(std::string_view cp1252) {
    std::string out;
    // Leaves room for one byte in eight to grow to two or more UTF-8 bytes. A longer result only
    // reallocates.
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252)
        append_utf8(out, win1252_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string from_utf8(std::string_view utf8, bool* ok) {
    std::string out;
    out.reserve(utf8.size());
    bool good = true;
    for (std::size_t i = 0; i < utf8.size();) {
        auto b = static_cast<unsigned char>(utf8[i]);
        char32_t cp;
        std::size_t len;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            good = false;
            out += '?';
            ++i;
            continue;
        }
        // On a cut-off or broken sequence only the lead byte is skipped, so the bytes after it are
        // read again as lead bytes.
        bool malformed = i + len > utf8.size();
        for (std::size_t k = 1; !malformed && k < len; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80)
                malformed = true;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (malformed) {
            good = false;
            out += '?';
            ++i;
            continue;
        }
        // Four-byte sequences and code points outside the table give -1. The whole sequence is
        // still consumed as one '?'.
        int byte = byte_of(cp);
        if (byte < 0) {
            good = false;
            out += '?';
        } else {
            out += static_cast<char>(byte);
        }
        i += len;
    }
    if (ok) *ok = good;
    return out;
}

bool fits_win1252(std::string_view utf8) {
    bool ok = true;
    from_utf8(utf8, &ok);
    return ok;
}

} // namespace kov
