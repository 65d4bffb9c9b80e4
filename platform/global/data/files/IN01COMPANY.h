// IN01COMPANY (prefix INCO): the inventory settings of the company (one record, read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct IN01COMPANYRecord {
    unsigned char unnamed_0[233]{};
    kov::Str<1> CostingMethod;
    unsigned char unnamed_234[1]{};
    kov::Str<4> DefaultLocation;
    // The receipt's daily-audit accounts when the location names none, and "Y" to write no
    // daily-audit records at all: kept in bytes the inventory module leaves unused.
    kov::Str<15> GLAccount1;
    kov::Str<15> GLAccount2;
    kov::Str<1> SkipDailyAudit;
    unsigned char unnamed_270[30]{};
};

static_assert(sizeof(IN01COMPANYRecord) == 300);
static_assert(offsetof(IN01COMPANYRecord, CostingMethod) == 233);
static_assert(offsetof(IN01COMPANYRecord, DefaultLocation) == 235);
static_assert(offsetof(IN01COMPANYRecord, GLAccount1) == 239);
static_assert(offsetof(IN01COMPANYRecord, GLAccount2) == 254);
static_assert(offsetof(IN01COMPANYRecord, SkipDailyAudit) == 269);

extern thread_local IN01COMPANYRecord INCO;

namespace kov::files {
const FileDecl& IN01COMPANY();
}
