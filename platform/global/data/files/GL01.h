// GL01 (prefix DTL): a posted journal-entry detail line.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// Holds a 120-byte detail line as stored. The asserts at odd offsets such as 85 show that the kov
// numeric types carry no alignment padding.
struct GL01Record {
    unsigned char unnamed_0[4]{};
    kov::Str<15> AccountNumber;
    kov::Str<8> BatchID;
    unsigned char unnamed_27[2]{};
    kov::Str<3> JESource;
    kov::I32 TransactionDate;
    // This field takes 7 bytes, since Description starts at 43 = 36 + 7.
    kov::PDec<13, 2> TransAmount;
    kov::Str<40> Description;
    kov::U16 PostMonth;
    // CHECKNUMBER ends at 85 + 4 = 89, where the trailing 31 unnamed bytes start; they end at 120.
    kov::U32 CHECKNUMBER;
    unsigned char unnamed_89[31]{};

    static constexpr kov::Key BYACCOUNT{"GL01", "BYACCOUNT"};
    static constexpr kov::Key BYACCTPOSTDATE{"GL01", "BYACCTPOSTDATE"};
};

static_assert(sizeof(GL01Record) == 120);
static_assert(offsetof(GL01Record, AccountNumber) == 4);
static_assert(offsetof(GL01Record, BatchID) == 19);
static_assert(offsetof(GL01Record, JESource) == 29);
static_assert(offsetof(GL01Record, TransactionDate) == 32);
static_assert(offsetof(GL01Record, TransAmount) == 36);
static_assert(offsetof(GL01Record, Description) == 43);
static_assert(offsetof(GL01Record, PostMonth) == 83);
static_assert(offsetof(GL01Record, CHECKNUMBER) == 85);

extern thread_local GL01Record DTL;

namespace kov::files {
const FileDecl& GL01();
}
