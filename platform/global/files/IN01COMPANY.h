// IN01COMPANY (prefix INCO): the inventory settings of the company (one record, read only here).
#pragma once

#include "platform/global/FileDeclaration.h"

struct IN01COMPANYRecord {
    unsigned char unnamed_0[233]{};
    kov::Str<1> CostingMethod;
    unsigned char unnamed_234[1]{};
    kov::Str<4> DefaultLocation;
    unsigned char unnamed_239[61]{};
};

static_assert(sizeof(IN01COMPANYRecord) == 300);
static_assert(offsetof(IN01COMPANYRecord, CostingMethod) == 233);
static_assert(offsetof(IN01COMPANYRecord, DefaultLocation) == 235);

extern thread_local IN01COMPANYRecord INCO;

namespace kov::files {
const FileDecl& IN01COMPANY();
}
