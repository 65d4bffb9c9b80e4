// KOVUSERS (prefix KUSERS): one user of the suite, 100 bytes. The security module owns the file
// and the bytes after the password; these libraries only look a user up by the password value
// the sign-on left in GLO.SECUSERPASSWORD, to name the user in the action log.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct KOVUSERSRecord {
    kov::Str<20> UserID;
    // In the form the security module keeps it (the same form as GLO.SECUSERPASSWORD); never
    // written to a log, a message or an INI file.
    kov::Str<20> Password;
    unsigned char unnamed_40[60]{};

    static constexpr kov::Key PKUSERID{"KOVUSERS", "PKUSERID"};
    // Not unique: two users may share a password value; a look-up takes the first in key order.
    static constexpr kov::Key AKUSERPASSWORD{"KOVUSERS", "AKUSERPASSWORD"};
};

static_assert(sizeof(KOVUSERSRecord) == 100);
static_assert(offsetof(KOVUSERSRecord, UserID) == 0);
static_assert(offsetof(KOVUSERSRecord, Password) == 20);

extern thread_local KOVUSERSRecord KUSERS;

namespace kov::files {
const FileDecl& KOVUSERS();
}
