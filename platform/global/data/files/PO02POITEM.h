// PO02POITEM (prefix POIT): an item as bought from one vendor at one location.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// 300 bytes with no padding. The 200-byte Description ends at 265 and six unnamed bytes follow;
// then Cost1 and Cost2 take six bytes each (271 to 277 to 283).
struct PO02POITEMRecord {
    kov::Str<4> Location;
    kov::Str<25> ItemNumber;
    // Part of the unique key, so several records may share a location and item number and differ
    // only here.
    kov::I16 Sequence;
    kov::Str<9> VendCode;
    kov::Str<25> VendorItem;
    kov::Str<200> Description;
    unsigned char unnamed_265[6]{};
    kov::PDec<11, 4> Cost1;
    kov::PDec<11, 4> Cost2;
    kov::Str<4> UOM;
    kov::U16 LEADTIME;
    unsigned char unnamed_289[11]{};

    static constexpr kov::Key PKLOCITEMSEQ{"PO02POITEM", "PKLOCITEMSEQ"};
};

static_assert(sizeof(PO02POITEMRecord) == 300);
static_assert(offsetof(PO02POITEMRecord, ItemNumber) == 4);
static_assert(offsetof(PO02POITEMRecord, Sequence) == 29);
static_assert(offsetof(PO02POITEMRecord, VendCode) == 31);
static_assert(offsetof(PO02POITEMRecord, VendorItem) == 40);
static_assert(offsetof(PO02POITEMRecord, Description) == 65);
static_assert(offsetof(PO02POITEMRecord, Cost1) == 271);
static_assert(offsetof(PO02POITEMRecord, Cost2) == 277);
static_assert(offsetof(PO02POITEMRecord, UOM) == 283);
static_assert(offsetof(PO02POITEMRecord, LEADTIME) == 287);

// Each thread has its own buffer, so one thread's reads never overwrite another's record.
extern thread_local PO02POITEMRecord POIT;

namespace kov::files {
const FileDecl& PO02POITEM();
}
