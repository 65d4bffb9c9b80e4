// EmailPurOrderConfirmationsWindow: before a range run mails anything, the person sees the mail
// path and the PO-number, vendor and PO-date ranges and confirms with OK. Leaves
// MOD:EmailConfirmed "Y" after OK, "N" after Cancel or closing.
#pragma once

#include <string>

namespace inquiry {

// The four lines as the window shows them, from the inquiry module's ranges and GLO:USESMTP.
struct ConfirmationLines {
    std::string line[4];
};
ConfirmationLines build_confirmation_lines();

void EmailPurOrderConfirmationsWindow();

} // namespace inquiry
