// IN09TRANSHISTORY (prefix INTH): one inventory transaction of an item, 150 bytes. Receipt
// posting adds one per received inventory line; these libraries never read the file, so it has
// no key of ours: records are read back in the order they were added. The first four bytes,
// the fields left unnamed (written blank here) and the bytes after the status belong to the
// inventory module and are kept as they are.
#pragma once

#include "platform/global/data/FileDeclaration.h"

struct IN09TRANSHISTORYRecord {
    unsigned char unnamed_0[4]{};
    kov::Str<4> Location;
    kov::Str<25> ItemNumber;
    kov::I32 Date;
    kov::Str<25> unnamed_37;
    kov::Str<9> unnamed_62;
    kov::Str<2> unnamed_71;
    kov::Str<9> VendCode;
    kov::Str<9> Reference; // the PO number, blank-padded
    kov::Str<1> TransType; // "P" = purchase
    kov::Str<2> Source;    // "PO"
    kov::PDec<11, 4> QtyOnHand;
    kov::PDec<11, 4> Quantity2;
    kov::PDec<11, 4> Quantity;
    kov::PDec<13, 4> ExtCost;
    kov::PDec<13, 4> Amount2;
    kov::U16 PostMonth;
    kov::Str<1> Status; // "R" = received
    unsigned char unnamed_129[21]{};
};

static_assert(sizeof(IN09TRANSHISTORYRecord) == 150);
static_assert(offsetof(IN09TRANSHISTORYRecord, Location) == 4);
static_assert(offsetof(IN09TRANSHISTORYRecord, ItemNumber) == 8);
static_assert(offsetof(IN09TRANSHISTORYRecord, Date) == 33);
static_assert(offsetof(IN09TRANSHISTORYRecord, unnamed_37) == 37);
static_assert(offsetof(IN09TRANSHISTORYRecord, unnamed_62) == 62);
static_assert(offsetof(IN09TRANSHISTORYRecord, unnamed_71) == 71);
static_assert(offsetof(IN09TRANSHISTORYRecord, VendCode) == 73);
static_assert(offsetof(IN09TRANSHISTORYRecord, Reference) == 82);
static_assert(offsetof(IN09TRANSHISTORYRecord, TransType) == 91);
static_assert(offsetof(IN09TRANSHISTORYRecord, Source) == 92);
static_assert(offsetof(IN09TRANSHISTORYRecord, QtyOnHand) == 94);
static_assert(offsetof(IN09TRANSHISTORYRecord, Quantity2) == 100);
static_assert(offsetof(IN09TRANSHISTORYRecord, Quantity) == 106);
static_assert(offsetof(IN09TRANSHISTORYRecord, ExtCost) == 112);
static_assert(offsetof(IN09TRANSHISTORYRecord, Amount2) == 119);
static_assert(offsetof(IN09TRANSHISTORYRecord, PostMonth) == 126);
static_assert(offsetof(IN09TRANSHISTORYRecord, Status) == 128);

extern thread_local IN09TRANSHISTORYRecord INTH;

namespace kov::files {
const FileDecl& IN09TRANSHISTORY();
}
