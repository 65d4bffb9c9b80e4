/*
 * Builds one multipart/mixed message as a single CR LF string and lists its envelope recipients.
 * The setters only store addresses, texts and attachment paths. render reads every attachment file
 * at that moment and writes the headers with a random Message-ID. It then writes the body as a
 * base64 text/plain part and one base64 part per attachment, all separated by one random boundary.
 * Bcc addresses reach only envelope_recipients, and with_unix_line_ends turns a rendered message
 * into LF form.
 */
#include "platform/kit/MimeMessage.h"

#include "platform/kit/Base64.h"
#include "platform/kit/HeaderText.h"

#include <array>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

namespace kov {

namespace {

constexpr std::string_view crlf = "\r\n";

std::string random_hex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Each draw keeps only its low byte and writes it as two lowercase hex digits, so
        // random_hex(16) gives 32 characters.
        const unsigned v = device() & 0xFF;
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

std::string rfc5322_date() {
    static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // UTC fields, so the zone is always +0000; tm_wday and tm_mon count from 0 and index the
    // tables directly, and tm_year counts from 1900.
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[utc.tm_wday], utc.tm_mday,
                  months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string address_header(std::string_view name, const std::vector<MailAddress>& list) {
    std::string out(name);
    out += ": ";
    std::size_t line = out.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string form = list[i].header_form() + (i + 1 < list.size() ? "," : "");
        if (i > 0) {
            // Folds before an address that would push the line past 76 characters; the space
            // written next starts the continuation line. Example: with 70 characters on the line,
            // a 10-character form needs 81 and goes on a new line. The first address is never
            // folded, however long.
            if (line + form.size() + 1 > 76) {
                out += "\r\n";
                line = 0;
            }
            out += ' ';
            ++line;
        }
        out += form;
        line += form.size();
    }
    return out + "\r\n";
}

std::string content_type_of(const std::filesystem::path& name) {
    std::string ext = name.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".zip") return "application/zip";
    if (ext == ".csv") return "text/csv";
    if (ext == ".txt") return "text/plain";
    return "application/octet-stream";
}

// The attachment's name in its headers. A plain ASCII name goes quoted. Any other goes, as mail
// programs commonly write it, RFC 2047 encoded in the type's "name" (for older readers) and in
// the RFC 2231 form in the disposition's "filename".
std::string filename_param(std::string_view param, const std::string& name) {
    const std::string line = single_line(name);
    if (is_printable_ascii(line)) {
        std::string quoted;
        for (char c : line) {
            // Inside the quoted string only a quote and a backslash need a backslash before them.
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        return std::string(param) + "=\"" + quoted + "\"";
    }
    if (param == "name") return "name=\"" + encode_header_text(line, 0) + "\"";
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : line) {
        const auto b = static_cast<unsigned char>(c);
        // RFC 2231 percent-encoding keeps letters, digits, '.', '-' and '_' and writes any other
        // byte as %XX in upper-case hex, so the UTF-8 bytes C3 A9 become %C3%A9.
        if (std::isalnum(b) || b == '.' || b == '-' || b == '_')
            encoded += c;
        else {
            encoded += '%';
            encoded += digits[b >> 4];
            encoded += digits[b & 15];
        }
    }
    return std::string(param) + "*=UTF-8''" + encoded;
}

std::string read_whole_file(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw MailError("The attachment " + file.string() + " was not found.");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    if (!in && !in.eof()) throw MailError("The attachment " + file.string() + " could not be read.");
    return std::move(data).str();
}

std::string canonical_text(std::string_view text) {
    // Text parts travel with CR LF line ends whatever the system typed.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += crlf;
            // A CR LF pair is copied once, and a lone CR or a lone LF becomes CR LF, so
            // "a\rb\nc\r\n" turns into three CR LF-ended lines.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += crlf;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string domain_of(const std::optional<MailAddress>& from) {
    if (!from) return "localhost";
    // A mailbox from MailAddress::parse holds exactly one '@', so this is its domain; without any
    // '@', npos + 1 wraps to 0 and the whole mailbox is used.
    return from->mailbox.substr(from->mailbox.find('@') + 1);
}

} // namespace

void MimeMessage::add_attachment(std::filesystem::path file, std::string name) {
    attachments_.push_back({std::move(file), std::move(name)});
}

std::vector<std::string> MimeMessage::envelope_recipients() const {
    std::vector<std::string> out;
    // Each list keeps the order its addresses were added in; duplicates are kept.
    for (const auto* list : {&to_, &cc_, &bcc_})
        for (const MailAddress& a : *list)
            out.push_back(a.mailbox);
    return out;
}

std::string MimeMessage::render() const {
    // "=_" can never occur in base64 text, so the boundary cannot collide with a part.
    const std::string boundary = "=_kov_" + random_hex(16);
    std::string out;
    out += "Date: " + rfc5322_date() + "\r\n";
    if (from_) out += address_header("From", {*from_});
    if (reply_to_) out += address_header("Reply-To", {*reply_to_});
    if (!to_.empty()) out += address_header("To", to_);
    if (!cc_.empty()) out += address_header("Cc", cc_);
    out += "Subject: " + encode_header_text(subject_, 9) + "\r\n";
    // The right side is the sender's domain, or localhost when no From is set.
    out += "Message-ID: <" + random_hex(16) + "@" + domain_of(from_) + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n";
    out += "\r\n";
    out += "This is a message in MIME format.\r\n";

    // Each part opens with CR LF, two dashes and the boundary; the closing delimiter below adds
    // two more dashes.
    out += "\r\n--" + boundary + "\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64_encode_lines(canonical_text(body_), crlf);

    for (const Attachment& a : attachments_) {
        // A file that cannot be read throws MailError out of render, so no partial message is
        // returned.
        const std::string data = read_whole_file(a.file);
        out += "\r\n--" + boundary + "\r\n";
        out +=
            "Content-Type: " + content_type_of(a.name) + ";\r\n " + filename_param("name", a.name) + "\r\n";
        out += "Content-Disposition: attachment;\r\n " + filename_param("filename", a.name) + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        out += base64_encode_lines(data, crlf);
    }
    out += "\r\n--" + boundary + "--\r\n";
    return out;
}

std::string with_unix_line_ends(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i)
        if (!(message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n')) out += message[i];
    return out;
}

} // namespace kov
