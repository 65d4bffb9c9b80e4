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
std::string StoredPassword(const kov::Str<15>& code) {
    const kov::RecordGuard kept(SMTP);
    SMTP.Code = code.view();
    std::string password;
    if (!code.blank() && ACCESS.SMTPSETTINGS.TRYFETCH(SMTPSETTINGSRecord::PKSMTPNAME) == 0)
        password = SMTP.Password.clip().substr(0, PasswordLimit);
    return password;
}

} // namespace

bool TakeSmtpCode() {
    std::string& password = module::GLO.USERPASSWORD;
    const std::string before = password;
    const std::string stored = StoredPassword(module::GLO.SMTPCODE);
    if (!MOD.PasswordFromCode.blank() && MOD.PasswordFromCode != module::GLO.SMTPCODE) {
        // Copied for another server: it goes with that server's settings, not with these.
        password = stored;
        MOD.PasswordFromCode = stored.empty() ? std::string() : module::GLO.SMTPCODE.clip();
    }
    if (!stored.empty() && password.empty()) {
        password = stored;
        MOD.PasswordFromCode = module::GLO.SMTPCODE.view();
    }
    return password != before;
}

void TakeTypedPassword() {
    if (MOD.PasswordFromCode.blank()) return;
    if (module::GLO.USERPASSWORD != StoredPassword(MOD.PasswordFromCode)) MOD.PasswordFromCode = "";
}

} // namespace inquiry
