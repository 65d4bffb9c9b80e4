// The inquiry module's own MOD set: the choices its windows hand to one another (the range run
// sets them for the form reports and the mail procedures). The entry module has a set of its own
// with the same names; neither reads the other's.
#pragma once

#include "platform/runtime/Str.h"
#include "purchasing/printing/PrintVariables.h"

#include <array>
#include <cstdint>
#include <string>

namespace inquiry {

struct ModuleVariables : printing::PrintVariables {
    // The range window.
    kov::Str<7> ACTIONTOTAKE; // "REPRINT" or "EMAIL"
    kov::Str<9> VENDORFROM;
    kov::Str<9> VENDORTO;
    kov::Str<8> POFROM;
    kov::Str<8> POTO;
    std::int32_t PODATEFROM = 0; // day numbers, 0 = none
    std::int32_t PODATETO = 0;
    kov::Str<200> BODY; // the text of every mail of a range run

    // What the form reports read comes from PrintVariables.
    kov::Str<40> Status; // status text of the PO selected in a browse

    // The inquiry browse and its forms.
    kov::Str<45> DISPLAYSTATUS;     // the "PO's To Display:" choice
    std::uint16_t InquiryTab = 0;   // the browse's tab (1 to 4) for the form's navigation
    kov::Str<4> LastViewedLocation; // the PO the inquiry form showed last ...
    kov::Str<8> LastViewedPO;       // ... where the browse stands afterwards
    kov::Str<4> DetailLocation;     // the line the line form shows
    kov::Str<8> DetailPONumber;
    std::uint16_t DetailLine = 0;

    // Mail of a range run, one vendor at a time.
    kov::Str<14> EmailSubject;    // "Purchase Order"
    std::string AttachmentList;   // the vendor's PDF names (at most 64000 characters)
    std::uint16_t EmailsSent = 0; // vendors mailed in this run
    kov::Str<1> EmailConfirmed;   // "Y": the confirmation window was left with OK
    // The SMTP settings code whose stored password GLO:USERPASSWORD holds as copied by the range
    // window; blank when the password was typed (or there is none). The password follows the
    // code it was saved for and never goes to another server.
    kov::Str<15> password_from_code;
};

extern ModuleVariables MOD;

} // namespace inquiry
