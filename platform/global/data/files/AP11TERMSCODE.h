// AP11TERMSCODE (prefix APTRM): a payment terms code (read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct AP11TERMSCODERecord {
    kov::Str<2> TermsCode;
    kov::Str<35> Description;
    unsigned char unnamed_37[13]{};

    static constexpr kov::Key PKTERMSCODE{"AP11TERMSCODE", "PKTERMSCODE"};
};

static_assert(sizeof(AP11TERMSCODERecord) == 50);
static_assert(offsetof(AP11TERMSCODERecord, Description) == 2);

extern thread_local AP11TERMSCODERecord APTRM;

namespace kov::files {
const FileDecl& AP11TERMSCODE();
}
