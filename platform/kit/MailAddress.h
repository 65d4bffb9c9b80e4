// One mail address as the suite accepts it: "box@domain" or "Display Name <box@domain>".
// Anything that could smuggle a header or a command (control characters, a CR or LF, a second
// address, a leading '-') is refused, so an address can go into a header line, an SMTP command
// or a program argument as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

struct MailAddress {
    std::string display_name; // UTF-8, may be empty
    std::string mailbox;      // the bare "box@domain", printable ASCII

    // Parses one address (UTF-8). Surrounding blanks are ignored.
    static std::optional<MailAddress> parse(std::string_view text);

    // The address as it goes into a header: the display name quoted or RFC 2047 encoded.
    std::string header_form() const;
};

// Splits a CR/LF-separated list of addresses into its entries, each trimmed of blanks; empty
// entries (a list of only blanks, blank lines) are dropped.
std::vector<std::string> split_address_list(std::string_view list);

// Parses a CR/LF-separated list as the system holds it (Windows-1252) and appends each address
// to `out`. Stops at the first entry that is no valid address, names it in `bad` (Windows-1252,
// ready for the person's message) and returns false; `out` then holds the entries before it.
bool parse_address_list(const std::string& list, std::vector<MailAddress>& out, std::string& bad);

} // namespace kov
