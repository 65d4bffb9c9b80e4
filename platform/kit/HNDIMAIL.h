// The kit's e-mail object. Two ways out: the compose variant hands the message to the desktop's
// mail client (xdg-email), where the person reviews and sends it; the direct variant builds the
// MIME message itself and pipes it to the sendmail program of the suite settings.
// Texts come in as the runtime holds them (Windows-1252); lists of recipients are CR/LF-separated.
#pragma once

#include "platform/kit/HNDDisk.h"
#include "platform/kit/KitHooks.h"
#include "platform/kit/KitSettings.h"

#include <string>
#include <vector>

namespace kov {

// What an e-mail object works with: the settings and the ways to reach a person and the disk.
struct MailSetup {
    KitSettings settings;
    PathMapper map_path;
    FileSelectorHook select_files;
    MessageHook show_message;
};

class HNDIMAIL {
public:
    // Error numbers, after Simple MAPI's numbering, which the mail procedures show.
    enum : int {
        NoError = 0,
        Failure = 2, // the mail program could not be started or reported a failure
        AttachmentNotFound = 11,
        AttachmentOpenFailure = 12,
        InvalidRecipients = 25,
    };

    HNDIMAIL(); // the suite settings, nobody to ask
    explicit HNDIMAIL(MailSetup setup);

    kov::HNDDisk HNDDisk;

    void clear_error();
    void show_own_messages(bool on) { show_own_messages_ = on; }
    // The default account's address (Windows-1252).
    std::string default_address() const;
    // On: a send with an attachment file that is not there fails with AttachmentNotFound.
    // Off: such a file is left out.
    void stop_on_missing_attachment(bool on) { stop_on_missing_ = on; }

    // The three trailing flags are the kit's extra send options; the suite always passes false.
    bool send_with_compose(const std::string& to, const std::string& subject, const std::string& body,
                           const std::string& cc, const std::string& bcc, const std::string& attachments,
                           bool = false, bool = false, bool = false);
    bool send_direct(const std::string& to, const std::string& subject, const std::string& body,
                     const std::string& cc, const std::string& bcc, const std::string& attachments,
                     bool = false, bool = false, bool = false);

    int error_number() const { return error_number_; }
    const std::string& error_text() const { return error_text_; }

private:
    struct Prepared;
    bool prepare(const std::string& to, const std::string& subject, const std::string& body,
                 const std::string& cc, const std::string& bcc, const std::string& attachments,
                 Prepared& out);
    bool fail(int number, std::string text);

    MailSetup setup_;
    bool show_own_messages_ = false;
    bool stop_on_missing_ = false;
    int error_number_ = NoError;
    std::string error_text_;
};

} // namespace kov
