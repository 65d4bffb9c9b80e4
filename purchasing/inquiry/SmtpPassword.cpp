#include "purchasing/inquiry/SmtpPassword.h"

#include "common/LibraryGlobals.h"
#include "platform/global/data/Files.h"
#include "platform/global/data/RecordGuard.h"
#include "purchasing/inquiry/ModuleVariables.h"

#include <string>

namespace inquiry {

namespace {

constexpr std::size_t PasswordLimit = 49; // GLO:USERPASSWORD is a CSTRING(50)

// The stored password of a settings code; blank when no record has the code.
std::string stored_password(const kov::Str<15>& code) {
    const kov::RecordGuard kept(SMTP);
    SMTP.Code = code.view();
    std::string password;
    if (!code.blank() && ACCESS.SMTPSETTINGS.TRYFETCH(SMTPSETTINGSRecord::PKSMTPNAME) == 0)
        password = SMTP.Password.clip().substr(0, PasswordLimit);
    return password;
}

} // namespace

bool take_smtp_code() {
    std::string& password = module::GLO.USERPASSWORD;
    const std::string before = password;
    const std::string stored = stored_password(module::GLO.SMTPCODE);
    if (!MOD.password_from_code.blank() && MOD.password_from_code != module::GLO.SMTPCODE) {
        // Copied for another server: it goes with that server's settings, not with these.
        password = stored;
        MOD.password_from_code = stored.empty() ? std::string() : module::GLO.SMTPCODE.clip();
    }
    if (!stored.empty() && password.empty()) {
        password = stored;
        MOD.password_from_code = module::GLO.SMTPCODE.view();
    }
    return password != before;
}

void take_typed_password() {
    if (MOD.password_from_code.blank()) return;
    if (module::GLO.USERPASSWORD != stored_password(MOD.password_from_code)) MOD.password_from_code = "";
}

} // namespace inquiry
