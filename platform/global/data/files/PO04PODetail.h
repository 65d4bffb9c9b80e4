// PO04PODetail (prefix POD): one purchase-order line.
#pragma once

#include "platform/global/data/FileDeclaration.h"

// 400 bytes with no padding. DESCRIPTION fills bytes 39 to 238. The 11-digit decimals take six
// bytes each, while EXTCOST, with 13 digits, takes seven (265 to 272).
struct PO04PODetailRecord {
    kov::Str<4> Location;
    kov::Str<8> PONumber;
    // As the last part of PKLOCPOLINE, LINE tells apart the lines of one order.
    kov::U16 LINE;
    kov::Str<25> ITEMNUMBER;
    kov::Str<200> DESCRIPTION;
    kov::PDec<11, 4> QTYORDER;
    kov::PDec<11, 4> QTYRECEIVED;
    kov::I32 DATE;
    kov::I32 DATERECEIVED;
    kov::PDec<11, 4> COST;
    kov::PDec<13, 4> EXTCOST;
    kov::Str<4> UOM;
    kov::Str<25> unnamed_276; // not read; PO generation writes it blank
    kov::Str<25> VENDORITEM;
    kov::Str<9> VendCode;
    kov::Str<25> SERIALNO;
    kov::I16 PostMonth;
    unsigned char unnamed_362[38]{};

    // Characters 1-50, 51-100 and 101-150 of the description, as the forms print them.
    kov::Str<50>& DESCRIPTION_1_50() { return slice<0>(); }
    kov::Str<50>& DESCRIPTION_51_100() { return slice<50>(); }
    kov::Str<50>& DESCRIPTION_101_150() { return slice<100>(); }

    static constexpr kov::Key PKLOCPOLINE{"PO04PODetail", "PKLOCPOLINE"};

private:
    // Views the 50 description bytes starting at From as a Str<50> in place, with no copy, so
    // writing through the result changes DESCRIPTION itself. From plus 50 must stay within the 200
    // bytes; the callers pass 0, 50 and 100, ending at byte 150 at most.
    template <std::size_t From>
    kov::Str<50>& slice() {
        return *reinterpret_cast<kov::Str<50>*>(DESCRIPTION.bytes + From);
    }
};

// Fixes the stored layout at compile time. DESCRIPTION's offset of 39 must match the offsets given
// to text_field_at in the file's declaration.
static_assert(sizeof(PO04PODetailRecord) == 400);
static_assert(offsetof(PO04PODetailRecord, PONumber) == 4);
static_assert(offsetof(PO04PODetailRecord, LINE) == 12);
static_assert(offsetof(PO04PODetailRecord, ITEMNUMBER) == 14);
static_assert(offsetof(PO04PODetailRecord, DESCRIPTION) == 39);
static_assert(offsetof(PO04PODetailRecord, QTYORDER) == 239);
static_assert(offsetof(PO04PODetailRecord, QTYRECEIVED) == 245);
static_assert(offsetof(PO04PODetailRecord, DATE) == 251);
static_assert(offsetof(PO04PODetailRecord, DATERECEIVED) == 255);
static_assert(offsetof(PO04PODetailRecord, COST) == 259);
static_assert(offsetof(PO04PODetailRecord, EXTCOST) == 265);
static_assert(offsetof(PO04PODetailRecord, UOM) == 272);
static_assert(offsetof(PO04PODetailRecord, unnamed_276) == 276);
static_assert(offsetof(PO04PODetailRecord, VENDORITEM) == 301);
static_assert(offsetof(PO04PODetailRecord, VendCode) == 326);
static_assert(offsetof(PO04PODetailRecord, SERIALNO) == 335);
static_assert(offsetof(PO04PODetailRecord, PostMonth) == 360);

// Each thread has its own line buffer.
extern thread_local PO04PODetailRecord POD;

namespace kov::files {
const FileDecl& PO04PODetail();
}
