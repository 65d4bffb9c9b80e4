/*
 * Builds the values for one SMTP send from the settings record that GLO.SMTPCODE names and from
 * the message the caller supplies. It checks that the required values are filled in and sends
 * through the mail kit. SENDSMTPEMAILPURORD ties these steps to the inquiry module's variables and
 * undoes the range run's count when a send fails. Short texts are limited to 250 characters; the
 * body and the attachment list are limited to 64000.
 */
#include "purchasing/inquiry/SENDSMTPEMAILPURORD.h"

#include "common/LibraryGlobals.h"
#include "common/MailKitHooks.h"
#include "platform/global/data/Files.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/MAILSENDERCLASS.h"
#include "platform/runtime/Display.h"
#include "platform/runtime/IniFile.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "purchasing/inquiry/ModuleVariables.h"

namespace inquiry {

namespace {

constexpr std::size_t TextLimit = 250;
constexpr std::size_t MessageLimit = 64000;

// cut keeps trailing blanks; clipped drops them first.
std::string cut(std::string_view text, std::size_t limit) {
    return std::string(text.substr(0, limit));
}

std::string clipped(std::string_view text, std::size_t limit) {
    return cut(kov::clip(text), limit);
}

// Notes one missing setting. The entries only tell an administrator what to fill in, so a file
// that cannot be written costs the send nothing (PUTINI reports it on standard error).
void write_placeholder(std::string_view section, std::string_view key, std::string_view value) {
    kov::PUTINI(section, key, value, SmtpPlaceholderFile);
}

} // namespace

SmtpSendValues LoadSmtpSettings() {
    return LoadSmtpSettings(MOD.EMAILADDRESS.view(), MOD.EmailSubject.view(), MOD.BODY.view(),
                            MOD.AttachmentList);
}

SmtpSendValues LoadSmtpSettings(std::string_view to, std::string_view subject, std::string_view text,
                                std::string_view attachments) {
    // The record's key comes from GLO before the fetch.
    SMTP.Code = module::GLO.SMTPCODE;
    FILEMANAGER& file = ACCESS.SMTPSETTINGS;
    const bool opened = file.OPEN() == 0;
    // If the file won't open or no record has the code, the buffer is emptied. The check then
    // reports server, user and from address as missing instead of using an earlier record's
    // values. Only a file that was opened is closed.
    if (!opened || file.FETCH(SMTPSETTINGSRecord::PKSMTPNAME) != 0) SMTP = SMTPSETTINGSRecord{};
    if (opened) file.CLOSE();

    SmtpSendValues v;
    v.server = clipped(SMTP.Server.view(), TextLimit);
    v.port = static_cast<std::uint16_t>(SMTP.Port);
    // Upper or lower case alike: a "y" typed into the settings must not leave the password in
    // clear text on the wire.
    v.ssl = (SMTP.UseSSL == "Y" || SMTP.UseSSL == "y") ? 1 : 0;
    // Send errors are always shown by the sender.
    v.show_errors = 1;
    v.user = clipped(SMTP.UserName.view(), TextLimit);
    // The password comes from GLO.USERPASSWORD, not from the record. It is cut but not clipped, so
    // trailing blanks in it are kept.
    v.password = cut(module::GLO.USERPASSWORD, TextLimit);
    v.from = clipped(SMTP.FromAddress.view(), TextLimit);
    v.to = clipped(to, TextLimit);
    v.subject = cut(subject, TextLimit);
    v.text = cut(text, MessageLimit);
    // Clipping drops the trailing padding of the attachment list.
    v.attachments = clipped(attachments, MessageLimit);
    return v;
}

bool CheckSmtpSettings(const SmtpSendValues& values, std::string_view section) {
    bool complete = true;
    // Every field is checked rather than stopping at the first gap, so one pass writes a
    // placeholder for each missing value.
    const auto check = [&](const std::string& value, std::string_view key, std::string_view placeholder) {
        if (!kov::clip(value).empty()) return;
        write_placeholder(section, key, placeholder);
        complete = false;
    };
    check(values.server, "SmtpServer", "SmtpServerName");
    check(values.user, "SmtpUserName", "UserName");
    // Only the placeholder word is written, never the password itself.
    check(values.password, "SmtpUserPass", "MailWord");
    check(values.from, "SmtpFromAddr", "FromAddr");
    check(values.to, "SmtpToAddr", "ToAddr");
    return complete;
}

bool SendSmtpMessage(const SmtpSendValues& v) {
    kov::MAILSENDERCLASS sender(
        kov::SmtpSetup{kov::load_kit_settings().smtp_ca_file, {}, module::kit_message_box()});
    kov::BusyCursor busy;
    // Nothing is sent unless every required value is present.
    if (!CheckSmtpSettings(v, SmtpPlaceholderSection)) {
        kov::MESSAGE("Incomplete email settings!");
        return false;
    }
    long result;
    {
        // The server may take its time; other windows go on meanwhile.
        kov::ProcedureLock::Release waiting;
        result = sender.SENDMAIL(v.server, v.user, v.password, v.port, v.ssl, v.show_errors, 0,
                                 std::string(50, ' '), v.from, v.to, v.from, v.subject, v.text, "", v.text,
                                 v.attachments, "", "");
    }
    // Any nonzero result counts as a failure, and its number is shown.
    if (result != 0) {
        kov::MESSAGE("Error reported on sending the email. error# = " + std::to_string(result));
        return false;
    }
    return true;
}

void SENDSMTPEMAILPURORD() {
    // Lowering the count offsets the increment the range run makes after each call.
    if (!SendSmtpMessage(LoadSmtpSettings())) --MOD.EmailsSent;
}

} // namespace inquiry
