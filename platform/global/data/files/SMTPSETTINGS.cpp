/*
 * Declares the SMTP settings file once, on its first call, and registers it at start-up, with one
 * unique key on the settings code.
 */
#include "platform/global/data/files/SMTPSETTINGS.h"

thread_local SMTPSETTINGSRecord SMTP;

namespace kov::files {

const FileDecl& SMTPSETTINGS() {
    using R = SMTPSETTINGSRecord;
    static const FileDecl decl = [] {
        FileDecl d;
        d.name = "SMTPSETTINGS";
        d.prefix = "SMTP";
        d.record_size = sizeof(R);
        d.clear = clear_record<R>;
        // Only the named members are fields; the unnamed byte ranges between them have none.
        d.fields = {
            field<&R::Code>("Code"),         field<&R::UseSSL>("UseSSL"),
            field<&R::Server>("Server"),     field<&R::FromAddress>("FromAddress"),
            field<&R::UserName>("UserName"), field<&R::Password>("Password"),
            field<&R::Port>("Port"),
        };
        d.keys = {
            {"PKSMTPNAME", {{"Code"}}, true},
        };
        return d;
    }();
    return decl;
}

namespace {
[[maybe_unused]] const bool registered = (register_file(&SMTPSETTINGS()), true);
}

} // namespace kov::files
