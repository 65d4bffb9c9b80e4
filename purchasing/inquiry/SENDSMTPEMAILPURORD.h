// Sends the current vendor's purchase orders over SMTP: the range run sets the recipient, subject,
// text and PDF list in the inquiry module's variables and the SMTP account in the library's GLO
// set, then calls this once per vendor.
//
// A settings record that lacks the server, user name or from address, a blank password or a blank
// recipient sends nothing: each missing setting is noted as a placeholder entry in section
// "MailSettings" of SMTPMAIL.INI (in the suite's INI folder; never with the password), and the
// person sees "Incomplete email settings!". A send that fails shows its error number. Either way
// MOD.EmailsSent is lowered by one, so the range run, which raises it after each call, counts
// only the vendors whose message went out.
#pragma once

#include <string>
#include <string_view>

namespace inquiry {

// The INI file and section that take the placeholder entries.
inline constexpr std::string_view SmtpPlaceholderFile = "SMTPMAIL.INI";
inline constexpr std::string_view SmtpPlaceholderSection = "MailSettings";

// What one send passes to the mail sender.
struct SmtpSendValues {
    std::string server;
    long port = 0; // 0: the standard port of the connection (25, or 465 for SSL)
    long ssl = 0;
    long show_errors = 1;
    std::string user;
    std::string password;
    std::string from;
    std::string to;
    std::string subject;
    std::string text;
    std::string attachments; // ";"-separated full names
};

// Fetches the SMTPSETTINGS record GLO.SMTPCODE names (an empty record when there is none) and
// fills the send values from it and from the module's variables.
SmtpSendValues LoadSmtpSettings();
// The same with the message's recipient, subject, text and attachments given, the module's
// variables left alone.
SmtpSendValues LoadSmtpSettings(std::string_view to, std::string_view subject, std::string_view text,
                                std::string_view attachments);

// True when server, user name, password, from address and recipient are all there; writes a
// placeholder entry into `section` for each one missing.
bool CheckSmtpSettings(const SmtpSendValues& values, std::string_view section = SmtpPlaceholderSection);

// Sends one message with these values, after the checks above; true when it went out. A failure
// has been shown to the person.
bool SendSmtpMessage(const SmtpSendValues& values);

void SENDSMTPEMAILPURORD();

} // namespace inquiry
