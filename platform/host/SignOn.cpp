#include "platform/host/SignOn.h"

#include "platform/global/Files.h"
#include "platform/global/Globals.h"
#include "platform/runtime/Str.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace kov::host {

namespace {

constexpr std::size_t KeptLength = 20; // KUSERS:Password and GLO:SECUSERPASSWORD hold 20

// Compares without stopping at the first difference, so the time taken tells nothing.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string password_form(std::string_view clear) {
    clear = kov::clip(clear); // a fixed-width field pads a password with blanks; they are not part of it
    if (clear.empty()) return {};
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray(clear.data(), static_cast<qsizetype>(clear.size())), QCryptographicHash::Sha256);
    return digest.toHex().left(static_cast<qsizetype>(KeptLength)).toStdString();
}

SignOnAnswer sign_on(std::string_view user_id, std::string_view password) {
    SignOnAnswer answer;
    const std::string id(kov::clip(user_id));
    const std::string form = password_form(password);
    if (id.empty() || form.empty()) {
        answer.message = "Type your User ID and password.";
        return answer;
    }
    FILEMANAGER& users = ACCESS.KOVUSERS;
    if (users.OPEN() != 0) {
        answer.message = "The user file cannot be read, so nobody can sign on now.";
        return answer;
    }
    users.CLEAR();
    KUSERS.UserID = id;
    const bool found = users.TRYFETCH(KOVUSERSRecord::PKUSERID) == 0;
    const std::string kept = found ? KUSERS.Password.clip() : std::string();
    const std::string spelled = found ? KUSERS.UserID.clip() : std::string();
    users.CLEAR(); // the buffer holds no password form once the check is done
    users.CLOSE();
    if (!found || !same(kept, form)) {
        answer.message = "The User ID or password is not correct.";
        return answer;
    }
    GLO.SECUSERPASSWORD = form;
    answer.signed_on = true;
    answer.user_id = spelled;
    return answer;
}

void sign_off() {
    GLO.SECUSERPASSWORD = "";
}

bool signed_on() {
    return !GLO.SECUSERPASSWORD.blank();
}

} // namespace kov::host
