// The data library's SMTP mail sender. One SENDMAIL call sends one message: it is built as MIME
// and delivered over SMTP with AUTH, TLS as the route demands, certificates verified against the
// system store and the suite settings' extra CA file. The password lives only for the call and is
// never written anywhere.
#pragma once

#include "platform/kit/KitHooks.h"

#include <string>

namespace kov {

// What the sender works with besides SENDMAIL's own arguments.
struct SmtpSetup {
    std::string ca_file; // an extra trusted CA bundle (PEM); empty = the system store only
    PathMapper map_path;
    MessageHook show_message;
};

class MAILSENDERCLASS {
public:
    // Error numbers of our own; every other non-zero number is libcurl's code for the failure.
    enum : long {
        NoError = 0,
        BadAddress = 1001,        // a sender or recipient that is not one valid address
        AttachmentMissing = 1002, // an attachment that cannot be read
        BadServer = 1003,         // a server or client name that is no host name
        NoRecipient = 1004,
        CaFileUnreadable = 1005,
    };

    MAILSENDERCLASS(); // the suite settings, no messages shown
    explicit MAILSENDERCLASS(SmtpSetup setup);

    // Sends one message; 0 = sent, else an error number (see above).
    //  server, user, password: the account; port 0 = the standard port; ssl 1 = SSL (see SmtpRoute);
    //  show_errors 1 = show the failure's text; timeout: seconds without progress before giving
    //  up (0 = 60); client_name: the name given in EHLO (blank = libcurl's);
    //  from, to (CR/LF-separated), reply_to; subject; text; html (not supported: the suite sends
    //  plain text, and `text`, else `alt_text`, is the body); attachments (full names separated by
    //  ";" or CR/LF); cc, bcc (CR/LF-separated).
    // Texts are Windows-1252.
    long SENDMAIL(const std::string& server, const std::string& user, const std::string& password, long port,
                  long ssl, long show_errors, long timeout, const std::string& client_name,
                  const std::string& from, const std::string& to, const std::string& reply_to,
                  const std::string& subject, const std::string& text, const std::string& html,
                  const std::string& alt_text, const std::string& attachments, const std::string& cc,
                  const std::string& bcc);

    // The text of the last SENDMAIL's failure (never holds the password).
    const std::string& error_text() const { return error_text_; }

private:
    long fail(long number, std::string text, bool show);

    SmtpSetup setup_;
    std::string error_text_;
};

} // namespace kov
