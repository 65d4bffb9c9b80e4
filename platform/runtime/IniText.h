// The text of an INI file, read and changed the way Windows profile functions do it.
//
// - Section and key names are compared without regard to case (Windows-1252 letters included)
//   after blanks around them are trimmed.
// - The first matching section is the section; inside it the first matching key wins.
// - Values are trimmed; one pair of matching quotes around a value is removed.
// - Lines starting with ';' or '#' are comments; they, blank lines and anything else that is
//   not a section or key line are kept byte for byte when the text is changed. Bytes are taken
//   as they are (Windows-1252), and the text's own line ending (CR LF or LF) is kept.
// - A UTF-8 byte-order mark at the start of the text is not part of the first line; it is kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

// The value of `key` in `section`, or nothing when either is missing.
std::optional<std::string> ini_find(std::string_view text, std::string_view section, std::string_view key);

// The text with `key` of `section` set to `value`: an existing key line is replaced, a new key
// goes after the last key line of the section, a missing section is appended at the end.
// A missing value removes the key line (and nothing else).
std::string ini_set(std::string_view text, std::string_view section, std::string_view key,
                    std::optional<std::string_view> value);

// The key names of `section` in file order (first occurrence of each), and the section names.
std::vector<std::string> ini_keys(std::string_view text, std::string_view section);
std::vector<std::string> ini_sections(std::string_view text);

// Section and key names compare like this: trimmed, case-insensitive (Windows-1252).
bool ini_names_equal(std::string_view a, std::string_view b);

} // namespace kov
