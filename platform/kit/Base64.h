// Base64 (RFC 4648) for MIME bodies, attachments and encoded header words.
#pragma once

#include <string>
#include <string_view>

namespace kov {

// The encoding of `data` in one line.
std::string base64_encode(std::string_view data);

// The encoding of `data` in lines of 76 characters, each ended by `line_end`.
std::string base64_encode_lines(std::string_view data, std::string_view line_end);

} // namespace kov
