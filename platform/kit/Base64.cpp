/*
 * Encodes bytes as standard Base64 with '=' padding, either as one line or cut into lines of 76
 * characters.
 */
#include "platform/kit/Base64.h"

namespace kov {

namespace {
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string base64_encode(std::string_view data) {
    std::string out;
    // Each 3 input bytes, or the 1 or 2 left at the end, become 4 characters: 4 bytes reserve (4 +
    // 2) / 3 * 4 = 8.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(data[i]) << 16) |
                           (static_cast<unsigned char>(data[i + 1]) << 8) |
                           static_cast<unsigned char>(data[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // rest is 0, 1 or 2: 4 bytes give one full group, then rest 1 gives two characters and "==", 8
    // in all.
    const std::size_t rest = data.size() - i;
    if (rest > 0) {
        unsigned v = static_cast<unsigned char>(data[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(data[i + 1]) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64_encode_lines(std::string_view data, std::string_view line_end) {
    // 57 bytes is 19 groups of 3, so 19 × 4 = 76 characters; only the last line is shorter, and
    // empty data gives an empty string with no line end.
    constexpr std::size_t bytes_per_line = 57; // 76 characters of output
    std::string out;
    out.reserve((data.size() / bytes_per_line + 1) * (76 + line_end.size()));
    for (std::size_t i = 0; i < data.size(); i += bytes_per_line) {
        out += base64_encode(data.substr(i, bytes_per_line));
        out += line_end;
    }
    return out;
}

} // namespace kov
