// Windows-1252 is the text encoding inside the runtime and in records: one byte per character.
// Texts become UTF-8 only where they leave the runtime (Qt, PDF text, mail, file names).
#pragma once

#include <string>
#include <string_view>

namespace kov {

// Windows-1252 bytes to UTF-8. Never fails: the five bytes Windows-1252 leaves undefined
// (81, 8D, 8F, 90, 9D) become the control characters of the same number, so they round-trip.
std::string to_utf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character outside Windows-1252, or malformed UTF-8, makes the result
// incomplete: *ok is set to false and the character is replaced by '?'.
std::string from_utf8(std::string_view utf8, bool* ok = nullptr);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool fits_win1252(std::string_view utf8);

// The Unicode code point of one Windows-1252 byte.
char32_t win1252_code_point(unsigned char byte);

} // namespace kov
