/*
 * Parses and checks mail addresses, either a bare mailbox or a display name followed by the
 * mailbox in angle brackets. MailAddress::parse trims blanks, refuses any control character,
 * splits off and unquotes the display name, then lets valid_mailbox judge the bare mailbox.
 * parse_address_list converts a Windows-1252 list to UTF-8, splits it with split_address_list and
 * parses the entries in order, stopping at the first bad one.
 */
#include "platform/kit/MailAddress.h"

#include "platform/kit/HeaderText.h"
#include "platform/runtime/Win1252.h"

namespace kov {

namespace {

std::string_view trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool is_local_char(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) != std::string_view::npos;
}

bool is_domain_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A bare "box@domain" in the dot-atom form: no quoting, no comments, no literal addresses.
bool valid_mailbox(std::string_view box) {
    if (box.empty() || box.size() > 254) return false;
    const std::size_t at = box.find('@');
    // Exactly one '@' with something on each side: "a@b" passes, while "@b", "a@" and "a@b@c"
    // fail.
    if (at == std::string_view::npos || at == 0 || at + 1 == box.size() || box.find('@', at + 1) != box.npos)
        return false;
    const std::string_view local = box.substr(0, at);
    const std::string_view domain = box.substr(at + 1);
    // A leading '-' keeps the address from being read as a program option; leading, trailing or
    // doubled dots break the dot-atom form.
    if (local.front() == '-' || local.front() == '.' || local.back() == '.' || local.find("..") != local.npos)
        return false;
    for (char c : local)
        if (!is_local_char(c)) return false;
    if (domain.front() == '-' || domain.front() == '.' || domain.back() == '.' ||
        domain.find("..") != domain.npos)
        return false;
    for (char c : domain)
        if (!is_domain_char(c)) return false;
    return true;
}

bool has_control(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    return false;
}

} // namespace

std::optional<MailAddress> MailAddress::parse(std::string_view text) {
    text = trim(text);
    if (text.empty() || has_control(text)) return std::nullopt;
    MailAddress address;
    // The bracket form is taken only when the text ends in '>'. rfind picks the last '<', so "A
    // <x> <b@c>" gives the name "A <x>".
    if (text.back() == '>') {
        const std::size_t open = text.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        std::string_view name = trim(text.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
            name = name.substr(1, name.size() - 2);
            for (std::size_t i = 0; i < name.size(); ++i) {
                // A backslash drops out and the character after it is kept as it stands, so the
                // quoted text Al \" B gives Al " B; a lone trailing backslash is kept.
                if (name[i] == '\\' && i + 1 < name.size()) ++i;
                address.display_name += name[i];
            }
        } else {
            address.display_name = std::string(name);
        }
        address.mailbox = std::string(trim(text.substr(open + 1, text.size() - open - 2)));
    } else {
        address.mailbox = std::string(text);
    }
    // Both forms end here, so a display name never excuses a bad mailbox.
    if (!valid_mailbox(address.mailbox)) return std::nullopt;
    return address;
}

std::string MailAddress::header_form() const {
    if (display_name.empty()) return mailbox;
    return encode_display_name(display_name) + " <" + mailbox + ">";
}

std::vector<std::string> split_address_list(std::string_view list) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    // The <= gives a list that ends in a separator one more pass, which yields an empty entry. The
    // empty entry between the CR and LF of a CR LF pair is dropped as well.
    while (start <= list.size()) {
        std::size_t end = list.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view entry = trim(list.substr(start, end - start));
        if (!entry.empty()) entries.emplace_back(entry);
        start = end + 1;
    }
    return entries;
}

bool parse_address_list(const std::string& list, std::vector<MailAddress>& out, std::string& bad) {
    for (const std::string& entry : split_address_list(to_utf8(list))) {
        auto address = MailAddress::parse(entry);
        if (!address) {
            // The entry goes back to Windows-1252 for the caller's message; addresses already
            // appended stay in out.
            bad = from_utf8(entry);
            return false;
        }
        out.push_back(std::move(*address));
    }
    return true;
}

} // namespace kov
