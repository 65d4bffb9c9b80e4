/*
 * Makes header values that cannot break out of their header line. Control characters become blanks
 * first. Printable ASCII that does not contain "=?" stays readable, and unstructured text is
 * folded before blanks. Any other text becomes UTF-8 base64 encoded words, split so that no
 * character is cut and joined by folds. Display names go out as a bare phrase, a quoted string
 * with escapes, or encoded words.
 */
#include "platform/kit/HeaderText.h"

#include "platform/kit/Base64.h"

#include <vector>

namespace kov {

namespace {

constexpr std::size_t fold_width = 76;

// Cuts UTF-8 text into pieces of at most `limit` bytes without splitting a character.
std::vector<std::string_view> utf8_pieces(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + limit);
        if (end < text.size()) {
            std::size_t back = end;
            while (back > start && (static_cast<unsigned char>(text[back]) & 0xC0) == 0x80)
                --back;
            if (back > start) end = back;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string encoded_words(std::string_view utf8) {
    // 42 bytes make 56 base64 characters: with "=?UTF-8?B?" and "?=" a word of 68, so even the
    // first, behind "Subject: ", keeps its line under 78.
    std::string out;
    for (std::string_view piece : utf8_pieces(utf8, 42)) {
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64_encode(piece) + "?=";
    }
    return out;
}

bool is_atext(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos;
}

} // namespace

bool is_printable_ascii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::string single_line(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

std::string encode_header_text(std::string_view utf8, std::size_t used) {
    const std::string text = single_line(utf8);
    if (text.empty()) return text;
    // Text that holds "=?" is encoded, so that a reader cannot take it for an encoded word.
    const bool plain = is_printable_ascii(text) && text.find("=?") == std::string::npos;
    if (!plain) return encoded_words(text);

    // Fold plain text before blanks; a single word too long for any line goes encoded instead.
    std::string out;
    std::size_t line = used;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Each word after the first begins with its blank. Folding puts "\r\n" before that blank,
        // so the new line starts with it: ' foo' becomes "\r\n foo".
        std::size_t next = text.find(' ', pos + 1);
        if (next == std::string::npos) next = text.size();
        const std::string_view word = std::string_view(text).substr(pos, next - pos);
        if (word.size() > 900) return encoded_words(text);
        // With used = 9 ("Subject: ") and a 70-byte first word, the line reaches 79. The next word
        // that starts with a blank is then folded. The first word is never folded.
        if (line + word.size() > fold_width && !out.empty() && word.front() == ' ') {
            out += "\r\n";
            line = 0;
        }
        out += word;
        line += word.size();
        pos = next;
    }
    return out;
}

std::string encode_display_name(std::string_view utf8) {
    const std::string text = single_line(utf8);
    if (!is_printable_ascii(text)) return encoded_words(text);
    // Returned bare only when every byte is atext or a blank. An empty name comes back empty.
    bool atoms = true;
    for (char c : text)
        if (!is_atext(c) && c != ' ') atoms = false;
    if (atoms && text.find("=?") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // A quote or backslash is escaped with a backslash: a"b becomes "a\"b".
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace kov
