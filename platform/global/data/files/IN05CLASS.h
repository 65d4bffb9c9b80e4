// IN05CLASS (prefix INCL): one item class, 50 bytes. The inventory module keeps the class's
// other fields after the code; they are kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct IN05CLASSRecord {
    kov::Str<2> Class;
    unsigned char unnamed_2[48]{};

    static constexpr kov::Key PKCLASS{"IN05CLASS", "PKCLASS"};
};

static_assert(sizeof(IN05CLASSRecord) == 50);
static_assert(offsetof(IN05CLASSRecord, Class) == 0);

extern thread_local IN05CLASSRecord INCL;

namespace kov::files {
const FileDecl& IN05CLASS();
}
