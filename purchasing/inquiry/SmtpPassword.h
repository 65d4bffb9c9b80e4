// The range window's SMTP password: copied from the chosen settings record when the person has
// typed none, and following the settings code from then on. When the code changes, a password
// that was copied from the previous record is replaced by the new record's (blank when it has
// none); a password the person typed stays as typed.
//
// The password lives only in memory (GLO.USERPASSWORD); nothing here logs or shows it.
#pragma once

namespace inquiry {

// On every event of the SMTP code field (and before a mailing): reads the SMTPSETTINGS record of
// GLO.SMTPCODE and applies the rules above. True when GLO.USERPASSWORD changed.
bool take_smtp_code();

// After the password entry was accepted: a password that is no longer the one copied counts as
// typed from then on.
void take_typed_password();

} // namespace inquiry
