// IN02INVITEM (prefix INI): an inventory item at one location.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// 500 bytes: each unnamed array covers bytes with no named field, starts zeroed, and keeps the
// next named field at the offset asserted below.
struct IN02INVITEMRecord {
    // Four bytes come before Location, so Location sits at 4 and ItemNumber at 8.
    unsigned char unnamed_0[4]{};
    kov::Str<4> Location;
    kov::Str<25> ItemNumber;
    unsigned char unnamed_33[25]{};
    kov::Str<200> Description;
    unsigned char unnamed_258[40]{};
    kov::Str<2> Class;
    unsigned char unnamed_300[5]{};
    kov::Str<1> Serialized;
    kov::Str<4> UOM;
    unsigned char unnamed_310[10]{};
    // A PDec takes (digits + 1) / 2 bytes whatever its scale: <11, 4> takes 6, so QtyOnOrder
    // follows at 326; <13, 4> takes 7.
    kov::PDec<11, 4> QtyOnHand;
    kov::PDec<11, 4> QtyOnOrder;
    unsigned char unnamed_332[37]{};
    kov::PDec<13, 4> AverageCost;
    kov::PDec<13, 4> LastCost;
    kov::PDec<13, 4> StandardCost;
    unsigned char unnamed_390[4]{};
    // Six bytes like the quantities, though it has two decimals instead of four: 394 to 400.
    kov::PDec<11, 2> InventoryValue;
    unsigned char unnamed_400[39]{};
    kov::Str<15> GLAccount;
    unsigned char unnamed_454[46]{};

    // Names the unique Location-then-ItemNumber key declared with this file.
    static constexpr kov::Key UKLOCATIONITEM{"IN02INVITEM", "UKLOCATIONITEM"};
};

static_assert(sizeof(IN02INVITEMRecord) == 500);
static_assert(offsetof(IN02INVITEMRecord, Location) == 4);
static_assert(offsetof(IN02INVITEMRecord, ItemNumber) == 8);
static_assert(offsetof(IN02INVITEMRecord, Description) == 58);
static_assert(offsetof(IN02INVITEMRecord, Class) == 298);
static_assert(offsetof(IN02INVITEMRecord, Serialized) == 305);
static_assert(offsetof(IN02INVITEMRecord, UOM) == 306);
static_assert(offsetof(IN02INVITEMRecord, QtyOnHand) == 320);
static_assert(offsetof(IN02INVITEMRecord, QtyOnOrder) == 326);
static_assert(offsetof(IN02INVITEMRecord, AverageCost) == 369);
static_assert(offsetof(IN02INVITEMRecord, LastCost) == 376);
static_assert(offsetof(IN02INVITEMRecord, StandardCost) == 383);
static_assert(offsetof(IN02INVITEMRecord, InventoryValue) == 394);
static_assert(offsetof(IN02INVITEMRecord, GLAccount) == 439);

extern thread_local IN02INVITEMRecord INI;

namespace kov::files {
const FileDecl& IN02INVITEM();
}
