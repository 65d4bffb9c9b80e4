#include "platform/host/SignOn.h"

#include "platform/global/Globals.h"
#include "platform/global/data/Files.h"
#include "platform/kit/Base64.h"
#include "platform/runtime/Str.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kov::host {

namespace {

constexpr std::size_t KeptLength = 20;                // KUSERS:Password and GLO:SECUSERPASSWORD hold 20
constexpr std::size_t KeptBytes = KeptLength * 3 / 4; // 15 bytes are 20 characters of base64

// The cost of one derivation. Fixed here, not taken from the library's current defaults: every
// form on file was made with these and is checked with them.
constexpr unsigned long long PasswordOps = 2; // libsodium's interactive cost

constexpr std::size_t PasswordMemory = 64u * 1024u * 1024u;

void need_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("the password library cannot start");
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool earlier_shape(std::string_view kept) {
    if (kept.size() != KeptLength) return false;
    for (char c : kept)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

std::string password_form(std::string_view user_id, std::string_view clear) {
    clear = kov::clip(clear); // a fixed-width field pads a password with blanks; they are not part of it
    if (clear.empty()) return {};
    need_sodium();
    // The salt: a digest of the user id, so it is the same at every sign-on and differs by user.
    const std::string id(kov::clip(user_id));
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    static constexpr char context[] = "KOV sign-on salt:";
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, salt.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(context), sizeof context - 1);
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(id.data()), id.size());
    crypto_generichash_final(&state, salt.data(), salt.size());
    // The library's shortest output is 16 bytes; the field keeps 15 of them.
    std::array<unsigned char, 16> key{};
    static_assert(key.size() >= crypto_pwhash_BYTES_MIN && key.size() > KeptBytes);
    if (crypto_pwhash(key.data(), key.size(), clear.data(), clear.size(), salt.data(), PasswordOps,
                      PasswordMemory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to check a password");
    const std::string form =
        kov::base64_encode(std::string_view(reinterpret_cast<const char*>(key.data()), KeptBytes));
    sodium_memzero(key.data(), key.size());
    return form;
}

std::string earlier_password_form(std::string_view clear) {
    clear = kov::clip(clear);
    if (clear.empty()) return {};
    need_sodium();
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(clear.data()), clear.size());
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; out.size() < KeptLength; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0xF];
    }
    return out;
}

SignOnAnswer sign_on(std::string_view user_id, std::string_view password, std::size_t typed) {
    SignOnAnswer answer;
    const std::string id(kov::clip(user_id));
    if (id.empty() || kov::clip(password).empty()) {
        answer.message = "Type your User ID and password.";
        return answer;
    }
    if (std::max(kov::clip(password).size(), typed) > LongestPassword) {
        answer.message = "A password has at most " + std::to_string(LongestPassword) + " characters.";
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
    // The derivation runs for an unknown id too, so the time taken does not tell which ids exist.
    const std::string form = password_form(found ? spelled : id, password);
    bool right = found && same(kept, form);
    std::string signed_form = form;
    if (found && !right && earlier_shape(kept) && same(kept, earlier_password_form(password))) {
        // A form kept the earlier way: right once more, and from now on kept the new way. Should
        // the file refuse the new form, the user stays known by the one it keeps.
        right = true;
        KUSERS.Password = form;
        if (users.TRYUPDATE() != 0) signed_form = kept;
    }
    users.CLEAR(); // the buffer holds no password form once the check is done
    users.CLOSE();
    if (!right) {
        answer.message = "The User ID or password is not correct.";
        return answer;
    }
    GLO.SECUSERPASSWORD = signed_form;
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
