// The library's own GLO set: library-wide values that several of its windows share (one copy
// in each library). The data library's GLO (data folder, company code, ...) is another object;
// code that includes this header reaches that one as ::GLO.
#pragma once

#include "platform/runtime/Decimal.h"
#include "platform/runtime/Str.h"

#include <string>

namespace module {

struct LIBRARYGLOBALS {
    kov::Str<1> USESMTP;        // "Y": the range run mails over SMTP
    kov::Str<15> SMTPCODE;      // the SMTPSETTINGS record to use
    std::string USERPASSWORD;   // the SMTP account's password (at most 49 characters); kept only in memory
    kov::Str<100> EMAILADDRESS; // where a ledger report's PDF is mailed
    kov::Str<1> EMAILPDF;       // "Y": a ledger report's PDF is mailed after it is written
    kov::Decimal<15, 2> PostedJEAmt; // the posted-detail report's amount criterion (0: any amount)
};

extern LIBRARYGLOBALS GLO;

} // namespace module
