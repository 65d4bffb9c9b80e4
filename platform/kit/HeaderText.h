// Header values that stay on their own header line, whatever the text holds.
#pragma once

#include <string>
#include <string_view>

namespace kov {

// The text with every control character (CR and LF above all) replaced by a blank.
std::string single_line(std::string_view text);

// A header value for unstructured text (UTF-8): plain when it is printable ASCII, else RFC 2047
// encoded words; folded to keep lines short. `used` is how much of the first line the header name
// takes. Folds are "\r\n ".
std::string encode_header_text(std::string_view utf8, std::size_t used);

// A display name as a phrase: an atom, a quoted string or encoded words.
std::string encode_display_name(std::string_view utf8);

// True when every byte is printable ASCII (blank to tilde).
bool is_printable_ascii(std::string_view text);

} // namespace kov
