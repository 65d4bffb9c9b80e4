/*
 * The three exported procedures differ only in the Way they pass to SendMail. SendMail fills in
 * defaults for omitted texts, takes the given attachments or has the person pick one file or
 * several, and optionally zips them. For the multiple-attachment way it turns ';' and ',' into
 * CR/LF. It then sends with the procedure lock released and answers 1 or 0.
 */
#include "common/MailProcedures.h"

#include "common/MailKitHooks.h"
#include "common/ZipAttachmentsWindow.h"
#include "platform/kit/HNDIMAIL.h"
#include "platform/kit/HndZip.h"
#include "platform/runtime/Message.h"
#include "platform/runtime/Str.h"
#include "platform/runtime/Threads.h"
#include "platform/runtime/Win1252.h"

#include <filesystem>

namespace module {

namespace {

enum class Way { InsertMessage, MultipleAttachments, OneAttachment };

const char* const SelectTitle = "Select the files to attach";
const char* const SelectFilter = "All files|*.*";
// The separator of selected file names and the target of the separator replacement.
const char* const CRLF = "\r\n";

// A text that was passed and is not blank; an omitted and a blank text are alike.
bool given(const MailText& text) {
    // The text is clipped before the test, so a text of spaces only counts as omitted.
    return text && !kov::clip(*text).empty();
}

std::string current_folder() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    // If the working folder cannot be read, the selector opens with an empty folder.
    return ec ? std::string() : kov::from_utf8(here.string());
}

void cancelled(const char* text) {
    kov::MESSAGE(text, "Operation Cancelled...", kov::MessageIcon::Information);
}

// One call: the objects live for the call only, so nothing carries over to the next.
unsigned char SendMail(Way way, const MailText& to_given, const MailText& subject_given,
                       const MailText& text_given, const MailText& cc_given, const MailText& bcc_given,
                       const MailText& attachments_given, unsigned char zip_flag) {
    kov::HNDIMAIL mail(kit_mail_setup());
    kov::HndZip zip({}, kit_message_box());
    mail.clear_error();
    mail.show_own_messages(true);

    // With no recipient given, the kit's own default address is used.
    const std::string to = given(to_given) ? *to_given : mail.default_address();
    const std::string subject = given(subject_given) ? *subject_given : "This is the message subject.";
    const std::string text = given(text_given) ? *text_given : "This is the message body.";
    // A single space: no carbon copies.
    const std::string cc = given(cc_given) ? *cc_given : " ";
    const std::string bcc = given(bcc_given) ? *bcc_given : " ";
    mail.stop_on_missing_attachment(true);

    std::string attachments;
    if (given(attachments_given)) {
        attachments = *attachments_given;
    } else if (way == Way::OneAttachment) {
        std::string name;
        // Only one file is picked here, with a 256-character name buffer. Cancelling shows a note
        // and answers 0.
        if (!mail.HNDDisk.select_file(name, 256, SelectTitle, SelectFilter)) {
            cancelled("Email Send Attachment Cancelled.");
            return 0;
        }
        attachments = zip_flag == 1 ? zip_one_attachment(zip, name) : name;
    } else {
        // The separator is set before selecting, so selected() joins the names with CR/LF.
        mail.HNDDisk.set_separator(CRLF);
        const bool chosen = mail.HNDDisk.select_files(current_folder(), SelectTitle, SelectFilter);
        // For the multiple-attachment way an empty choice counts as cancelled. For the compose way
        // it falls through to the emptiness check below.
        if (!chosen || (way == Way::MultipleAttachments && kov::clip(mail.HNDDisk.selected()).empty())) {
            cancelled("Email Send Attachments Cancelled.");
            return 0;
        }
        attachments = mail.HNDDisk.selected();
        if (way == Way::MultipleAttachments && zip_flag == 1)
            attachments = ZipAttachmentsWindow(zip, attachments, mail.HNDDisk.separator());
    }

    // The compose window always zips what it attaches when asked, given or selected.
    if (way == Way::InsertMessage && zip_flag == 1)
        attachments = ZipAttachmentsWindow(zip, attachments, mail.HNDDisk.separator());
    // Only here are ';' and ',' turned into CR/LF, so "a.txt;b.txt" becomes "a.txt" CR/LF "b.txt".
    if (way == Way::MultipleAttachments) {
        if (attachments.find(';') != std::string::npos) kov::HNDUtil::ReplaceAll(attachments, ";", CRLF);
        if (attachments.find(',') != std::string::npos) kov::HNDUtil::ReplaceAll(attachments, ",", CRLF);
    }

    // An empty attachment list is reported as the zip object's NothingToZip error and answers 0
    // without sending anything.
    if (kov::clip(attachments).empty()) {
        zip.set_error(kov::HndZip::NothingToZip);
        zip.show_error(true);
        return 0;
    }

    bool sent;
    {
        // The mail client may keep the compose window open for as long as the person writes:
        // other windows go on meanwhile.
        kov::ProcedureLock::Release waiting;
        sent = way == Way::InsertMessage
                   ? mail.send_with_compose(to, subject, text, cc, bcc, attachments, false, false, false)
                   : mail.send_direct(to, subject, text, cc, bcc, attachments, false, false, false);
    }
    // A send also counts as done when the kit reports no error number, even if it answered false.
    if (sent || mail.error_number() == kov::HNDIMAIL::NoError) return 1;
    kov::MESSAGE("MAPI.SendMessage() failed:| Error (" + std::to_string(mail.error_number()) + ") " +
                     mail.error_text(),
                 "Send Error...", kov::MessageIcon::Information);
    return 0;
}

} // namespace

// The compose-window way.
unsigned char JUMPSTARTMAPIINSERTMESSAGEWITHCLIENTINTERFACE(MailText to, MailText subject, MailText text,
                                                            MailText cc, MailText bcc, MailText attachments,
                                                            unsigned char zip) {
    return SendMail(Way::InsertMessage, to, subject, text, cc, bcc, attachments, zip);
}

unsigned char JUMPSTARTMAPISENDPROCEDUREWITHMULTIPLEATTACHMENTSPOS(MailText to, MailText subject,
                                                                   MailText text, MailText cc, MailText bcc,
                                                                   MailText attachments, unsigned char zip) {
    // The way that sends several attachments without showing the message.
    return SendMail(Way::MultipleAttachments, to, subject, text, cc, bcc, attachments, zip);
}

unsigned char JUMPSTARTMAPISENDPROCEDUREWITHONEATTACHMENTEMAILPOS(MailText to, MailText subject,
                                                                  MailText text, MailText cc, MailText bcc,
                                                                  MailText attachments, unsigned char zip) {
    // The way that sends one attachment without showing the message.
    return SendMail(Way::OneAttachment, to, subject, text, cc, bcc, attachments, zip);
}

} // namespace module
