// Signing on to the suite, as the security module does it: the user's id and password are
// checked against the company's user file (KOVUSERS), and the signed-in password, in the form
// the file keeps it, goes into GLO.SECUSERPASSWORD, by which the libraries name the user in
// their action log. Signing off blanks it again, and then nothing is logged.
//
// The form kept is one-way (password_form): neither the user file nor the global ever holds a
// password in the clear, and nothing here writes either to a log or a message.
//
// Callers hold the procedure lock (GLO is the process's) and use their own thread's buffers.
#pragma once

#include <string>
#include <string_view>

namespace kov::host {

// The form a password is kept in: the first 20 hexadecimal characters (lower case) of the
// SHA-256 digest of its bytes (trailing blanks cut, as a fixed-width field pads); "" for a blank
// password, so a blank never signs anyone on.
std::string password_form(std::string_view clear);

struct SignOnAnswer {
    bool signed_on = false;
    std::string user_id; // as the user file spells it; "" unless signed on
    std::string message; // why not, for the person (never names which of the two was wrong)
};

// Looks the user up by id in the current company and compares the password's form with the one
// on file. Signed on: GLO.SECUSERPASSWORD holds that form. Otherwise nothing changes.
SignOnAnswer sign_on(std::string_view user_id, std::string_view password);
void sign_off();
bool signed_on();

} // namespace kov::host
