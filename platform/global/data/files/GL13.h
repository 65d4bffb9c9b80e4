// GL13 (prefix BAL): the net change of one account in one post month.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Laid out byte for byte as the 80-byte stored record: each unnamed array covers bytes no named
// field uses, starts zeroed, and puts the next field at the offset the asserts below check.
struct GL13Record {
    kov::Str<15> AccountNumber;
    kov::U16 PostMonth;
    unsigned char unnamed_17[9]{};
    kov::U16 SortMonth;
    // Seven bytes, 28 to 35; the one spare byte after each of the four amounts puts the next
    // amount at 36, 44 and 52.
    kov::PDec<13, 2> CurrentAmount;
    unsigned char unnamed_35[1]{};
    kov::PDec<13, 2> PriorYearAmount;
    unsigned char unnamed_43[1]{};
    kov::PDec<13, 2> BudgetAmount;
    unsigned char unnamed_51[1]{};
    kov::PDec<13, 2> MemoAmount;
    unsigned char unnamed_59[21]{};

    static constexpr kov::Key BYACCOUNTNUMBERPOSTMONTH{"GL13", "BYACCOUNTNUMBERPOSTMONTH"};
    static constexpr kov::Key BYACCOUNTNUMBERSORTMONTH{"GL13", "BYACCOUNTNUMBERSORTMONTH"};
};

static_assert(sizeof(GL13Record) == 80);
static_assert(offsetof(GL13Record, PostMonth) == 15);
static_assert(offsetof(GL13Record, SortMonth) == 26);
static_assert(offsetof(GL13Record, CurrentAmount) == 28);
static_assert(offsetof(GL13Record, PriorYearAmount) == 36);
static_assert(offsetof(GL13Record, BudgetAmount) == 44);
static_assert(offsetof(GL13Record, MemoAmount) == 52);

extern thread_local GL13Record BAL;

namespace kov::files {
const FileDecl& GL13();
}
