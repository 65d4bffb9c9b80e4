// SMTPSETTINGS (prefix SMTP): one named set of SMTP account settings, 484 bytes.
// The bytes between the named fields belong to the settings maintenance of another module;
// they are kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct SMTPSETTINGSRecord {
    kov::Str<15> Code;
    kov::Str<1> UseSSL; // "Y" = SSL; how the connection is secured is decided by the sender
    unsigned char unnamed_16[100]{};
    kov::Str<100> Server;
    kov::Str<100> FromAddress;
    unsigned char unnamed_316[1]{};
    kov::Str<100> UserName;
    kov::Str<50> Password; // never written to a log, a message or an INI file
    unsigned char unnamed_467[15]{};
    kov::U16 Port; // 0 = the standard port

    static constexpr kov::Key PKSMTPNAME{"SMTPSETTINGS", "PKSMTPNAME"};
};

static_assert(sizeof(SMTPSETTINGSRecord) == 484);
static_assert(offsetof(SMTPSETTINGSRecord, UseSSL) == 15);
static_assert(offsetof(SMTPSETTINGSRecord, Server) == 116);
static_assert(offsetof(SMTPSETTINGSRecord, FromAddress) == 216);
static_assert(offsetof(SMTPSETTINGSRecord, UserName) == 317);
static_assert(offsetof(SMTPSETTINGSRecord, Password) == 417);
static_assert(offsetof(SMTPSETTINGSRecord, Port) == 482);

extern thread_local SMTPSETTINGSRecord SMTP;

namespace kov::files {
const FileDecl& SMTPSETTINGS();
}
