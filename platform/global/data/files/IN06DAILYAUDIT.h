// IN06DAILYAUDIT (prefix INDA): one inventory movement for the ledger's daily audit, 100 bytes.
// Receipt posting adds one per received line; these libraries never read the file, so it has
// no key of ours: records are read back in the order they were added. The first four bytes
// and those after the second account belong to the inventory module and are kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct IN06DAILYAUDITRecord {
    unsigned char unnamed_0[4]{};
    kov::Str<4> Location;
    kov::U16 PostMonth;
    kov::I32 Date;
    kov::Str<25> ItemNumber;
    kov::PDec<11, 4> Quantity;
    kov::PDec<11, 4> Cost;
    kov::Str<1> Type; // "R" = receipt
    kov::Str<15> Account1;
    kov::Str<15> Account2;
    unsigned char unnamed_82[18]{};
};

static_assert(sizeof(IN06DAILYAUDITRecord) == 100);
static_assert(offsetof(IN06DAILYAUDITRecord, Location) == 4);
static_assert(offsetof(IN06DAILYAUDITRecord, PostMonth) == 8);
static_assert(offsetof(IN06DAILYAUDITRecord, Date) == 10);
static_assert(offsetof(IN06DAILYAUDITRecord, ItemNumber) == 14);
static_assert(offsetof(IN06DAILYAUDITRecord, Quantity) == 39);
static_assert(offsetof(IN06DAILYAUDITRecord, Cost) == 45);
static_assert(offsetof(IN06DAILYAUDITRecord, Type) == 51);
static_assert(offsetof(IN06DAILYAUDITRecord, Account1) == 52);
static_assert(offsetof(IN06DAILYAUDITRecord, Account2) == 67);

extern thread_local IN06DAILYAUDITRecord INDA;

namespace kov::files {
const FileDecl& IN06DAILYAUDIT();
}
