// STATES (prefix ST): a state code (read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct STATESRecord {
    kov::Str<2> StateCode;
    unsigned char unnamed_2[30]{};

    static constexpr kov::Key PKSTATECODE{"STATES", "PKSTATECODE"};
};

static_assert(sizeof(STATESRecord) == 32);

extern thread_local STATESRecord ST;

namespace kov::files {
const FileDecl& STATES();
}
