// IN03LOCATION (prefix INLO): an inventory location (read only here).
#pragma once

#include "platform/global/data/FileDeclaration.h"

// 200 bytes, with the name and address strings packed one after another from offset 4 to 126 and
// no spare bytes between them.
struct IN03LOCATIONRecord {
    kov::Str<4> Location;
    kov::Str<30> Name;
    kov::Str<30> Address1;
    kov::Str<30> Address2;
    kov::Str<20> City;
    kov::Str<2> State;
    kov::Str<10> Zip;
    kov::Str<15> GLAccount1;
    // Fifteen bytes with no name here put GLAccount2 at 156, 30 bytes after GLAccount1 at 126.
    unsigned char unnamed_141[15]{};
    kov::Str<15> GLAccount2;
    // Twenty-nine bytes fill the record from 171 to its asserted 200.
    unsigned char unnamed_171[29]{};

    static constexpr kov::Key PKLOCATION{"IN03LOCATION", "PKLOCATION"};
};

static_assert(sizeof(IN03LOCATIONRecord) == 200);
static_assert(offsetof(IN03LOCATIONRecord, Name) == 4);
static_assert(offsetof(IN03LOCATIONRecord, Address1) == 34);
static_assert(offsetof(IN03LOCATIONRecord, Address2) == 64);
static_assert(offsetof(IN03LOCATIONRecord, City) == 94);
static_assert(offsetof(IN03LOCATIONRecord, State) == 114);
static_assert(offsetof(IN03LOCATIONRecord, Zip) == 116);
static_assert(offsetof(IN03LOCATIONRecord, GLAccount1) == 126);
static_assert(offsetof(IN03LOCATIONRecord, GLAccount2) == 156);

// Each thread has its own location buffer.
extern thread_local IN03LOCATIONRecord INLO;

namespace kov::files {
const FileDecl& IN03LOCATION();
}
