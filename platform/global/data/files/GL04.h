// GL04 (prefix COM): the ledger settings of the company (one record).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Holds a 120-byte settings record. Its three named fields are spread out, with 48 unnamed bytes
// between FiscalYearEndMonth (46-47) and GLReportFlag at 96.
struct GL04Record {
    unsigned char unnamed_0[4]{};
    kov::Str<40> COMPANYNAME;
    unsigned char unnamed_44[2]{};
    kov::U16 FiscalYearEndMonth;
    unsigned char unnamed_48[48]{};
    kov::Str<1> GLReportFlag;
    unsigned char unnamed_97[23]{};
};

static_assert(sizeof(GL04Record) == 120);
static_assert(offsetof(GL04Record, COMPANYNAME) == 4);
static_assert(offsetof(GL04Record, FiscalYearEndMonth) == 46);
static_assert(offsetof(GL04Record, GLReportFlag) == 96);

extern thread_local GL04Record COM;

namespace kov::files {
const FileDecl& GL04();
}
