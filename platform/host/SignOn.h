// Signing on to the suite, as the security module does it: the user's id and password are
// checked against the company's user file (KOVUSERS), and the signed-in password, in the form
// the file keeps it, goes into GLO.SECUSERPASSWORD, by which the libraries name the user in
// their action log. Signing off blanks it again, and then nothing is logged.
//
// The form kept is one-way and slow to guess (password_form): neither the user file nor the
// global ever holds a password in the clear, and nothing here writes either to a log or a message.
//
// Callers hold the procedure lock (GLO is the process's) and use their own thread's buffers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kov::host {

// The longest password the sign-on takes; a longer one is refused, never cut.
inline constexpr std::size_t LongestPassword = 254;

// The form a password is kept in: 15 bytes of Argon2id (libsodium's crypto_pwhash) over the
// password's bytes (trailing blanks cut, as a fixed-width field pads), salted with the user id
// as the user file spells it, written as 20 characters of base64. Two users with one password
// so keep two forms, and the action log's look-up by form finds the one signed on. "" for a
// blank password, so a blank never signs anyone on.
std::string password_form(std::string_view user_id, std::string_view clear);

// The form user files kept before: the first 20 hexadecimal characters (lower case) of the
// unsalted SHA-256 digest. A user still holding it signs on once by it and is given the new form.
std::string earlier_password_form(std::string_view clear);

struct SignOnAnswer {
    bool signed_on = false;
    std::string user_id; // as the user file spells it; "" unless signed on
    std::string message; // why not, for the person (never names which of the two was wrong)
};

// Looks the user up by id in the current company and compares the password's form with the one
// on file. A password longer than LongestPassword is refused: by its own length (trailing
// blanks cut, as a fixed-width field pads) or by `typed`, its length as typed with them.
// Signed on: GLO.SECUSERPASSWORD holds that form. Otherwise nothing changes.
SignOnAnswer sign_on(std::string_view user_id, std::string_view password, std::size_t typed = 0);
void sign_off();
bool signed_on();

} // namespace kov::host
