// One mail message in MIME form (multipart/mixed, base64 parts, RFC 2047 headers), built once for
// the sendmail pipe and for SMTP. All texts given here are UTF-8.
#pragma once

#include "platform/kit/MailAddress.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kov {

// A message that cannot be built (an attachment that cannot be read).
class MailError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MimeMessage {
public:
    void set_from(MailAddress address) { from_ = std::move(address); }
    void set_reply_to(MailAddress address) { reply_to_ = std::move(address); }
    void add_to(MailAddress address) { to_.push_back(std::move(address)); }
    void add_cc(MailAddress address) { cc_.push_back(std::move(address)); }
    // Blind copies go to the envelope only, never into a header.
    void add_bcc(MailAddress address) { bcc_.push_back(std::move(address)); }
    void set_subject(std::string subject) { subject_ = std::move(subject); }
    void set_body(std::string body) { body_ = std::move(body); }
    // The file is read when the message is rendered; `name` is the name the recipient sees.
    void add_attachment(std::filesystem::path file, std::string name);

    const std::optional<MailAddress>& from() const { return from_; }
    // Every recipient's mailbox: to, then cc, then bcc.
    std::vector<std::string> envelope_recipients() const;

    // The whole message with CR LF line ends. Throws MailError when an attachment cannot be read.
    std::string render() const;

private:
    struct Attachment {
        std::filesystem::path file;
        std::string name;
    };
    std::optional<MailAddress> from_;
    std::optional<MailAddress> reply_to_;
    std::vector<MailAddress> to_, cc_, bcc_;
    std::string subject_;
    std::string body_;
    std::vector<Attachment> attachments_;
};

// The message with LF line ends, as local mail programs take it on their input.
std::string with_unix_line_ends(std::string_view message);

} // namespace kov
