// GL02 (prefix COA): an account of the chart of accounts.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Holds a 100-byte account record as stored. Both balances are 7-byte packed decimals, at 46-52
// and 53-59.
struct GL02Record {
    kov::Str<15> AccountNumber;
    kov::Str<30> GLDESCRIPTION;
    // One byte of gap puts BeginningBalance at 46 rather than 45, where the 30-byte description
    // ends.
    unsigned char unnamed_45[1]{};
    kov::PDec<13, 2> BeginningBalance;
    kov::PDec<13, 2> PriorYearBeginningBalance;
    kov::Str<1> LevelCode;
    unsigned char unnamed_61[39]{};

    static constexpr kov::Key BYACCOUNTNUMBER{"GL02", "BYACCOUNTNUMBER"};
};

static_assert(sizeof(GL02Record) == 100);
static_assert(offsetof(GL02Record, GLDESCRIPTION) == 15);
static_assert(offsetof(GL02Record, BeginningBalance) == 46);
static_assert(offsetof(GL02Record, PriorYearBeginningBalance) == 53);
static_assert(offsetof(GL02Record, LevelCode) == 60);

extern thread_local GL02Record COA;

namespace kov::files {
const FileDecl& GL02();
}
